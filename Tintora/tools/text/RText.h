#pragma once

#include "Tintora/application/messaging/CBroadcaster.h"
#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

// The tool of the text panel. It paints nothing, and only tells its listeners where the child has pressed.
class RText final : public RTool, public CBroadcaster {
public:
    // The parameter is the point.
    static constexpr int kPressed = 235;

    RText() : RTool(tool::kNoNumber), CBroadcaster("TXTL"_cc) {}

    void MouseDown(Point point, dcRegion& /*dirty*/, const ToolSettings& /*settings*/) override {
        Broadcast({kPressed, point});
    }
    void Track(Point /*point*/, dcRegion& /*dirty*/) override {}

private:
    void OpenContents() override {}
};

}  // namespace Tintora
