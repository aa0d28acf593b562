/*
 * Turns the spectrum of a voice into the loudness, frequency and colour that a brush paints with.
 * BeginListening resets the stroke and starts the sampler, unless Hear has put a given spectrum in
 * its place. On each Track, Listen fetches the spectrum, TakeSpectrum finds its peak, MeasureVoice
 * scales that peak and ChooseVoiceColor turns the hue. The drawing in PaintAt reads these results,
 * so they must be worked out before the engine's Track runs.
 */
#include "Tintora/tools/brushes/voice/RVoiceBrush.h"

#include "Tintora/Sources/vDriver/sound/RSoundInputSampler.h"
#include "Tintora/tools/framework/Hsv.h"
#include "Tintora/tools/framework/ToolSection.h"

namespace Tintora {
namespace {

constexpr int kFirstIconID = 3547;
constexpr int kLargestDot = 127;
constexpr float kQuietestVoice = 5;
constexpr float kLowestColoringFrequency = 10;

}  // namespace

RVoiceBrush::RVoiceBrush(int toolNumber, VoiceDots dots, int defaultDotSize)
    : RRealMedia(toolNumber, kFirstIconID + toolNumber - tool::kCustomVoiceBrush1),
      mDots(dots),
      mDefaultDotSize(defaultDotSize) {}

// Defined here because the header only declares RSoundInputSampler, and unique_ptr needs the whole
// type to delete it.
RVoiceBrush::~RVoiceBrush() = default;

void RVoiceBrush::LoadSettings(int toolNumber) {
    const ToolSection section = ToolSection::Parameters(toolNumber);
    section.Read("frequencyBias", mFrequencyBias);
    section.Read("amplitudeBias", mAmplitudeBias);
    RRealMedia::LoadSettings(toolNumber);
}

// Dots are drawn, not stamped, so "brushID" is their size. A brush without a default size takes that of a real pad.
bool RVoiceBrush::LoadBrushPad(int padID) {
    if (mDefaultDotSize == 0) return RRealMedia::LoadBrushPad(padID);
    mSize = mConfig.brushID >= 1 && mConfig.brushID <= kLargestDot ? mConfig.brushID : mDefaultDotSize;
    return true;
}

void RVoiceBrush::Hear(const VoiceSpectrum& spectrum) {
    // Cleared so that Listen returns early and cannot overwrite the given spectrum.
    mUsesMicrophone = false;
    StopListening();
    TakeSpectrum(spectrum);
}

void RVoiceBrush::TakeSpectrum(const VoiceSpectrum& spectrum) {
    mSpectrum = spectrum;
    mHasSpectrum = true;
    // The first of equal peaks wins, which is the lowest band. A spectrum of zeros gives band 0
    // and level 0, which IsSilent takes for silence.
    const auto peak = std::ranges::max_element(mSpectrum);
    mPeakBin = static_cast<int>(peak - mSpectrum.begin());
    mPeakLevel = *peak;
}

void RVoiceBrush::BeginListening(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RRealMedia::MouseDown(point, dirty, settings);
    // The band brushes start each stroke with the lowest band alone and widen as higher peaks are
    // heard.
    mMaxBin = 0;
    mAmplitude = mFrequency = 0;
    mVoiceColor = mBaseColor = GetPaintColor();
    mPreviousPoint = point;
    mActive = true;
    if (!mUsesMicrophone) return;
    if (!mSampler) mSampler = std::make_unique<RSoundInputSampler>();
    // A brush that cannot open the microphone stands still, whatever an earlier stroke heard.
    if (!mSampler->IsRecording()) (void)mSampler->Start();
}

bool RVoiceBrush::IsListening() const {
    return mActive && (mUsesMicrophone ? mSampler && mSampler->IsRecording() : mHasSpectrum);
}

// Until the microphone has filled its first buffer it has heard silence.
void RVoiceBrush::Listen() {
    if (!mUsesMicrophone || !mSampler || !mSampler->IsRecording()) return;
    VoiceSpectrum spectrum{};
    int peakBin = 0;
    int peakLevel = 0;
    // A failed read counts as silence, and does not leave the last sound standing.
    if (mSampler->GetSpectrum(spectrum, peakBin, peakLevel) != kNoError) spectrum.fill(0);
    TakeSpectrum(spectrum);
}

void RVoiceBrush::StopListening() {
    if (mSampler && mSampler->IsRecording()) mSampler->Stop();
}

void RVoiceBrush::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    BeginListening(point, dirty, settings);
    PlayFeedback(ToolFeedback::kVoiceBrush);
}

bool RVoiceBrush::MouseUp(Point point, dcRegion& dirty) {
    StopListening();
    mActive = false;
    return RRealMedia::MouseUp(point, dirty);
}

void RVoiceBrush::Track(Point point, dcRegion& dirty) {
    Listen();
    if (!IsListening()) return;
    MeasureVoice(kQuietestVoice);
    // Full silence keeps the last colour. A voice that is heard but too faint has frequency 0, and
    // goes back to the base colour.
    if (!IsSilent()) ChooseVoiceColor(kLowestColoringFrequency);
    RRealMedia::Track(point, dirty);
    dcRegionBoundsSectRegion(dirty, mClipRegion);
}

void RVoiceBrush::MeasureVoice(float leastAmplitude) {
    mMaxBin = std::max(mMaxBin, mPeakBin);
    // With both biases at 1, a peak of level 2000 in band 40 gives amplitude 2000 * 0.01 = 20 and
    // frequency 400 * 0.01 = 4.
    mAmplitude = static_cast<float>(mPeakLevel) * GetAmplitudeScale();
    mFrequency = static_cast<float>(mPeakBin * 10) * GetFrequencyScale();
    if (IsSilent() || mAmplitude < leastAmplitude) mAmplitude = mFrequency = 0;
}

void RVoiceBrush::ChooseVoiceColor(float threshold) {
    mVoiceColor = mBaseColor;
    if (mFrequency > threshold) TurnHue(mFrequency);
}

void RVoiceBrush::TurnHue(float degrees) {
    Hsv color = RgbToHsv(mBaseColor);
    // Starts from the base colour each time, so turns do not add up over a stroke. Hue 300 turned
    // by 100 comes round to 40.
    color.hue = (color.hue + static_cast<int>(degrees)) % 360;
    mVoiceColor = HsvToRgb(color);
}

Point RVoiceBrush::GetJitterOffset() {
    // The voice sets the reach and the oscillation setting caps it: amplitude 7.9 at size level 2
    // allows 14, or 10 if the oscillation is 10.
    return RandomOffset(std::min(mConfig.oscillation, static_cast<int>(mAmplitude) * mSizeLevel));
}

void RVoiceBrush::PaintAt(int dx, int dy, dcRegion& dirty) {
    if (!mActive) return;
    // The line's brush stays at the start of the segment.
    const Rect start = mBrushRect;
    mBrushRect = mBrushRect.Offset(dx, dy);
    DrawDots(dirty);
    if (mDots == VoiceDots::kLine) mBrushRect = start;
}

}  // namespace Tintora
