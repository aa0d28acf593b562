#pragma once

#include "Gravix/graphics/cursors/CMCursorManager.h"

// The cursor manager that is told when the pointer leaves the target window and when that window moves or grows.
class CMJaguarCursorManager : public CMCursorManager {
public:
    static constexpr std::uint32_t kFirstSystemVersion = 0x1020;

protected:
    Rect targetRegion() const override;
    void targetChanged() override;
    bool installHandlers() override;
    void removeHandlers() override;
    void onAppActivated() override;
    void onAppDeactivated() override;

private:
    void createTrackingRegion();
    void onMouseExited();
    void onTargetBoundsChanged() { targetChanged(); }

    std::optional<platform::EventHandler> mTargetHandler;
    Rect mTrackingRegion;
    bool mTrackingEnabled = true;
};
