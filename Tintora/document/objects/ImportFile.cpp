/*
 * Brings a file onto a page and, when asked, into the user's library. ImportFile sends pictures
 * down a road of their own; other media are read into memory, added to the library and then made
 * into a page object, with movies sized for the canvas first. AddItem does the whole round of
 * opening, reading, adding and closing, and turns the outcome into an alert and a LibraryAddition.
 * When the import screen shows the page, it places the item itself; otherwise the item is inserted
 * into the given page, or the current one if none is given.
 */
#include "Tintora/document/objects/ImportFile.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/Sources/OS/files/fileHelpers.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/resources/archives/resFormat.h"
#include "Gravix/resources/archives/resources.h"
#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/images/ImageLayout.h"
#include "Tintora/Sources/vDriver/images/PictureFiles.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/UserPortfolio.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/files/FileException.h"
#include "Tintora/document/files/FileTypes.h"
#include "Tintora/document/files/RFile.h"
#include "Tintora/document/libraries/RLibrary.h"
#include "Tintora/document/objects/MediaImport.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/objects/RPageObject.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "platform/audio/SoundFile.h"
#include "platform/base/Value.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Folders.h"
#include "platform/movies/MovieReader.h"

namespace Tintora {
namespace {

// A movie on the page is never smaller than its frame's buttons.
constexpr int kSmallestMovieSide = 34;

// The argument is not passed on by hand, so it must stay a named local that lives until the alert
// has been shown.
void Refuse(const tFilePath& path, const char* key) {
    const AlertArgument file("file", path.getFileName().empty() ? " " : path.getFileName());
    ShowAlert(GetLocalizedString("FileStrings", key), AlertKind::kNotice);
}

// The reader's own words, or else those of its status.
void ReportUnread(const tFilePath& path, Status status, const tString& errorText) {
    const AlertArgument file("file", path.getFileName().empty() ? " " : path.getFileName());
    // The first case that fits is the only one told. Without a text from the reader, a cancelled
    // import and kNoError show nothing.
    if (!errorText.isEmpty())
        ShowAlert(errorText, AlertKind::kNotice);
    else if (status == platform::kProtectedSoundError)
        ShowAlert(GetLocalizedString("AudioErrorStrings", "PasswordProtected"), AlertKind::kNotice);
    else if (status == kFileDiskFull)
        ShowAlert(GetLocalizedString("FileStrings", "CantImportFile_DiskFull"), AlertKind::kNotice);
    else if (status != kNoError && status != platform::kUserCancelledError)
        ShowAlert(GetLocalizedString("FileStrings", "CantImportFile_Invalid"), AlertKind::kNotice);
}

// The song's own name when the music panel gives it, else the file's without its last extension.
std::string ItemNameOf(const tFilePath& path, const platform::Value* options) {
    if (options) {
        const platform::Value& name = (*options)["kSelectedFileInfoKey"]["Name"];
        if (name.IsString() && !name.AsString().empty()) return name.AsString();
    }
    const std::string name = path.getFileName();
    const std::size_t dot = name.rfind('.');
    // "a.b.mp3" becomes "a.b", while "song" and ".song" stay whole, so that a name is not cut down
    // to nothing.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

void QuickAlert(const char* key) {
    ShowQuickAlert(GetLocalizedString("FileStrings", key), AlertKind::kNotice);
}

const char* DiskFullText(FourCC objectType) {
    if (objectType == kBitmapObject) return "CantAddBackgroundToLibrary_DiskFull";
    if (objectType == kSoundObject) return "CantAddSoundToLibrary_DiskFull";
    return "CantPerformOperation_SystemDiskFull";
}

// The child's own library of the type; none after telling why it cannot be had.
std::optional<RLibrary> OpenUserLibraryForType(FourCC objectType) {
    try {
        return UserPortfolio::Get().OpenUserLibrary(objectType);
    } catch (const FileException& failure) {
        // The exception need not carry a file; the alert then names the library's usual path.
        const tFilePath& named =
            failure.GetFile().isValid() ? failure.GetFile() : UserPortfolio::Get().GetUserLibraryFile(objectType);
        const AlertArgument libraryFile("library-file", named.getFileName());
        if (failure.GetError() == kFileAccessRefused || failure.GetError() == kFileInvalidPath)
            QuickAlert("CantAddFileToLibrary_NoAccess");
        else if (failure.GetError() == kFileDiskFull)
            QuickAlert(DiskFullText(objectType));
        return std::nullopt;
    }
}

// Adds the item in one round and reports the result to the user. With mayReplace set, a damaged
// library may be deleted, with the user's consent, and the adding tried once more.
LibraryAddition AddItem(FourCC objectType, ByteSpan data, const Rect& rect, std::string_view name,
                        const tFilePath& file, bool mayReplace) {
    const tFilePath path = UserPortfolio::Get().GetUserLibraryFile(objectType);
    const AlertArgument libraryFile("library-file", path.getFileName());
    Status status = kNoError;
    {
        // The handle has to be gone before the code below deletes the file. Were it still held,
        // the second try would find the same RLibraryData by its path, with the old archive and
        // header, instead of opening the library afresh.
        const std::optional<RLibrary> library = OpenUserLibraryForType(objectType);
        if (!library) return LibraryAddition::kNoLibrary;
        if (!CanWriteFile(path)) {
            ShowAlert(GetLocalizedString("FileStrings", "CantOpenLibrary_NoAccess"), AlertKind::kNotice);
            return LibraryAddition::kNoLibrary;
        }
        // AddItem changes the header in memory, and Close writes it. Each step runs only after the
        // one before has succeeded, and the first failure is what gets reported.
        status = (*library)->ReadHeader();
        if (status == kNoError) status = (*library)->AddItem(objectType, data, rect, name);
        if (status == kNoError) status = (*library)->Close();
    }

    // RLibraryData gives kDamaged also when no id is left, so a full library leads to this
    // question too.
    if (mayReplace && IsDamagedLibrary(status)) {
        if (!AgreedToReplaceDamagedLibrary()) return LibraryAddition::kFailed;
        status = fileDelete(path);
        // Passing false limits this to a single retry. If deleting fails instead, its status goes
        // on to the switch and is told there.
        if (status == kNoError) return AddItem(objectType, data, rect, name, file, false);
    }
    switch (status) {
        case kNoError:
            // The panel of the library's kind, when it is the one open, shows the library with its new item.
            GetImportScreen().showLibrary(objectType, path);
            // The post comes after Close and after this function's handle is gone, so a panel that
            // loads the library again finds the item listed in the file.
            PostLibraryChanged(path);
            return LibraryAddition::kAdded;
        case kFileDiskFull:
            QuickAlert(DiskFullText(objectType));
            break;
        case kFileAccessRefused:
        case kFileInvalidPath:
        case kFileNotFound:
        case kResReadOnly:
            QuickAlert("CantAddFileToLibrary_NoAccess");
            break;
        // This has a result of its own because ImportFile gives up on it, whereas after the other
        // failures it still places the item on the page.
        case kImportTooBig:
            Refuse(file, "CantImportFile_TooBigResource");
            return LibraryAddition::kTooBig;
        // A library that is still damaged on the second try ends up here.
        default:
            QuickAlert("GeneralErrorOccured");
    }
    return LibraryAddition::kFailed;
}

}  // namespace

// One object serves the whole program. It is returned by reference, so what a caller sets in it
// holds for every later import.
ImportScreen& GetImportScreen() {
    static ImportScreen screen;
    return screen;
}

// Damage shows at two levels: the file is no archive at all, or it is one whose library header is
// unusable or of another type.
bool IsDamagedLibrary(Status readStatus) {
    return readStatus == RLibraryData::kDamaged || readStatus == kResNotAnArchive;
}

bool AgreedToReplaceDamagedLibrary() {
    return ShowAlert(GetLocalizedString("FileStrings", "CantAddFileToLibrary_Damaged"), AlertKind::kContinue) ==
           AlertResult::kYes;
}

LibraryAddition AddToUserLibrary(FourCC objectType, ByteSpan data, const Rect& rect, std::string_view name,
                                 const tFilePath& file) {
    return AddItem(objectType, data, rect, name, file, true);
}

// Replaces the rectangle by the place that the layout gives it on the canvas. Its old position
// counts only for kTile, which leaves it untouched.
void PlaceRectInCanvas(Rect& rect, PictureLayout placement) {
    const Rect canvas = PageScreen::CanvasRect();
    // One side that is too long is enough. A centred picture that would overhang the canvas is
    // therefore fitted instead.
    const bool tooBig = rect.Width() > canvas.Width() || rect.Height() > canvas.Height();
    if (tooBig && placement != PictureLayout::kTile && placement != PictureLayout::kStretch)
        placement = PictureLayout::kFit;
    switch (placement) {
        case PictureLayout::kStretch:
            rect = canvas;
            break;
        case PictureLayout::kFit: {
            Rect fitted = Rect::OfSize(rect.GetSize());
            FitRectInRect(fitted, Rect::OfSize(canvas.GetSize()), tooBig);
            // Only the size of the fitted rectangle is used. On a canvas from (10, 20) to (410,
            // 320) the centre is (210, 170), so a fitted size of 200 by 100 goes to (110, 120).
            const Point centre{(canvas.left + canvas.right) / 2, (canvas.top + canvas.bottom) / 2};
            rect = fitted.MovedTo({centre.x - fitted.Width() / 2, centre.y - fitted.Height() / 2});
            break;
        }
        case PictureLayout::kCenter:
            // The canvas need not start at 0, so its corner is added: with left 10 and width 400,
            // a picture 100 wide starts at 10 + 150 = 160.
            rect = Rect::OfSize(rect.GetSize())
                       .MovedTo({canvas.left + (canvas.Width() - rect.Width()) / 2,
                                 canvas.top + (canvas.Height() - rect.Height()) / 2});
            break;
        case PictureLayout::kTile:
            break;
    }
}

Rect SizeMovieForCanvas(Size movie, PictureLayout placement) {
    const Rect canvas = PageScreen::CanvasRect();
    // The lower limit is applied last and so wins. With room for 600, a side of 800 becomes 600
    // and one of 20 becomes 34; on a canvas with room for less than 34 the result is still 34.
    const auto side = [](int length, int largest) { return std::max(kSmallestMovieSide, std::min(length, largest)); };
    Rect rect = Rect::OfSize(
        {side(movie.width, canvas.Width() - kMovieMargin), side(movie.height, canvas.Height() - kMovieMargin)});
    // The margin limits only the movie's own size. kStretch replaces the rectangle with the full
    // canvas.
    PlaceRectInCanvas(rect, placement);
    // A movie that is not repeated as a picture would be keeps its own size, from the canvas's corner.
    if (placement == PictureLayout::kTile) rect = rect.MovedTo(canvas.TopLeft());
    return rect;
}

// Draws the picture file onto a white port of the canvas's size and returns that as a JPEG. The
// result is null when the picture cannot be decoded or there is no port.
OwnedHandle ReadBackground(const tFilePath& path, Size canvas, PictureLayout layout) {
    const Rect area = Rect::OfSize(canvas);
    const ImportedPicture picture = ImportPictureFile(path, true, area, layout);
    const platform::Image pixels = DecodeImage(memBytes(picture.image));
    const dcOwnedPort port(canvas);
    if (pixels.IsEmpty() || !port) return nullptr;

    // The layout's rectangle is used only if it spans the canvas in at least one direction. On an
    // 800 by 600 canvas, a rectangle of 800 by 450 is kept and leaves white around it, while one
    // of 400 by 300 is passed over and the image is drawn across all 800 by 600.
    const bool reachesEdges =
        picture.layoutRect.Width() == canvas.width || picture.layoutRect.Height() == canvas.height;
    // The drawing below goes to this port while the scope lasts. White goes down first because
    // JPEG has no transparency, so whatever the picture leaves uncovered or see-through needs a
    // colour.
    const dcPortScope drawing(port);
    (void)dcPaintRect(area, kDcWhite);
    (void)dcDrawImage({pixels.View(), platform::AlphaKind::kStraight}, reachesEdges ? picture.layoutRect : area);
    return CompressGWorldToJPEG(port.pixelMap(), kLosslessQuality);
}

namespace {

// On the easel the picture waits in a frame for the child to place it; any other page takes it as its painting,
// laid over the whole canvas as a background is.
[[nodiscard]] Status ImportPicture(const tFilePath& path, RPage* page, PictureLayout placement) {
    if (GetImportScreen().showsPage(page))
        return GetImportScreen().placePicture(path, placement) ? kNoError : kFileFailed;
    // No page means the current one, and there may be none of those either.
    RPage* target = page ? page : GetCurrentPage();
    if (!target) return kFileFailed;
    const Rect canvas = PageScreen::CanvasRect();
    OwnedHandle image = ReadBackground(path, canvas.GetSize(), placement);
    if (!image) return kFileFailed;
    const std::unique_ptr<RPageObject> picture = RPageObject::Create(0, kBitmapObject, canvas, 0, nullptr, nullptr);
    picture->SetMedia(std::move(image));
    if (!target->GetData().InsertObject(*picture).object) return kFileFailed;
    // The page counts as modified only once the picture is really in it.
    target->SetModified(true);
    return kNoError;
}

// On the easel's page the canvas frames it for the child to place; any other page takes it as it is.
[[nodiscard]] Status PlaceImportedObject(const RPageObject& object, const tFilePath& path, RPage* page, bool loadFlag) {
    RPageObject* placed = nullptr;
    if (GetImportScreen().showsPage(page)) {
        placed = GetImportScreen().placeObject(object, path);
    } else if (RPage* target = page ? page : GetCurrentPage()) {
        // The easel's canvas tells of its own refusals; a page elsewhere is told here.
        const InsertResult result = target->GetData().InsertObject(object, {.onScreen = loadFlag});
        placed = result.object;
        if (!placed) ReportPageRefusal(result.error, path);
    }
    // Every failure on either road comes back as kImportTooBig, also when there is no page to take
    // the object. A caller cannot tell the reason from the status.
    return placed ? kNoError : kImportTooBig;
}

}  // namespace

// Turns the error of a refused insertion into one of three messages: the file is too big, the disk
// is full, or, for whatever else went wrong, the page has run out of memory.
void ReportPageRefusal(Status error, const tFilePath& file) {
    const bool tooBig = error == RPageData::kFailed || error == kPictureCaptureFailed || error == kImportTooBig;
    if (tooBig) return Refuse(file, "CantImportFile_TooBigResource");
    // A full disk may be reported with the file layer's code or with the platform's.
    const bool full = error == kFileDiskFull || error == platform::kDiskFullError;
    ShowAlert(GetLocalizedString("FileStrings", full ? "CantPerformOperation_SystemDiskFull" : "PictureFullMemErr"),
              AlertKind::kNotice);
}

Status ImportFile(const tFilePath& path, FourCC fileType, bool intoLibrary, RPage* page, PictureLayout placement,
                  bool loadFlag, const platform::Value* options) {
    // The canvas's road reads a picture itself, and tells the child when it cannot.
    const FourCC objectType = GetResourceKindForFileType(fileType, false);
    // Pictures leave here, so intoLibrary, loadFlag and options have no effect on them.
    if (objectType == kBitmapObject) return ImportPicture(path, page, placement);
    std::optional<ImportedMedia> media;
    Rect rect;
    std::uint32_t size = 0;
    tString errorText;
    const Status status = ImportMediaFile(media, fileType, RFile(path), rect, size, &errorText, options);
    // Whether there is media decides, not the status. A reader may give nothing and still say
    // kNoError, which must not reach the caller as success.
    if (!media) {
        ReportUnread(path, status, errorText);
        return status != kNoError ? status : kFileNotSupported;
    }
    if (objectType == kNotImportable) return kFileNotSupported;
    const Bytes& data = media->data;
    // Only an item that is too big stops the import. If the library is missing, damaged or full,
    // the user has been told and the item still goes onto the page. The empty rectangle asks for
    // the usual thumbnail size.
    if (intoLibrary &&
        AddToUserLibrary(objectType, data, {}, ItemNameOf(path, options), path) == LibraryAddition::kTooBig)
        return kImportTooBig;

    // The import takes bigger files than a page keeps as one item: such a file is refused here, by its name.
    if (data.size() > resFileEntry::kLongestData) {
        Refuse(path, "CantImportFile_TooBigResource");
        return kImportTooBig;
    }
    // A movie's rectangle depends on its frame size, so it has to be opened before it can be
    // placed.
    if (objectType == kMovieObject) return ImportMovieObject(*media, path, placement, page, loadFlag);
    std::unique_ptr<RPageObject> object = RPageObject::Create(kAnyObjectId, objectType, {}, 0, nullptr, nullptr);
    if (!object) {
        Refuse(path, "CantImportFile_DiskFull");
        return kFileDiskFull;
    }
    object->SetData(data);
    return PlaceImportedObject(*object, path, page, loadFlag);
}

// Makes a page object from the movie's bytes and opens them once more, only to learn the frame
// size that SizeMovieForCanvas needs.
Status ImportMovieObject(const ImportedMedia& media, const tFilePath& path, PictureLayout placement, RPage* page,
                         bool loadFlag) {
    std::unique_ptr<RPageObject> object = RPageObject::Create(kAnyObjectId, kMovieObject, {}, 0, nullptr, nullptr);
    if (!object) {
        Refuse(path, "CantImportFile_DiskFull");
        return kFileDiskFull;
    }
    object->SetData(media.data);
    Status status = kNoError;
    // The reader gets shared ownership of a copy of its own, so it does not depend on how long the
    // caller keeps the media.
    const auto stored = std::make_shared<const Bytes>(media.data);
    const std::unique_ptr<platform::MovieReader> movie = platform::OpenMovieInMemory(stored, status);
    // Bytes that were accepted as media can still fail to open as a movie. Nothing has been placed
    // by then, so the page is unchanged.
    if (!movie) {
        Refuse(path, "CantImportFile_Invalid");
        return kFileFailed;
    }
    object->SetRect(SizeMovieForCanvas(movie->GetSize(), placement));
    return PlaceImportedObject(*object, path, page, loadFlag);
}

}  // namespace Tintora
