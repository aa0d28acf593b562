#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "Gravix/BasicTypes.h"
#include "platform/audio/AudioFormat.h"
#include "platform/audio/SoundFile.h"

class FileOutputUnit;

// A request of the file's writer for the next piece of a track: the samples, interleaved, and their frames.
struct TrackData {
    std::span<const float> samples;
    std::int64_t frames = 0;
};

// One track of an exported file, fed from one output element of the file output unit. The file's writer asks it what
// the track is (GetProperty) and pulls its data (GetData) until the end, -39.
class TrackSource {
public:
    // Settings of the track that the writer asks for.
    static constexpr FourCC kTimeScale = "tmsc"_cc;
    static constexpr FourCC kUserConfigures = "ucfg"_cc;
    static constexpr FourCC kSoundCompression = "ssct"_cc;
    static constexpr FourCC kSoundChannels = "sscc"_cc;
    static constexpr FourCC kSoundSampleSize = "ssss"_cc;
    static constexpr FourCC kSoundSampleRate = "ssrt"_cc;  // 16.16 fixed point.
    static constexpr FourCC kSoundDecompressor = "cdec"_cc;
    static constexpr Status kUnsupportedProperty = -50;

    TrackSource(FileOutputUnit& owner, int element) : mOwner(owner), mElement(element) {}
    TrackSource(const TrackSource&) = delete;
    TrackSource& operator=(const TrackSource&) = delete;
    virtual ~TrackSource() = default;

    virtual FourCC GetTrackType() const = 0;
    virtual std::uint32_t GetTimeScale() const = 0;
    // -39 at the end of the track; on any failure `data` is cleared.
    [[nodiscard]] virtual Status GetData(TrackData& data) = 0;
    // -50 for a property that the source does not answer; `value` is then left as it was.
    [[nodiscard]] virtual Status GetProperty(FourCC type, std::uint32_t& value);

    // Opens the track in a new file of that type, with the settings that the source answers. Throws a CAException.
    void AddTo(const std::filesystem::path& file, FourCC fileType);
    // The file that AddTo opened, or null.
    platform::SoundFileWriter* GetWriter() const { return mWriter.get(); }

protected:
    FileOutputUnit& mOwner;
    const int mElement;
    bool mFirstCall = true;

private:
    std::unique_ptr<platform::SoundFileWriter> mWriter;
};

// The sound that the output unit renders, 512 frames at a time, in the unit's file format.
class AudioTrackSource : public TrackSource {
public:
    static constexpr std::int64_t kFramesPerRequest = 512;

    AudioTrackSource(FileOutputUnit& owner, int element);

    FourCC GetTrackType() const override { return "soun"_cc; }
    std::uint32_t GetTimeScale() const override;
    [[nodiscard]] Status GetData(TrackData& data) override;

private:
    platform::SliceBuffer mBuffer;
    std::vector<float> mSamples;
    std::int64_t mSampleTime = 0;
};

// Answers the sound settings from the output unit's own output format: its compression, channels, sample size and
// rate.
class HostAudioTrackSource final : public AudioTrackSource {
public:
    using AudioTrackSource::AudioTrackSource;

    [[nodiscard]] Status GetProperty(FourCC type, std::uint32_t& value) override;
};
