#pragma once

#include <string>

#include "Tintora/application/RInputObject.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/RTimer.h"
#include "platform/base/Value.h"

namespace Tintora {

// After a while without input, a little star comes to the place of a tip about what the child is using, plays its
// animation and says the tip; the next tip of the list follows at once, and the round begins again ten seconds after
// the last. Any input ends the round. The tips are in the bundle's "CoachingTags.plist", by context.
class RCoach : public CListener, public RInputObject {
public:
    enum class Result { kReady = 3710, kNoTips, kCannotAim, kAllShown, kBusy, kSkip };

    RCoach();
    ~RCoach() override;

    bool Start();
    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    bool OnTimeout();
    void Restart(bool reload, bool updateScreen, int delaySeconds);
    bool IsShowing() const { return mShowing; }

    // The key of the tips for what is on the screen now; empty where there are none.
    static std::string ContextKey();
    int GetDelayMs() const { return mDelay; }
    int GetTipIndex() const;

    bool KeyDown(const zfxKeyStroke&) override { return Restarted(); }
    bool TextInput(std::u16string_view) override { return Restarted(); }
    bool KeyUp(const zfxKeyStroke&) override { return Restarted(); }
    bool MouseDown(const MousePress& press) override;
    bool MouseUp(Point) override;
    bool MouseMoved(Point) override { return Restarted(); }
    bool Wheel(int, Point) override { return Restarted(); }
    // An event that an object in front has taken counts as much.
    void NoteHandledEvent(const InputEvent& event) override;

private:
    bool Restarted() {
        Restart(false, false, 0);
        return false;
    }
    void StartTimer(std::uint32_t periodMs);
    Result LoadTips();
    Result PrepareTip();
    Result AimCoach(const Rect& target, int frameIndex, int soundId);
    void CoachDone(int notice);

    int mCoachObject = 0;
    bool mShowing = false;
    RTimer mTimer{this, RTimer::kPeriodic, "TOut"_cc};
    const platform::Value* mTips = nullptr;
    platform::Value mTipTable;
    int mTipCount = 0;
    bool mOutsideCanvas = false;
    bool mEnabled = false;
    int mDelay = 0;
    bool mSkipNext = false;
    bool mAllowed = true;
    int mTimerGeneration = 0;
};

}  // namespace Tintora
