/*
 * Draws a rainbow through OpenGL by stretching a ready-made half ring over the dragged rectangle.
 * Activation uploads the colours as a one-dimensional texture and records a display list for each
 * ring width, so DrawFigure only has to pick a list, set the opacity and scale. DrawFigure also
 * notes the opacity and width it used, and Track compares them with the keys to see whether a
 * resting pointer needs a repaint.
 */
#include "Tintora/tools/patterns/figures/RRainbow.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "Tintora/tools/opengl/GLDrawing.h"

namespace Tintora {
namespace {

// These values index kInnerRadii and are also offsets from mFirstList, so both must keep this
// order.
enum Band { kThinBand, kWideBand, kBandCount };
constexpr double kInnerRadii[kBandCount] = {0.85, 0.7};

// The clear entries beside the purple and the red repeat their colour, so linear filtering fades
// the rim without darkening it.
constexpr GLubyte kSpectrum[16][4] = {{},
                                      {},
                                      {},
                                      {},
                                      {127, 0, 127, 0},
                                      {127, 0, 127, 255},
                                      {191, 0, 191, 255},
                                      {0, 0, 255, 255},
                                      {0, 191, 191, 255},
                                      {0, 255, 0, 255},
                                      {191, 255, 0, 255},
                                      {255, 255, 0, 255},
                                      {255, 127, 0, 255},
                                      {255, 0, 0, 255},
                                      {255, 0, 0, 0},
                                      {}};
// Times 16 entries this is 4, where two clear entries meet; kInnerTexel gives 15, again between
// two clear ones. Both rims therefore fade out fully.
constexpr double kOuterTexel = 0.25;
constexpr double kInnerTexel = 0.9375;
constexpr int kBandSteps = 60;

// Half a ring, one unit wide and high, standing on y = 0.
void DrawBand(const GLDrawing& gl, double innerRadius) {
    gl->glBegin(GL_QUAD_STRIP);
    for (int step = 0; step <= kBandSteps; ++step) {
        // Runs from pi to two pi, so the sine is never positive and the arch rises towards
        // negative y: step 0 gives (0, 0), step 30 gives (0.5, -1) and step 60 gives (1, 0).
        const double angle = std::numbers::pi * (kBandSteps + step) / kBandSteps;
        gl->glTexCoord2d(kOuterTexel, 0);
        gl->glVertex2d((std::cos(angle) + 1) / 2, std::sin(angle));
        gl->glTexCoord2d(kInnerTexel, 0);
        gl->glVertex2d((innerRadius * std::cos(angle) + 1) / 2, innerRadius * std::sin(angle));
    }
    gl->glEnd();
}

// Shift wins when Command is held too.
float ChooseOpacity(const ToolModifiers& keys) {
    if (keys.shift) return 0.3F;
    return keys.command ? 1.0F : 0.6F;
}

}  // namespace

RRainbow::~RRainbow() {
    if (mTexture == 0) return;
    const GLDrawing gl(mWorkPort, mClipBounds);
    if (!gl) return;
    gl->glDeleteLists(mFirstList, kBandCount);
    gl->glDeleteTextures(1, &mTexture);
}

ToolResult RRainbow::ActivateInRegion(dcPortID port, const dcRegion& region) {
    const ToolResult result = RDragFigure::ActivateInRegion(port, region);
    const GLDrawing gl(mWorkPort, mClipBounds);
    if (!gl) return result;

    mTexture = gl.MakeTexture(GL_TEXTURE_1D, GL_LINEAR, GL_CLAMP_TO_EDGE);
    gl->glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA8, std::size(kSpectrum), 0, GL_RGBA, GL_UNSIGNED_BYTE, kSpectrum);
    mFirstList = gl->glGenLists(kBandCount);
    for (const Band band : {kThinBand, kWideBand}) {
        gl->glNewList(mFirstList + band, GL_COMPILE);
        DrawBand(gl, kInnerRadii[band]);
        gl->glEndList();
    }
    return result;
}

void RRainbow::Track(Point point, dcRegion& dirty) {
    if (point == mLastPoint && mOpacity == ChooseOpacity(Keys()) && mThin == Keys().option) return;
    PaintAt(point.x, point.y, dirty);
    mLastPoint = point;
}

Rect RRainbow::DrawFigure(Point point) {
    mOpacity = ChooseOpacity(Keys());
    mThin = Keys().option;
    const Rect bounds = Rect::Between(mAnchor, point);
    const GLDrawing gl(mWorkPort, mClipBounds, AroundFigure(bounds));
    if (!gl) return bounds;

    gl->glEnable(GL_TEXTURE_1D);
    gl->glBindTexture(GL_TEXTURE_1D, mTexture);
    gl->glColor4f(1, 1, 1, mOpacity);
    // The origin is the bottom left corner because the ring reaches up to y = -1. With left 10,
    // bottom 150, width 200 and height 100, its top lands at (110, 50).
    gl->glTranslated(bounds.left, bounds.bottom, 0);
    gl->glScaled(bounds.Width(), bounds.Height(), 1);
    gl->glCallList(mFirstList + (mThin ? kThinBand : kWideBand));
    return bounds;
}

}  // namespace Tintora
