// The ten brushes that paint without the mouse. Loudness pushes the brush and pitch steers it, while a spring pulls it
// back to the middle. It paints from its activation until it is deleted.
#pragma once

#include "Tintora/application/RInputObject.h"
#include "Tintora/tools/brushes/voice/RVoiceBrush.h"

namespace Tintora {

class RHandsFreeBrush : public RVoiceBrush {
public:
    static constexpr int kCount = 10;

    explicit RHandsFreeBrush(int toolNumber);

    ToolResult Activate(dcPortID port, const Rect& area) override;
    void MouseDown(Point /*point*/, dcRegion& /*dirty*/, const ToolSettings& /*settings*/) override {}
    bool MouseUp(Point point, dcRegion& dirty) override;
    void Track(Point point, dcRegion& dirty) override;
    void PaintAt(int dx, int dy, dcRegion& dirty) override;

protected:
    void LoadSettings(int toolNumber) override;

private:
    // A member, since a tool and an input object both have operations named for the mouse.
    struct Ticker : RInputObject {
        explicit Ticker(RHandsFreeBrush& owner) : brush(owner) {}
        void Idle(std::uint32_t now) override;
        RHandsFreeBrush& brush;
    };

    void IdleStep();
    platform::PointF GetGravity() const;
    float GetHorizontalAcceleration() const { return static_cast<float>(mAccelerationBias); }
    float GetVerticalAcceleration() const { return static_cast<float>(mAccelerationBias); }
    double Accelerate(double velocity, double gravity, int push, float acceleration) const;
    void MoveBrushBy(int dx, int dy);

    int mAccelerationBias = 1;
    int mGravityBias = 1;
    int mGravityTime = 100;  // Between steps during silence, in milliseconds.
    int mGravityRange = 1;
    int mDampBias = 2;
    int mWrap = 0;

    platform::PointF mPosition;
    platform::PointF mVelocity;
    std::uint32_t mStepTime = 0;
    Ticker mTicker{*this};
};

}  // namespace Tintora
