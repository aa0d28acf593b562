#include "platform/graphics/OpenGL.h"

#include <GL/osmesa.h>
#include <dlfcn.h>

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

bool OpenGLSurface::Attach(PixelView pixels) {
    const Libraries* gl = pixels.IsEmpty() ? nullptr : Loaded();
    if (!gl) {
        Detach();
        return false;
    }
    // The context, with its lists and textures, outlives a change of size. Letting go of it makes it write its
    // pixels, so that happens while the old copy still exists.
    if (mContext && pixels.GetSize() != GetSize()) gl->OSMesaMakeCurrent(nullptr, nullptr, GL_UNSIGNED_BYTE, 0, 0);
    if (!mContext) mContext = gl->OSMesaCreateContext(OSMESA_BGRA, nullptr);
    mPixels = pixels;
    mCopy.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
    if (!MakeCurrent()) return false;
    gl->OSMesaPixelStore(OSMESA_Y_UP, 0);
    gl->glViewport(0, 0, pixels.width, pixels.height);
    return true;
}

void OpenGLSurface::Detach() {
    if (mContext) {
        // Letting go of the current context makes it write its pixels, so that happens while every copy still exists.
        Loaded()->OSMesaMakeCurrent(nullptr, nullptr, GL_UNSIGNED_BYTE, 0, 0);
        Loaded()->OSMesaDestroyContext(std::exchange(mContext, nullptr));
    }
    mPixels = {};
}

bool OpenGLSurface::MakeCurrent() {
    return mContext &&
           Loaded()->OSMesaMakeCurrent(mContext, mCopy.data(), GL_UNSIGNED_BYTE, mPixels.width, mPixels.height);
}

void OpenGLSurface::LoadPixels() {
    const OpenGL& gl = *Loaded();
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
    Loaded()->glFinish();
    CopyPixels(mPixels, {mCopy.data(), mPixels.width, mPixels.height, mPixels.width});
}

}  // namespace platform
