// The base of the fills. The press finds the area; then, and at each move until the release, the fill's source is drawn
// for the pointer's place and shown through the area's mask.
#pragma once

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/tools/fills/SeedFill.h"
#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

class RFill : public RTool {
public:
    using RTool::RTool;

    // Chooses the pattern, texture or gradient.
    void SetPatternID(int id) { mPatternID = id; }

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void MouseDrag(Point point, dcRegion& dirty) override;
    bool MouseUp(Point point, dcRegion& dirty) override;

protected:
    void OpenContents() override {}

    // The points and the box are measured from the canvas's corner, as is the source port.
    // Called once for each fill, when its area is known.
    virtual void PrepareSource(Point press, const Rect& box) = 0;
    // Draws over the box of the current port, which shows the picture as it was.
    virtual void RenderSource(Point pointer, const Rect& box) = 0;

    int mPatternID = 0;

private:
    void CreateBuffers();
    // Finds the area around the seed and keeps the picture under it; false when there is none.
    bool FloodFillMask(Point seed);
    void DisposeBuffers();
    PixelView GetFilledPixels() const;
    void Pour(Point point, dcRegion& dirty);

    // From the press to the release.
    FillMask mMask;
    platform::Image mSaved;  // The picture under the mask's box.
    dcOwnedPort mSource;
};

}  // namespace Tintora
