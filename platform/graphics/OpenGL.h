#pragma once

// Fixed-function OpenGL, drawn by our own renderer straight into pixels that belong to someone else. Every call goes
// through the table, `gl.glBegin(GL_LINES)`, to the context current on the thread; without one a call does nothing.
// The tessellator is the installed GLU's, loaded on first use.

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glu.h>

#include <memory>

#include "platform/base/Pixel.h"

// clang-format off
#define PLATFORM_GL_FUNCTIONS(F) \
    F(glBegin) F(glBlendFuncSeparate) F(glColor4ub) F(glDisable) F(glEnable) F(glEnd) \
    F(glGetDoublev) F(glLoadIdentity) F(glLoadMatrixd) F(glMatrixMode) F(glMultMatrixd) F(glOrtho) \
    F(glPixelStorei) F(glPopAttrib) F(glPushAttrib) F(glRecti) F(glTexCoord2d) \
    F(glTexImage2D) F(glTexParameteri) F(glVertex2d) F(glViewport) F(glBindTexture) \
    F(glBlendFunc) F(glCallList) F(glColor4f) F(glDeleteLists) F(glDeleteTextures) F(glEndList) F(glGenLists) \
    F(glGenTextures) F(glNewList) F(glRotated) F(glScaled) F(glTexImage1D) F(glTranslated) F(glClear) \
    F(glClearColor) F(glColorPointer) F(glDisableClientState) F(glDrawArrays) F(glEnableClientState) \
    F(glShadeModel) F(glTexCoordPointer) F(glVertexPointer)
#define PLATFORM_GLU_FUNCTIONS(F) \
    F(gluDeleteTess) F(gluNewTess) F(gluTessBeginContour) F(gluTessBeginPolygon) F(gluTessCallback) \
    F(gluTessEndContour) F(gluTessEndPolygon) F(gluTessNormal) F(gluTessVertex)
// clang-format on

namespace platform {

class OpenGLRenderer;

struct OpenGL {
    // Never null. The tessellator's functions are null when GLU is not installed.
    static const OpenGL* Load();

#define PLATFORM_GL_MEMBER(name) decltype(&::name) name = nullptr;
    PLATFORM_GL_FUNCTIONS(PLATFORM_GL_MEMBER)
    PLATFORM_GLU_FUNCTIONS(PLATFORM_GL_MEMBER)
#undef PLATFORM_GL_MEMBER
};

// One OpenGL context, with its textures, lists and state. Surfaces that share it draw with it in turn.
class OpenGLContext {
public:
    static std::shared_ptr<OpenGLContext> Create();

    OpenGLContext(const OpenGLContext&) = delete;
    OpenGLContext& operator=(const OpenGLContext&) = delete;
    ~OpenGLContext();

private:
    friend class OpenGLSurface;
    OpenGLContext();

    std::unique_ptr<OpenGLRenderer> mRenderer;
};

// A context drawing into pixels that belong to someone else. What is drawn is in them at once; OpenGL's bottom row is
// their last.
class OpenGLSurface {
public:
    // With a context of its own.
    OpenGLSurface() = default;
    // With `context`, which other surfaces may share: each of them is current only until another becomes so.
    explicit OpenGLSurface(std::shared_ptr<OpenGLContext> context) : mContext(std::move(context)) {}
    OpenGLSurface(const OpenGLSurface&) = delete;
    OpenGLSurface& operator=(const OpenGLSurface&) = delete;
    ~OpenGLSurface() { Detach(); }

    // Also makes the surface current, with a viewport of all of the pixels.
    [[nodiscard]] bool Attach(PixelView pixels);
    // Until the next Attach, what the context draws goes nowhere; its lists and textures stay.
    void Detach();
    [[nodiscard]] bool MakeCurrent();
    Size GetSize() const { return mPixels.GetSize(); }

private:
    PixelView mPixels;
    std::shared_ptr<OpenGLContext> mContext;
};

}  // namespace platform
