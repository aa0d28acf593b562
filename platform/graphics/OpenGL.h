#pragma once

// Fixed-function OpenGL in software, drawing into our own pixels. The libraries are loaded on first use, so every
// call goes through the table: `gl.glBegin(GL_LINES)`.

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glu.h>

#include <memory>
#include <vector>

#include "platform/base/Pixel.h"

// clang-format off
#define PLATFORM_GL_FUNCTIONS(F) \
    F(glBegin) F(glBlendFuncSeparate) F(glColor4ub) F(glDisable) F(glDrawPixels) F(glEnable) F(glEnd) \
    F(glGetDoublev) F(glLoadIdentity) F(glLoadMatrixd) F(glMatrixMode) F(glMultMatrixd) F(glOrtho) \
    F(glPixelStorei) F(glPixelZoom) F(glPopAttrib) F(glPushAttrib) F(glFinish) F(glRecti) F(glTexCoord2d) \
    F(glTexImage2D) F(glTexParameteri) F(glVertex2d) F(glViewport) F(glWindowPos2i) F(glBindTexture) \
    F(glBlendFunc) F(glCallList) F(glColor4f) F(glDeleteLists) F(glDeleteTextures) F(glEndList) F(glGenLists) \
    F(glGenTextures) F(glNewList) F(glRotated) F(glScaled) F(glTexImage1D) F(glTranslated) F(glClear) \
    F(glClearColor) F(glColorPointer) F(glDisableClientState) F(glDrawArrays) F(glEnableClientState) \
    F(glShadeModel) F(glTexCoordPointer) F(glVertexPointer) \
    F(glBindFramebuffer) F(glBindRenderbuffer) F(glCheckFramebufferStatus) F(glDeleteFramebuffers) \
    F(glDeleteRenderbuffers) F(glFramebufferRenderbuffer) F(glGenFramebuffers) F(glGenRenderbuffers) F(glReadPixels) \
    F(glRenderbufferStorage)
#define PLATFORM_GLU_FUNCTIONS(F) \
    F(gluDeleteTess) F(gluNewTess) F(gluTessBeginContour) F(gluTessBeginPolygon) F(gluTessCallback) \
    F(gluTessEndContour) F(gluTessEndPolygon) F(gluTessNormal) F(gluTessVertex)
// clang-format on

struct osmesa_context;

namespace platform {

struct OpenGL {
    // Null when the libraries are not installed.
    static const OpenGL* Load();

#define PLATFORM_GL_MEMBER(name) decltype(&::name) name = nullptr;
    PLATFORM_GL_FUNCTIONS(PLATFORM_GL_MEMBER)
    PLATFORM_GLU_FUNCTIONS(PLATFORM_GL_MEMBER)
#undef PLATFORM_GL_MEMBER
};

// One OpenGL context, with its textures, lists and compiled state. Surfaces that share it draw with it in turn, each
// into a framebuffer of its own, so that the context stays bound to one buffer: the software renderer keeps memory
// each time it is bound to another.
class OpenGLContext {
public:
    // Null when the libraries are not installed.
    static std::shared_ptr<OpenGLContext> Create();

    OpenGLContext(const OpenGLContext&) = delete;
    OpenGLContext& operator=(const OpenGLContext&) = delete;
    ~OpenGLContext();

private:
    friend class OpenGLSurface;
    explicit OpenGLContext(osmesa_context* context) : mContext(context) {}
    [[nodiscard]] bool MakeCurrent();

    osmesa_context* mContext = nullptr;
    // What the context is bound to while its surfaces draw into their framebuffers.
    std::vector<Pixel> mAnchor = std::vector<Pixel>(16 * 16);
    // The framebuffer that is bound, as far as is known; 0 for none or unknown.
    GLuint mBound = 0;
};

// A context over pixels that belong to someone else. OpenGL works on a copy of them, so a drawing starts with
// LoadPixels() and ends with StorePixels(), both while the surface is current.
class OpenGLSurface {
public:
    // With a context of its own.
    OpenGLSurface() = default;
    // With `context`, which other surfaces may share: each of them is current only until another becomes so.
    explicit OpenGLSurface(std::shared_ptr<OpenGLContext> context)
        : mContext(std::move(context)), mInFramebuffer(true) {}
    OpenGLSurface(const OpenGLSurface&) = delete;
    OpenGLSurface& operator=(const OpenGLSurface&) = delete;
    ~OpenGLSurface() { Detach(); }

    // Also makes the surface current.
    [[nodiscard]] bool Attach(PixelView pixels);
    void Detach();
    [[nodiscard]] bool MakeCurrent();
    Size GetSize() const { return mPixels.GetSize(); }

    // Pixels that are all alike are cleared to, not copied.
    void LoadPixels();
    void StorePixels();

private:
    bool IsCurrent() const;

    [[nodiscard]] bool AttachFramebuffer();
    void DeleteFramebuffer();

    PixelView mPixels;
    // The copy may be larger than the pixels, which then lie in its bottom left corner, upside down.
    Size mBuffer;
    std::vector<Pixel> mCopy;
    std::shared_ptr<OpenGLContext> mContext;
    bool mOwnsContext = false;
    // A surface of a shared context draws into a framebuffer of mBuffer's size.
    bool mInFramebuffer = false;
    GLuint mFramebuffer = 0;
    GLuint mRenderbuffer = 0;
};

}  // namespace platform
