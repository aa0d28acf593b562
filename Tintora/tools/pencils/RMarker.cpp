/*
 * Blends each stamp of the marker so that no colour channel gets lighter. Paint on plain paper
 * goes through a mix table, while textured paint and the shadow pass are worked out pixel by
 * pixel.
 */
#include "Tintora/tools/pencils/RMarker.h"

#include "platform/graphics/Canvas.h"

namespace Tintora {

ToolResult RMarker::Activate(dcPortID port, const Rect& area) {
    const ToolResult result = RRealMedia::Activate(port, area);
    // Builds on the step the base class leaves, so it has to follow that call.
    mSegmentStep = mSegmentStep * 3 / 2;
    return result;
}

void RMarker::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RRealMedia::MouseDown(point, dirty, settings);
    PlayFeedback(ToolFeedback::kMarker);
}

void RMarker::BlendStamp(const Rect& stamp, Pass pass) {
    const bool shadow = pass == Pass::kShadow;
    const float density = shadow ? static_cast<float>(kFullCoverage * mConfig.shadowBias) : GetDensity();
    // The shadow pass divides by the density, so zero must not get further.
    if (density <= 0) return;
    // In the paint pass a higher density weakens the ink: one equal to kFullCoverage takes a fully
    // covered pixel half way to the colour.
    const float divisor = shadow ? density : density + kFullCoverage;
    if (pass == Pass::kPaint && !HasTexture()) {
        mMixes.Prepare({.paint = mWorkColor, .rounding = kRounded, .darkenOnly = true, .divisor = divisor});
        ForEachCovered(mPad, stamp, [this](const Spot& spot) { spot.pixel = mMixes.Mix(spot.pixel, spot.coverage); });
        return;
    }
    ForEachCovered(mPad, stamp, [&, textured = pass == Pass::kPaint && HasTexture()](const Spot& spot) {
        const int ink = spot.coverage + (textured ? GetStrokeTexture(spot.place) / mConfig.textureBias : 0);
        const Pixel dry = spot.pixel;
        const Pixel wet = Mix(dry, mWorkColor, static_cast<float>(ink) / divisor, kRounded);
        // The darker value wins in each channel: dry 100 and wet 140 stay at 100. Alpha is left as
        // it was.
        spot.pixel = MakePixel(std::min(RedOf(dry), RedOf(wet)), std::min(GreenOf(dry), GreenOf(wet)),
                               std::min(BlueOf(dry), BlueOf(wet)), AlphaOf(dry));
    });
}

void RMarker::DrawFeedbackShape(platform::Canvas& canvas) const {
    constexpr double kNibTilt = 0.3490658700466156;
    constexpr double kNibThickness = 0.3;
    if (mOutlineShape == OutlineShape::kSquare) return DrawCrossOutline(canvas);
    const double radius = mBrushRect.Width() / 2.0;
    if (radius < 3) return;

    // Puts the origin at the centre first, so that the nib turns and narrows about its own middle.
    canvas.Translate(radius + 1, mBrushRect.Height() / 2.0 + 1);
    canvas.Rotate(kNibTilt);
    canvas.Scale(kNibThickness, 1);
    const auto style = platform::StrokeStyle::Round(1.5);
    // A white ring inside the black one keeps the outline visible on dark and light paint.
    canvas.Stroke(platform::Path().AddCircle({}, radius - 1), kDcWhite.pixel(), style);
    canvas.Stroke(platform::Path().AddCircle({}, radius), kDcBlack.pixel(), style);
}

}  // namespace Tintora
