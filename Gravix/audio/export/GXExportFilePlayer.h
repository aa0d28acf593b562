#pragma once

#include "Gravix/audio/export/GXExportPlayer.h"
#include "Gravix/audio/foundation/CAVolumeCurve.h"

// Exports a sound file at 44100 Hz, or at its own rate when that divides 44100 Hz or is a multiple of it, with a
// fade-in that ends and a fade-out that begins at fractions of the exported part. `storedBits` are those of a sample
// in the file that is played (SoundFile::StoredBits): a file of 8-bit samples is exported in 8 bits.
class GXExportFilePlayer final : public GXExportPlayer {
public:
    GXExportFilePlayer(double fadeIn, double fadeOut, int storedBits = 16)
        : mFadeIn(fadeIn), mFadeOut(fadeOut), mStoredBits(storedBits) {}

protected:
    int GetChainSampleRate(const platform::AudioFormat& input) const override;
    int GetFileBits() const override { return mStoredBits == 8 ? 8 : 16; }
    void ChainPostRender(platform::AudioSlice& slice) override;

private:
    double mFadeIn = 0;
    double mFadeOut = 1;
    int mStoredBits = 16;
    CAVolumeCurve mVolumeCurve;
    bool mCurveReady = false;
};
