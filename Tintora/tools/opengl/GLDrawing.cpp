#include "Tintora/tools/opengl/GLDrawing.h"

#include <memory>

#include "Gravix/flash/rendering/swfRenderingContext.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/SharedObjects.h"

namespace Tintora {
namespace {

swf::swfRenderingContext& GetSharedOpenGLContext() {
    static std::unique_ptr<swf::swfRenderingContext> context;
    if (!context) {
        context = swf::createOpenGLRenderingContext();
        RegisterSharedCleanup([] { context.reset(); });
    }
    return *context;
}

}  // namespace

GLDrawing::GLDrawing(dcPortID port, const Rect& area) {
    const PixelView pixels = dcGetPixels(port);
    if (area.IsEmpty() || !pixels.Bounds().Contains(area)) return;
    swf::swfRenderingContext& context = GetSharedOpenGLContext();
    const swf::rect shown{area.left, area.top, area.right, area.bottom};
    if (context.attachGWorld(pixels.Crop(area)) == kNoError && context.beginDraw(shown))
        mFunctions = platform::OpenGL::Load();
}

GLDrawing::~GLDrawing() {
    if (mFunctions) GetSharedOpenGLContext().endDraw();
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
