/*
 * Floats a piece of the picture over the page so that it can be dragged and put down again.
 * SetContent or SetRegion gives it a region, a sprite that draws it and a hot spot; the pixels
 * come with the content or are lifted from the picture at the first drag. mRegion holds both shape
 * and place, and mGrabOffset is set only during a drag. Drop paints the piece into the picture and
 * Discard throws it away, and both end by telling the listeners.
 */
#include "Tintora/easel/frames/RGraphicClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/panels/CanvasArea.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Utility/OffscreenPorts.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/tools/framework/HeldKeys.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {
namespace {

// The hatch repeats after this distance: its lines lie half of it, 8, apart and take the two
// colours in turn.
constexpr int kHatchPitch = 16;
constexpr double kHatchDrift = 0.5;
// At 0.5 a step, one full repeat takes 32 steps, or about 1.6 seconds.
constexpr std::uint32_t kHatchPeriodMs = 50;
constexpr Pixel kHatchColors[] = {MakePixel(77, 0, 0, 180), MakePixel(232, 0, 0, 180)};

void MarkPageModified() {
    if (RPage* page = GetCurrentPage()) page->SetModified(true);
}

}  // namespace

RGraphicClip::RGraphicClip(CListener* listener, bool held) : RSender("gclp"_cc), mHeld(held) {
    if (listener) AddListener(listener);
}

// Destroying a floating clip paints it into the picture. Call Discard first if the piece is not
// wanted.
RGraphicClip::~RGraphicClip() {
    Drop();
}

void RGraphicClip::SetContent(ByteSpan image, const dcRegion& region, const Rect& limits, RHotSpotList* hotSpots) {
    mHotSpots = hotSpots;
    // Must come before CreatePixelPort, which takes its size from the region's bounds.
    SetRegion(region, limits);
    if (image.empty()) return;
    mPixelPort = CreatePixelPort();
    const Rect all = mPixelPort.rect();
    // An image that fails to draw is treated like an empty one, so the first drag lifts the pixels
    // from the picture instead.
    if (DrawImageBlock(image, mPixelPort.id(), all, all) != kNoError) mPixelPort.reset();
}

void RGraphicClip::SetRegion(const dcRegion& region, const Rect& limits) {
    // An empty region means the whole of the limits.
    mRegion = region.isEmpty() ? dcRegion(limits) : region;
    mDragLimits = limits;
    MakeSprite();
    MakeHotSpot();
    Register(kMouseButtonEvents | kMouseMovedEvents);
}

void RGraphicClip::MakeSprite() {
    // Takes away the sprite of an earlier region. The new one's callbacks hold this clip's
    // address, so it must not outlive the clip; Discard removes it.
    vdRemoveObjectRef(&mSpriteID);
    vObject* sprite = vdFindObject(vdNewObjectWithProcs(
        0, 0, {}, {}, [this](vObject& self, dcRegion&) { SpriteFrame(self); }, [this](vObject&) { DrawSprite(); }));
    if (!sprite) return;
    sprite->bounds = GetBounds();
    sprite->period = kHatchPeriodMs;
    mSpriteID = sprite->id;
}

void RGraphicClip::MakeHotSpot() {
    DisposeHotSpot();
    if (mHotSpots) mHotSpot = mHotSpots->AddHotSpot(MakeHotSpotItemFromRegion(CursorID::kMove, mRegion));
}

void RGraphicClip::DisposeHotSpot() {
    if (mHotSpot) mHotSpots->RemoveHotSpot(std::exchange(mHotSpot, nullptr));
}

void RGraphicClip::CenterOn(Point point) {
    // A piece of 40 by 20 at (10, 10) has its centre at (30, 20), so centring on (100, 100) asks
    // for the top left (80, 90). PlaceRegion may still hold it back at the limits.
    PlaceRegion(GetBounds().TopLeft() + point - GetBounds().Center());
    MakeHotSpot();
}

void RGraphicClip::PlaceRegion(Point topLeft) {
    const Rect old = GetBounds();
    // The left and top limits are applied last, so they win when the piece is larger than the
    // limits. Within 0 to 100, a width of 30 asked to go to 90 ends at 70, while a width of 120
    // ends at 0.
    const int left = std::max(std::min(topLeft.x, mDragLimits.right - old.Width()), mDragLimits.left);
    const int top = std::max(std::min(topLeft.y, mDragLimits.bottom - old.Height()), mDragLimits.top);
    dcOffsetRegion(mRegion, left - old.left, top - old.top);
    vObject* sprite = IsFloating() ? vdFindObject(mSpriteID) : nullptr;
    if (!sprite) return;
    vdInvalRect(old);
    sprite->bounds = GetBounds();
    sprite->changed = true;
}

dcOwnedPort RGraphicClip::CreatePixelPort() const {
    return CreateOffscreenPort(Rect::OfSize(GetBounds().GetSize()));
}

// Takes the whole bounding rectangle; the region's shape is applied as a clip when the pixels are
// drawn.
void RGraphicClip::Lift() {
    mPixelPort = CreatePixelPort();
    (void)dcCopyBits(mPixelPort.id(), GetPicturePort(), mPixelPort.rect(), GetBounds());
    MarkPageModified();
}

void RGraphicClip::EraseUnder() {
    if (!IsFloating()) return;
    MarkPageModified();
    const dcPortScope picture(GetPicturePort());
    const dcClipScope clip(mRegion);
    (void)dcPaintRect(GetBounds(), kDcWhite);
    vdInvalRect(GetBounds());
}

