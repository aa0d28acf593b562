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
    void onEvent(const platform::Event& event) override;
    void onTimerFired() override { refresh(); }
};
