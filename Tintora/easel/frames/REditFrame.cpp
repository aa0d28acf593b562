/*
 * Lets the mouse move, resize and operate one page object through a frame of hot spots and a
 * single sprite. A press that starts a drag fills mDrag, MoveOrResize updates only its present
 * rectangle, and EndDrag applies the result to the object with undo. Relayout ties this together:
 * it resizes the sprite and replaces the hot spots, which are absent while mDrag is set. Open must
 * come first, because without a sprite Relayout does nothing.
 */
#include "Tintora/easel/frames/REditFrame.h"

#include <algorithm>

#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "Gravix/Sources/ZFX/zfxKeyStroke.h"
#include "Tintora/Sources/Interface/panels/CanvasArea.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/vDriver/RDrawnSprite.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/document/objects/RPageObject.h"
#include "Tintora/easel/frames/FrameGeometry.h"

namespace Tintora {
namespace {

constexpr Size kMinimumSize{30, 10};
// What stays on the canvas of a frame that is dragged off it.
constexpr int kVisibleMargin = 10;

constexpr FrameCorner kCorners[] = {FrameCorner::kTopLeft, FrameCorner::kBottomLeft, FrameCorner::kTopRight,
                                    FrameCorner::kBottomRight};
// Indexed by the value of FrameCorner, as kButtonNames is by FrameButton, so the orders must
// match.
constexpr const char* kCornerNames[] = {"Frame.TopLeft", "Frame.BottomLeft", "Frame.TopRight", "Frame.BottomRight"};
constexpr const char* kButtonNames[] = {"Frame.Play",        "Frame.Stop",         "Frame.Rewind",  "Frame.StepBack",
                                        "Frame.StepForward", "Frame.FlipSideways", "Frame.FlipOver"};
constexpr int kHandleHint = 7000;
// The button's index is added to this, so kFlipOver, index 6, has 7007.
constexpr int kFirstButtonHint = 7001;

// A hot spot's group. Its number is then the corner or the button.
enum FramePart { kBodyPart = 7100, kHandlePart, kButtonPart };

HSInfo Grabbable(const char* name, const Rect& rect, FramePart part) {
    return {.name = name,
            .rect = rect,
            .hoverCursor = CursorID::kOpenHand,
            .pressCursor = CursorID::kClosedHand,
            .group = part};
}

Rect WithHandles(const Rect& bounds) {
    Rect all = bounds;
    for (const FrameCorner corner : kCorners) all = all.Union(GetHandleRect(bounds, corner));
    return all;
}

// While a frame is dragged the mouse belongs to it, and neither the colours nor the help may interrupt.
void AnnounceDrag(bool dragging) {
    // Each call with true needs one with false later, or the application stays in its dragging
    // state.
    TellApplication({dragging ? AppMessage::kActivityBegan : AppMessage::kActivityEnded});
    TellApplication({AppMessage::kAllowExtendedHelp, {}, !dragging});
    if (PanelHost* easel = PanelHost::Find())
        easel->Tell({dragging ? EaselMessage::kBlockColors : EaselMessage::kRestoreColors});
    if (dragging)
        RHotSpotList::LockCursor();
    else
        RHotSpotList::ResetCursorLock();
}

}  // namespace

REditFrame::REditFrame(RPageObject& object, RHotSpotList& hotSpots) : mObject(object), mHotSpots(hotSpots) {}

REditFrame::~REditFrame() {
    // A frame destroyed in mid-drag shows the object at its own rectangle again and undoes what
    // the start of the drag switched off. It does so directly, since a virtual EndMove or
    // EndResize called from a destructor would not reach an override.
    if (mDrag) {
        mObject.ShowAt(mObject.GetRect());
        EnableCanvasHotSpot();
        AnnounceDrag(false);
    }
    RemoveHotSpots();
}

void REditFrame::DisableCanvasHotSpot() {
    // The count goes up even when no canvas is found, so every call must be matched by one to
    // EnableCanvasHotSpot.
    if (gDriver) ++gDriver->dragCount;
    if (PanelCanvas* canvas = PanelHost::FindCanvas()) canvas->DisableHotSpot();
}

void REditFrame::EnableCanvasHotSpot() {
    if (gDriver) --gDriver->dragCount;
    if (PanelCanvas* canvas = PanelHost::FindCanvas()) canvas->EnableHotSpot();
}

void REditFrame::BeginResize() {
    DisableCanvasHotSpot();
    AnnounceDrag(true);
}

void REditFrame::EndResize() {
    EnableCanvasHotSpot();
    AnnounceDrag(false);
}

void REditFrame::StartMove() {
    DisableCanvasHotSpot();
    AnnounceDrag(true);
}

void REditFrame::EndMove() {
    EnableCanvasHotSpot();
    AnnounceDrag(false);
}

void REditFrame::Open() {
    CreateSprites();
    RestackHandles();
    Relayout();
}

// One sprite draws the outline, the handles and the buttons, so that they always lie in that order.
void REditFrame::CreateSprites() {
    // The sprite starts with an empty rectangle and gets its real one from PlaceHandles.
    mSprite = std::make_unique<RDrawnSprite>(Rect{}, [this] { Draw(); });
}

void REditFrame::RestackHandles() {
    if (mSprite) mSprite->BringToFront();
}

Rect REditFrame::GetBounds() const {
    return mObject.GetScreenRect();
}

void REditFrame::SetBounds(const Rect& bounds, FrameAction action) {
    ApplyBounds(bounds, action);
    Relayout();
}

void REditFrame::ApplyBounds(const Rect& bounds, FrameAction /*action*/) {
    mObject.SetRect(bounds);
    mObject.SetModified(true);
}

void REditFrame::Relayout() {
    if (!mSprite) return;
    PlaceHandles();
    RefreshHandles();
    // The old hot spots go even during a drag; new ones wait for the Relayout that follows once
    // mDrag is cleared.
    RemoveHotSpots();
    if (!mDrag) AddHotSpots();
}

void REditFrame::PlaceHandles() {
    if (mSprite) mSprite->SetBounds(GetFrameRect().Intersection(GetCanvasRect()));
}

void REditFrame::ShowHandles() {
    if (mSprite) mSprite->Invalidate();
}

Rect REditFrame::GetFrameRect() const {
    // During a drag this follows the present rectangle and covers only outline and handles, as
    // PlaceButtons is then empty.
    Rect all = WithHandles(mDrag ? mDrag->present : GetBounds());
    for (const PlacedButton& placed : PlaceButtons()) all = all.Union(placed.rect);
    return all;
}

Rect REditFrame::GetObjectExtent(const RPageObject& object) {
    const bool hasButtons = object.GetType() == kFlashObject || object.GetType() == kMovieObject;
    // Negative insets enlarge: 26 on every side, and 26 + 38 = 64 above and below for the two
    // kinds with buttons.
    return object.GetRect().Inset(-kFrameHandleSize, -kFrameHandleSize - (hasButtons ? kFrameButtonSize : 0));
}

bool REditFrame::HitTest(Point point) const {
    return std::ranges::any_of(mItems, [&](const RHotSpotItem* item) {
        const int part = item->GetInfo().group;
        // The body does not count, though it is also in mItems. During a drag there are no items,
        // so the answer is false.
        return (part == kHandlePart || part == kButtonPart) && item->Contains(point);
    });
}

std::vector<REditFrame::PlacedButton> REditFrame::PlaceButtons() const {
    std::vector<PlacedButton> placed;
    if (mDrag) return placed;
    const FrameButtonRows rows = GetButtons();
    const auto place = [&](const std::vector<FrameButton>& buttons, Point at) {
        for (const FrameButton button : buttons) {
            placed.push_back({button, Rect::At(at, {kFrameButtonSize, kFrameButtonSize})});
            // Buttons touch each other: a row starting at 100 has them at 100, 138 and 176.
            at.x += kFrameButtonSize;
        }
    };
    place(rows.lower, GetLowerButtonRowRect().TopLeft());
    place(rows.upper, GetUpperButtonRowRect().TopLeft());
    return placed;
}

Rect REditFrame::GetLowerButtonRowRect() const {
    return GetButtonRowRect(GetBounds(), static_cast<int>(GetButtons().lower.size()), false);
}

Rect REditFrame::GetUpperButtonRowRect() const {
    const Rect upper = GetButtonRowRect(GetBounds(), static_cast<int>(GetButtons().upper.size()), true);
    const Rect lower = GetLowerButtonRowRect();
    if (!upper.Intersects(lower)) return upper;
    // At the edge of the canvas both rows may want the same place.
    const bool roomAbove = lower.top - kFrameButtonSize >= GetCanvasRect().top;
    // The upper row gives way. With the canvas top at 0 and the lower row's top at 30, 30 - 38 is
    // off the canvas, so the upper row goes beneath the lower one.
    return upper.MovedTo({upper.left, roomAbove ? lower.top - kFrameButtonSize : lower.bottom});
}

void REditFrame::Draw() {
    const dcClipScope clip(GetCanvasRect());
    const Rect bounds = mDrag ? mDrag->present : GetBounds();
    DrawOutline(bounds);
    for (const PlacedButton& placed : PlaceButtons())
        DrawFrameButton(placed.rect, placed.button, placed.button == mPressedButton);
    // Handles are left out during a move but stay during a resize.
    if (IsMoving()) return;
    for (const FrameCorner corner : kCorners) DrawFrameHandle(GetHandleRect(bounds, corner));
}

void REditFrame::DrawOutline(const Rect& bounds) {
    DrawFrameOutline(bounds, true);
}

void REditFrame::AddHotSpots() {
    // The body goes in first, so that buttons and handles lie over it and take the press where
    // they overlap.
    AddHotSpot(Grabbable("Frame", GetBodyRect(), kBodyPart));
    AddButtonHotSpots();
    for (const FrameCorner corner : kCorners) {
        const int index = static_cast<int>(corner);
        HSInfo handle = Grabbable(kCornerNames[index], GetHandleHotRect(corner), kHandlePart);
        handle.number = index;
        handle.hintNumber = handle.helpNumber = kHandleHint;
        AddHotSpot(std::move(handle));
    }
}

void REditFrame::AddButtonHotSpots() {
    for (const PlacedButton& placed : PlaceButtons()) {
        const int index = static_cast<int>(placed.button);
        AddHotSpot({.name = kButtonNames[index],
                    .rect = placed.rect,
                    .number = index,
                    .group = kButtonPart,
                    .hintNumber = kFirstButtonHint + index,
                    .helpNumber = kFirstButtonHint + index});
    }
}

Rect REditFrame::GetHandleHotRect(FrameCorner corner) const {
    return GetHandleRect(GetBounds(), corner).Intersection(GetCanvasRect());
}

RHotSpotItem* REditFrame::AddHotSpot(HSInfo info) {
    info.rect = info.rect.Intersection(GetCanvasRect());
    // The pointer is kept so that MouseDown can recognise the item and RemoveHotSpots can take it
    // away.
    return mItems.emplace_back(mHotSpots.AddHotSpot(info));
}

vObject* REditFrame::GetFrameSprite() const {
    return mSprite ? mSprite->Get() : nullptr;
}

void REditFrame::RemoveHotSpots() {
    // The list is emptied before the removal starts, so mItems never holds an item already
    // removed.
    for (RHotSpotItem* item : std::exchange(mItems, {})) mHotSpots.RemoveHotSpot(item);
}

Size REditFrame::GetMinimumSize() const {
    return kMinimumSize;
}

Rect REditFrame::GetResizeLimits() const {
    return GetCanvasRect();
}

Rect REditFrame::GetMoveLimits(const Rect& bounds) const {
    // A frame 100 wide gives -90, which extends the limits by 90 on both sides and so keeps at
    // least 10 of it on the canvas. One of 10 or less gives 0 and must stay wholly on it.
    return GetCanvasRect().Inset(std::min(0, kVisibleMargin - bounds.Width()),
                                 std::min(0, kVisibleMargin - bounds.Height()));
}

bool REditFrame::Change(const Rect& bounds, FrameAction action) {
    if (bounds == GetBounds()) return false;
    // Recorded while the object still has its old bounds. Unchanged bounds return earlier and
    // leave no undo step.
    mUndo.Record(action);
    SetBounds(bounds, action);
    return true;
}

bool REditFrame::MoveBy(Point by) {
    Stop();
    const Rect bounds = GetBounds();
    // A move that the limits cancel entirely comes back as the same bounds, so the answer is
    // false.
    return Change(KeepInside(bounds.Offset(by), GetMoveLimits(bounds)), FrameAction::kMove);
}

bool REditFrame::FitToCanvas() {
    // The margin of 25 leaves room for the 17 by which the handles stick out.
    return Change(GetCanvasRect().Inset(kFrameHandleSize - 1, kFrameHandleSize - 1), FrameAction::kFit);
}

bool REditFrame::MouseDown(const RHotSpotItem& item, Point point) {
    // The item is compared by address, so one belonging to another frame is turned down.
    if (std::ranges::find(mItems, &item) == mItems.end()) return false;
    // Read before anything is handled, because the Relayout that follows a press removes the
    // item's hot spot.
    const int number = item.GetInfo().number;
    switch (item.GetInfo().group) {
        case kBodyPart:
            BeginMove(point);
            return true;
        case kHandlePart:
            BeginDrag(point, static_cast<FrameCorner>(number));
            return true;
        case kButtonPart:
            mPressedButton = static_cast<FrameButton>(number);
            PlayInterfaceSound(InterfaceSound::kButton);
            // The button counts as pressed while its click is handled and until EndDrag. Relayout
            // comes afterwards because the click may have changed which buttons there are.
            ClickButton(*mPressedButton);
            Relayout();
            return true;
        default:
            return false;
    }
}

void REditFrame::BeginDrag(Point point, FrameCorner corner) {
    // Grab comes first, so that mDrag is set when BeginResize runs and when Relayout decides about
    // the hot spots.
    Grab(corner, point);
    BeginResize();
    Relayout();
}

void REditFrame::BeginMove(Point point) {
    Grab({}, point);
    StartMove();
    Relayout();
}

void REditFrame::Grab(std::optional<FrameCorner> corner, Point point) {
    Stop();
    // No corner means a move. The start rectangle stays as it is for the whole drag, while present
    // begins equal to it.
    mDrag = Drag{corner, point, GetBounds(), GetBounds()};
    RHotSpotList::SetCursor(CursorID::kClosedHand);
}

void REditFrame::MoveOrResize(Point point) {
    if (!mDrag) return;
    const Point by = point - mDrag->pressPoint;
    // The offset is always applied to the start rectangle, not to the last position. A press at x
    // 110 and a pointer at 150 give 40 however many steps lay between, and after running into a
    // limit the frame follows the pointer back exactly.
    mDrag->present =
        GetGrabbedHandle() ? TrackHandles(by) : KeepInside(mDrag->start.Offset(by), GetMoveLimits(mDrag->start));
    DrawMovePreview(mDrag->present);
    Relayout();
}

// Shift keeps the proportions.
Rect REditFrame::TrackHandles(Point by) const {
    // Called only with a handle grabbed, as the corner is dereferenced here. Shift is read at each
    // step, so it can be pressed or released in mid-drag.
    return DragCorner(mDrag->start, *GetGrabbedHandle(), by, GetResizeLimits(), GetMinimumSize(),
                      zfxApplication::isKeyDown(zfxKeyStroke::kShift));
}

Rect REditFrame::EndDrag(Point point, bool apply) {
    mPressedButton.reset();
    // The last position is taken in while mDrag is still set. After the release of a button there
    // is no drag and this does nothing.
    MoveOrResize(point);
    // Cleared before Change, so that the layout done there already uses the object's own bounds
    // and restores the hot spots.
    const std::optional<Drag> drag = std::exchange(mDrag, {});
    if (drag) {
        // The preview returns to the start before the real change is made, and without apply that
        // is where the object stays.
        DrawMovePreview(drag->start);
        if (apply) Change(drag->present, drag->Action());
        if (drag->corner)
            EndResize();
        else
            EndMove();
    }
    // Needed even after Change, which does no layout when the bounds are the same or apply is
    // false.
    Relayout();
    RHotSpotList::RefreshCursor();
    // After a drag this is where the pointer had taken the frame, even if apply was false and the
    // object did not follow.
    return drag ? drag->present : GetBounds();
}

}  // namespace Tintora
