#include "Gravix/audio/export/FileOutputUnit.h"

#include <cstring>

#include "Gravix/additions/CAException.h"
#include "Gravix/audio/foundation/AU.h"
#include "platform/audio/AudioGraph.h"
#include "platform/audio/SoundFile.h"

using platform::Status;

namespace {

// The sizes in the file's headers are 32-bit, and a longer sound would wrap them.
constexpr std::int64_t kLargestFileData = 0xFFFFFFFF - 4096;

// What `frames` take in the file, in the encoding of the compression.
std::int64_t FileBytes(const platform::AudioFormat& format, platform::FourCC compression, std::int64_t frames) {
    const std::int64_t channels = format.channels;
    if (compression == "ima4"_cc) return (frames + 63) / 64 * 34 * channels;
    if (compression == "ulaw"_cc || compression == "alaw"_cc) return frames * channels;
    return frames * static_cast<std::int64_t>(format.BytesPerFrame());
}

}  // namespace

FileOutputUnit::FileOutputUnit()
    : mFileFormat(AU::SoundComponentDataToAudioStreamBasicDescription({}, mFileCompression)) {}

Status FileOutputUnit::GetPropertyInfo(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                       platform::AudioUnitElement element, std::uint32_t& outSize, bool& outWritable) {
    switch (id) {
        case kFileOutputProperty_File:
            outSize = sizeof(std::filesystem::path);
            outWritable = true;
            return platform::kNoError;
        case kFileOutputProperty_FileType:
            outSize = sizeof(platform::FourCC);
            outWritable = true;
            return platform::kNoError;
        case kAudioOutputUnitProperty_IsRunning:
            outSize = sizeof(bool);
            outWritable = false;
            return platform::kNoError;
        default:
            return AUOutputBase::GetPropertyInfo(id, scope, element, outSize, outWritable);
    }
}

Status FileOutputUnit::GetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                   platform::AudioUnitElement element, void* outData) {
    switch (id) {
        case kFileOutputProperty_File:
            if (!outData) return platform::kParameterError;
            *static_cast<std::filesystem::path*>(outData) = mExporter.GetFile();
            return platform::kNoError;
        case kFileOutputProperty_FileType: {
            if (!outData) return platform::kParameterError;
            const platform::FourCC type = mExporter.GetFileType();
            std::memcpy(outData, &type, sizeof type);
            return platform::kNoError;
        }
        case kAudioOutputUnitProperty_IsRunning: {
            if (!outData) return platform::kParameterError;
            const bool running = IsStarted();
            std::memcpy(outData, &running, sizeof running);
            return platform::kNoError;
        }
        default:
            return AUOutputBase::GetProperty(id, scope, element, outData);
    }
}

Status FileOutputUnit::SetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                   platform::AudioUnitElement element, const void* data, std::uint32_t size) {
    switch (id) {
        case kFileOutputProperty_File:
            if (!data || size != sizeof(std::filesystem::path)) return platform::kParameterError;
            return mExporter.SetFile(*static_cast<const std::filesystem::path*>(data));
        case kFileOutputProperty_FileType: {
            if (!data || size != sizeof(platform::FourCC)) return platform::kParameterError;
            platform::FourCC type = 0;
            std::memcpy(&type, data, sizeof type);
            mExporter.SetFileType(type);
            return platform::kNoError;
        }
        case kAudioOutputUnitProperty_IsRunning:
            return platform::kAudioPropertyNotWritable;
        default:
            return AUOutputBase::SetProperty(id, scope, element, data, size);
    }
}

Status FileOutputUnit::SetFileFormat(platform::FourCC compression, const platform::AudioFormat& format,
                                     std::int64_t frames) {
    // The file keeps 16-bit integers, 8-bit ones for a sound of 8 bits, or a compression of them.
    const bool plain = compression == platform::kNativeCompression;
    const SoundComponentData sound{.format = plain ? "twos"_cc : compression,
                                   .numChannels = format.channels,
                                   .sampleSize = plain && format.bits == 8 ? 8 : 16,
                                   .sampleRate = format.sampleRate};
    mFileFormat = AU::SoundComponentDataToAudioStreamBasicDescription(sound, mFileCompression);
    // A damaged header can claim days of sound.
    if (frames > 0xFFFFFFFF || FileBytes(mFileFormat, mFileCompression, frames) > kLargestFileData)
        return platform::kAudioTooManyFrames;
    mFrames = frames;
    return platform::kNoError;
}

bool FileOutputUnit::IsStarted() const {
    return mRunGuard.mCondition == kRunning;
}

Status FileOutputUnit::Start() {
    if (IsStarted()) return platform::kAUGraphErrCannotDoInCurrentContext;
    mExportStatus = platform::kNoError;
    mAborted = false;
    mPulled = 0;
    mRunGuard.mCondition = kRunning;
    RunExport();
    mRunGuard.mCondition = kIdle;
    if (mAborted && mExportStatus == platform::kNoError) return kMissingObjectError;
    return mExportStatus;
}

void FileOutputUnit::Stop() {
    mRunGuard.mCondition = kIdle;
}

void FileOutputUnit::RunExport() {
    mExportStatus = mExporter.Export();
    // A file that could not be written in the asked encoding is written plain, but only while no sound has been
    // pulled: a second run would begin where the first stopped.
    if (mExportStatus != platform::kNoError && mExportStatus != kMissingObjectError && mPulled == 0 &&
        mFileCompression != platform::kNativeCompression) {
        const SoundComponentData plain{.numChannels = mFileFormat.channels, .sampleRate = mFileFormat.sampleRate};
        mFileFormat = AU::SoundComponentDataToAudioStreamBasicDescription(plain, mFileCompression);
        mExportStatus = mExporter.Export();
    }
}

Status FileOutputUnit::Render(int element, platform::AudioSlice& slice) {
    if (element != 0) return platform::kAudioInvalidElement;
    // The slices are whole but the last, which the file takes only as far as the sound goes: a file padded to a whole
    // slice would give every sound that passes through it a silence at its end, heard where it is played again. After
    // the last frame the whole slice is silence, as a device gets it.
    const std::int64_t left = mFrames - mPulled;
    if (!IsStarted() || left <= 0) {
        slice.Silence();
        return platform::kEndOfFileError;
    }
    slice = slice.Part(0, std::min(slice.Frames(), left));
    const Status status = GetRawData(slice);
    if (status == platform::kEndOfFileError) slice.Silence();
    return status;
}

Status FileOutputUnit::GetRawData(platform::AudioSlice& slice) {
    slice.silent = false;
    const Status status = PullInput(slice);
    if (status == platform::kNoError) mPulled += slice.Frames();
    return status;
}
