// The one road by which a chosen picture, sound, movie or Flash file becomes part of the child's work: it is read, kept
// in the child's own library when asked, and placed on a page. A picture is laid out by the canvas's own road.
#pragma once

#include <functional>
#include <string_view>

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Gravix/resources/memory/memory.h"
#include "Tintora/Sources/vDriver/images/ImageLayout.h"

namespace platform {
class Value;
}

namespace Tintora {

class RPage;
class RPageObject;
struct ImportedMedia;

// The screen that frames an import onto the page it shows, for the child to place, and shows a library that grew in
// its panel. The application installs the easel's as the program loads; without it no screen shows a page.
struct ImportScreen {
    // Whether it shows `page`, or is open at all when that is null.
    std::function<bool(const RPage* page)> showsPage = [](const RPage*) { return false; };
    // False when the picture could not be read, which the screen has told.
    std::function<bool(const tFilePath& path, PictureLayout placement)> placePicture =
        [](const tFilePath&, PictureLayout) { return false; };
    // A copy of `object`, framed; null when the page refused it, which the screen has told.
    std::function<RPageObject*(const RPageObject& object, const tFilePath& path)> placeObject =
        [](const RPageObject&, const tFilePath&) -> RPageObject* { return nullptr; };
    // When its open panel browses libraries of `objectType`, it turns to `library`.
    std::function<void(FourCC objectType, const tFilePath& library)> showLibrary = [](FourCC, const tFilePath&) {};
};
ImportScreen& GetImportScreen();

// Onto `page`, or the current page when it is null; on the easel's page it goes through the canvas. Not 0 whenever
// nothing was placed, so that a caller never takes an empty page for the import.
// A picture or a movie is placed as `placement` says. With `loadFlag` a page other than the easel's shows the new
// object at once. `options` are the music panel's: the part of the song to keep.
[[nodiscard]] Status ImportFile(const tFilePath& path, FourCC fileType, bool intoLibrary, RPage* page = nullptr,
                                PictureLayout placement = PictureLayout::kCenter, bool loadFlag = false,
                                const platform::Value* options = nullptr);

// What came of keeping an imported file in the child's own library.
enum class LibraryAddition {
    kAdded,
    kNoLibrary,  // The library could not be opened or written; the page may still take the file.
    kFailed,     // Told, or declined when the library was damaged.
    kTooBig,     // Too big for a library item, and so for the page as well.
};

// Whether `readStatus`, from reading a library's header, says the file is damaged.
[[nodiscard]] bool IsDamagedLibrary(Status readStatus);
// Asks the child whether a damaged library may be made anew, which loses what it held. True only on consent.
[[nodiscard]] bool AgreedToReplaceDamagedLibrary();

// Keeps `data` as a new item named `name` in the child's own library of `objectType`, telling the child of every
// failure. A damaged library is made anew only when the child agrees. The library's panel, when it is the one open,
// shows the library with its new item. `file` is what was imported.
LibraryAddition AddToUserLibrary(FourCC objectType, ByteSpan data, const Rect& rect, std::string_view name,
                                 const tFilePath& file);

// Tells the child why a page would not take what was imported from `file`: an item it cannot hold is named as too big.
void ReportPageRefusal(Status error, const tFilePath& file);

// A picture file on white, at the size of the canvas. Null when it cannot be read, which has been reported.
OwnedHandle ReadBackground(const tFilePath& path, Size canvas, PictureLayout layout);

// A movie's own road: its object is made, sized to the canvas, placed as `placement` says and put on the page.
[[nodiscard]] Status ImportMovieObject(const ImportedMedia& media, const tFilePath& path, PictureLayout placement,
                                       RPage* page, bool loadFlag);

// How far inside the canvas a movie on the page keeps.
inline constexpr int kMovieMargin = 44;

// A movie's rectangle on the canvas: no side longer than the canvas's less a margin, nor shorter than a frame's
// buttons, then placed.
Rect SizeMovieForCanvas(Size movie, PictureLayout placement);
void PlaceRectInCanvas(Rect& rect, PictureLayout placement);

}  // namespace Tintora
