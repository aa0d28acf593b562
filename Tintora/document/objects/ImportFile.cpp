#include "Tintora/document/objects/ImportFile.h"

#include <algorithm>
#include <cmath>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/document/files/FileException.h"
#include "Tintora/document/files/FileTypes.h"
#include "Tintora/document/libraries/RLibrary.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/objects/RPageObject.h"
#include "Tintora/document/objects/SoundSamples.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/REasel.h"
#include "platform/audio/SoundFile.h"

namespace Tintora {
namespace {

constexpr Status kResourceTooBig = 10450;
// A page's sound plays from the page file; beyond this it would make the file too big to keep.
constexpr std::int64_t kLongestSound = 10 * 60;
constexpr std::uint32_t kHighestStoredRate = 0xFFFF;
constexpr std::size_t kBiggestFlashFile = 0x9000000;

constexpr FourCC kSoundTypes[] = {"AIFF"_cc, "AIFC"_cc, "WAVE"_cc, "SND "_cc, "ULAW"_cc, "ALAW"_cc, "AU  "_cc,
                                  "Mp3 "_cc, "MPG3"_cc, "CDDA"_cc, "M4A "_cc, "M4B "_cc, "M4P "_cc, "RMAP"_cc};
constexpr FourCC kPictureTypes[] = {"PICT"_cc, "JPEG"_cc, "GIFf"_cc, "BMPf"_cc, "TIFF"_cc,
                                    "PNGf"_cc, "PDF "_cc, "PSD "_cc, ".SGI"_cc, "TPIC"_cc};

void Refuse(const tFilePath& path, const char* key) {
    const AlertArgument file("file", path.getFileName().empty() ? " " : path.getFileName());
    ShowAlert(GetLocalizedString("FileStrings", key), AlertKind::kNotice);
}

std::int16_t ToSample(float value) {
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0F, 1.0F) * 32767));
}

// Interleaved floats to big-endian 16-bit samples, halving the rate (by averaging pairs) until the engine can store it.
Bytes ToStoredSamples(std::vector<float> samples, int channels, std::uint32_t& rate) {
    while (rate > kHighestStoredRate) {
        const std::size_t frames = samples.size() / channels / 2;
        for (std::size_t frame = 0; frame < frames; ++frame)
            for (int channel = 0; channel < channels; ++channel)
                samples[frame * channels + channel] =
                    (samples[2 * frame * channels + channel] + samples[(2 * frame + 1) * channels + channel]) / 2;
        samples.resize(frames * channels);
        rate /= 2;
    }
    Bytes stored;
    stored.reserve(samples.size() * 2);
    for (const float value : samples) {
        const auto sample = static_cast<std::uint16_t>(ToSample(value));
        stored.push_back(static_cast<std::uint8_t>(sample >> 8));
        stored.push_back(static_cast<std::uint8_t>(sample));
    }
    return stored;
}

Status ReadSound(const tFilePath& path, Bytes& data) {
    Status status = kNoError;
    const std::unique_ptr<platform::SoundFile> file = platform::SoundFile::Open(path.native(), status);
    if (!file) {
        Refuse(path, status == platform::kProtectedSoundError ? "CantImportFile_NoAccess" : "CantImportFile_Invalid");
        return status != kNoError ? status : kFileFailed;
    }
    const platform::AudioFormat format = file->Format();
    const int channels = std::clamp(format.channels, 1, 2);
    const std::int64_t frames = file->FrameCount();
    if (frames <= 0 || format.sampleRate <= 0) {
        Refuse(path, "CantImportFile_Invalid");
        return kFileFailed;
    }
    if (frames > kLongestSound * format.sampleRate) {
        Refuse(path, "CantImportFile_TooBigResource");
        return kResourceTooBig;
    }
    std::vector<float> samples(static_cast<std::size_t>(frames) * channels);
    if (file->Read(0, samples) != kNoError) {
        Refuse(path, "CantImportFile_Invalid");
        return kFileFailed;
    }
    auto rate = static_cast<std::uint32_t>(format.sampleRate);
    const Bytes stored = ToStoredSamples(std::move(samples), channels, rate);
    data = MakeSoundFromSamples(stored, {rate, 16, static_cast<std::uint8_t>(channels)});
    if (data.empty()) {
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
    Refuse(path, "CantImportFile_Invalid");
    return kFileNotSupported;
}

Status ImportFile(const tFilePath& path, FourCC fileType, bool intoLibrary, RPage* page) {
    const FourCC objectType = PageObjectTypeForFileType(fileType);
    Bytes data;
    if (const Status status = ReadMediaFile(path, objectType, data)) return status;
    if (intoLibrary) KeepInLibrary(path, objectType, data);

    std::unique_ptr<RPageObject> object = RPageObject::Create(kAnyObjectId, objectType, {}, 0, nullptr, nullptr);
    if (!object) {
        Refuse(path, "CantImportFile_DiskFull");
        return kFileDiskFull;
    }
    object->SetData(data);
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
