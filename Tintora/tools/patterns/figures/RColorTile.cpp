/*
 * Fills the dragged rectangle with one blended quad, whose alpha depends on how light the colour
 * is.
 */
#include "Tintora/tools/patterns/figures/RColorTile.h"

#include "Tintora/tools/opengl/GLDrawing.h"

namespace Tintora {
namespace {

constexpr int kLightestDarkSum = 449;
constexpr int kLightAlpha = 207;
constexpr int kDarkAlpha = 100;
constexpr int kClearing = 10;

}  // namespace

Rect RColorTile::DrawFigure(Point point) {
    const Rect tile = Rect::Between(mAnchor, point);
    const GLDrawing gl(mWorkPort, mClipBounds, AroundFigure(tile));
    if (!gl) return tile;

    const dcColor& color = mSettings.colour;
    // A sum of 450 counts as light, 449 as dark.
    const int alpha = color.red + color.green + color.blue > kLightestDarkSum ? kLightAlpha : kDarkAlpha;
    // The source factor is one, so alpha only sets how much of the picture below is held back.
    // With Shift, each colour channel does that for itself.
    gl->glBlendFunc(GL_ONE, Keys().shift ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA);
    gl.SetColor(color, Keys().command ? alpha - kClearing : alpha);
    gl->glRecti(tile.left, tile.top, tile.right, tile.bottom);
    return tile;
}

}  // namespace Tintora