platform::Image RGraphicClip::CopyPixels() const {
    const Rect& bounds = GetBounds();
    // Before the first drag there may be no port, and the pixels are still those of the picture.
    const PixelView source = mPixelPort ? mPixelPort.pixels() : dcGetPixels(GetPicturePort()).Crop(bounds);
    platform::Image copy(bounds.GetSize(), kDcWhite.pixel(0));
    for (const Rect& rect : mRegion.rects()) {
        // Moves the rectangle from page to copy coordinates: with bounds starting at 100, a left
        // edge of 110 becomes 10.
        const Rect part = rect.Offset(-bounds.TopLeft());
        platform::CopyPixels(copy.View().Crop(part), source.Crop(part));
        copy.View().Crop(part).Transform([](Pixel p) { return WithAlpha(p, 255); });
    }
    return copy;
}

void RGraphicClip::Drop() {
    // Without pixels of its own the piece draws nothing here, so a selection that was never
    // dragged leaves the picture as it was.
    if (IsFloating()) DrawInto(GetPicturePort());
    Discard();
}

void RGraphicClip::Discard() {
    // Makes a second call do nothing, so the listeners hear of the end once. They are told last,
    // when the pixels and the hot spot are gone, and must not destroy the clip in answer to the
    // first message.
    if (!IsFloating()) return;
    Unregister();
    vdRemoveObjectRef(&mSpriteID);
    mPixelPort.reset();
    mGrabOffset.reset();
    DisposeHotSpot();
    Tell(ClipMessage::kMoved, static_cast<int>(ClipEvent::kDropped));
    Tell(ClipMessage::kSelected, false);
}

void RGraphicClip::Tell(ClipMessage message, int shortParam) {
    Broadcast({.code = message, .shortParam = shortParam});
}

bool RGraphicClip::MouseDown(const MousePress& press) {
    if (dcPtInRegion(mRegion, press.where)) {
        StartDrag(press);
        return true;
    }
    // On the canvas the press only puts the piece down. Elsewhere it goes on to whatever it hit.
    const bool onCanvas = mDragLimits.Contains(press.where);
    // An item outside the limits gets the press while the piece goes on floating.
    if (!onCanvas && mHotSpots && mHotSpots->GetItemAt(press.where)) return false;
    Drop();
    if (onCanvas) Tell(ClipMessage::kMoved, static_cast<int>(ClipEvent::kPressedOutside));
    return onCanvas;
}

void RGraphicClip::StartDrag(const MousePress& press) {
    DisposeHotSpot();
    // Lifting comes before EraseUnder, or the piece would pick up the white that is painted there.
    if (!mPixelPort) Lift();
    const bool leavesCopy = press.contextual || IsControlHeld();
    // The first drag sets mHeld even when it leaves a copy, so later drags do not erase. A clip
    // made as held never does.
    if (!std::exchange(mHeld, true) && !leavesCopy) EraseUnder();
    // Keeps the grabbed spot under the mouse. Grabbed at (60, 45) with its top left at (50, 40),
    // the offset is (10, 5), and a move to (100, 100) asks for (90, 95).
    mGrabOffset = press.where - GetBounds().TopLeft();
    vdInvalRect(GetBounds());
    Tell(ClipMessage::kMoved, static_cast<int>(ClipEvent::kDragBegan));
}

bool RGraphicClip::MouseMoved(Point point) {
    if (mGrabOffset) PlaceRegion(point - *mGrabOffset);
    return mGrabOffset.has_value();
}

bool RGraphicClip::MouseUp(Point point) {
    // Places the piece at the release point, and answers false when no drag is going on.
    if (!MouseMoved(point)) return false;
    mGrabOffset.reset();
    MakeHotSpot();
    Tell(ClipMessage::kMoved, static_cast<int>(ClipEvent::kAtRest));
    return true;
}

void RGraphicClip::NoteHandledEvent(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::kMouseDown) Drop();
}

void RGraphicClip::SpriteFrame(vObject& sprite) {
    // The hatch stands still during a drag, when DrawSprite leaves it out.
    if (mGrabOffset || !sprite.isTimerDue()) return;
    sprite.scheduleNextFrame();
    sprite.changed = true;
    // Wrapping at the pitch makes no visible jump, because the pattern is then the same as at 0.
    mHatchPhase = std::fmod(mHatchPhase + kHatchDrift, kHatchPitch);
}

void RGraphicClip::DrawSprite() const {
    DrawInto(dcGetCurrentPort());
    if (!mGrabOffset) DrawHatch();
}

void RGraphicClip::DrawInto(dcPortID port) const {
    if (!mPixelPort) return;
    const dcPortScope selected(port);
    const dcClipScope clip(mRegion);
    (void)dcCopyBits(port, mPixelPort.id(), GetBounds(), mPixelPort.rect());
}

void RGraphicClip::DrawHatch() const {
    const dcClipScope clip(mRegion);
    const dcCanvasScope canvas;
    if (!canvas) return;
    const auto area = platform::RectF::From(GetBounds());
    // Lines run down to the right at 45 degrees, so they start a full height to the left to reach
    // the bottom left corner. For an area at x 100, 40 wide and 20 high, at phase 0, they start at
    // 80, 88 and so on up to 136, and the clip trims the rest.
    double x = area.x - area.height - mHatchPhase;
    for (int line = 0; x < area.x + area.width; ++line, x += kHatchPitch / 2.0)
        canvas->StrokeLine({x, area.y}, {x + area.height, area.y + area.height}, kHatchColors[line % 2]);
}

}  // namespace Tintora
