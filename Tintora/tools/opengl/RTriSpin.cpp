/*
 * Stamps a three-coloured triangle at each point of a stroke, each turned 6 degrees further than
 * the last, so 60 stamps make a full turn. The angle belongs to the file rather than to a tool
 * object.
 */
#include "Tintora/tools/opengl/RTriSpin.h"

#include <cmath>

#include "Tintora/tools/opengl/GLDrawing.h"

namespace Tintora {
namespace {

constexpr double kDegreesPerStep = 6;
// A stroke goes on turning from where the last one stopped.
constinit double sSpinDegrees = 0;

float ChooseOpacity(const ToolModifiers& keys) {
    // Command wins when shift is held as well.
    if (keys.command) return 0.65F;
    return keys.shift ? 0.085F : 0.3F;
}

void DrawTriangle(const GLDrawing& gl, float alpha) {
    gl->glBegin(GL_TRIANGLES);
    gl->glColor4f(1, 0, 0, alpha);
    gl->glVertex2d(1, 1);
    gl->glColor4f(0, 0, 1, alpha);
    gl->glVertex2d(-1, -1);
    gl->glColor4f(1, 1, 0, alpha);
    gl->glVertex2d(1, -1);
    gl->glEnd();
}

}  // namespace

void RTriSpin::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RTool::MouseDown(point, dirty, settings);
    // The corners lie about 1.42 times the scale from the centre, and the option key doubles the
    // scale. With mSize 10 they reach 28.3, within this radius of 30 at any angle.
    PlaceBrush(point, 3 * mSize);
    PaintAt(point.x, point.y, dirty);
    PlayFeedback(ToolFeedback::kBrush);
}

void RTriSpin::PaintAt(int x, int y, dcRegion& dirty) {
    const GLDrawing gl(mWorkPort, GetDrawingArea());
    if (!gl) return;
    const int scale = Keys().option ? 2 * mSize : mSize;
    gl->glEnable(GL_POLYGON_SMOOTH);
    // OpenGL applies these last to first: the triangle is scaled, turned about its own origin,
    // then moved to the point. Turning after the move would swing it around the canvas's origin.
    gl->glTranslated(x, y, 0);
    gl->glRotated(sSpinDegrees, 0, 0, 1);
    gl->glScaled(scale, scale, 1);
    DrawTriangle(gl, ChooseOpacity(Keys()));
    sSpinDegrees = std::fmod(sSpinDegrees + kDegreesPerStep, 360);
    dcRegionBoundsUnionRect(dirty, mBrushRect);
}

}  // namespace Tintora
