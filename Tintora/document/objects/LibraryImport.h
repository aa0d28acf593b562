// Bringing a photo or a song in from the family's photo and music libraries, through the import panels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/files/tFilePath.h"
#include "frameworks/QNDiAppsImport/iPhotoImportOptions.h"
#include "platform/base/Value.h"

namespace Tintora {

// What the imports throw, as a CAException, for the caller to tell the child.
inline constexpr Status kLibraryApplicationMissing = -7777;
inline constexpr Status kPhotoLibraryMissing = -7775;
inline constexpr Status kPageImageNotWritten = -7776;
inline constexpr Status kMusicLibraryMissing = -7778;

// Loads the panel bundles of the program's plug-ins once; false when they cannot be.
bool LoadImportPanels();

// True when the child chose a picture, with where it goes (`ImportAs`) and how it lies there (`ImportOptions`). Throws
// the missing application, the missing library and the page image that cannot be written; every other failure and a
// cancel answer false.
bool ImportFromIPhoto(tFilePath& file, std::int16_t& addToLibrary, std::int32_t& importAs, std::int32_t& importHow,
                      platform::Value* options);
// The same for a song; the options also carry the range, fade and loop the child chose.
bool ImportFromITunes(tFilePath& file, std::int16_t& addToLibrary, platform::Value* options);

// The current page as a JPEG in a new file of the user's own temporary folder, readable only by them, for the photo
// panel to show behind its preview. Nothing without a page or on failure.
std::optional<std::filesystem::path> WritePageImageForImport();

// Each answers 0 or false when the panels cannot be loaded.
float GetITunesVersion();
float GetIPhotoVersion();
bool IsMusicLibraryApplicationPresent();
bool HasITunesLibrary();
bool HasWritableITunesLibrary();
// The movie toolkit's version, major, minor and bug-fix digits in the high half: 0x06520000 is 6.5.2.
std::uint32_t GetQuickTimeVersion();

}  // namespace Tintora
