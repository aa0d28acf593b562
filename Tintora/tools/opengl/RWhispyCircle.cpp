/*
 * A press compiles two display lists holding the same pair of rings, one for each strength, and
 * each step of the drag calls one of them, moved to the pointer. The lists hold the size and
 * colour of the press, so a change of either needs a new compile. Without lists, painting does
 * nothing.
 */
#include "Tintora/tools/opengl/RWhispyCircle.h"

#include <cmath>
#include <numbers>

#include "Tintora/tools/opengl/GLDrawing.h"

namespace Tintora {
namespace {

enum Strength { kPlain, kFaint, kStrengthCount };
constexpr int kAlphas[kStrengthCount] = {60, 25};
constexpr int kSlices = 20;

// One pixel wide.
void DrawRing(const GLDrawing& gl, int outerRadius) {
    gl->glBegin(GL_QUAD_STRIP);
    for (int slice = 0; slice <= kSlices; ++slice) {
        // Slice 20 falls on slice 0 again and closes the ring.
        const double angle = 2 * std::numbers::pi * slice / kSlices;
        for (const int radius : {outerRadius, outerRadius - 1})
            gl->glVertex2d(radius * std::sin(angle), radius * std::cos(angle));
    }
    gl->glEnd();
}

void DrawRings(const GLDrawing& gl, int radius, const dcColor& color, int alpha) {
    // The lining is the pale opposite: a red of 200 gives 155, and no channel falls below 128.
    gl.SetColor({255 - color.red / 2, 255 - color.green / 2, 255 - color.blue / 2}, alpha);
    DrawRing(gl, radius - 2);
    gl.SetColor(color, alpha);
    DrawRing(gl, radius);
}

}  // namespace

void RWhispyCircle::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RTool::MouseDown(point, dirty, settings);
    PlaceBrush(point, mSize);
    CompileRings();
    PaintAt(point.x, point.y, dirty);
    PlayFeedback(ToolFeedback::kBrush);
}

void RWhispyCircle::CompileRings() {
    const GLDrawing gl(mWorkPort, GetDrawingArea());
    if (!gl) return;
    MakeDisplayLists(kStrengthCount);
    for (const Strength strength : {kPlain, kFaint}) {
        // PaintAt finds the list by the same sum of base and strength.
        gl->glNewList(mListBase + strength, GL_COMPILE);
        DrawRings(gl, mSize, mSettings.colour, kAlphas[strength]);
        gl->glEndList();
    }
}

void RWhispyCircle::PaintAt(int x, int y, dcRegion& dirty) {
    const GLDrawing gl(mWorkPort, GetDrawingArea());
    if (!gl || mListCount == 0) return;
    gl->glEnable(GL_POLYGON_SMOOTH);
    gl->glTranslated(x, y, 0);
    gl->glCallList(mListBase + (Keys().shift ? kFaint : kPlain));
    dcRegionBoundsUnionRect(dirty, mBrushRect);
}

}  // namespace Tintora
