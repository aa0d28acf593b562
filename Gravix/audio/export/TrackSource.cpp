/*
 * Feeds one track of the exported file. AddTo asks the source for its settings and opens the
 * writer with them; after that each GetData renders one slice through the output unit and hands it
 * over as interleaved samples. HostAudioTrackSource takes the settings from the unit's file
 * format, so the writer and the rendered sound agree on rate and channels. The position in the
 * track is kept here, while the unit counts the frames that are left.
 */
#include "Gravix/audio/export/TrackSource.h"

#include "Gravix/additions/CAException.h"
#include "Gravix/audio/export/FileOutputUnit.h"
#include "Gravix/audio/foundation/AU.h"
#include "Gravix/audio/foundation/AUBufferListUtils.h"
#include "Gravix/audio/foundation/AUGetGlobalQTGuard.h"

Status TrackSource::GetProperty(FourCC type, std::uint32_t& value) {
    switch (type) {
        case kTimeScale:
            value = GetTimeScale();
            return kNoError;
        case kUserConfigures:
            value = 0;
            return kNoError;
        default:
            return kUnsupportedProperty;
    }
}

void TrackSource::AddTo(const std::filesystem::path& file, FourCC fileType) {
    // A setting that the source does not answer stays the writer's own.
    SoundComponentData sound;
    std::uint32_t value = 0;
    if (GetProperty(kSoundCompression, value) == kNoError) sound.format = value;
    if (GetProperty(kSoundChannels, value) == kNoError) sound.numChannels = static_cast<int>(value);
    if (GetProperty(kSoundSampleSize, value) == kNoError) sound.sampleSize = static_cast<int>(value);
    // The rate is the upper half of a 16.16 number: 2890137600 >> 16 is 44100.
    if (GetProperty(kSoundSampleRate, value) == kNoError) sound.sampleRate = static_cast<int>(value >> 16);
    FourCC compression = platform::kNativeCompression;
    const platform::AudioFormat format = AU::SoundComponentDataToAudioStreamBasicDescription(sound, compression);
    Status status = kNoError;
    {
        const CAGuard::Locker locker(AUGetGlobalQTGuard());
        mWriter = platform::SoundFileWriter::Create(file, fileType, compression, format, status);
    }
    // The writer's own failure goes first; a missing writer without one still has to stop the
    // export, as the exporter uses it unchecked.
    if (!mWriter) throw CAException(status != kNoError ? status : kMissingObjectError);
}

AudioTrackSource::AudioTrackSource(FileOutputUnit& owner, int element) : TrackSource(owner, element) {}

std::uint32_t AudioTrackSource::GetTimeScale() const {
    return static_cast<std::uint32_t>(mOwner.GetFileFormat().sampleRate);
}

Status AudioTrackSource::GetData(TrackData& data) {
    data = {};
    // A unit stopped during the export ends the track like the end of the sound, so the writer
    // still finishes the file with what it has.
    if (!mOwner.IsStarted()) return platform::kEndOfFileError;
    // The unit may shorten the slice: 1200 frames arrive as 512, 512 and 176, and the next call
    // gets -39.
    platform::AudioSlice slice = mBuffer.Slice(mSampleTime, kFramesPerRequest);
    const Status status = mOwner.Render(mElement, slice);
    mSampleTime += kFramesPerRequest;
    // The first buffer is checked even when the render failed, later ones only after a success, as
    // a failed render's buffer is not used.
    if (mFirstCall || status == kNoError) {
        if (!AUBufferListUtils::BufferIsValid(slice)) {
            mOwner.SetAborted();
            return kMissingObjectError;
        }
        mFirstCall = false;
    }
    if (status != kNoError) return status;

    const int channels = mOwner.GetFileFormat().channels;
    mSamples.clear();
    // Two channels go out as left, right, left, right; a mono file takes the left one only.
    for (std::int64_t frame = 0; frame < slice.Frames(); ++frame) {
        mSamples.push_back(slice.left[frame]);
        if (channels == 2) mSamples.push_back(slice.right[frame]);
    }
    // The data points into mSamples, which the next call overwrites, so it must be written before
    // then.
    data = {mSamples, slice.Frames()};
    return kNoError;
}

Status HostAudioTrackSource::GetProperty(FourCC type, std::uint32_t& value) {
    // The base answers the time scale and kUserConfigures; only what it refuses is looked up
    // below.
    if (TrackSource::GetProperty(type, value) == kNoError) return kNoError;
    const SoundComponentData sound =
        AU::AudioStreamBasicDescriptionToSoundComponentData(mOwner.GetFileFormat(), mOwner.GetFileCompression());
    switch (type) {
        case kSoundCompression:
            value = sound.format;
            return kNoError;
        case kSoundChannels:
            value = static_cast<std::uint32_t>(sound.numChannels);
            return kNoError;
        case kSoundSampleSize:
            value = static_cast<std::uint32_t>(sound.sampleSize);
            return kNoError;
        case kSoundSampleRate:
            // Only rates up to 65535 fit in the upper 16 bits.
            value = static_cast<std::uint32_t>(sound.sampleRate) << 16;
            return kNoError;
        case kSoundDecompressor:
            value = 0;
            return kNoError;
        default:
            return kUnsupportedProperty;
    }
}
