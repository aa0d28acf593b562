#pragma once

// The process's one file manager: the few file operations whose failures travel as exceptions rather than statuses.

#include <cstdint>
#include <filesystem>

class CAFileManager {
public:
    static CAFileManager& GetDefaultManager();

    // Deletes the file. Throws a CAException with the file layer's code when it cannot, also when it is not there.
    void RemoveFileAtURL(const std::filesystem::path& file) const;
    // In bytes. Throws as RemoveFileAtURL does.
    std::uint64_t GetFileSize(const std::filesystem::path& file) const;
};
