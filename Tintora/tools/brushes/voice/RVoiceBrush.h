// The base of the brushes that paint with the child's voice: loudness shakes and grows their dots, and pitch turns
// their colour.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "Tintora/tools/brushes/engine/RRealMedia.h"

namespace Tintora {

class RSoundInputSampler;

// The level of each band, from the lowest pitch up.
using VoiceSpectrum = std::array<std::uint16_t, 512>;

// What a step draws. RVoiceBrushDots.cpp has the rules.
enum class VoiceDots {
    kDotsByPitch,
    kRingsByLoudness,
    kRingsByPitch,
    kInvertedByPitch,
    kInvertedByShake,
    kDotForEachBand,
    kSquashedRings,
    kRingForEachBand,
    kThickRings,
    kThickRingsWhenHeard,
    kScatteredRings,
    kFramedInversions,
    kScatteredInversions,
    kLine,
};

class RVoiceBrush : public RRealMedia {
public:
    ~RVoiceBrush() override;

    // In place of the microphone, for the rest of the brush's life: holds for the polls that follow. A brush that has
    // been given nothing to hear does not move.
    void Hear(const VoiceSpectrum& spectrum);

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void Track(Point point, dcRegion& dirty) override;
    bool MouseUp(Point point, dcRegion& dirty) override;
    void PaintAt(int dx, int dy, dcRegion& dirty) override;

protected:
    RVoiceBrush(int toolNumber, VoiceDots dots, int defaultDotSize);

    void LoadSettings(int toolNumber) override;
    bool LoadBrushPad(int padID) override;
    void SyncTexture() override {}
    Point GetJitterOffset() override;

    // The engine's press, after which the brush is active and the microphone records.
    void BeginListening(Point point, dcRegion& dirty, const ToolSettings& settings);
    // Takes what the microphone has heard by this poll.
    void Listen();
    void StopListening();
    // Between press and release, with the microphone recording or a voice given in its place.
    bool IsListening() const;
    bool IsSilent() const { return mPeakBin == 0 || mPeakLevel == 0; }
    // Works out amplitude and frequency, which count only from `leastAmplitude` on.
    void MeasureVoice(float leastAmplitude);
    float GetAmplitudeScale() const { return static_cast<float>(mAmplitudeBias) / 100; }
    float GetFrequencyScale() const { return static_cast<float>(mFrequencyBias) / 100; }
    // Turns the colour by the frequency when that is above `threshold`.
    void ChooseVoiceColor(float threshold);
    void DrawDots(dcRegion& dirty);

    bool mActive = false;
    float mAmplitude = 0;
    float mFrequency = 0;

private:
    Rect DrawStep();
    Rect DrawBands(bool rings);
    Rect DrawLine();
    Rect PaintDot(const Rect& oval) const;
    Rect FrameRing(const Rect& oval, int penSize = 1) const;
    void TurnHue(float degrees);

    VoiceDots mDots = VoiceDots::kDotsByPitch;
    int mDefaultDotSize = 1;
    int mFrequencyBias = 1;
    int mAmplitudeBias = 1;

    void TakeSpectrum(const VoiceSpectrum& spectrum);

    std::unique_ptr<RSoundInputSampler> mSampler;
    bool mUsesMicrophone = true;
    VoiceSpectrum mSpectrum{};
    bool mHasSpectrum = false;
    int mPeakBin = 0;
    int mPeakLevel = 0;
    int mMaxBin = 0;  // The highest peak of this stroke.
    Pixel mBaseColor = 0;
    Pixel mVoiceColor = 0;
    Point mPreviousPoint;
};

}  // namespace Tintora
