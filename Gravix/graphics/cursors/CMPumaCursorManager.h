#pragma once

#include "Gravix/graphics/cursors/CMCursorManager.h"
#include "Gravix/graphics/cursors/CMTimingFeature.h"

// The cursor manager for systems that do not report the pointer leaving a window: it polls.
class CMPumaCursorManager : public CMCursorManager, CMTimingFeature {
public:
    static constexpr std::uint32_t kFirstSystemVersion = 0x1010;

    void trackMouse(Point point) override;

protected:
    void removeHandlers() override;
    // The pointer is looked at again after a quiet while, except while a menu is open or another program is in front.
    void onTargetMouseMoved(const platform::Event& event) override;
    void onAppMouseMoved() override;
    void onMenuBeginTracking() override;
    void onMenuEndTracking() override;
    void onAppActivated() override;
    void onAppDeactivated() override;
    void onTimerFired() override { refresh(); }
};
