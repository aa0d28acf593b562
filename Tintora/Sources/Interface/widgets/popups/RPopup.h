#pragma once

#include "Tintora/application/messaging/RSender.h"

namespace Tintora {

// The base of the pop-up menus of panels: a current item, and a message for when the child chooses another. The
// panel draws the key that shows the choice and calls Track when that is clicked.
class RPopup : public RSender {
public:
    static constexpr int kNoIndex = -1;

    explicit RPopup(CListener* listener);

    int GetCurrentIndex() const { return mCurrent; }
    void SetCurrentIndex(int index) { mCurrent = index; }
    void SetMessage(MessageCode message) { mMessage = message; }
    const Rect& GetBounds() const { return mBounds; }
    void SetBounds(const Rect& rect) { mBounds = rect; }

    // Shows the menu until it closes.
    virtual void Track() = 0;
    // When a choice is pending, broadcasts the message with the current index as parameter and short parameter.
    virtual void SendChoice();

protected:
    void BroadcastChoice();

    int mCurrent = 0;
    int mPending = kNoIndex;

private:
    MessageCode mMessage;
    Rect mBounds;
};

}  // namespace Tintora
