/*
 * Draws a trapezium filled with repeated tiles and outlined in black. Activation uploads the tile
 * bitmap as a texture and keeps its size, which DrawFigure needs to turn pixel distances into
 * texture coordinates.
 */
#include "Tintora/tools/patterns/figures/RRoof.h"

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/tools/opengl/GLDrawing.h"

namespace Tintora {
namespace {

constexpr int kTilesID = 3300;

}  // namespace

RRoof::~RRoof() {
    if (mTexture == 0) return;
    if (const GLDrawing gl(mWorkPort, mClipBounds); gl) gl->glDeleteTextures(1, &mTexture);
}

ToolResult RRoof::ActivateInRegion(dcPortID port, const dcRegion& region) {
    const ToolResult result = RDragFigure::ActivateInRegion(port, region);
    const platform::Image tiles = dcDecodeBitmap(LoadBitmapResource(kTilesID));
    const GLDrawing gl(mWorkPort, mClipBounds);
    // Leaving here makes no texture. While mTexture is 0, DrawFigure draws nothing and the
    // destructor has nothing to free.
    if (!gl || tiles.IsEmpty()) return result;

    mTextureSize = tiles.GetSize();
    mTexture = gl.MakeTexture(GL_TEXTURE_2D, GL_NEAREST, GL_REPEAT);
    // Pixels are read as 32-bit words with blue in the lowest byte, and the GL_RGB8 format drops
    // their alpha.
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, mTextureSize.width, mTextureSize.height, 0, GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, tiles.View().pixels);
    return result;
}

Rect RRoof::DrawFigure(Point point) {
    const Rect roof = Rect::Between(mAnchor, point);
    const GLDrawing gl(mWorkPort, mClipBounds, AroundFigure(roof));
    if (!gl || mTexture == 0) return roof;

    // The top edge loses a quarter of the width at each end: a roof 200 wide has its upper corners
    // at 50 and 150.
    const int slope = roof.Width() / 4;
    const Point corners[] = {
        {roof.left + slope, roof.top}, {roof.right - slope, roof.top}, roof.BottomRight(), {roof.left, roof.bottom}};
    const auto trace = [&](GLenum primitive, const dcColor& color) {
        gl.SetColor(color);
        gl->glBegin(primitive);
        for (const Point corner : corners) {
            // Beyond 1 the texture repeats, so 160 pixels across a bitmap 64 wide show it 2.5
            // times.
            gl->glTexCoord2d(1.0 * (corner.x - roof.left) / mTextureSize.width,
                             1.0 * (corner.y - roof.top) / mTextureSize.height);
            gl->glVertex2d(corner.x, corner.y);
        }
        gl->glEnd();
    };
    gl->glEnable(GL_TEXTURE_2D);
    gl->glBindTexture(GL_TEXTURE_2D, mTexture);
    trace(GL_QUADS, kDcWhite);
    gl->glDisable(GL_TEXTURE_2D);
    trace(GL_LINE_LOOP, kDcBlack);
    return roof;
}

}  // namespace Tintora
