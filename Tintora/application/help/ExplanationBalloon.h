#pragma once

#include <string>

namespace Tintora {

class RExtendedHelpItem;

// The explanation that help mode plays of what the mouse points at: one at a time, in a balloon beside it, read
// aloud, with the help cursor while it lasts.
class ExplanationBalloon {
public:
    // In place of any other; false when it cannot be shown. The item's own goes on playing.
    bool Show(const RExtendedHelpItem& item);
    // Takes down whatever explanation plays.
    void Hide();
    // An item that goes takes its explanation with it.
    void Forget(const RExtendedHelpItem& item);

    // What the balloon on the screen says, if one is there.
    const std::string* ShowingText() const;

private:
    int mObjectId = 0;
    const RExtendedHelpItem* mCurrent = nullptr;
    std::string mText;
};

}  // namespace Tintora
