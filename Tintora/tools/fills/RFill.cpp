/*
 * A press floods the mask, saves the pixels under its box and makes the source port; each pour
 * then redraws the source and mixes it into the picture through the mask. Every pour starts from
 * the saved pixels, so a drag replaces the last result instead of adding to it.
 */
#include "Tintora/tools/fills/RFill.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/effects/PixelMath.h"

namespace Tintora {
namespace {

FillTolerance ToleranceFromKeys(const ToolModifiers& keys) {
    if (keys.command) return FillTolerance::kLoose;
    return keys.shift ? FillTolerance::kStrict : FillTolerance::kNormal;
}

}  // namespace

// The order of the crops matters, since the mask's box is measured from the corner of the clip
// bounds.
PixelView RFill::GetFilledPixels() const {
    return dcGetPixels(mWorkPort).Crop(mClipBounds).Crop(mMask.box);
}

void RFill::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RTool::MouseDown(point, dirty, settings);
    const Point seed = point - mClipBounds.TopLeft();
    // With the buffers gone mSource is null, and Pour does nothing for the drags that follow.
    if (!FloodFillMask(seed)) return DisposeBuffers();
    CreateBuffers();
    PrepareSource(seed, mMask.box);
    Pour(point, dirty);
}

void RFill::CreateBuffers() {
    mSource = dcOwnedPort(mClipBounds.GetSize());
}

bool RFill::FloodFillMask(Point seed) {
    mMask = SeedFillMask(dcGetPixels(mWorkPort).Crop(mClipBounds), seed, ToleranceFromKeys(Keys()));
    if (mMask.box.IsEmpty()) return false;
    // Must be taken before the first Pour, which overwrites these same pixels.
    mSaved = platform::Image(GetFilledPixels());
    return true;
}

void RFill::DisposeBuffers() {
    mMask = {};
    mSaved = {};
    mSource.reset();
}

void RFill::MouseDrag(Point point, dcRegion& dirty) {
    Pour(point, dirty);
}

bool RFill::MouseUp(Point point, dcRegion& dirty) {
    DisposeBuffers();
    return RTool::MouseUp(point, dirty);
}

void RFill::Pour(Point point, dcRegion& dirty) {
    if (!mSource) return;
    const Rect& box = mMask.box;
    const PixelView source = mSource.pixels().Crop(box);
    const PixelView saved = mSaved.View();
    // Wipes out what the previous pour drew in the source.
    platform::CopyPixels(source, saved);
    {
        const dcPortScope port(mSource);
        RenderSource(point - mClipBounds.TopLeft(), box);
    }

    const PixelView picture = GetFilledPixels();
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* coverage = mMask.Row(box.top + y) + box.left;
        const Pixel* under = saved.Row(y);
        const Pixel* over = source.Row(y);
        for (Pixel& pixel : picture.RowSpan(y)) {
            // Stretches 0 to 255 into 0 to 256, so that full coverage is a full share: 255 becomes
            // 256, 128 becomes 129 and 127 stays.
            const unsigned share = *coverage++;
            pixel = MixPixels(*under++, *over++, share + share / 128);
        }
    }
    dcRegionBoundsUnionRect(dirty, box.Offset(mClipBounds.TopLeft()));
}

}  // namespace Tintora
