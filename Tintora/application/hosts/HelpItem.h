#pragma once

#include "Gravix/BasicTypes.h"
#include "Tintora/application/hosts/Help.h"

namespace Tintora {

// Where a kind of help finds an item on the screen: the key of its text, the rectangle it covers and its state.
class HelpItem {
public:
    HelpItem() = default;
    HelpItem(const HelpItem&) = delete;
    HelpItem& operator=(const HelpItem&) = delete;
    virtual ~HelpItem() = default;

    void SetHelpId(int id) { mHelpId = id; }
    int GetHelpId() const { return mHelpId; }
    void SetHelpRect(const Rect& rect) { mHelpRect = rect; }
    // Of overlapping items the one with the higher state is asked first.
    void SetHelpState(int state);
    int GetHelpState() const { return mHelpState; }

    virtual Rect GetHelpRect() const { return mHelpRect; }

protected:
    // Whether the item has help, over `point`.
    bool HasHelpAt(Point point) const { return mHelpId != kNoHelp && GetHelpRect().Contains(point); }

private:
    int mHelpId = kNoHelp;
    int mHelpState = 0;
    Rect mHelpRect;
};

}  // namespace Tintora
