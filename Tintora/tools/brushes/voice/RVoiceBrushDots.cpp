/*
 * Draws one step of a voice brush by the rule in mDots. DrawDots opens the work port and the clip,
 * calls DrawStep, and adds the rectangle it answers to the dirty region. DrawStep passes the band
 * and line brushes on to DrawBands and DrawLine, and works out the others from amplitude,
 * frequency and a random jitter. An empty rectangle means that nothing was drawn.
 */
#include <utility>

#include "Tintora/tools/brushes/voice/RVoiceBrush.h"

namespace Tintora {
namespace {

Rect Grown(const Rect& rect, int by) {
    return rect.Inset(-by, -by);
}

// One more for each `unit` in `value`.
int StepsOf(float value, float unit) {
    // A value of 250 with a unit of 100 gives 3, and 0 gives 1. The result is never below 1, so it
    // can serve as the upper end of OneTo.
    return std::max(1, static_cast<int>((value + unit) / unit));
}

Rect Invert(const Rect& oval) {
    (void)dcInvertOval(oval);
    return oval;
}

}  // namespace

void RVoiceBrush::DrawDots(dcRegion& dirty) {
    const dcPortScope port(mWorkPort);
    const dcClipScope clip(mClipRegion);
    dcRegionBoundsUnionRect(dirty, DrawStep());
}

// Each of the drawing functions answers what it drew over.
Rect RVoiceBrush::DrawStep() {
    using enum VoiceDots;
    // These two kinds leave before the jitter below is drawn, as they take their own.
    if (mDots == kDotForEachBand || mDots == kRingForEachBand) return DrawBands(mDots == kRingForEachBand);
    if (mDots == kLine) return DrawLine();

    const int size = mSizeLevel;
    const int loudness = static_cast<int>(mAmplitude);
    const bool loud = mAmplitude != 0;
    const bool pitched = mFrequency != 0;
    const Point jitter = GetJitterOffset();
    const Point scatter{jitter.x * size, jitter.y * size};
    const Rect shaken = mBrushRect.Offset(-jitter);
    switch (mDots) {
        case kDotsByPitch:
            // Frequency 250 grows the dot by a random 1 to 3, and by no more than four times the
            // size level.
            return loud ? PaintDot(Grown(shaken, std::min(4 * size, Random().OneTo(StepsOf(mFrequency, 100)))))
                        : Rect{};
        case kRingsByLoudness:
            return loud ? FrameRing(Grown(shaken, std::min(12 * size, Random().OneTo(StepsOf(mAmplitude, 100)))))
                        : Rect{};
        case kRingsByPitch:
            return pitched ? FrameRing(Grown(shaken, std::min(12 * size, Random().OneTo(StepsOf(mFrequency, 10)))))
                           : Rect{};
        case kInvertedByPitch:
            return loud && pitched ? Invert(Grown(shaken, std::min(12 * size, StepsOf(mFrequency, 10) + 1))) : Rect{};
        case kInvertedByShake:
            // Each axis follows the sign of its scatter: (12, -8) widens the oval by 12 on each
            // side and lowers it by 8.
            return loud && pitched ? Invert(shaken.Inset(-scatter.x, -scatter.y)) : Rect{};
        case kSquashedRings:
            // A jitter of 0 is caught first, since it cannot divide. Loudness 20 with jitter 6
            // gives -20 % 6 = -2, an inset that grows the ring by 2; the axes differ, which
            // squashes it.
            return FrameRing(mBrushRect.Inset(jitter.x ? -loudness % jitter.x : 0, jitter.y ? -loudness % jitter.y : 0)
                                 .Offset(scatter));
        case kThickRingsWhenHeard:
            if (!pitched) return {};
            [[fallthrough]];
        case kThickRings:
            return FrameRing(Grown(mBrushRect, loudness).Offset(jitter),
                             std::min(2 * size, Random().OneTo(StepsOf(mFrequency, 10))));
        case kScatteredRings:
            return FrameRing(Grown(mBrushRect, loudness).Offset(scatter));
        case kFramedInversions:
            // The clamp keeps both divisors at 1 or more. At size level 2, loudness 30 grows the
            // oval by 30 / 3 = 10.
            return FrameRing(Invert(Grown(mBrushRect, loudness / (6 / std::clamp(size, 1, 6))).Offset(jitter)));
        case kScatteredInversions:
            return FrameRing(Invert(Grown(mBrushRect, loudness / 10).Offset(scatter)));
        default:
            return {};
    }
}

Rect RVoiceBrush::DrawBands(bool rings) {
    Rect drawn;
    // mMaxBin is an index into the 512 bands, so one more is at most the whole spectrum.
    for (const int level : std::span(mSpectrum).first(mMaxBin + 1)) {
        const Point jitter = level != 0 ? GetJitterOffset() : Point{};
        // The turned colour stays for the silent bands that follow, until the next band with a
        // level.
        if (rings && level != 0) TurnHue(static_cast<float>(level));
        // Used by the rings alone: level 250 at size level 2 grows a ring by (2 + 1) * 2 = 6.
        const int growth = level != 0 ? (level / 100 + 1) * mSizeLevel : 0;
        drawn = drawn.Union(rings ? FrameRing(Grown(mBrushRect.Offset(jitter), growth))
                                  : PaintDot(mBrushRect.Offset(jitter.x * mSizeLevel, jitter.y * mSizeLevel)));
    }
    return drawn;
}

Rect RVoiceBrush::DrawLine() {
    const Point to = mBrushRect.TopLeft() + GetJitterOffset();
    // Stores this end as the start of the next segment, jitter included, so the line has no gaps.
    const Point from = std::exchange(mPreviousPoint, to);
    const dcPenScope pen(dcColor::fromPixel(mVoiceColor));
    (void)dcMoveTo(from.x, from.y);
    (void)dcLineTo(to.x, to.y);
    // Grown because the pen also marks pixels beside the line between the two points.
    return Grown(Rect::Between(from, to), mSizeLevel);
}

Rect RVoiceBrush::PaintDot(const Rect& oval) const {
    (void)dcPaintOval(oval, dcColor::fromPixel(mVoiceColor));
    return oval;
}

Rect RVoiceBrush::FrameRing(const Rect& oval, int penSize) const {
    const dcPenScope pen(dcColor::fromPixel(mVoiceColor), penSize);
    (void)dcFrameOval(oval);
    return oval;
}

}  // namespace Tintora
