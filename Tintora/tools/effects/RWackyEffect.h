// The base of the tools that change the whole picture with one click.
#pragma once

#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

// The part `area` of the picture as it was before the press; empty when no snapshot holds all of it.
PixelView GetSnapshotPixels(const ToolContext& context, const Rect& area);

class RWackyEffect : public RTool {
public:
    struct Click {
        Point where;  // From the picture's corner.
        int sizeLevel = 1;
        bool option = false;
        dcColor colour = kDcBlack;
        ToolRandom* random = ToolContext::Unattached().random;
    };

    // A click sounds once, and plays out.
    explicit RWackyEffect(int toolNumber) : RTool(toolNumber, kImageIDBase + toolNumber) {
        mSoundSet.rules = {.pressSound = ToolSound::kStart, .followsTheMouse = false};
    }

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;

    // `picture` starts as a copy of `source`.
    virtual void Apply(PixelView source, PixelView picture, const Click& click) = 0;

protected:
    void OpenContents() override {}
    // Over the picture as it was before the press; false when there is no such picture.
    bool ApplyAt(const Click& click, dcRegion& dirty);

private:
    static constexpr int kImageIDBase = 3835;
};

}  // namespace Tintora
