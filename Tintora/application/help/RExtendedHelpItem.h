#pragma once

#include "Gravix/BasicTypes.h"

namespace Tintora {

// Something on the screen that help mode can explain: pointed at, it gets a balloon with its explanation, read aloud.
// Items register with the extended-help handler while they live.
class RExtendedHelpItem {
public:
    static constexpr int kNoHelp = -1;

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

    // What the balloon on the screen says, if one is there.
    static const std::string* ShowingExplanation();

private:
    int mHelpId = kNoHelp;
    int mHelpState = 0;
    Rect mHelpRect;
};

}  // namespace Tintora
