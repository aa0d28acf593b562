#include "Tintora/document/objects/ImportFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/additions/CAException.h"
#include "Gravix/additions/CAFileManager.h"
#include "Gravix/audio/audioExport.h"
#include "Gravix/audio/sources/AUFileDataProvider.h"
#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/images/ImageLayout.h"
#include "Tintora/Sources/vDriver/sound/SoundConversion.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/document/files/FileException.h"
#include "Tintora/document/files/FileTypes.h"
#include "Tintora/document/libraries/RLibrary.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/objects/RPageObject.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/export/movies/MovieProgress.h"
#include "platform/audio/SoundFile.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Folders.h"
#include "platform/movies/MovieFlattening.h"
#include "platform/movies/MovieReader.h"

namespace Tintora {
namespace {

constexpr Status kResourceTooBig = 10450;
// A page's sound or movie plays from the page file; beyond this it would make the file too big to keep.
constexpr std::int64_t kLongestSound = 10 * 60;
constexpr std::size_t kBiggestFlashFile = 0x9000000;
constexpr std::int64_t kBiggestMovieFile = 0x9000000;
// A movie on the page keeps this far inside the canvas, and is never smaller than its frame's buttons.
constexpr int kMovieMargin = 44;
constexpr int kSmallestMovieSide = 34;

constexpr FourCC kSoundTypes[] = {"AIFF"_cc, "AIFC"_cc, "WAVE"_cc, "SND "_cc, "ULAW"_cc, "ALAW"_cc, "AU  "_cc,
                                  "Mp3 "_cc, "MPG3"_cc, "CDDA"_cc, "M4A "_cc, "M4B "_cc, "M4P "_cc, "RMAP"_cc};
constexpr FourCC kPictureTypes[] = {"PICT"_cc, "JPEG"_cc, "GIFf"_cc, "BMPf"_cc, "TIFF"_cc,
                                    "PNGf"_cc, "PDF "_cc, "PSD "_cc, ".SGI"_cc, "TPIC"_cc};

void Refuse(const tFilePath& path, const char* key) {
    const AlertArgument file("file", path.getFileName().empty() ? " " : path.getFileName());
    ShowAlert(GetLocalizedString("FileStrings", key), AlertKind::kNotice);
}

// Any sound file becomes the engine's own sound as the engine hears it: played through the audio engine into a
// temporary AIFF file in the player's own format, which the converter then compresses. Length and readability are
// checked first, so that the child is told why before anything is played.
Status ReadSound(const tFilePath& path, Bytes& data) {
    Status status = kNoError;
    {
        const std::unique_ptr<platform::SoundFile> file = platform::SoundFile::Open(path.native(), status);
        if (!file) {
            Refuse(path,
                   status == platform::kProtectedSoundError ? "CantImportFile_NoAccess" : "CantImportFile_Invalid");
            return status != kNoError ? status : kFileFailed;
        }
        const platform::AudioFormat format = file->Format();
        const std::int64_t frames = file->FrameCount();
        if (frames <= 0 || format.sampleRate <= 0) {
            Refuse(path, "CantImportFile_Invalid");
            return kFileFailed;
        }
        if (frames > kLongestSound * format.sampleRate) {
            Refuse(path, "CantImportFile_TooBigResource");
            return kResourceTooBig;
        }
    }
    const std::filesystem::path aiff =
        AUCreateUniqueFileName(platform::TemporaryItemsFolder() / "CrayoniaAudioImport", "aiff");
    if (aiff.empty()) {
        Refuse(path, "CantImportFile_DiskFull");
        return kFileDiskFull;
    }
    status = audioExportFile(path, aiff, "AIFF"_cc, "NTIV"_cc);
    Bytes image;
    if (status == kNoError) status = fileReadAll(tFilePath(aiff), image);
    // A failed export leaves nothing to remove.
    static_cast<void>(CatchStatus([&] { CAFileManager::GetDefaultManager().RemoveFileAtURL(aiff); }));
    if (status != kNoError) {
        Refuse(path, status == kFileDiskFull ? "CantImportFile_DiskFull" : "CantImportFile_Invalid");
        return status;
    }
    SoundConversion conversion = SoundConversion::kConverted;
    data = ConvertSoundFileData(image, kProduceEngineSound, conversion);
    if (conversion != SoundConversion::kConverted && conversion != SoundConversion::kShortData) {
        data.clear();
        Refuse(path, "CantImportFile_Invalid");
        return kFileFailed;
    }
    return kNoError;
}

Status ReadFlash(const tFilePath& path, Bytes& data) {
    constexpr std::size_t kSignatureSize = 3;
    const Status status = fileReadAll(path, data);
    const bool isFlash =
        data.size() > kSignatureSize && (data[0] == 'F' || data[0] == 'C') && data[1] == 'W' && data[2] == 'S';
    if (status == kNoError && data.size() > kBiggestFlashFile) {
        Refuse(path, "CantImportFile_TooBigResource");
        return kResourceTooBig;
    }
    if (status != kNoError || !isFlash) {
        Refuse(path, status == kFileAccessRefused ? "CantImportFile_NoAccess" : "CantImportFile_Invalid");
        return status != kNoError ? status : kFileFailed;
    }
    return kNoError;
}

// The size at which a movie is kept: its own, or less so that it fits into the canvas. Even, as video wants.
Size StoredMovieSize(Size natural) {
    const Size canvas = PageScreen::CanvasRect().GetSize();
    const Rect largest = Rect::OfSize({canvas.width - kMovieMargin, canvas.height - kMovieMargin});
    Rect stored = Rect::OfSize(natural);
    if (!largest.Contains(stored)) FitRectInRect(stored, largest, true);
    const auto even = [](int side) { return std::max(2, side - side % 2); };
    return {even(stored.Width()), even(stored.Height())};
}

// Any movie becomes one file of the kind that pages keep: its pictures and its sound in a QuickTime movie.
Status ReadMovie(const tFilePath& path, Bytes& data) {
    if (fileGetTreeSize(path) > kBiggestMovieFile) {
        Refuse(path, "CantImportFile_TooBigResource");
        return kResourceTooBig;
    }
    Status status = kNoError;
    std::unique_ptr<platform::MovieReader> reader = platform::OpenMovieFile(path.native(), status);
    if (!reader) {
        Refuse(path, status == kFileAccessRefused ? "CantImportFile_NoAccess" : "CantImportFile_Invalid");
        return status;
    }
    if (reader->GetDuration() > kLongestSound) {
        Refuse(path, "CantImportFile_TooBigResource");
        return kResourceTooBig;
    }
    const std::shared_ptr<const platform::SoundSamples> sound = reader->ReadSound();
    auto frames = std::make_shared<platform::MovieFrames>(std::move(reader));
    platform::MovieReader& movie = frames->GetMovie();
    const Size size = StoredMovieSize(movie.GetSize());
    platform::EditableMovie flat(size);
    const platform::MovieTime length =
        std::max<platform::MovieTime>(1, std::llround(movie.GetDuration() * flat.GetTimeScale()));
    flat.AddPictureTrack(frames, Rect::OfSize(size), 0).edits = flat.Fill(0, length, movie.GetDuration(), true);
    if (sound) flat.AddSoundTrack(sound).edits = flat.Fill(0, length, sound->GetDuration(), true);

    const tFilePath work(platform::UnusedName(fileGetTempFolder().native(), "movie-"));
    {
        MovieProgress progress(GetLocalizedString("Localizable", "Importing a movie..."));
        status = platform::FlattenMovie(flat, work.native(),
                                        {.progress = [&](double done) { return progress.Update(done); }});
    }
    if (status == kNoError && movie.IsDamaged()) status = kFileFailed;
    if (status == kNoError) status = fileReadAll(work, data);
    (void)platform::RemoveItem(work.native());
    if (status != kNoError) data.clear();
    if (status != kNoError && status != platform::kUserCancelledError)
        Refuse(path, status == platform::kDiskFullError ? "CantImportFile_DiskFull" : "CantImportFile_Invalid");
    return status;
}

std::string ItemNameOf(const tFilePath& path) {
    const std::string name = path.getFileName();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// A failure here is told, and the object still goes on the page.
void KeepInLibrary(const tFilePath& path, FourCC objectType, const Bytes& data) {
    try {
        const RLibrary library = App().GetPortfolio().OpenUserLibrary(objectType);
        const AlertArgument libraryFile("library-file", library->GetPath().getFileName());
        Status status = library->ReadHeader();
        if (status == RLibraryData::kDamaged) status = library->Create();
        if (status == kNoError) status = library->AddItem(objectType, data, {}, ItemNameOf(path));
        if (status == kNoError) status = library->Close();
        if (status == kFileDiskFull)
            ShowAlert(GetLocalizedString("FileStrings", objectType == kSoundObject
                                                            ? "CantAddSoundToLibrary_DiskFull"
                                                            : "CantPerformOperation_SystemDiskFull"));
        else if (status != kNoError)
            ShowAlert(GetLocalizedString("FileStrings", "CantAddFileToLibrary_NoAccess"));
        else
            PostLibraryChanged(library->GetPath());
    } catch (const FileException& error) {
        const AlertArgument libraryFile("library-file", error.GetFile().getFileName());
        ShowAlert(GetLocalizedString("FileStrings", "CantAddFileToLibrary_NoAccess"));
    }
}

}  // namespace

FourCC PageObjectTypeForFileType(FourCC fileType) {
    if (std::ranges::count(kSoundTypes, fileType) > 0) return kSoundObject;
    if (std::ranges::count(kPictureTypes, fileType) > 0) return kBitmapObject;
    if (fileType == "SWFL"_cc) return kFlashObject;
    if (fileType == "MooV"_cc || fileType == "mpeg"_cc || fileType == "mpg4"_cc) return kMovieObject;
    return 0;
}

Status ReadMediaFile(const tFilePath& path, FourCC objectType, Bytes& data) {
    data.clear();
    if (objectType == kSoundObject) return ReadSound(path, data);
    if (objectType == kFlashObject) return ReadFlash(path, data);
    if (objectType == kMovieObject) return ReadMovie(path, data);
    Refuse(path, "CantImportFile_Invalid");
    return kFileNotSupported;
}

void PlaceRectInCanvas(Rect& rect, PictureLayout placement) {
    const Rect canvas = PageScreen::CanvasRect();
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
            const Point centre{(canvas.left + canvas.right) / 2, (canvas.top + canvas.bottom) / 2};
            rect = fitted.MovedTo({centre.x - fitted.Width() / 2, centre.y - fitted.Height() / 2});
            break;
        }
        case PictureLayout::kCenter:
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
    const auto side = [](int length, int largest) { return std::max(kSmallestMovieSide, std::min(length, largest)); };
    Rect rect = Rect::OfSize(
        {side(movie.width, canvas.Width() - kMovieMargin), side(movie.height, canvas.Height() - kMovieMargin)});
    PlaceRectInCanvas(rect, placement);
    // A movie that is not repeated as a picture would be keeps its own size, from the canvas's corner.
    if (placement == PictureLayout::kTile) rect = rect.MovedTo(canvas.TopLeft());
    return rect;
}

namespace {

// On the easel the picture waits in a frame for the child to place it; any other page takes it as its painting,
// laid over the whole canvas as a background is.
Status ImportPicture(const tFilePath& path, RPage* page, PictureLayout placement) {
    if (FindEasel() && (!page || page == App().GetCurrentPage()))
        return FindEaselCanvas()->PlacePictureFile(path, placement) ? kNoError : kFileFailed;
    RPage* target = page ? page : App().GetCurrentPage();
    if (!target) return kFileFailed;
    const Rect canvas = PageScreen::CanvasRect();
    OwnedHandle image = ReadBackground(path, canvas.GetSize(), placement);
    if (!image) return kFileFailed;
    const std::unique_ptr<RPageObject> picture = RPageObject::Create(0, kBitmapObject, canvas, 0, nullptr, nullptr);
    picture->SetMedia(std::move(image));
    if (!target->GetData().InsertObject(*picture).object) return kFileFailed;
    target->SetModified(true);
    return kNoError;
}

}  // namespace

Status ImportFile(const tFilePath& path, FourCC fileType, bool intoLibrary, RPage* page, PictureLayout placement) {
    const FourCC objectType = PageObjectTypeForFileType(fileType);
    if (objectType == kBitmapObject) return ImportPicture(path, page, placement);
    Bytes data;
    if (const Status status = ReadMediaFile(path, objectType, data)) return status;
    if (intoLibrary) KeepInLibrary(path, objectType, data);

    std::unique_ptr<RPageObject> object = RPageObject::Create(kAnyObjectId, objectType, {}, 0, nullptr, nullptr);
    if (!object) {
        Refuse(path, "CantImportFile_DiskFull");
        return kFileDiskFull;
    }
    object->SetData(data);
    if (objectType == kMovieObject) {
        Status status = kNoError;
        const auto stored = std::make_shared<const Bytes>(data);
        const std::unique_ptr<platform::MovieReader> movie = platform::OpenMovieInMemory(stored, status);
        if (!movie) {
            Refuse(path, "CantImportFile_Invalid");
            return kFileFailed;
        }
        object->SetRect(SizeMovieForCanvas(movie->GetSize(), placement));
    }
    const bool onEasel = FindEasel() && (!page || page == App().GetCurrentPage());
    RPageObject* placed = nullptr;
    if (onEasel) {
        placed = FindEaselCanvas()->InsertObject(*object);
    } else if (RPage* target = page ? page : App().GetCurrentPage()) {
        const InsertResult result = target->GetData().InsertObject(*object);
        placed = result.object;
    }
    return placed ? kNoError : kResourceTooBig;
}

}  // namespace Tintora
