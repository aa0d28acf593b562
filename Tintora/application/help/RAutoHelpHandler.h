#pragma once

#include "Tintora/application/RInputObject.h"
#include "Tintora/application/help/HintBalloon.h"
#include "Tintora/application/help/IHelpOwner.h"
#include "Tintora/application/hosts/RAutoHelpItem.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/RTimer.h"

namespace Tintora {

using RAutoHelpOwner = IHelpOwner<RAutoHelpItem, &RAutoHelpItem::canStartAutoHelpAtPoint, &RAutoHelpItem::startAutoHelp,
                                  &RAutoHelpItem::stopAutoHelp>;

// Watches the input, and when the mouse has rested for a while shows the hint of the item under it. The next hint
// follows more quickly while the child goes from button to button. The help manager makes it while a screen with
// help is open.
class RAutoHelpHandler : public RAutoHelpOwner, public RInputObject, public CListener {
public:
    static constexpr std::uint32_t kFirstPauseMs = 3000;
    static constexpr std::uint32_t kFollowUpPauseMs = 300;

    RAutoHelpHandler();
    ~RAutoHelpHandler() override;

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    void ReloadSettings();
    void RestartTimer();
    bool OnTimeout();

    bool IsEnabled() const { return mEnabled; }
    bool IsHintShowing() const { return mHintShowing; }
    HintSpeech GetSpeech() const { return mSpeech; }

    bool KeyDown(const zfxKeyStroke&) override { return Restarted(); }
    bool TextInput(std::u16string_view) override { return Restarted(); }
    bool KeyUp(const zfxKeyStroke&) override { return Restarted(); }
    bool MouseDown(const MousePress&) override { return Restarted(); }
    bool MouseUp(Point) override { return Restarted(); }
    bool MouseMoved(Point) override { return Restarted(); }
    bool Wheel(int, Point) override { return Restarted(); }
    void Activate(bool) override { RestartTimer(); }
    // An event that an object in front has taken counts as much.
    void NoteHandledEvent(const InputEvent&) override { RestartTimer(); }

private:
    bool Restarted() {
        RestartTimer();
        return false;
    }

    RTimer mTimer{this, RTimer::kOneShot, "TOut"_cc};
    HintSpeech mSpeech;
    bool mHintShowing = false;
    bool mEnabled = false;
    bool mPaused = false;
    bool mFollowUp = false;
    bool mAllowed = true;
};

}  // namespace Tintora
