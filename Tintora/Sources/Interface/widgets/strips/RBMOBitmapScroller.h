#pragma once

#include <memory>

#include "Tintora/Sources/Interface/widgets/strips/RDragScroller.h"

namespace Tintora {

// A grid of thumbnails, each of which may have a transition picture and a caption below it: the slide strip, and the
// strips of the transitions dialog. Given a trash, its items can be dragged to move them, to copy them with Shift, or
// to remove them; the strip only reports that, and the owner changes the items.
class RBMOBitmapScroller : public RDragScroller {
public:
    // A press on an item selects it and queues `pressMessage` for the owner, with the index as short parameter.
    explicit RBMOBitmapScroller(CListener* owner, MessageCode pressMessage = DragStripMessage::kSlidePressed);

    // An engine bitmap. One that many items show alike, such as that of an empty slot, is shared by them.
    using Picture = std::shared_ptr<const Bytes>;

    // The thumbnails give the number of items.
    void SetThumbnails(std::vector<Picture> thumbnails);
    void SetThumbnails(std::vector<Bytes> thumbnails);
    void SetTransitionPictures(std::vector<Picture> pictures);
    void SetCaptions(std::vector<std::string> captions);
    void SetThumbnail(int index, Picture thumbnail);
    void SetTransitionPicture(int index, Picture picture);
    void SetCaption(int index, std::string caption);
    std::string GetCaption(int index) const;
    // Queued, with the index, for a click on an item's transition picture or on its caption.
    void SetDetailMessages(MessageCode transition, MessageCode caption);

    // Show and hide the transition pictures and captions. They are hidden at first.
    void Activate();
    void Deactivate();

    // Scrolls no further than needed, and selects it. An index out of range changes nothing.
    void MakeItemVisible(int index);
    // The items in between close up.
    void MoveItem(int from, int to);

    // Empty for an item that is not showing, and while the details are hidden.
    Rect GetTransitionRect(int index) const;
    Rect GetCaptionRect(int index) const;

protected:
    void DrawItem(int index, const Rect& face) override;
    void ItemPressed(int index, int clickCount, Point where) override;
    void ItemClicked(int index, Point where) override;
    void ItemDropped(int index, Point where, bool onTrash) override;

private:
    struct Item {
        Picture thumbnail;
        Picture transition;
        std::string caption;
    };
    struct Places {
        Rect thumbnail{};
        Rect transition{};
        Rect caption{};
    };

    using RInputObject::Activate;
    bool Has(int index) const { return index >= 0 && index < GetItemCount(); }
    Places Divide(const Rect& face) const;

    std::vector<Item> mItems;
    MessageCode mPressMessage;
    MessageCode mTransitionMessage;
    MessageCode mCaptionMessage;
    bool mShowsDetails = false;
};

}  // namespace Tintora
