// Sprays animated drops at the pointer. A drop is a sprite until its animation ends, and part of the painting after.
#pragma once

#include "Tintora/application/messaging/RTimer.h"
#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

class RSprayGun : public RTool, public CListener {
public:
    RSprayGun();
    ~RSprayGun() override;

    // A drop plays one of `variants` sequences from `animationID` on, which the spray panel keeps loaded.
    void SetPattern(int animationID, int variants);
    // Paints all drops that still move, as they look now.
    static void FinishDrops();

    void PrepareStroke() override;
    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    bool MouseUp(Point point, dcRegion& dirty) override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

protected:
    void OpenContents() override {}

private:
    void SpawnDrop();
    static void FinishDrop(vObject& drop, int notice);

    RTimer mTimer;
    int mDropAnimation = -1;
    int mDropVariants = 0;
};

}  // namespace Tintora
