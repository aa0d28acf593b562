/*
 * Routes mouse events to the hot spots of a list and keeps one shown cursor for all lists. Hit
 * tests start with the youngest list and its last item, so what lies on top answers first. A press
 * stores the item in mPressed; until the release clears it, moves only tell its button whether the
 * mouse is inside. Without a press, moves change mHovered instead. The order of the lists, the
 * shown cursor, its lock and the handling switch are shared, so a change made through one list
 * affects the others.
 */
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"

#include <algorithm>
#include <utility>

#include "Tintora/Sources/Interface/widgets/RButton.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/application/hosts/MainWindow.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "platform/base/Immortal.h"
#include "platform/events/EventLoop.h"

namespace Tintora {
namespace {

constexpr unsigned kTrackedEvents = RInputObject::kMouseButtonEvents | RInputObject::kMouseMovedEvents;

constinit int gCursorLock = 0;
// The last cursor set here. kUnchanged means that it isn't known, so the next cursor id is shown
// whatever it is.
constinit int gShownCursor = CursorID::kUnchanged;
constinit bool gHandling = true;

// The youngest first.
std::vector<RHotSpotList*>& Lists() {
    return platform::Immortal<std::vector<RHotSpotList*>>();
}

int GetCursorAt(Point point) {
    const RHotSpotItem* item = RHotSpotList::FindAt(point);
    return item ? item->GetHoverCursor() : CursorID::kHover;
}

// A button always does. Another item must be of kind kTarget and have a press or release message;
// failing that, MouseDown may set its cursor but doesn't hold it as pressed.
bool TakesPresses(const RHotSpotItem& item) {
    const HSInfo& info = item.GetInfo();
    return item.GetButton() || (info.kind == HotSpotKind::kTarget && (info.pressMessage || info.releaseMessage));
}

}  // namespace

RHotSpotList::RHotSpotList(CListener* owner) : mOwner(owner) {
    Lists().insert(Lists().begin(), this);
    Register(kTrackedEvents);
}

RHotSpotList::~RHotSpotList() {
    std::erase(Lists(), this);
    // Whatever held the mouse here will never see its release.
    ForgetShownCursor();
}

RHotSpotItem* RHotSpotList::AddHotSpot(const HSInfo& info) {
    return AddHotSpot(std::make_unique<RHotSpotItem>(info));
}

RHotSpotItem* RHotSpotList::AddHotSpot(std::unique_ptr<RHotSpotItem> item) {
    item->mList = this;
    return mItems.emplace_back(std::move(item)).get();
}

RHotSpotItem* RHotSpotList::AddSpriteHotSpot(const HSInfo& info, CListener* target) {
    RHotSpotItem* item = AddHotSpot(info);
    item->SetTarget(target);
    if (info.imageID == 0) return item;

    // An empty rectangle grows to the union of all parts of the sequence, so the whole picture can
    // be hit.
    if (info.rect.IsEmpty())
        for (const Rect& part : vdGetAnimationPartRects(info.imageID)) item->SetBounds(item->GetBounds().Union(part));
    item->mSpriteID = vdNewObjectWithDoneProc(vObject::kStopAtEnd, info.imageID, {}, item);
    return item;
}

void RHotSpotList::RemoveHotSpot(RHotSpotItem* item) {
    // Cleared without any message, since the item is about to be deleted and neither pointer may
    // outlive it.
    if (mHovered == item) mHovered = nullptr;
    if (mPressed == item) mPressed = nullptr;
    std::erase_if(mItems, [&](const auto& owned) { return owned.get() == item; });
}

RHotSpotItem* RHotSpotList::GetItem(int index) const {
    return index >= 0 && index < GetItemCount() ? mItems[index].get() : nullptr;
}

RHotSpotItem* RHotSpotList::GetItemAt(Point point) const {
    const auto found = std::find_if(mItems.rbegin(), mItems.rend(),
                                    [&](const auto& item) { return item->IsActive() && item->Contains(point); });
    return found == mItems.rend() ? nullptr : found->get();
}

int RHotSpotList::GetLayer() const {
    // With three lists, the youngest at index 0 gets 3 and the oldest at index 2 gets 1.
    return static_cast<int>(Lists().end() - std::ranges::find(Lists(), this));
}

void RHotSpotList::ApplyToRange(int first, int last, Operation operation) {
    // A message or group of 0 never matches. With `first` 5 and `last` 0 only 5 is in range; with
    // 5 and 8 it is 5 to 8.
    const auto inRange = [&](int value) { return value != 0 && value >= first && value <= (last ? last : first); };
    // Backwards, so that removing an item doesn't shift those still to come.
    for (int index = GetItemCount() - 1; index >= 0; --index) {
        RHotSpotItem* item = GetItem(index);
        if (!item || !(inRange(static_cast<int>(item->GetMessage())) || inRange(item->GetInfo().group))) continue;
        RButton* button = item->GetButton();
        switch (operation) {
            case Operation::kEnableButtons:
                if (button && !button->IsEnabled()) button->Enable();
                break;
            case Operation::kDisableButtons:
                if (button) button->Disable();
                break;
            case Operation::kEnableItems:
                item->Enable();
                break;
            case Operation::kDisableItems:
                item->Disable();
                break;
            case Operation::kRemoveItems:
                if (!button && item->GetInfo().kind == HotSpotKind::kTarget) RemoveHotSpot(item);
                break;
        }
    }
}

void RHotSpotList::StartTracking() {
    if (IsTracking()) return;
    SetEventMask(kTrackedEvents);
    ResetHilite();
}

void RHotSpotList::StopTracking() {
    SetEventMask(kNoEvents);
    ResetHilite();
}

bool RHotSpotList::ResetHilite() {
    const bool hadOne = mPressed || mHovered;
    if (mPressed) LetGo(*mPressed);
    // When one item is both pressed and hovered, the first LetGo has already cleared mHovered.
    if (mHovered) LetGo(*mHovered);
    return hadOne;
}

// A held button is told that the mouse is outside, and FinishPress isn't called for that press. A
// held item without a button gets no release message.
void RHotSpotList::LetGo(RHotSpotItem& item) {
    if (mHovered == &item) Hover(nullptr, {});
    if (mPressed != &item) return;
    mPressed = nullptr;
    if (item.mButton) item.mButton->TrackPress(false);
}

void RHotSpotList::HandleMessage(const zfMessage& message, MessageWord extra) {
    if (message.code == HotSpotListMessage::kRefresh) {
        // Forgetting the shown cursor lets RefreshCursor set it even when the id is the same.
        gShownCursor = CursorID::kUnchanged;
        RefreshCursor();
    } else if (message.code == HotSpotListMessage::kSetHandling) {
        SetHandling(message.shortParam != 0);
    } else if (message.code == ButtonMessage::kDrawn && mOwner) {
        mOwner->HandleMessage(message, extra);
    }
}

bool RHotSpotList::MouseDown(const MousePress& press) {
    if (mPressed) LetGo(*mPressed);
    RHotSpotItem* item = gHandling ? GetItemAt(press.where) : nullptr;
    if (!item) return false;
    if (gCursorLock <= 0) SetCursor(item->mInfo.pressCursor);
    if (!TakesPresses(*item)) return false;

    mPressed = item;
    mClickCount = press.clickCount;
    if (item->mButton)
        item->mButton->TrackPress(true);
    else
        Send(*item, item->mInfo.pressMessage, item->mInfo.number, press.where);
    return true;
}

bool RHotSpotList::MouseUp(Point point) {
    UpdateCursor(point);
    RHotSpotItem* item = std::exchange(mPressed, nullptr);
    if (!item) return false;

    const bool inside = item->Contains(point);
    // Moves leave mHovered alone during a press, so hovering ends here when the release falls
    // outside.
    if (!inside) Hover(nullptr, point);
    if (!item->mButton) {
        // The short parameter is 1 for a release inside the item and 0 outside.
        Send(*item, item->mInfo.releaseMessage, inside, point);
        // Whoever got the press message may be following the mouse by itself.
        return false;
    }
    if (inside)
        item->mButton->FinishPress();
    else
        item->mButton->TrackPress(false);
    return true;
}

bool RHotSpotList::MouseMoved(Point point) {
    if (mPressed) {
        if (mPressed->mButton) mPressed->mButton->TrackPress(mPressed->Contains(point));
    } else if (mTracksMoves) {
        RHotSpotItem* top = FindAt(point);
        // A top item from another list counts as none here, so hovering ends when a younger list
        // covers the item.
        Hover(top && top->mList == this ? top : nullptr, point);
        // A drag keeps the cursor that it began with.
        if (GetCursorAt(point) != gShownCursor && !platform::IsButtonDown()) UpdateCursor(point);
    }
    return false;
}

void RHotSpotList::NoteHandledEvent(const InputEvent& event) {
    if (!IsTracking()) return;
    // A release must still end a press that this list holds. Mouse downs are left out, and both
    // results are dropped.
    if (event.kind == InputEvent::Kind::kMouseUp) MouseUp(event.where);
    if (event.kind == InputEvent::Kind::kMouseMoved) MouseMoved(event.where);
}

void RHotSpotList::Hover(RHotSpotItem* item, Point point) {
    if (item == mHovered) return;
    // mHovered holds the new item before anything is sent. Going from A to B sends A its hover
    // message with 0, then B its own with 1; a null on either side is skipped.
    for (RHotSpotItem* changed : {std::exchange(mHovered, item), item}) {
        if (!changed) continue;
        if (changed->mButton) changed->mButton->SetHovered(changed == item);
        Send(*changed, changed->mInfo.hoverMessage, changed == item, point);
    }
}

void RHotSpotList::Send(RHotSpotItem& item, MessageCode code, int shortParam, Point point) {
    // The item's own listener comes before the owner, and a code of 0 sends nothing.
    CListener* target = item.mInfo.listener ? item.mInfo.listener : mOwner;
    if (code && target) SendToWithData(target, code, &item, shortParam, point);
}

void RHotSpotList::SetCursor(int cursorID) {
    // ShowCursor runs only on a change, and kUnchanged leaves even the remembered id as it was.
    if (cursorID != CursorID::kUnchanged && std::exchange(gShownCursor, cursorID) != cursorID) ShowCursor(cursorID);
}

void RHotSpotList::UpdateCursor(Point point) {
    if (gCursorLock <= 0) SetCursor(GetCursorAt(point));
}

void RHotSpotList::RefreshCursor() {
    if (MainWindow::Find()) UpdateCursor(GetMouseInLayout());
}

void RHotSpotList::LockCursor() {
    ++gCursorLock;
}

void RHotSpotList::ResetCursorLock() {
    gCursorLock = 0;
    gShownCursor = CursorID::kUnchanged;
}

void RHotSpotList::ForgetShownCursor() {
    gShownCursor = CursorID::kUnchanged;
}

void RHotSpotList::SetHandling(bool on) {
    gHandling = on;
}

RHotSpotItem* RHotSpotList::Find(std::string_view name) {
    RHotSpotItem* unusable = nullptr;
    for (const RHotSpotList* list : Lists()) {
        for (auto item = list->mItems.rbegin(); item != list->mItems.rend(); ++item) {
            if ((*item)->mInfo.name != name) continue;
            if ((*item)->IsActive() && list->IsTracking()) return item->get();
            // The first match is only a fallback: the search goes on, as an older list may have
            // one that is active and tracked.
            if (!unusable) unusable = item->get();
        }
    }
    return unusable;
}

RHotSpotItem* RHotSpotList::FindAt(Point point) {
    // A list that isn't tracking is passed over, so an older one below it can answer.
    for (const RHotSpotList* list : Lists())
        if (RHotSpotItem* item = list->IsTracking() ? list->GetItemAt(point) : nullptr) return item;
    return nullptr;
}

}  // namespace Tintora
