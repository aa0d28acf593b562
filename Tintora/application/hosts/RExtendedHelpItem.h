#pragma once

#include "Gravix/BasicTypes.h"
#include "Tintora/application/hosts/Help.h"

namespace Tintora {

// Something on the screen that help mode can explain: pointed at, it gets a balloon with its explanation, read aloud.
// Items register with the help of the shell while they live, which plays the explanation of one of them at a time.
class RExtendedHelpItem {
public:
    RExtendedHelpItem();
    RExtendedHelpItem(const RExtendedHelpItem&) = delete;
    RExtendedHelpItem& operator=(const RExtendedHelpItem&) = delete;
    virtual ~RExtendedHelpItem();

    // The key of the item's text in the table "HelpStrings", and of its sound in "HelpSounds".
    void SetHelpId(int id) { mHelpId = id; }
    int GetHelpId() const { return mHelpId; }
    void SetHelpRect(const Rect& rect) { mHelpRect = rect; }
    // Of overlapping items the one with the higher state is asked first.
    void SetHelpState(int state);
    int GetHelpState() const { return mHelpState; }

    virtual Rect GetHelpRect() const { return mHelpRect; }
    virtual int getExtendedHelpItemLayer() const { return 0; }
    virtual bool canStartExtendedHelpAtPoint(Point point) const;

    // False when the explanation cannot be shown.
    bool startExtendedHelp();
    void stopExtendedHelp();

private:
    int mHelpId = kNoHelp;
    int mHelpState = 0;
    Rect mHelpRect;
};

}  // namespace Tintora
