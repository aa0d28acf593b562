// One pass of OpenGL over an area of a port, in the port's coordinates and with blending on. The pixels are up to date
// when it ends. All tools share one context, whose lists and textures last until the program ends.
#pragma once

#include "Gravix/graphics/dcTypes.h"
#include "platform/graphics/OpenGL.h"

namespace Tintora {

class GLDrawing {
public:
    // For a 32-bit port whose origin is 0, 0. Only the pixels of `touched`, which is all of `area` when empty, are
    // read and written, so that a pass over a small part of a large area is quick; what it draws elsewhere is lost.
    GLDrawing(dcPortID port, const Rect& area, const Rect& touched = {});
    GLDrawing(const GLDrawing&) = delete;
    GLDrawing& operator=(const GLDrawing&) = delete;
    ~GLDrawing();

    // False when OpenGL is not installed or the port has no such pixels.
    explicit operator bool() const { return mFunctions != nullptr; }
    const platform::OpenGL* operator->() const { return mFunctions; }

    void SetColor(const dcColor& color, int alpha = 255) const;
    // Leaves the new texture bound.
    GLuint MakeTexture(GLenum target, GLint filter, GLint wrap) const;

private:
    const platform::OpenGL* mFunctions = nullptr;
};

}  // namespace Tintora
