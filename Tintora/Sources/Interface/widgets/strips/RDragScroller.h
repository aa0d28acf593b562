#pragma once

#include <optional>

#include "Tintora/Sources/Interface/widgets/strips/RScroller.h"

namespace Tintora {

class PortfolioEntry;

// What the slide strip and the project tray queue for their owner, beside the messages of every strip.
enum class DragStripMessage {
    kSlidePressed = 18355,  // The short parameter is the slot.
    kEntryChosen = 19500,   // The data word is the PortfolioEntry*.
    kDropped = 19602,       // The parameter is a const StripDrop*, which is the strip's and lasts until its next drop.
};

struct StripDrop {
    enum class Operation { kCopy = 4, kMove = 5, kRemove = 6 };
    enum class Source { kSlideStrip = 2, kProjectTray = 3 };

    Operation operation = Operation::kMove;
    Source source = Source::kSlideStrip;
    int sourceSlot = RScroller::kNoItem;
    int destinationSlot = RScroller::kNoItem;
    PortfolioEntry* entry = nullptr;  // Of a tray item.
};

// A strip whose items can be picked up and carried with the mouse, to another place or to the trash.
class RDragScroller : public RScroller {
public:
    explicit RDragScroller(CListener* owner);

    // Until there is a trash nothing can be dragged.
    void SetTrashRect(const Rect& rect) { mTrashRect = rect; }

    bool MouseMoved(Point point) override;

protected:
    // A press and release on the item, without a drag between them.
    virtual void ItemClicked(int /*index*/, Point /*where*/) {}
    virtual void ItemDropped(int index, Point where, bool onTrash) = 0;

    void ItemPressed(int index, int clickCount, Point where) override;
    void ItemReleased(Point where) override;
    void SendDrop(const StripDrop& drop);

private:
    struct Press {
        int index = 0;
        Point where;
        Rect cell;
    };

    Rect mTrashRect;
    std::optional<Press> mPress;
    std::unique_ptr<RDrawnSprite> mCarried;
    StripDrop mDrop;
};

}  // namespace Tintora
