#pragma once

#include "Gravix/BasicTypes.h"
#include "Tintora/application/hosts/Help.h"

namespace Tintora {

// Something on the screen that has a hint: the short text shown in a balloon when the mouse rests on it, and read
// aloud a little later when the user wants that. Items register with the help of the shell while they live, which
// shows the hint of one of them at a time.
class RAutoHelpItem {
public:
    RAutoHelpItem();
    RAutoHelpItem(const RAutoHelpItem&) = delete;
    RAutoHelpItem& operator=(const RAutoHelpItem&) = delete;
    virtual ~RAutoHelpItem();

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

    // False when a hint is showing already, or the balloon cannot be shown.
    bool startAutoHelp();
    void stopAutoHelp();

private:
    int mHelpId = kNoHelp;
    int mHelpState = 0;
    Rect mHelpRect;
};

}  // namespace Tintora
