#pragma once

#include "Tintora/application/RInputObject.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/RSender.h"

namespace Tintora {

// Queues a message for one listener when its time has come. It is polled by the main window's idle pass, and pauses
// while the window is inactive. Times are milliseconds of the engine clock.
class RTimer : public RSender, public CListener, public RInputObject {
public:
    enum Flags : unsigned {
        kOneShot = 0x1,
        kPeriodic = 0x2,
        kDeleteWhenDone = 0x4,  // With kOneShot, for a timer that nobody owns.
    };
    // Broadcast to the timer's own listeners.
    static constexpr FourCC kStopped = "Stop"_cc;
    // Sent to the target by a timer that is about to delete itself.
    static constexpr FourCC kDeceased = "Dcsd"_cc;

    RTimer(CListener* target, unsigned flags, MessageCode code, MessageWord param = {}, int shortParam = 0);

    // An argument that is zero keeps its earlier value.
    virtual void Start(std::uint32_t periodMs, MessageCode code = {}, MessageWord param = {}, int shortParam = 0);
    void Stop();
    bool IsRunning() const { return mRunning; }
    void Check(std::uint32_t now);
    void SetEnabled(bool enable);

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    void Idle(std::uint32_t now) override { Check(now); }
    void Activate(bool active) override { SetEnabled(active); }

protected:
    virtual void Advance() { mDue += mPeriod; }

    std::uint32_t mDue = 0;

private:
    void ShiftDue(std::uint32_t now) { mDue += now - mPausedAt; }

    CListener* mTarget = nullptr;
    unsigned mFlags = 0;
    std::uint32_t mPeriod = 0;
    std::uint32_t mPausedAt = 0;
    bool mRunning = false;
    bool mActive = true;
    MessageCode mCode;
    MessageWord mParam;
    int mShortParam = 0;
};

}  // namespace Tintora
