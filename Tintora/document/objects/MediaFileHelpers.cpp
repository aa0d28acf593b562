#include "Tintora/document/objects/MediaFileHelpers.h"

#include <algorithm>

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/additions/CAException.h"
#include "Gravix/additions/CAFileManager.h"
#include "Gravix/audio/audioExport.h"
#include "Gravix/audio/foundation/AUCreateUniqueFileName.h"
#include "Gravix/audio/foundation/AUFileDataProvider.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/movies/EmbeddedMovies.h"
#include "Tintora/document/files/RFile.h"
#include "Tintora/document/files/RGVXFile.h"
#include "Tintora/document/objects/MediaImport.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "platform/audio/SoundFile.h"
#include "platform/base/Value.h"
#include "platform/files/Folders.h"

namespace Tintora {
namespace {

// A page's sound plays from the page file; beyond this it would make the file too big to keep.
constexpr std::int64_t kLongestSound = 10 * 60;

void Tell(tString* errorText, const char* key) {
    if (errorText) *errorText = GetLocalizedString("FileStrings", key);
}

double Fraction(const platform::Value* options, const char* key, double fallback) {
    return options && options->Contains(key) ? (*options)[key].AsReal(fallback) : fallback;
}

// Told before anything is played, so that the child hears why at once.
[[nodiscard]] Status CheckSound(const RFile& source, tString* errorText) {
    Status status = kNoError;
    const std::unique_ptr<platform::SoundFile> file = platform::SoundFile::Open(source.GetPath().native(), status);
    // A protected sound is told by its caller, which has words of its own for it.
    if (!file) {
        if (status != platform::kProtectedSoundError) Tell(errorText, "CantImportFile_Invalid");
        return status != kNoError ? status : kFileFailed;
    }
    const platform::AudioFormat format = file->Format();
    const std::int64_t frames = file->FrameCount();
    if (frames <= 0 || format.sampleRate <= 0) {
        Tell(errorText, "CantImportFile_Invalid");
        return kFileFailed;
    }
    if (frames > kLongestSound * format.sampleRate) {
        Tell(errorText, "CantImportFile_TooBigResource");
        return kImportTooBig;
    }
    return kNoError;
}

}  // namespace

std::vector<std::string> GetSupportedAudioFileTypes() {
    try {
        const auto types = AUFileDataProvider::GetSupportedFileTypes();
        return {types.begin(), types.end()};
    } catch (...) {
        return {};
    }
}

Status ImportAudioAsAIFF(const RFile& source, ImportedMedia& media, std::uint32_t& size, tString* errorText,
                         const platform::Value* options) {
    if (const Status status = CheckSound(source, errorText)) return status;
    // In the program's own temporary folder, where no one else can put a file under the name it will take.
    const std::filesystem::path aiff =
        AUCreateUniqueFileName(platform::TemporaryItemsFolder() / "CrayoniaAudioImport", "aiff");
    if (aiff.empty()) throw CAException(kMissingObjectError);
    const double start = Fraction(options, "kStartTimePercentKey", 0.0);
    const double stop = Fraction(options, "kStopTimePercentKey", 1.0);
    const double fadeIn = Fraction(options, "kFadeInStopPercentKey", 0.0);
    const double fadeOut = Fraction(options, "kFadeOutStartPercentKey", 1.0);
    ThrowIfError(audioExportFile(source.GetPath(), aiff, "AIFF"_cc, "NTIV"_cc, {}, start, stop, fadeIn, fadeOut));

    const RFile converted{tFilePath(aiff)};
    const bool loops = options && (*options)["kIsSoundLoopedKey"].AsBool();
    const Status status = ImportAiffFile(converted, media, size, errorText, loops);
    (void)CatchStatus([&] { CAFileManager::GetDefaultManager().RemoveFileAtURL(aiff); });
    // The child knows the sound by its own name, not by that of the temporary file.
    if (status != kNoError) Tell(errorText, "CantImportFile_Invalid");
    return status;
}

Status OpenMovieFromArchive(RGVXFile& archive, int id, std::unique_ptr<platform::MovieReader>& movie, resObject& lock) {
    movie.reset();
    lock = {};
    std::uint32_t offset = 0;
    Status status = archive.LockResource(id, kMovieObject, lock);
    if (status == kNoError) status = RGVXFile::GetResourceDataOffset(archive.GetArchive(), id, kMovieObject, offset);
    if (status == kNoError && LoadEmbeddedMovie(archive.GetPath().native(), offset, offset, movie) != kNoError)
        status = 1;
    if (status == kNoError) return kNoError;
    if (lock) (void)archive.UnlockResource(lock);
    lock = {};
    movie.reset();
    return status;
}

}  // namespace Tintora
