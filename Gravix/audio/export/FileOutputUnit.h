#pragma once

#include <filesystem>
#include <functional>

#include "platform/audio/AUBase.h"
#include "platform/base/FourCC.h"

// The end of an export player's chain: instead of a speaker it has a sound file, and Start renders the whole export
// into it on the calling thread, as fast as the file can take it.
class FileOutputUnit : public platform::AUOutputBase {
public:
    // The pull's answer that ends an export early because the user asked so.
    static constexpr platform::Status kCancelled = -8888;

    // Before Start. `format` gives the file's rate and channels; at most `frames` are written.
    void SetFile(std::filesystem::path path, platform::FourCC fileType, platform::FourCC compression,
                 const platform::AudioFormat& format, std::int64_t frames);

    // The outcome of the export: 0 when the sound came to its end, else the first failure.
    [[nodiscard]] platform::Status Start() override;
    // Ends the export after the slice that is being pulled; called by the chain when its sound has ended.
    void Stop() override { mRunning = false; }
    bool IsRunning() const override { return mRunning; }

private:
    [[nodiscard]] platform::Status Export(platform::FourCC compression);

    std::filesystem::path mPath;
    platform::FourCC mFileType = 0;
    platform::FourCC mCompression = 0;
    platform::AudioFormat mFormat;
    std::int64_t mFrames = 0;
    std::int64_t mPulled = 0;
    std::atomic<bool> mRunning = false;
};
