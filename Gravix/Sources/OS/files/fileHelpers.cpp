#include "Gravix/Sources/OS/files/fileHelpers.h"

#include <unistd.h>

#include <optional>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "platform/base/TextEncoding.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Volumes.h"

namespace {

constexpr std::size_t kLongestName = 254;
constexpr int kProbeStep = 8;
constexpr std::uint64_t kSpareRoom = 16384;

std::string StemOf(const std::string& name, std::string_view extension) {
    std::string stem = std::filesystem::path(name).filename();
    if (!extension.empty()) {
        const std::size_t from = stem.size() - std::min(stem.size(), extension.size());
        stem = stem.substr(0, stem.find('.', from));
    }
    if (std::u16string units = platform::ToUtf16(stem); units.size() + extension.size() > kLongestName) {
        units.resize(units.size() - std::min<std::size_t>(units.size(), 2));
        stem = platform::ToUtf8(units);
    }
    stem.erase(stem.find_last_not_of("0123456789") + 1);
    return stem;
}

// Shortens the stem for good where the number needs the room.
std::string Numbered(std::string& stem, int number, std::size_t maxLength) {
    const std::string suffix = number == 0 && !stem.empty() ? "" : std::to_string(number);
    if (maxLength != 0)
        stem.resize(platform::TruncateUtf8(stem, maxLength - std::min(maxLength, suffix.size() + 1)).size());
    return stem + suffix;
}

}  // namespace

Status MakeSiblingPath(const tFilePath& path, std::string_view name, tFilePath& sibling) {
    if (!path.isValid()) return fileSetLastError(kFileInvalidPath);
    sibling = tFilePath(path.parent(), name);
    return fileGetLastError();
}

Status MakeRelativePath(const tFilePath& base, bool baseIsFolder, const tFilePath& target, std::string& relative) {
    relative.clear();
    fileVolume baseVolume{};
    fileVolume targetVolume{};
    if (const Status error = base.getVolume(baseVolume)) return error;
    if (const Status error = target.getVolume(targetVolume)) return error;
    const tFilePath folder = baseIsFolder ? base : base.parent();
    if (baseVolume != targetVolume) {
        relative = target.getPath();
        return kNoError;
    }
    const std::filesystem::path way = target.parent().native().lexically_relative(folder.native());
    relative = way == "." ? target.getFileName() : (way / target.getFileName()).string();
    return kNoError;
}

// Past a taken name only every eighth number is probed; once one above 8 is free, the numbers since the last taken
// probe are tried one by one.
Status MakeUniqueFileName(const tFilePath& folder, std::string& name, std::string_view extension, tFilePath* path,
                          std::size_t maxLength, const UniqueNameFilter& filter, bool startAtOne) {
    if (name.empty()) return kFileHelperFailed;
    std::string stem = StemOf(name, extension);
    std::optional<int> lastTaken;
    bool fillingIn = false;
    for (int number = startAtOne ? 1 : 0;;) {
        const std::string candidate = Numbered(stem, number, maxLength);
        const tFilePath candidatePath(folder, candidate + std::string(extension));
        if (!candidatePath.isValid()) return fileGetLastError();
        if (filter && !filter(candidatePath)) {
            ++number;
            continue;
        }
        const Status presence = candidatePath.exists();
        if (presence == kNoError) {
            if (!fillingIn) lastTaken = number;
            number += fillingIn ? 1 : kProbeStep;
        } else if (presence != kFileNotFound) {
            return presence;
        } else if (number > kProbeStep && !fillingIn && lastTaken) {
            fillingIn = true;
            number = *lastTaken;
        } else {
            name = candidate;
            if (path) *path = candidatePath;
            return fileSetLastError(kNoError);
        }
    }
}

bool CanWriteFile(const tFilePath& path) {
    if (platform::IsOnReadOnlyVolume(path.native()) || path.parent().access(W_OK) != kNoError) return false;
    return path.exists() == kFileNotFound || (path.isFile() && path.access(W_OK) == kNoError);
}

Status CheckSpaceForCopy(const tFilePath& source, const tFilePath& destination, bool sameFolderCounts) {
    std::uint64_t size = 0;
    if (!sameFolderCounts || source.parent().compare(destination.parent()) != kNoError) {
        if (const Status error = source.getTreeSize(size)) return error;
    }
    std::uint64_t room = 0;
    if (const Status error = destination.getFreeSpace(room)) return error;
    if (std::uint64_t replaced = 0; destination.isFile() && destination.getTreeSize(replaced) == kNoError)
        room += replaced;
    return fileSetLastError(size + kSpareRoom < room ? kNoError : kFileDiskFull);
}

Status ExchangeFiles(const tFilePath& fresh, const tFilePath& target, bool allowCopy) {
    return fresh.isValid() ? ReplaceFile(fresh, target, allowCopy) : kFileHelperFailed;
}

Status ReplaceFile(const tFilePath& source, const tFilePath& destination, bool allowCopy) {
    if (const Status comparison = source.compare(destination); comparison != kFilePathsDiffer) return comparison;
    const std::error_code error = platform::MoveOver(source.native(), destination.native());
    if (error == std::errc::device_or_resource_busy && allowCopy) return CopyFileContents(source, destination);
    return fileSetLastError(error);
}

Status CopyFileContents(const tFilePath& source, const tFilePath& destination) {
    if (const Status comparison = source.compare(destination); comparison != kFilePathsDiffer) return comparison;
    const OwnedFile from = fileOpen(source, kFileRead);
    const std::int64_t size = fileGetSize(from.get());
    if (size < 0) return kFileHelperFailed;
    std::size_t mappedLength = size;
    std::int64_t offset = 0;
    const std::uint8_t* content = size > 0 ? fileMapFile(from.get(), mappedLength, offset) : nullptr;
    if (size > 0 && !content) return kFileHelperFailed;

    OwnedFile to = fileOpen(destination, kFileRead | kFileWrite | kFileTruncate);
    Status result = to && content ? to->write({content, static_cast<std::size_t>(size)}) : kFileHelperFailed;
    // The copy is made or not by now; a mapping that will not go away costs address space only.
    if (content) (void)fileUnmapFile(content, mappedLength);
    if (result == kNoError) result = fileClose(std::move(to));
    return fileSetLastError(result);
}
