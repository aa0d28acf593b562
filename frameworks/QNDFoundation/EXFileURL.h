#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// File URLs as the media libraries store them: "file://localhost/Users/Ann/My%20Song.mp3" or "file:///home/ann/a.jpg".

// The path of a file URL, its escapes decoded; nothing for another scheme or a remote host.
std::optional<std::filesystem::path> PathOfFileURL(std::string_view url);
// "file://" and the absolute path, escaped where a URL needs it.
std::string FileURLOfPath(const std::filesystem::path& path);
// Follows the links in a path, which stand for aliases here. Nothing when the path does not lead to a file.
std::optional<std::filesystem::path> ResolveAliasesInPath(const std::filesystem::path& path);
// Whether this process may read, write or run the file at a path.
bool IsReadablePath(const std::filesystem::path& path);
bool IsWritablePath(const std::filesystem::path& path);
bool IsExecutablePath(const std::filesystem::path& path);
