/*
 * Turns a file into the data of a page object. ImportMediaFile picks a reader by the file's type,
 * or by the end of its name when the type is 0, and hands the result over when that reader
 * returned 0. Pictures arrive as a bitmap, the rest as bytes. Flash is loaded and written again
 * through the shared RFlash, a movie is fitted to the canvas and flattened into a temporary file,
 * and sounds go through the sound converter. The runner that shows a movie's progress is one
 * setting for the whole program.
 */
#include "Tintora/document/objects/MediaImport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/additions/CAException.h"
#include "Gravix/flash/movieData.h"
#include "Gravix/flash/streams/mstream.h"
#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/flash/RFlashMovie.h"
#include "Tintora/Sources/vDriver/images/PictureFiles.h"
#include "Tintora/document/files/RFile.h"
#include "Tintora/document/objects/ImportFile.h"
#include "Tintora/document/objects/MediaFileHelpers.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/objects/RFlash.h"
#include "Tintora/document/objects/RPageObject.h"
#include "Tintora/document/pages/PageScreen.h"
#include "platform/base/TextEncoding.h"
#include "platform/files/FileSystem.h"
#include "platform/movies/MovieFlattening.h"
#include "platform/movies/MovieReader.h"

namespace Tintora {
namespace {

// Made on first use, so SetImportProgress may be called while other files' globals are still being
// set up. The runner it starts with gives the step a report that answers true, so nothing cancels
// it.
std::function<Status(const tString&, const ImportStep&)>& ImportProgress() {
    static std::function<Status(const tString&, const ImportStep&)> run = [](const tString&, const ImportStep& step) {
        return step([](double) { return true; });
    };
    return run;
}

// A page's movie plays from the page file; beyond these it would make the file too big to keep.
constexpr std::int64_t kLongestMovie = 10 * 60;
// 144 MB (150,994,944 bytes), held against the source file and not the flattened one. The test is
// "greater than", so a file of exactly this size passes, as does a movie of exactly 600 seconds.
constexpr std::int64_t kBiggestMovieFile = 0x9000000;
constexpr std::size_t kBiggestFlashFile = 0x9000000;

// GetResourceKindForFileType and ImportMediaFile both search these lists, so a type added here
// gets its kind and its reader together. All four characters count, trailing spaces included.
constexpr FourCC kPictureTypes[] = {"PICT"_cc, "JPEG"_cc, "GIFf"_cc, "PNGf"_cc, "TIFF"_cc,
                                    "BMPf"_cc, "PDF "_cc, "PSD "_cc, ".SGI"_cc, "TPIC"_cc};
constexpr FourCC kSoundTypes[] = {"AIFF"_cc, "AIFC"_cc, "WAVE"_cc, "ULAW"_cc, "ALAW"_cc, "AU  "_cc, "SND "_cc,
                                  "CDDA"_cc, "Mp3 "_cc, "MPG3"_cc, "M4A "_cc, "M4B "_cc, "M4P "_cc, "RMAP"_cc};
constexpr FourCC kMovieTypes[] = {"MooV"_cc, "mpeg"_cc, "mpg4"_cc};
constexpr FourCC kFlashType = "SWFL"_cc;

bool IsOneOf(FourCC type, std::span<const FourCC> types) {
    return std::ranges::find(types, type) != types.end();
}

// The readers here do not clear the text first: what the caller passed in stays on success and on
// a failure without words, such as an empty file.
void Tell(tString* errorText, const char* key) {
    if (errorText) *errorText = GetLocalizedString("FileStrings", key);
}

using Reader = Status (*)(const RFile&, ImportedMedia&, Rect&, std::uint32_t&, tString*);

// Gives the sound reader the signature that the extension table needs. A sound has no size on the
// page, so the caller's rect stays untouched.
[[nodiscard]] Status ReadWave(const RFile& file, ImportedMedia& media, Rect&, std::uint32_t& size, tString* errorText) {
    return ImportWaveFile(file, media, size, errorText);
}

// A default argument is no part of a function pointer's type, so ImportAiffFile cannot stand in
// the table itself. Called from here, it does not loop.
[[nodiscard]] Status ReadAiff(const RFile& file, ImportedMedia& media, Rect&, std::uint32_t& size, tString* errorText) {
    return ImportAiffFile(file, media, size, errorText);
}

// Files without a type, by the last three letters of their name. Null: recognised, but it gives nothing.
struct ExtensionReader {
    // Compared with a lower-cased ending, so an entry has to be three lower-case letters. Longer
    // extensions match by their tail: "photo.JPEG" gives "peg" and "sketch.pict" gives "ict".
    std::string_view extension;
    Reader reader;
};

constexpr ExtensionReader kExtensionReaders[] = {
    {"swf", ImportFlashFile}, {"pic", ImportImageFile}, {"ict", ImportImageFile}, {"jpg", ImportImageFile},
    {"peg", ImportImageFile}, {"bmp", ImportImageFile}, {"aif", ReadAiff},        {"wav", ReadWave},
    {"txt", nullptr},         {"pcm", nullptr},
};

std::string ExtensionOf(const std::string& name) {
    // A name of fewer than three letters is taken whole: size() - 3 would wrap round to a huge
    // position, and substr would throw. "ab" stays "ab" and matches no entry.
    return platform::StrToLower(name.substr(name.size() < 3 ? 0 : name.size() - 3));
}

// The size at which a movie is kept: its own, or less so that it fits into the canvas. Even, as video wants.
Size StoredMovieSize(Size natural) {
    const Size canvas = PageScreen::CanvasRect().GetSize();
    const Rect largest = Rect::OfSize({canvas.width - kMovieMargin, canvas.height - kMovieMargin});
    Rect stored = Rect::OfSize(natural);
    // A movie that fits keeps its size; a small one is not enlarged.
    if (!largest.Contains(stored)) FitRectInRect(stored, largest, true);
    // Rounds down, so that a side at the limit stays within it: 321 becomes 320. A side of 1 would
    // become 0, so 2 is the least.
    const auto even = [](int side) { return std::max(2, side - side % 2); };
    return {even(stored.Width()), even(stored.Height())};
}

// The whole file, as the engine's sound, by the converter's own reading.
[[nodiscard]] Status ConvertSoundFile(const RFile& file, ImportedMedia& media, std::uint32_t& size, tString* errorText,
                                      bool loops = false) {
    const std::int64_t length = file.GetFileSize();
    if (length < 0) {
        Tell(errorText, "CantOpenFile_NoAccess");
        return kFileAccessRefused;
    }
    // An empty file fails without words.
    if (length == 0) return kFileEndReached;
    Bytes image;
    if (const Status status = file.ReadWholeFile(image)) {
        Tell(errorText, "CantOpenFile_NoAccess");
        return status;
    }
    SoundConversion conversion = SoundConversion::kConverted;
    Bytes sound = ConvertSoundFileData(image, kProduceEngineSound | (loops ? kSoundLoops : 0), conversion);
    // The converter answers through its last argument, so that has to be tested before the bytes
    // are used. Short data passes as a success here.
    if (conversion != SoundConversion::kConverted && conversion != SoundConversion::kShortData) {
        if (errorText) *errorText = SoundImportErrorText(conversion, file.GetPath().getFileName());
        return kFileFailed;
    }
    // Taken before the move, after which `sound` no longer holds the bytes.
    size = static_cast<std::uint32_t>(sound.size());
    media.data = std::move(sound);
    return kNoError;
}

}  // namespace

// `asMovable` matters for pictures alone. Type 0 gives kNotImportable, although ImportMediaFile
// may still read such a file by its name.
FourCC GetResourceKindForFileType(FourCC fileType, bool asMovable) {
    if (IsOneOf(fileType, kPictureTypes)) return asMovable ? kMovableBitmapObject : kBitmapObject;
    if (IsOneOf(fileType, kSoundTypes)) return kSoundObject;
    if (IsOneOf(fileType, kMovieTypes)) return kMovieObject;
    if (fileType == kFlashType) return kFlashObject;
    return kNotImportable;
}

Status ImportMediaFile(std::optional<ImportedMedia>& media, FourCC fileType, const RFile& file, Rect& rect,
                       std::uint32_t& size, tString* errorText, const platform::Value* options) {
    // Emptied first, so that every early return leaves the caller without media.
    media.reset();
    ImportedMedia read;
    Status status = kNoError;
    if (fileType == 0) {
        const std::string extension = ExtensionOf(file.GetPath().getFileName());
        const auto found = std::ranges::find(kExtensionReaders, extension, &ExtensionReader::extension);
        if (found == std::end(kExtensionReaders)) {
            const AlertArgument name("file", file.GetPath().getFileName());
            ShowAlert(GetLocalizedString("FileStrings", "CantImportFile_Invalid"));
            return kNoError;
        }
        if (!found->reader) return kFileNotSupported;
        status = found->reader(file, read, rect, size, errorText);
    } else if (fileType == kFlashType) {
        status = ImportFlashFile(file, read, rect, size, errorText);
    } else if (IsOneOf(fileType, kPictureTypes)) {
        status = ImportImageFile(file, read, rect, size, errorText);
    } else if (IsOneOf(fileType, kMovieTypes)) {
        status = ImportMovieFile(file, read, rect, size, errorText);
    } else if (IsOneOf(fileType, kSoundTypes)) {
        // The conversion throws when its temporary file cannot be made or written.
        if (const Status thrown =
                CatchStatus([&] { status = ImportAudioAsAIFF(file, read, size, errorText, options); })) {
            // When the conversion throws, `status` still holds the kNoError it began with. Without
            // this line an empty result would be handed over as a success.
            status = thrown;
            Tell(errorText, status == kFileDiskFull ? "CantImportFile_DiskFull" : "CantImportFile_Invalid");
        }
    } else {
        // A type that is in no list ends in 0 as well, with no alert and no media, so a caller has
        // to test `media` and not the status alone.
        return kNoError;
    }
    // Whatever a failed reader had already put into `read` is dropped here.
    if (status == kNoError) media = std::move(read);
    return status;
}

Status ImportFlashFile(const RFile& file, ImportedMedia& media, Rect& rect, std::uint32_t& size, tString* errorText) {
    const std::int64_t length = file.GetFileSize();
    if (length == 0) return kFileEndReached;
    // The limit is cast to signed because a negative length, compared with a std::size_t, would
    // turn into a huge number and be reported as too big. As it is, a negative length passes both
    // tests and is left to the read below.
    if (length > static_cast<std::int64_t>(kBiggestFlashFile)) {
        Tell(errorText, "CantImportFile_TooBigResource");
        return kImportTooBig;
    }
    Bytes data;
    // This read tells the reasons of a failure apart. LoadFlashFile reads the file again for
    // itself and answers a failure with null alone.
    if (const Status status = file.ReadWholeFile(data)) {
        Tell(errorText, status == kFileAccessRefused ? "CantImportFile_NoAccess" : "CantImportFile_Invalid");
        return status;
    }
    // A passing record reads the movie, only to learn its size.
    RFlash& flash = *RFlash::GetInstance(true);
    // Owns the page object that the record's entry points to, so it has to outlive the record,
    // which is released below.
    std::unique_ptr<RPageObject> passing;
    RFlashMovie* const record = flash.LoadFlashFile(file, passing);
    if (!record) {
        Tell(errorText, "CantImportFile_Invalid");
        return kFileFailed;
    }
    rect = flash.GetObjectRect(record);
    // Kept as this engine writes it, so that the page that holds it can tell damage by the framing of its parts, and
    // only when it is whole by that test, so that such a page is never taken for damaged.
    swf::mstream rewritten;
    // The status is kept and tested later, so that the record is released after a failed write
    // too.
    const Status written = record->WriteMovieData(rewritten);
    flash.DetachSprite(record);
    // `record` must not be used after this; its size and its bytes have been taken by now.
    flash.ReleaseMovie(record);
    data = rewritten.detachBuffer();
    swf::movieData whole;
    // Reads `data` in place, so the bytes may be moved into `media` only after the check.
    swf::mstream check{ByteSpan(data)};
    if (written != kNoError || whole.readWhole(check) != kNoError) {
        Tell(errorText, "CantImportFile_Invalid");
        return kFileFailed;
    }
    size = static_cast<std::uint32_t>(data.size());
    media.data = std::move(data);
    return kNoError;
}

Status ImportImageFile(const RFile& file, ImportedMedia& media, Rect& rect, std::uint32_t& size, tString* errorText) {
    ImportedPicture picture = ImportImageFileToBitmap(file.GetPath());
    if (!picture.image) {
        // The picture reader gives no status, so the file's size picks the text: a negative one
        // stands for a file that could not be reached. The status is kFileFailed either way.
        Tell(errorText, file.GetFileSize() < 0 ? "CantImportFile_NoAccess" : "CantImportFile_Invalid");
        return kFileFailed;
    }
    rect = picture.naturalBounds;
    // Counts the bitmap in memory, not the file.
    size = static_cast<std::uint32_t>(memBytes(picture.image).size());
    media.bitmap = std::move(picture.image);
    return kNoError;
}

// Any movie becomes one file of the kind that pages keep: its pictures and its sound in a QuickTime movie.
Status ImportMovieFile(const RFile& file, ImportedMedia& media, Rect& rect, std::uint32_t& size, tString* errorText) {
    const tFilePath& path = file.GetPath();
    if (fileGetTreeSize(path) > kBiggestMovieFile) {
        Tell(errorText, "CantImportFile_TooBigResource");
        return kImportTooBig;
    }
    Status status = kNoError;
    std::unique_ptr<platform::MovieReader> reader = platform::OpenMovieFile(path.native(), status);
    if (!reader) {
        Tell(errorText, status == kFileAccessRefused ? "CantImportFile_NoAccess" : "CantImportFile_Invalid");
        // Null without a status still has to fail: a 0 here would make ImportMediaFile hand over
        // empty media.
        return status != kNoError ? status : kFileFailed;
    }
    if (reader->GetDuration() > kLongestMovie) {
        Tell(errorText, "CantImportFile_TooBigResource");
        return kImportTooBig;
    }
    // Has to come before the next line, which moves the reader away. Null means a movie without
    // sound.
    const std::shared_ptr<const platform::SoundSamples> sound = reader->ReadSound();
    auto frames = std::make_shared<platform::MovieFrames>(std::move(reader));
    platform::MovieReader& movie = frames->GetMovie();
    const Size stored = StoredMovieSize(movie.GetSize());
    // Length is counted in units of the flat movie's time scale: at 600 units a second, 2.5
    // seconds would be 1500. At least 1, so that a movie of no duration still has a length.
    platform::EditableMovie flat(stored);
    const platform::MovieTime length =
        std::max<platform::MovieTime>(1, std::llround(movie.GetDuration() * flat.GetTimeScale()));
    // Both tracks fill the one length worked out from the movie. The sound passes its own duration
    // as the source, since the two may differ.
    flat.AddPictureTrack(frames, Rect::OfSize(stored), 0).edits = flat.Fill(0, length, movie.GetDuration(), true);
    if (sound) flat.AddSoundTrack(sound).edits = flat.Fill(0, length, sound->GetDuration(), true);

    const tFilePath work(platform::UnusedName(fileGetTempFolder().native(), "movie-"));
    // The step refers to `flat` and `work` on this stack, so an installed runner has to finish it
    // before returning.
    status = ImportProgress()(GetLocalizedString("Localizable", "Importing a movie..."),
                              [&](const std::function<bool(double)>& progress) {
                                  return platform::FlattenMovie(flat, work.native(), {.progress = progress});
                              });
    // Asked after the flattening, because that is what reads the frames. An earlier failure or a
    // cancel keeps its own status.
    if (status == kNoError && movie.IsDamaged()) status = kFileFailed;
    Bytes data;
    // The bytes have to be in memory before the work file is removed, which happens on success,
    // failure and cancel alike.
    if (status == kNoError) status = fileReadAll(work, data);
    (void)platform::RemoveItem(work.native());
    if (status != kNoError) {
        // Cancelled by the child, who needs no words for it.
        if (status != platform::kUserCancelledError)
            Tell(errorText, status == platform::kDiskFullError ? "CantImportFile_DiskFull" : "CantImportFile_Invalid");
        return status;
    }
    // The size as stored, which can be smaller than the movie's own.
    rect = Rect::OfSize(stored);
    size = static_cast<std::uint32_t>(data.size());
    media.data = std::move(data);
    return kNoError;
}

// A sound file plays once; only a song of the music library, whose panel says so, loops.
Status ImportWaveFile(const RFile& file, ImportedMedia& media, std::uint32_t& size, tString* errorText) {
    return ConvertSoundFile(file, media, size, errorText);
}

Status ImportAiffFile(const RFile& file, ImportedMedia& media, std::uint32_t& size, tString* errorText, bool loops) {
    // The converter is told no format and gets just the bytes, so this differs from ImportWaveFile
    // by `loops` alone.
    return ConvertSoundFile(file, media, size, errorText, loops);
}

void SetImportProgress(std::function<Status(const tString& message, const ImportStep& step)> run) {
    // Replaces the runner for all later imports. An empty function would make the next movie
    // import throw std::bad_function_call.
    ImportProgress() = std::move(run);
}

tString SoundImportErrorText(SoundConversion status, const std::string& fileName) {
    switch (status) {
        case SoundConversion::kConverted:
            // Success is no reason for a refusal, so being asked about it is told as an internal
            // error.
            return GetLocalizedString("ImportExport", "InternalError");
        case SoundConversion::kShortData:
        case SoundConversion::kNoMemory:
            return {};
        default: {
            std::string text = GetLocalizedString("AudioErrorStrings", "UnknownFileFormat").cString();
            // Replaces the first "%@" alone, and a file name that contains "%@" itself is not
            // searched again. A translation without the mark is used as it stands.
            if (const std::size_t at = text.find("%@"); at != std::string::npos) text.replace(at, 2, fileName);
            return text;
        }
    }
}

}  // namespace Tintora
