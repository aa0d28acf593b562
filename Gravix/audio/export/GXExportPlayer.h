#pragma once

#include <filesystem>
#include <functional>

#include "Gravix/audio/players/AUSoundPlayer.h"

class FileOutputUnit;

enum class GXExportPhase { kStart, kProgress, kEnd };
// Answers true to cancel the export; the answer at the end is not used.
using GXExportProgressProc = std::function<bool(GXExportPhase phase, double fraction)>;

// Plays a sound into a file instead of the speaker, at the sound's own rate and channels, without fades. Made for one
// export.
class GXExportPlayer : public AUSoundPlayer, private AUTimeDelegate {
public:
    GXExportPlayer();
    ~GXExportPlayer() override;

    // Renders the part of the source between the two fractions of its length into a new file, which is removed when
    // the export fails. The file holds every frame of that part and no more. Throws a CAException; -88 when the
    // progress procedure cancelled.
    void ExportToFile(const std::filesystem::path& path, FourCC fileType, FourCC compression,
                      GXExportProgressProc progress, double startFraction = 0, double endFraction = 1);

    void Start() override;
    void Stop() override;
    // Its own: an export is not heard, so it need not hold up the speaker while it renders.
    std::recursive_mutex& ActionGuard() override { return mExportGuard; }

protected:
    // The file output unit.
    void GetOutputDescription(platform::ComponentDescription& out) const override;
    int GetChainSampleRate(const platform::AudioFormat& input) const override { return input.sampleRate; }
    // Of a sample in the file: 8 for a sound of 8-bit samples, else 16.
    virtual int GetFileBits() const { return GetInputFormat().bits == 8 && !GetInputFormat().isFloat ? 8 : 16; }
    void WillOpenGraph() override;

private:
    [[nodiscard]] Status TimeNotify(const AUTimeEvent& event) override;
    std::uint32_t GetNotifyInterval() const override { return AUTimeEvent::kRendered | AUTimeEvent::kPastEnd; }

    std::recursive_mutex mExportGuard;
    GXExportProgressProc mProgressProc;
    bool mStarted = false;
    bool mCancelled = false;
};
