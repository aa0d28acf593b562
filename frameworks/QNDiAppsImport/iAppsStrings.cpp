/*
 * Looks a text up by its whole key in a small fixed table and returns a copy of it.
 */
#include "frameworks/QNDiAppsImport/iAppsStrings.h"

#include <array>
#include <utility>

namespace {

// The count must follow the entries: too many do not compile, and too few leave pairs with empty
// keys. A leading "~" is handed out as written.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kStrings{{
    {"iPhotoRecentDatabases", "~/Pictures/Photo Library/AlbumData.xml"},
    {"iPhotoRecentDatabases1", "~/Photo Library/AlbumData.xml"},
    {"iTunesRecentDatabases", "~/Music/Music Library/Music Library.xml"},
    {"iTunesMissingHeader", "The music library cannot be opened."},
    {"iTunesMissing", "Put some songs in your Music folder, then try again."},
    {"iPhotoMissingHeader", "The photo library cannot be opened."},
    {"iPhotoMissing", "Put some pictures in your Pictures folder, then try again."},
    {"Import from %@", "Import from %@"},
}};

}  // namespace

std::string iAppsLocalizedString(std::string_view key) {
    for (const auto& [name, text] : kStrings) {
        if (name == key) return std::string(text);
    }
    return std::string(key);
}
