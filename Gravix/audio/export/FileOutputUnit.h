#pragma once

#include <filesystem>

#include "Gravix/additions/CAConditionGuard.h"
#include "Gravix/audio/export/QTExporter.h"
#include "platform/audio/AUBase.h"
#include "platform/base/FourCC.h"

// The unit's own properties, in any scope and element; the data of each has the type named beside it.
inline constexpr platform::AudioUnitPropertyID kFileOutputProperty_File = 64000;      // std::filesystem::path
inline constexpr platform::AudioUnitPropertyID kFileOutputProperty_FileType = 64001;  // platform::FourCC
// Of every output unit: whether it runs. Read only.
inline constexpr platform::AudioUnitPropertyID kAudioOutputUnitProperty_IsRunning = 2001;  // bool

// The end of an export player's chain: instead of a speaker it has a sound file, and Start renders the whole export
// into it on the calling thread, as fast as the file can take it.
class FileOutputUnit : public platform::AUOutputBase {
public:
    // The pull's answer that ends an export early because the user asked so.
    static constexpr platform::Status kCancelled = -8888;
    // The run states, kept as the condition of the run guard.
    enum RunState : std::uint32_t { kIdle = 0, kRunning = 2 };

    FileOutputUnit();

    // Setting the file creates it, empty.
    [[nodiscard]] platform::Status GetPropertyInfo(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                                   platform::AudioUnitElement element, std::uint32_t& outSize,
                                                   bool& outWritable) override;
    [[nodiscard]] platform::Status GetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                               platform::AudioUnitElement element, void* outData) override;
    [[nodiscard]] platform::Status SetProperty(platform::AudioUnitPropertyID id, platform::AudioUnitScope scope,
                                               platform::AudioUnitElement element, const void* data,
                                               std::uint32_t size) override;
    // Before Start: `format` gives the file's rate, channels and bits (8, or else 16) and `compression` its encoding;
    // the file takes the `frames` of the sound, every one of them, and no more. -10874 for more sound than the file's
    // sizes can tell.
    [[nodiscard]] platform::Status SetFileFormat(platform::FourCC compression, const platform::AudioFormat& format,
                                                 std::int64_t frames);

    // Runs the export: 0 when the sound came to its end, else the first failure. -10863 while already started.
    [[nodiscard]] platform::Status Start() override;
    // Ends the export after the slice that is being rendered; called by the chain when its sound has ended.
    void Stop() override;
    bool IsRunning() const override { return IsStarted(); }

    // For the exporter and its sources.
    bool IsStarted() const;
    int GetOutputElementCount() const { return 1; }
    const platform::AudioFormat& GetFileFormat() const { return mFileFormat; }
    platform::FourCC GetFileCompression() const { return mFileCompression; }
    // The next frames of the export at the slice's time, at most a slice of them; -39 with a silent slice after the
    // last, -10877 for an element that the unit does not have.
    [[nodiscard]] platform::Status Render(int element, platform::AudioSlice& slice);
    // The exporter found the rendered data unusable: the export ends, and its file is not kept.
    void SetAborted() { mAborted = true; }
    bool IsAborted() const { return mAborted; }

private:
    // Pulls the chain for the slice's frames.
    [[nodiscard]] platform::Status GetRawData(platform::AudioSlice& slice);
    void RunExport();

    CAConditionGuard mRunGuard{"FileOutputUnit::mRunGuard", kIdle};
    platform::FourCC mFileCompression = 0;
    platform::AudioFormat mFileFormat;
    QTExporter mExporter{*this, "AIFF"_cc};
    platform::Status mExportStatus = platform::kNoError;
    bool mAborted = false;
    bool mStarted = false;
    std::int64_t mFrames = 0;
    std::int64_t mPulled = 0;
};
