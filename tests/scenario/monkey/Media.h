#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test::monkey {

// What a family keeps in its home, made by other programs and by our own Flash writer: movies of odd sizes and kinds
// and Flash animations in Documents, pictures of several types in two albums of Pictures, and sounds of several types
// and tagged songs in Music, which the photo and music panels read as their libraries. Among them are a damaged and an
// empty movie, a photo that is no picture and a sound without a moment of sound. An empty string when all went well,
// else what failed.
std::string MakeMedia(const std::filesystem::path& home);

// The folders that MakeMedia fills.
std::vector<std::filesystem::path> MediaFolders(const std::filesystem::path& home);

}  // namespace test::monkey
