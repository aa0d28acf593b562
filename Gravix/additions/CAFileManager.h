#pragma once

// The process's one file manager: the few file operations whose failures travel as exceptions rather than statuses.

#include <cstdint>
#include <filesystem>

class CAFileManager {
public:
    static CAFileManager& GetDefaultManager();

    // An empty file, in place of any file of that name. Throws a CAException with the file layer's code when it cannot.
    void CreateFileAtPath(const std::filesystem::path& file) const;
    // Deletes the file. Throws as CreateFileAtPath does, also when it is not there.
    void RemoveFileAtPath(const std::filesystem::path& file) const;
    // The same for the exports of pages and projects, which name their files as URLs do; here both are paths.
    void RemoveFileAtURL(const std::filesystem::path& file) const { RemoveFileAtPath(file); }
    // In bytes. Throws as RemoveFileAtPath does.
    std::uint64_t GetFileSize(const std::filesystem::path& file) const;
};
