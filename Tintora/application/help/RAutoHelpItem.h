#pragma once

#include "Gravix/BasicTypes.h"

namespace Tintora {

// Something on the screen that has a hint: the short text shown when the mouse rests on it.
class RAutoHelpItem {
public:
    static constexpr int kNoHelp = -1;

    RAutoHelpItem() = default;
    RAutoHelpItem(const RAutoHelpItem&) = delete;
    RAutoHelpItem& operator=(const RAutoHelpItem&) = delete;
    virtual ~RAutoHelpItem() = default;

    // The key of the item's text in the table "HintStrings".
    void SetHelpId(int id) { mHelpId = id; }
    int GetHelpId() const { return mHelpId; }
    void SetHelpRect(const Rect& rect) { mHelpRect = rect; }
    // Of overlapping items the one with the higher state is asked first.
    void SetHelpState(int state);
    int GetHelpState() const { return mHelpState; }

    virtual Rect GetHelpRect() const { return mHelpRect; }
    virtual int getAutoHelpItemLayer() const { return 0; }
    virtual bool canStartAutoHelpAtPoint(Point point) const;

private:
    int mHelpId = kNoHelp;
    int mHelpState = 0;
    Rect mHelpRect;
};

}  // namespace Tintora
