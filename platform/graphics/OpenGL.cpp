#include "platform/graphics/OpenGL.h"

#include <GL/osmesa.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/graphics/Image.h"

namespace platform {
namespace {

struct Libraries : OpenGL {
    decltype(&::OSMesaCreateContext) OSMesaCreateContext = nullptr;
    decltype(&::OSMesaDestroyContext) OSMesaDestroyContext = nullptr;
    decltype(&::OSMesaMakeCurrent) OSMesaMakeCurrent = nullptr;
    decltype(&::OSMesaPixelStore) OSMesaPixelStore = nullptr;
};

std::optional<Libraries> OpenLibraries() {
    Libraries functions;
    void* library = nullptr;
    bool complete = true;
    const auto bind = [&]<typename Function>(Function& function, const char* name) {
        function = library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
        complete = complete && function;
    };
#define BIND(name) bind(functions.name, #name);
    // What is drawn here is small and drawn many times a second. Handing each piece to the software renderer's worker
    // threads and waiting for them costs more than they save, and far more on a busy machine.
    setenv("LP_NUM_THREADS", "0", 0);
    library = dlopen("libOSMesa.so.8", RTLD_LAZY);
    BIND(OSMesaCreateContext) BIND(OSMesaDestroyContext) BIND(OSMesaMakeCurrent) BIND(OSMesaPixelStore);
    PLATFORM_GL_FUNCTIONS(BIND);
    library = dlopen("libGLU.so.1", RTLD_LAZY);
    PLATFORM_GLU_FUNCTIONS(BIND);
#undef BIND
    if (complete) return functions;
    std::fputs("Crayonia: OSMesa or GLU is missing, so what is drawn with OpenGL stays blank.\n", stderr);
    return std::nullopt;
}

const Libraries* Loaded() {
    static const std::optional<Libraries> libraries = OpenLibraries();
    return libraries ? &*libraries : nullptr;
}

}  // namespace

const OpenGL* OpenGL::Load() {
    return Loaded();
}

namespace {

// Which context is current on this thread, and over which buffer. Every surface binds through here, so one that is
// still current is not bound again.
struct Binding {
    osmesa_context* context = nullptr;
    const void* buffer = nullptr;
    Size size;
};
thread_local Binding sCurrent;

void Release() {
    // Letting go of the current context makes it write its pixels, so that happens while every copy still exists.
    if (sCurrent.context) Loaded()->OSMesaMakeCurrent(nullptr, nullptr, GL_UNSIGNED_BYTE, 0, 0);
    sCurrent = {};
}

// The software renderer keeps a buffer of its own for every size that it is ever made current at, for as long as the
// program runs, so a surface that follows a dragged corner would fill the memory. Sizes are therefore taken a step
// up a short scale, at most a quarter more in each direction.
int BufferSide(int side) {
    constexpr int kStep = 16;
    int buffer = kStep;
    while (buffer < side) buffer = (buffer * 5 / 4 + kStep - 1) / kStep * kStep;
    return buffer;
}

std::optional<Pixel> UniformPixel(PixelView pixels) {
    const Pixel first = pixels.At(0, 0);
    for (int y = 0; y < pixels.height; ++y) {
        // Without a branch for each pixel, so that the row is compared many pixels at a time.
        Pixel differing = 0;
        for (const Pixel p : pixels.RowSpan(y)) differing |= p ^ first;
        if (differing) return std::nullopt;
    }
    return first;
}

}  // namespace

std::shared_ptr<OpenGLContext> OpenGLContext::Create() {
    const Libraries* gl = Loaded();
    osmesa_context* context = gl ? gl->OSMesaCreateContext(OSMESA_BGRA, nullptr) : nullptr;
    return context ? std::shared_ptr<OpenGLContext>(new OpenGLContext(context)) : nullptr;
}

OpenGLContext::~OpenGLContext() {
    if (sCurrent.context == mContext) Release();
    Loaded()->OSMesaDestroyContext(mContext);
}

bool OpenGLContext::MakeCurrent() {
    constexpr Size kAnchor{16, 16};
    if (sCurrent.context == mContext && sCurrent.buffer == mAnchor.data()) return true;
    mBound = 0;
    if (!Loaded()->OSMesaMakeCurrent(mContext, mAnchor.data(), GL_UNSIGNED_BYTE, kAnchor.width, kAnchor.height)) {
        sCurrent = {};
        return false;
    }
    sCurrent = {mContext, mAnchor.data(), kAnchor};
    return true;
}

bool OpenGLSurface::Attach(PixelView pixels) {
    const Libraries* gl = pixels.IsEmpty() ? nullptr : Loaded();
    if (!gl) {
        Detach();
        return false;
    }
    if (mInFramebuffer) {
        mPixels = pixels;
        return AttachFramebuffer();
    }
    // The context, with its lists and textures, outlives a change of size.
    const Size buffer{BufferSide(pixels.width), BufferSide(pixels.height)};
    if (IsCurrent() && buffer != mBuffer) Release();
    if (!mContext) {
        mContext = OpenGLContext::Create();
        mOwnsContext = true;
    }
    mPixels = pixels;
    mBuffer = buffer;
    mCopy.resize(static_cast<std::size_t>(buffer.width) * buffer.height);
    if (!MakeCurrent()) return false;
    // Rows counted from the bottom, so that the surface is the bottom left corner of the buffer, where OpenGL puts
    // a viewport of its size.
    gl->OSMesaPixelStore(OSMESA_Y_UP, 1);
    gl->glViewport(0, 0, pixels.width, pixels.height);
    return true;
}

bool OpenGLSurface::AttachFramebuffer() {
    const OpenGL& gl = *Loaded();
    if (!mContext || !mContext->MakeCurrent()) return false;
    if (!mFramebuffer) {
        gl.glGenFramebuffers(1, &mFramebuffer);
        gl.glGenRenderbuffers(1, &mRenderbuffer);
        mBuffer = {};
    }
    gl.glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    mContext->mBound = mFramebuffer;
    if (mBuffer != mPixels.GetSize()) {
        mBuffer = mPixels.GetSize();
        gl.glBindRenderbuffer(GL_RENDERBUFFER, mRenderbuffer);
        gl.glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, mBuffer.width, mBuffer.height);
        gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mRenderbuffer);
        mCopy.resize(static_cast<std::size_t>(mBuffer.width) * mBuffer.height);
    }
    gl.glViewport(0, 0, mPixels.width, mPixels.height);
    if (gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    DeleteFramebuffer();
    return false;
}

