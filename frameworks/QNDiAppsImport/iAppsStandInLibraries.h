#pragma once

#include <filesystem>
#include <string_view>

#include "platform/base/Value.h"

// Libraries written from plain folders, for families whose pictures and songs are not kept by a media application.
// Each folder below the top one becomes an album or playlist, nested as the folders are; the top one is the whole
// library. Hidden items and links to folders are passed over. A folder with nothing to show gives no library.

// A photo library of the second generation, every picture in its own place.
platform::Value PhotoLibraryOfFolder(const std::filesystem::path& folder);
// A music library with the tags and length of each song.
platform::Value MusicLibraryOfFolder(const std::filesystem::path& folder);

// Writes the library for a key of the library lists ("iPhotoRecentDatabases", "iTunesRecentDatabases") from the
// Pictures or Music folder into the cache, unless the one there is newer than every folder it was made from. Its
// path, or empty when the folder holds nothing to show.
std::filesystem::path WriteStandInLibrary(std::string_view key);
