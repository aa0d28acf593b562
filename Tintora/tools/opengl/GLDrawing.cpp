/*
 * Sets OpenGL up to draw over a rectangle of a port's pixels. The constructor checks the area,
 * attaches the shared surface to the crop and sets blending and matrices; the destructor restores
 * the enable flags and detaches. mFunctions stays null when a step fails, so callers must test the
 * object before drawing. As there is one surface, two passes must not overlap.
 */
#include "Tintora/tools/opengl/GLDrawing.h"

#include <memory>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/SharedObjects.h"

namespace Tintora {
namespace {

// Far enough for the quadrics of the sparks.
constexpr double kDepthRange = 65535;

platform::OpenGLSurface& GetSharedOpenGLContext() {
    static std::unique_ptr<platform::OpenGLSurface> surface;
    if (!surface) {
        surface = std::make_unique<platform::OpenGLSurface>();
        RegisterSharedCleanup([] { surface.reset(); });
    }
    return *surface;
}

}  // namespace

GLDrawing::GLDrawing(dcPortID port, const Rect& area, const Rect& touched) {
    const PixelView pixels = dcGetPixels(port);
    if (area.IsEmpty() || !pixels.Bounds().Contains(area)) return;
    const Rect drawn = touched.IsEmpty() ? area : touched.Intersection(area);
    if (drawn.IsEmpty()) return;
    platform::OpenGLSurface& surface = GetSharedOpenGLContext();
    if (!surface.Attach(pixels.Crop(drawn))) return;
    mFunctions = platform::OpenGL::Load();
    if (!mFunctions) return;

    mFunctions->glPushAttrib(GL_ENABLE_BIT);
    mFunctions->glEnable(GL_BLEND);
    // Alpha has factors of its own so that an opaque pixel stays opaque: paint of alpha 0.5 over 1
    // gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    mFunctions->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    mFunctions->glMatrixMode(GL_PROJECTION);
    mFunctions->glLoadIdentity();
    // Using the crop's own edges keeps the port's coordinates valid, one unit to a pixel, though
    // the surface holds just the crop.
    mFunctions->glOrtho(drawn.left, drawn.right, drawn.bottom, drawn.top, -kDepthRange, kDepthRange);
    mFunctions->glMatrixMode(GL_MODELVIEW);
    mFunctions->glLoadIdentity();
}

GLDrawing::~GLDrawing() {
    if (!mFunctions) return;
    // Undoes what a tool enabled during the pass, such as GL_POLYGON_SMOOTH, before it can affect
    // the next.
    mFunctions->glPopAttrib();
    // The port's pixels may go before the next pass.
    GetSharedOpenGLContext().Detach();
}

void GLDrawing::SetColor(const dcColor& color, int alpha) const {
    mFunctions->glColor4ub(color.red, color.green, color.blue, static_cast<GLubyte>(alpha));
}

GLuint GLDrawing::MakeTexture(GLenum target, GLint filter, GLint wrap) const {
    GLuint texture = 0;
    mFunctions->glGenTextures(1, &texture);
    mFunctions->glBindTexture(target, texture);
    for (const GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        mFunctions->glTexParameteri(target, name, filter);
    for (const GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) mFunctions->glTexParameteri(target, name, wrap);
    return texture;
}

}  // namespace Tintora