void OpenGLSurface::DeleteFramebuffer() {
    if (!mFramebuffer || !mContext->MakeCurrent()) return;
    const OpenGL& gl = *Loaded();
    gl.glDeleteFramebuffers(1, &mFramebuffer);
    gl.glDeleteRenderbuffers(1, &mRenderbuffer);
    if (mContext->mBound == mFramebuffer) mContext->mBound = 0;
    mFramebuffer = mRenderbuffer = 0;
    mBuffer = {};
}

void OpenGLSurface::Detach() {
    if (mInFramebuffer) {
        DeleteFramebuffer();
        mPixels = {};
        return;
    }
    if (IsCurrent()) Release();
    if (mOwnsContext) mContext.reset();
    mOwnsContext = false;
    mPixels = {};
}

bool OpenGLSurface::IsCurrent() const {
    if (mInFramebuffer)
        return mFramebuffer && sCurrent.context == mContext->mContext && sCurrent.buffer == mContext->mAnchor.data() &&
               mContext->mBound == mFramebuffer;
    return mContext && sCurrent.context == mContext->mContext && sCurrent.buffer == mCopy.data() &&
           sCurrent.size == mBuffer;
}

bool OpenGLSurface::MakeCurrent() {
    if (mPixels.IsEmpty() || !mContext) return false;
    if (IsCurrent()) return true;
    if (mInFramebuffer) {
        if (!mFramebuffer || !mContext->MakeCurrent()) return false;
        const OpenGL& gl = *Loaded();
        gl.glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
        gl.glViewport(0, 0, mPixels.width, mPixels.height);
        mContext->mBound = mFramebuffer;
        return true;
    }
    if (!Loaded()->OSMesaMakeCurrent(mContext->mContext, mCopy.data(), GL_UNSIGNED_BYTE, mBuffer.width,
                                     mBuffer.height)) {
        sCurrent = {};
        return false;
    }
    sCurrent = {mContext->mContext, mCopy.data(), mBuffer};
    return true;
}

void OpenGLSurface::LoadPixels() {
    const OpenGL& gl = *Loaded();
    if (const std::optional<Pixel> all = UniformPixel(mPixels)) {
        constexpr float kScale = 1.0F / 255;
        gl.glClearColor(RedOf(*all) * kScale, GreenOf(*all) * kScale, BlueOf(*all) * kScale, AlphaOf(*all) * kScale);
        gl.glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    gl.glPushAttrib(GL_ENABLE_BIT | GL_PIXEL_MODE_BIT);
    gl.glDisable(GL_BLEND);
    gl.glDisable(GL_TEXTURE_2D);
    gl.glWindowPos2i(0, mPixels.height);
    gl.glPixelZoom(1, -1);
    gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, mPixels.stride);
    gl.glDrawPixels(mPixels.width, mPixels.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, mPixels.pixels);
    gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    gl.glPopAttrib();
}

void OpenGLSurface::StorePixels() {
    const OpenGL& gl = *Loaded();
    if (mInFramebuffer)
        gl.glReadPixels(0, 0, mPixels.width, mPixels.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, mCopy.data());
    else
        gl.glFinish();
    for (int y = 0; y < mPixels.height; ++y) {
        const Pixel* row = mCopy.data() + static_cast<std::size_t>(mPixels.height - 1 - y) * mBuffer.width;
        std::copy_n(row, mPixels.width, mPixels.Row(y));
    }
}

}  // namespace platform
