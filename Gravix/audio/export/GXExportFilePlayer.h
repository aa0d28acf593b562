#pragma once

#include "Gravix/audio/export/GXExportPlayer.h"
#include "Gravix/audio/foundation/CAVolumeCurve.h"

// Exports a sound file at 44100 Hz, or at its own rate when that divides 44100 Hz or is a multiple of it, with a
// fade-in that ends and a fade-out that begins at fractions of the exported part.
class GXExportFilePlayer final : public GXExportPlayer {
public:
    GXExportFilePlayer(double fadeIn, double fadeOut) : mFadeIn(fadeIn), mFadeOut(fadeOut) {}

protected:
    int GetChainSampleRate(const platform::AudioFormat& input) const override;
    void ChainPostRender(platform::AudioSlice& slice) override;

private:
    double mFadeIn = 0;
    double mFadeOut = 1;
    CAVolumeCurve mVolumeCurve;
    bool mCurveReady = false;
};
