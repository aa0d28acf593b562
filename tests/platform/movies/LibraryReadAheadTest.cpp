#include "platform/movies/LibraryReadAhead.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <link.h>

#include <atomic>
#include <cstdlib>
#include <set>
#include <sstream>

#include "platform/files/Folders.h"
#include "tests/support/Programs.h"

// The sanitizers put allocators of their own in place of the system's, and list the loaded libraries as they start,
// before the memory that this code counts in may be written.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
namespace {

// The lists that the loader made, and the blocks allocated on a thread while the loader listed its libraries for it.
std::atomic<int> gListsMade{0};
std::atomic<int> gAllocations{0};
std::atomic<int> gAllocationsWhileListing{0};
thread_local bool tListing = false;

}  // namespace

extern "C" int dl_iterate_phdr(int (*callback)(dl_phdr_info*, std::size_t, void*), void* data) {
    using List = int (*)(int (*)(dl_phdr_info*, std::size_t, void*), void*);
    static const auto real = reinterpret_cast<List>(dlsym(RTLD_NEXT, "dl_iterate_phdr"));
    ++gListsMade;
    tListing = true;
    const int result = real(callback, data);
    tListing = false;
    return result;
}

extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size) noexcept {
    ++gAllocations;
    if (tListing) ++gAllocationsWhileListing;
    return __libc_malloc(size);
}
#endif

namespace {

namespace fs = std::filesystem;

std::set<std::string> NamesOf(const std::vector<fs::path>& paths) {
    std::set<std::string> names;
    for (const fs::path& path : paths) names.insert(path.filename().string());
    return names;
}

// What this process has loaded already, by name.
std::set<std::string> Loaded() {
    std::set<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::set<std::string>*>(data)->insert(fs::path(info->dlpi_name).filename().string());
            return 0;
        },
        &names);
    return names;
}

TEST(LibraryReadAhead, EveryLibraryThatTheLoaderWouldOpenForTheMovieModuleIsReadFirst) {
    const fs::path module = platform::LibrariesFolder() / "libCrayoniaMovies.so";
    const std::set<std::string> loaded = Loaded();
    ASSERT_FALSE(loaded.contains(module.filename().string()));
    const std::set<std::string> found = NamesOf(platform::LibrariesToLoad(module));

    // The system's own list, by another program.
    const test::ProgramResult listed = test::RunProgram("ldd", {module.string()});
    ASSERT_EQ(listed.exitStatus, 0) << listed.errors;
    std::istringstream lines(listed.output);
    std::set<std::string> expected = {module.filename().string()};
    for (std::string line; std::getline(lines, line);) {
        const std::size_t arrow = line.find("=> /");
        if (arrow == std::string::npos) continue;
        const std::string path = line.substr(arrow + 3, line.find(" (", arrow) - arrow - 3);
        if (!loaded.contains(fs::path(path).filename().string())) expected.insert(fs::path(path).filename().string());
    }
    EXPECT_GT(expected.size(), 20U) << "the movie library needs many others";
    EXPECT_EQ(found, expected);
    platform::ReadAhead(platform::LibrariesToLoad(module));
}

// The loader holds its lock while it lists its libraries. A malloc that takes a lock of its own and then the loader's,
// as a profiler's that unwinds the stack does, waited forever for a thread that allocated in the list.
TEST(LibraryReadAhead, NothingIsAllocatedWhileTheLoaderListsItsLibraries) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizers' allocator is not the C library's.";
#else
    const fs::path module = platform::LibrariesFolder() / "libCrayoniaMovies.so";
    gListsMade = 0;
    gAllocations = 0;
    gAllocationsWhileListing = 0;
    const std::vector<fs::path> found = platform::LibrariesToLoad(module);
    ASSERT_GT(gListsMade, 0) << "the loader's list is not seen here";
    if (gAllocations == 0) GTEST_SKIP() << "The allocator in use is not the C library's.";
    EXPECT_EQ(gAllocationsWhileListing, 0);
    EXPECT_GT(found.size(), 20U);
#endif
}

TEST(LibraryReadAhead, AFileThatIsNoLibraryOrIsMissingGivesNothing) {
    EXPECT_TRUE(platform::LibrariesToLoad(platform::LibrariesFolder() / "no such library.so").empty());
    EXPECT_TRUE(platform::LibrariesToLoad("/etc/hostname").empty());
}

}  // namespace
