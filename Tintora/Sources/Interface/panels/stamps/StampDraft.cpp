/*
 * Holds the pixels of one stamp together with the marks that say how it was changed, and edits
 * them in place. The drawing methods get their pixels from Modify, which sets the marks; Revert
 * sets its own after Draw. None of them saves an undo state, so the caller does that first.
 */
#include "Tintora/Sources/Interface/panels/stamps/StampDraft.h"

#include <algorithm>

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "Tintora/document/libraries/LibraryTypes.h"

namespace Tintora {

StampDraft::StampDraft(ByteSpan stamp, bool blank) {
    const int side = dcGetBitmapSize(stamp).width;
    mState.pixels = platform::Image({side, side}, kBlankStampPixel);
    if (blank)
        mState.modified = ModifiedState::kModified;
    else
        Draw(stamp);
}

void StampDraft::Draw(ByteSpan stamp) {
    const platform::Image picture = dcDecodeBitmap(stamp);
    // Leaves no half-transparent dots: alpha 127 becomes blank, 128 fully opaque.
    picture.View().Transform([](Pixel p) { return AlphaOf(p) < 128 ? kBlankStampPixel : WithAlpha(p, 255); });
    GetPixels().Fill(kBlankStampPixel);
    platform::CopyPixels(GetPixels(), picture.View());
}

Bytes StampDraft::ToBitmap() const {
    return dcBuildBitmap(GetPixels());
}

void StampDraft::SaveUndo() {
    // Copies the marks too, so undoing the first change makes the stamp unchanged again.
    mUndo = mState;
}

void StampDraft::Undo() {
    if (mUndo) std::swap(mState, *mUndo);
}

PixelView StampDraft::Modify() {
    mState.modified = ModifiedState::kModified;
    mState.changed = true;
    return GetPixels();
}

void StampDraft::SetPixel(Point at, Pixel colour) {
    const PixelView pixels = Modify();
    if (pixels.Bounds().Contains(at)) pixels.At(at.x, at.y) = colour;
}

void StampDraft::Fill(Point start, Pixel colour) {
    const PixelView pixels = Modify();
    if (!pixels.Bounds().Contains(start)) return;
    const Pixel target = pixels.At(start.x, start.y);
    // Painted dots would still match the target, and the loop would never end.
    if (target == colour) return;
    for (std::vector<Point> open{start}; !open.empty();) {
        const Point at = open.back();
        open.pop_back();
        if (!pixels.Bounds().Contains(at) || pixels.At(at.x, at.y) != target) continue;
        pixels.At(at.x, at.y) = colour;
        open.insert(open.end(), {{at.x - 1, at.y}, {at.x + 1, at.y}, {at.x, at.y - 1}, {at.x, at.y + 1}});
    }
}

void StampDraft::ReplaceColour(Point sample, Pixel colour) {
    const PixelView pixels = Modify();
    if (!pixels.Bounds().Contains(sample)) return;
    pixels.Transform([colour, old = pixels.At(sample.x, sample.y)](Pixel p) { return p == old ? colour : p; });
}

void StampDraft::Rotate() {
    const PixelView pixels = Modify();
    // Reading from the square itself would pick up dots already turned. With a side of 32, (31,0)
    // takes the old (0,0).
    const platform::Image before(pixels);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) pixels.At(x, y) = before.View().At(y, pixels.width - 1 - x);
}

void StampDraft::Mirror() {
    const PixelView pixels = Modify();
    for (int y = 0; y < pixels.height; ++y) std::ranges::reverse(pixels.RowSpan(y));
}

void StampDraft::Clear() {
    Modify().Fill(kBlankStampPixel);
}

void StampDraft::Revert(ByteSpan original) {
    if (original.empty()) return;
    Draw(original);
    mState.modified = ModifiedState::kReverted;
    mState.changed = true;
}

}  // namespace Tintora
