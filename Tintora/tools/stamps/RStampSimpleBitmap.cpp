#include "Tintora/tools/stamps/RStampSimpleBitmap.h"

#include <algorithm>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/vDriver/vObject.h"
#include "Tintora/application/layout/RSmartLayout.h"

namespace Tintora {
namespace {

constexpr int kStampSound = 7320;

}  // namespace

void RStampSimpleBitmap::SetStampBitmap(ByteSpan picture) {
    mPicture = {};
    RSimpleBitmap::SetStampBitmap(picture);
    if (HasFeedback()) PlayFeedback(ToolFeedback::kOutlineOnly);
}

Size RStampSimpleBitmap::GetStampSize() const {
    const Size own = mPicture.GetSize();
    const auto isPreset = [this](int side) { return std::ranges::count(mSizePresets, side) > 0; };
    return mSize > 0 && isPreset(own.width) && isPreset(own.height) ? Size{mSize, mSize} : own;
}

void RStampSimpleBitmap::LoadSoundSettings(int toolNumber) {
    RSimpleBitmap::LoadSoundSettings(toolNumber);
    mSounds.Set(ToolSound::kStart, kStampSound);
}

void RStampSimpleBitmap::PaintAt(int x, int y, dcRegion& dirty) {
    if (IsLocked() || mPicture.IsEmpty()) return;
    RSimpleBitmap::PaintAt(x, y, dirty);
    if (!mSounds.IsPlaying(ToolSound::kStart)) mSounds.Play(ToolSound::kStart);
}

bool RStampSimpleBitmap::MouseUp(Point point, dcRegion& dirty) {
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

void RStampSimpleBitmap::PlayFeedback(ToolFeedback /*picture*/) {
    if (HasFeedback()) EndStrokeDisplay();
    if (vObject* sprite = CreateFeedbackSprite(GetPreviewRect())) sprite->invalidate();
}

// A preview left at the canvas's edge would look as if it had been stamped.
Rect RStampSimpleBitmap::GetPreviewRect() const {
    const PanelCanvas* canvas = PanelHost::FindCanvas();
    if (canvas && canvas->IsInObjectEditMode()) return {};
    const Point mouse = GetMouseInLayout();
    return !IsLocked() && mClipBounds.Contains(mouse) ? GetStampRect(mouse) : Rect{};
}

void RStampSimpleBitmap::AnimateFeedback(vObject& sprite, dcRegion& dirty) {
    const Rect wanted = GetPreviewRect();
    if (wanted == sprite.bounds) return;
    dcRegionBoundsUnionRect(dirty, sprite.bounds.Union(wanted));
    sprite.bounds = wanted;
    sprite.changed = true;
}

void RStampSimpleBitmap::DrawImage(vObject& sprite) {
    if (mPicture.IsEmpty() || sprite.bounds.IsEmpty()) return;
    // The preview stands in for the pointer, which shrinks to a dot, also after the canvas has shown another.
    if (mShowDotPointer) mShowDotPointer();
    const dcClipScope clip(mClipBounds);
    DrawStamp(sprite.bounds);
}

}  // namespace Tintora
