/*
 * Keeps a thumbnail, a transition picture and a caption for each item, and turns presses, clicks
 * and drops into messages for the owner. The thumbnails fix the item count; the other lists are
 * fitted to it, and every list goes through the single-item setters, which ignore an index out of
 * range. Drawing and hit testing both take their places from Divide. A drop is only reported: the
 * order changes when the owner calls MoveItem or sets new contents.
 */
#include "Tintora/Sources/Interface/widgets/strips/RBMOBitmapScroller.h"

#include <algorithm>

#include "Gravix/Sources/OS/tString.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "platform/events/EventLoop.h"

namespace Tintora {
namespace {

constexpr int kMargin = 5;
constexpr int kDetailHeight = 28;
constexpr int kTransitionWidth = 36;

}  // namespace

RBMOBitmapScroller::RBMOBitmapScroller(CListener* owner, MessageCode pressMessage)
    : RDragScroller(owner), mPressMessage(pressMessage) {}

void RBMOBitmapScroller::SetThumbnails(std::vector<Picture> thumbnails) {
    mItems.resize(thumbnails.size());
    // The count must be set before the loop, since SetThumbnail checks its index against it. Items
    // that remain keep their old transition picture and caption.
    SetItemCount(static_cast<int>(mItems.size()));
    for (int index = 0; index < GetItemCount(); ++index) SetThumbnail(index, std::move(thumbnails[index]));
}

void RBMOBitmapScroller::SetThumbnails(std::vector<Bytes> thumbnails) {
    std::vector<Picture> pictures;
    pictures.reserve(thumbnails.size());
    for (Bytes& thumbnail : thumbnails) pictures.push_back(std::make_shared<const Bytes>(std::move(thumbnail)));
    SetThumbnails(std::move(pictures));
}

void RBMOBitmapScroller::SetTransitionPictures(std::vector<Picture> pictures) {
    // Fits the list to the items, so that the loop stays in range: a short list clears the
    // remaining pictures, a long one loses its end.
    pictures.resize(mItems.size());
    for (int index = 0; index < GetItemCount(); ++index) SetTransitionPicture(index, std::move(pictures[index]));
}

void RBMOBitmapScroller::SetCaptions(std::vector<std::string> captions) {
    captions.resize(mItems.size());
    for (int index = 0; index < GetItemCount(); ++index) SetCaption(index, std::move(captions[index]));
}

void RBMOBitmapScroller::SetThumbnail(int index, Picture thumbnail) {
    if (Has(index)) mItems[index].thumbnail = std::move(thumbnail);
    Redraw();
}

void RBMOBitmapScroller::SetTransitionPicture(int index, Picture picture) {
    if (Has(index)) mItems[index].transition = std::move(picture);
    Redraw();
}

void RBMOBitmapScroller::SetCaption(int index, std::string caption) {
    if (Has(index)) mItems[index].caption = std::move(caption);
    Redraw();
}

std::string RBMOBitmapScroller::GetCaption(int index) const {
    return Has(index) ? mItems[index].caption : "";
}

void RBMOBitmapScroller::SetDetailMessages(MessageCode transition, MessageCode caption) {
    mTransitionMessage = transition;
    mCaptionMessage = caption;
}

void RBMOBitmapScroller::Activate() {
    mShowsDetails = true;
    Redraw();
}

void RBMOBitmapScroller::Deactivate() {
    mShowsDetails = false;
    Redraw();
}

void RBMOBitmapScroller::MakeItemVisible(int index) {
    if (!Has(index)) return;
    if (index < GetFirstVisible())
        SetFirstVisible(index / GetStep() * GetStep());
    else if (GetItemRect(index).IsEmpty())
        ScrollTo(index);
    SelectItem(index, false);
}

void RBMOBitmapScroller::MoveItem(int from, int to) {
    if (!Has(from) || !Has(to)) return;
    Item item = std::move(mItems[from]);
    mItems.erase(mItems.begin() + from);
    // `to` counts after the removal: in A B C D, moving 0 to 2 gives B C A D. The selection stays
    // with its index and does not follow the item.
    mItems.insert(mItems.begin() + to, std::move(item));
    Redraw();
}

RBMOBitmapScroller::Places RBMOBitmapScroller::Divide(const Rect& face) const {
    const Rect inside = face.Inset(kMargin, kMargin);
    // Without the test for an empty face, the fixed sizes would give an item that is not showing a
    // transition rect of 36 by 28.
    if (!mShowsDetails || face.IsEmpty()) return {.thumbnail = inside};
    const int top = inside.bottom - kDetailHeight;
    const int split = inside.left + kTransitionWidth;
    // A face of 0, 0, 100, 100 gives a thumbnail from 5, 5 to 95, 65, a transition from 5, 67 to
    // 41, 95 and a caption from 41, 67 to 95, 95.
    return {.thumbnail = {inside.left, inside.top, inside.right, top - 2},
            .transition = {inside.left, top, split, inside.bottom},
            .caption = {split, top, inside.right, inside.bottom}};
}

Rect RBMOBitmapScroller::GetTransitionRect(int index) const {
    return Divide(GetItemRect(index)).transition;
}

Rect RBMOBitmapScroller::GetCaptionRect(int index) const {
    return Divide(GetItemRect(index)).caption;
}

void RBMOBitmapScroller::DrawItem(int index, const Rect& face) {
    const Places places = Divide(face);
    const auto bitmap = [](const Picture& picture) { return picture ? ByteSpan(*picture) : ByteSpan(); };
    DrawBitmapPicture(bitmap(mItems[index].thumbnail), places.thumbnail);
    if (!mShowsDetails) return;
    DrawBitmapPicture(bitmap(mItems[index].transition), places.transition);
    DrawCaption(tString(mItems[index].caption).utf16(), places.caption, 14);
}

void RBMOBitmapScroller::ItemPressed(int index, int clickCount, Point where) {
    // The base class records the press; without it no click or drop would follow. The selection is
    // silent because the press message already tells the owner.
    RDragScroller::ItemPressed(index, clickCount, where);
    SelectItem(index, false);
    SendTo(GetListener(), mPressMessage, {}, index);
}

void RBMOBitmapScroller::ItemClicked(int index, Point where) {
    // A message code left unset turns off the report for that detail.
    if (mTransitionMessage && GetTransitionRect(index).Contains(where))
        SendTo(GetListener(), mTransitionMessage, {}, index);
    if (mCaptionMessage && GetCaptionRect(index).Contains(where)) SendTo(GetListener(), mCaptionMessage, {}, index);
}

void RBMOBitmapScroller::ItemDropped(int index, Point where, bool onTrash) {
    using Operation = StripDrop::Operation;
    // The trash comes first, so it wins over a cell at the same point.
    if (onTrash) return SendDrop({.operation = Operation::kRemove, .sourceSlot = index});
    const int destination = GetItemAt(where);
    // A drop between the cells, on an empty cell or back on the item itself changes nothing.
    if (destination == kNoItem || destination == index) return;
    // Shift counts at the moment of the release, not when the drag began.
    const bool copy = platform::CurrentModifiers() & platform::kShiftKey;
    SendDrop(
        {.operation = copy ? Operation::kCopy : Operation::kMove, .sourceSlot = index, .destinationSlot = destination});
}

}  // namespace Tintora
