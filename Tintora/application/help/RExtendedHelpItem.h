#pragma once

#include "Gravix/BasicTypes.h"

namespace Tintora {

// Something on the screen that extended help can explain.
class RExtendedHelpItem {
public:
    static constexpr int kNoHelp = -1;

    RExtendedHelpItem() = default;
    RExtendedHelpItem(const RExtendedHelpItem&) = delete;
    RExtendedHelpItem& operator=(const RExtendedHelpItem&) = delete;
    virtual ~RExtendedHelpItem() = default;

    // The key of the item's text in the table "HelpStrings".
    void SetHelpId(int id) { mHelpId = id; }
    int GetHelpId() const { return mHelpId; }
    void SetHelpRect(const Rect& rect) { mHelpRect = rect; }
    // Of overlapping items the one with the higher state is asked first.
    void SetHelpState(int state);
    int GetHelpState() const { return mHelpState; }

    virtual Rect GetHelpRect() const { return mHelpRect; }
    virtual int getExtendedHelpItemLayer() const { return 0; }
    virtual bool canStartExtendedHelpAtPoint(Point point) const;

private:
    int mHelpId = kNoHelp;
    int mHelpState = 0;
    Rect mHelpRect;
};

}  // namespace Tintora
