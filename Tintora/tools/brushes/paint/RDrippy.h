// A brush whose paint runs. Each drip is a sprite, which leaves its last picture in the painting.
#pragma once

#include <vector>

#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/RSender.h"
#include "Tintora/tools/brushes/paint/RCustomBrush.h"

namespace Tintora {

class RDrippy : public RCustomBrush, public CListener, public RSender {
public:
    RDrippy() : RCustomBrush(tool::kDrippy), RSender("DRIP"_cc) {}
    ~RDrippy() override;

    ToolResult Activate(dcPortID port, const Rect& area) override;
    // Dries the running drips where they are, so that they are saved and undone with their stroke.
    void PrepareStroke() override;
    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void Track(Point point, dcRegion& dirty) override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

protected:
    void SyncTexture() override {}
    void OnStrokeFinished() override { mStrokeEnded = true; }

private:
    void Drip(Point point);
    void DrawDrip(vObject& drip) const;
    void Dry(int dripID);

    std::vector<int> mDrips;
    bool mAnimationLoaded = false;
    bool mStrokeEnded = true;
    std::uint32_t mNextDripTime = 0;
};

}  // namespace Tintora
