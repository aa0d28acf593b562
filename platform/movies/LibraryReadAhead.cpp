#include "platform/movies/LibraryReadAhead.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>
#include <set>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

class File {
public:
    explicit File(const fs::path& path) : mDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (mDescriptor >= 0) ::close(mDescriptor);
    }

    bool IsOpen() const { return mDescriptor >= 0; }
    int Descriptor() const { return mDescriptor; }

    template <typename Value>
    bool ReadAt(std::uint64_t offset, Value* into, std::size_t count = 1) const {
        const std::size_t bytes = sizeof(Value) * count;
        return ::pread(mDescriptor, into, bytes, static_cast<off_t>(offset)) == static_cast<ssize_t>(bytes);
    }

private:
    int mDescriptor = -1;
};

struct Dependencies {
    std::vector<std::string> needed;
    std::vector<std::string> folders;  // As written, with $ORIGIN.
};

void Split(const std::string& list, std::vector<std::string>& into) {
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start) into.push_back(list.substr(start, end - start));
        start = end + 1;
    }
}

// From the dynamic section of a 64-bit library; nothing from a file of another kind.
std::optional<Dependencies> ReadDependencies(const File& file) {
    Elf64_Ehdr header{};
    if (!file.ReadAt(0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum > 256)
        return std::nullopt;
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    if (!file.ReadAt(header.e_phoff, segments.data(), segments.size())) return std::nullopt;
    const auto dynamic = std::ranges::find(segments, PT_DYNAMIC, &Elf64_Phdr::p_type);
    if (dynamic == segments.end() || dynamic->p_filesz > (1 << 20)) return std::nullopt;
    std::vector<Elf64_Dyn> entries(dynamic->p_filesz / sizeof(Elf64_Dyn));
    if (!file.ReadAt(dynamic->p_offset, entries.data(), entries.size())) return std::nullopt;

    std::uint64_t table = 0, tableSize = 0;
    std::vector<std::uint64_t> needed, folders;
    for (const Elf64_Dyn& entry : entries) {
        if (entry.d_tag == DT_STRTAB) table = entry.d_un.d_ptr;
        if (entry.d_tag == DT_STRSZ) tableSize = entry.d_un.d_val;
        if (entry.d_tag == DT_NEEDED) needed.push_back(entry.d_un.d_val);
        if (entry.d_tag == DT_RUNPATH || entry.d_tag == DT_RPATH) folders.push_back(entry.d_un.d_val);
    }
    // The table of names is given by its address once loaded: the segment that holds it says where it lies in the file.
    const auto holder = std::ranges::find_if(segments, [&](const Elf64_Phdr& segment) {
        return segment.p_type == PT_LOAD && table >= segment.p_vaddr && table < segment.p_vaddr + segment.p_filesz;
    });
    if (holder == segments.end() || tableSize > (1 << 24)) return std::nullopt;
    std::string names(tableSize, '\0');
    if (!file.ReadAt(table - holder->p_vaddr + holder->p_offset, names.data(), names.size())) return std::nullopt;
    const auto name = [&](std::uint64_t at) { return at < names.size() ? std::string(names.c_str() + at) : ""; };

    Dependencies dependencies;
    for (const std::uint64_t at : needed) dependencies.needed.push_back(name(at));
    for (const std::uint64_t at : folders) Split(name(at), dependencies.folders);
    return dependencies;
}

std::string Expanded(std::string folder, const fs::path& origin) {
    for (const std::string token : {"${ORIGIN}", "$ORIGIN"})
        for (std::size_t at; (at = folder.find(token)) != std::string::npos;)
            folder.replace(at, token.size(), origin.string());
    return folder;
}

struct Loaded {
    std::set<std::string> names;
    std::vector<fs::path> folders;
};

// The loaded libraries' paths, one after another with a zero after each, written into room made beforehand.
struct PathsListed {
    char* room = nullptr;
    std::size_t roomSize = 0;
    std::size_t size = 0;  // Of all the paths, written or not.
};

// The loader holds its lock for as long as it lists its libraries. An allocator or a profiler that takes a lock of its
// own in malloc and then the loader's (to unwind the stack, say) would then wait forever for a thread that waits for it
// in turn, so nothing here allocates: the paths are copied into room made before, and once the room is too small
// (libraries were loaded since it was made) the list is made again in more.
std::vector<char> LoadedPaths() {
    std::vector<char> paths;
    for (;;) {
        PathsListed listed{.room = paths.data(), .roomSize = paths.size()};
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void* data) {
                auto& listed = *static_cast<PathsListed*>(data);
                if (!info->dlpi_name || !*info->dlpi_name) return 0;
                const std::size_t size = std::strlen(info->dlpi_name) + 1;
                if (listed.size + size <= listed.roomSize)
                    std::memcpy(listed.room + listed.size, info->dlpi_name, size);
                listed.size += size;
                return 0;
            },
            &listed);
        if (listed.size <= paths.size()) {
            paths.resize(listed.size);
            return paths;
        }
        paths.resize(listed.size + 4096);
    }
}

Loaded LoadedLibraries() {
    const std::vector<char> paths = LoadedPaths();
    Loaded loaded;
    for (std::size_t at = 0; at < paths.size(); at += std::strlen(paths.data() + at) + 1) {
        const fs::path path(paths.data() + at);
        loaded.names.insert(path.filename().string());
        if (std::ranges::find(loaded.folders, path.parent_path()) == loaded.folders.end())
            loaded.folders.push_back(path.parent_path());
    }
    return loaded;
}

}  // namespace

std::vector<fs::path> LibrariesToLoad(const fs::path& library) {
    Loaded loaded = LoadedLibraries();
    std::vector<fs::path> found;
    std::deque<fs::path> waiting = {library};
    std::set<std::string> seen;
    while (!waiting.empty()) {
        const fs::path path = waiting.front();
        waiting.pop_front();
        const File file(path);
        const std::optional<Dependencies> dependencies = file.IsOpen() ? ReadDependencies(file) : std::nullopt;
        if (!dependencies) continue;
        found.push_back(path);
        std::vector<fs::path> folders;
        for (const std::string& folder : dependencies->folders)
            folders.emplace_back(Expanded(folder, path.parent_path()));
        folders.insert(folders.end(), loaded.folders.begin(), loaded.folders.end());
        for (const std::string& name : dependencies->needed) {
            if (name.empty() || loaded.names.contains(name) || !seen.insert(name).second) continue;
            for (const fs::path& folder : name.find('/') == std::string::npos ? folders : std::vector<fs::path>{""}) {
                std::error_code error;
                if (const fs::path candidate = folder / name; fs::is_regular_file(candidate, error)) {
                    waiting.push_back(candidate);
                    break;
                }
            }
        }
    }
    return found;
}

void ReadAhead(const std::vector<fs::path>& files, std::stop_token stop) {
    std::vector<char> buffer(1 << 20);
    for (const fs::path& path : files) {
        if (stop.stop_requested()) return;
        const File file(path);
        if (!file.IsOpen()) continue;
        ::posix_fadvise(file.Descriptor(), 0, 0, POSIX_FADV_SEQUENTIAL);
        while (!stop.stop_requested() && ::read(file.Descriptor(), buffer.data(), buffer.size()) > 0) {
        }
    }
}

}  // namespace platform
