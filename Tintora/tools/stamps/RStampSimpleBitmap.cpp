/*
 * Adds a pointer preview and a repeating sound to the picture stamp. GetPreviewRect says where the
 * preview goes and DrawPreview draws it, through the same GetStampRect and DrawStamp that a real
 * stamp uses, so the two match in size and place. A locked tool neither stamps nor shows a
 * preview.
 */
#include "Tintora/tools/stamps/RStampSimpleBitmap.h"

#include <algorithm>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/application/layout/RSmartLayout.h"

namespace Tintora {
namespace {

constexpr int kStampSound = 7320;

}  // namespace

RStampSimpleBitmap::RStampSimpleBitmap() {
    SetSound(ToolSound::kStart, kStampSound);
    // Both calls hold this object's address, so they must not be used after it is gone.
    mPreview = {.where = [this] { return GetPreviewRect(); },
                .draw = [this](const Rect& where) { DrawPreview(where); }};
}

void RStampSimpleBitmap::SetStampBitmap(ByteSpan picture) {
    // The base keeps the old picture when it refuses a blank one; clearing it first leaves this
    // tool empty instead.
    mPicture = {};
    RSimpleBitmap::SetStampBitmap(picture);
    if (HasFeedback()) PlayFeedback(ToolFeedback::kOutlineOnly);
}

Size RStampSimpleBitmap::GetStampSize() const {
    const Size own = mPicture.GetSize();
    const auto isPreset = [this](int side) { return std::ranges::count(mSizePresets, side) > 0; };
    // With presets 32 and 64 and mSize 64, a 32 by 64 picture becomes 64 by 64, while a 50 by 32
    // one keeps its own size.
    return mSize > 0 && isPreset(own.width) && isPreset(own.height) ? Size{mSize, mSize} : own;
}

void RStampSimpleBitmap::PaintAt(int x, int y, dcRegion& dirty) {
    if (IsLocked() || mPicture.IsEmpty()) return;
    RSimpleBitmap::PaintAt(x, y, dirty);
    // A sound still playing from an earlier stamp is not restarted.
    if (!Sounds().IsPlaying(ToolSound::kStart)) Sounds().Play(ToolSound::kStart);
}

bool RStampSimpleBitmap::MouseUp(Point point, dcRegion& dirty) {
    // Asked before the release, which may end the feedback.
    const bool hadPreview = HasFeedback();
    const bool ended = RSimpleBitmap::MouseUp(point, dirty);
    if (hadPreview) PlayFeedback(ToolFeedback::kOutlineOnly);
    return ended;
}

void RStampSimpleBitmap::OnLockChanged(bool /*wasLocked*/) {
    if (IsLocked())
        EndStrokeDisplay();
    else
        PlayFeedback(ToolFeedback::kOutlineOnly);
}

// A preview left at the canvas's edge would look as if it had been stamped.
Rect RStampSimpleBitmap::GetPreviewRect() const {
    const PanelCanvas* canvas = PanelHost::FindCanvas();
    if (canvas && canvas->IsInObjectEditMode()) return {};
    const Point mouse = GetMouseInLayout();
    return !IsLocked() && mClipBounds.Contains(mouse) ? GetStampRect(mouse) : Rect{};
}

void RStampSimpleBitmap::DrawPreview(const Rect& where) {
    if (mPicture.IsEmpty() || where.IsEmpty()) return;
    // The preview stands in for the pointer, which shrinks to a dot, also after the canvas has shown another.
    if (mShowDotPointer) mShowDotPointer();
    // DrawStamp does not clip by itself.
    const dcClipScope clip(mClipBounds);
    DrawStamp(where);
}

}  // namespace Tintora
