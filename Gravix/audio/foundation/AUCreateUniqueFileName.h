#pragma once

#include <filesystem>
#include <string_view>

// "base.extension", or "base 2.extension" and so on when that is taken. Empty when no name is free.
std::filesystem::path AUCreateUniqueFileName(const std::filesystem::path& base, std::string_view extension);
