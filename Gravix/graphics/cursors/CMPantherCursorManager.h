#pragma once

#include "Gravix/graphics/cursors/CMJaguarCursorManager.h"
#include "Gravix/graphics/cursors/CMTimingFeature.h"

// The cursor manager for current systems. While the custom cursor shows it also polls, and hides the system's cursor
// again when something else has brought that back.
class CMPantherCursorManager : public CMJaguarCursorManager, CMTimingFeature {
public:
    static constexpr std::uint32_t kFirstSystemVersion = 0x1030;

    void trackMouse(Point point) override;

protected:
    bool installHandlers() override;
    void leaveCustomCursor() override;
    void onTimerFired() override { refresh(); }

private:
    bool (*mIsSystemCursorVisible)() = nullptr;
};
