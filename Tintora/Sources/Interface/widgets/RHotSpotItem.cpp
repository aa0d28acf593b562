/*
 * Keeps an area's shape, cursors, help numbers and active state, and ties it to its list, button
 * and sprite. Turning it on or off redraws the button and shows or hides the sprite; before it
 * goes off, the list lets go of it. Whether it offers help depends on what lies above it.
 */
#include "Tintora/Sources/Interface/widgets/RHotSpotItem.h"

#include "Tintora/Sources/Interface/widgets/RButton.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/vDriver/vdObjects.h"

namespace Tintora {

RHotSpotItem::RHotSpotItem(const HSInfo& info) : mInfo(info) {
    SetHelpNumbers(info.hintNumber, info.helpNumber);
}

RHotSpotItem::RHotSpotItem(const HSInfo& info, const dcRegion& region) : RHotSpotItem(info) {
    // Contains tests the region, while the rectangle holds only its bounds.
    mRegion = region;
    mInfo.rect = region.bounds();
}

RHotSpotItem::~RHotSpotItem() {
    // Without this the button would keep a pointer to a deleted item.
    if (mButton) mButton->mHotSpot = nullptr;
    if (GetSprite()) vdRemoveObjectRef(&mSpriteID);
}

void RHotSpotItem::Enable() {
    if (mActive || (mButton && !mButton->IsEnabled())) return;
    SetActive(true);
    // The mouse may already be over the item, with no movement to come that would set its cursor.
    if (mList) RHotSpotList::RefreshCursor();
}

void RHotSpotItem::Disable() {
    if (!mActive) return;
    Unhilite();
    SetActive(false);
}

void RHotSpotItem::SetActive(bool active) {
    mActive = active;
    if (mButton) mButton->Draw();
    if (vObject* sprite = GetSprite()) active ? sprite->show() : sprite->hide();
}

vObject* RHotSpotItem::GetSprite() const {
    vObject* sprite = mSpriteID > 0 ? vdFindObject(mSpriteID) : nullptr;
    // A found object counts only while its user data points back here, so the item never shows,
    // hides or removes another's sprite.
    return sprite && sprite->userData1 == this ? sprite : nullptr;
}

void RHotSpotItem::Unhilite() {
    if (mList) mList->LetGo(*this);
}

bool RHotSpotItem::Contains(Point point) const {
    return mRegion ? dcPtInRegion(*mRegion, point) : mInfo.rect.Contains(point);
}

void RHotSpotItem::SetBounds(const Rect& rect) {
    mInfo.rect = rect;
    // A region left in place would still decide what Contains returns.
    mRegion.reset();
}

void RHotSpotItem::SetCursors(int hover, int press) {
    mInfo.hoverCursor = hover;
    mInfo.pressCursor = press;
    if (mList) RHotSpotList::RefreshCursor();
}

void RHotSpotItem::SetHelpNumbers(int hint, int help) {
    mInfo.hintNumber = hint;
    mInfo.helpNumber = help;
    RAutoHelpItem::SetHelpId(hint);
    RExtendedHelpItem::SetHelpId(help);
}

int RHotSpotItem::getAutoHelpItemLayer() const {
    return mList ? mList->GetLayer() : 0;
}

int RHotSpotItem::getExtendedHelpItemLayer() const {
    return getAutoHelpItemLayer();
}

bool RHotSpotItem::canStartAutoHelpAtPoint(Point point) const {
    return RAutoHelpItem::canStartAutoHelpAtPoint(point) && OffersHelpAt(point);
}

bool RHotSpotItem::canStartExtendedHelpAtPoint(Point point) const {
    return RExtendedHelpItem::canStartExtendedHelpAtPoint(point) && OffersHelpAt(point);
}

// A chosen or dimmed button takes no presses, yet the child may well wonder what it is. Nothing that lies under a
// dialog offers help.
bool RHotSpotItem::OffersHelpAt(Point point) const {
    if (!mList || !Contains(point) || !(mButton ? mButton->IsEnabled() : mActive)) return false;
    const RHotSpotItem* top = RHotSpotList::FindAt(point);
    // With this item on layer 1, a top item on layer 2 rules help out; another on layer 1 does
    // not.
    return !top || top->getAutoHelpItemLayer() <= getAutoHelpItemLayer();
}

}  // namespace Tintora
