/*
 * Provides a table of OpenGL functions that work on a renderer drawing into plain pixels, and the
 * surfaces that point the renderer at them. Each table function packs its arguments into a small
 * call and passes it to the current renderer, either through Compiled, which a display list can
 * record, or at once. Without a current renderer they do nothing, so a surface has to be attached
 * or made current first. The GLU tessellator is the one part taken from a system library.
 */
#include "platform/graphics/OpenGL.h"

#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/graphics/OpenGLRenderer.h"

namespace platform {
namespace {

using Matrix = OpenGLRenderer::Matrix;

// A call that a list being compiled keeps, to make at each call of the list, and that is otherwise made at once.
template <typename Call>
void Compiled(Call call) {
    OpenGLRenderer* renderer = OpenGLRenderer::Current();
    if (!renderer) return;
    // A recorded call runs after the caller has returned, perhaps many times. Whatever is passed
    // here must therefore hold values or its own copies, not the caller's pointers.
    if (renderer->IsCompiling())
        renderer->Record(std::move(call));
    else
        call(*renderer);
}

// A call that is made at once even while a list is compiled, as OpenGL has it for names, arrays and queries.
template <typename Call>
void Immediate(Call call) {
    // The call is over before this returns, so it may use the caller's pointers, as GetDoublev and
    // GenTextures do.
    if (OpenGLRenderer* renderer = OpenGLRenderer::Current()) call(*renderer);
}

// Maps the given box to -1 to 1 on each axis. Matrices are stored column by column, so the shifts
// sit at 12 to 14. With left 0 and right 200, m[0] is 0.01 and m[12] is -1, which takes x = 200 to
// 1. Opposite sides must differ, or this divides by zero; Ortho checks that.
Matrix OrthoMatrix(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble nearest, GLdouble farthest) {
    Matrix m{};
    m[0] = 2 / (right - left);
    m[5] = 2 / (top - bottom);
    m[10] = -2 / (farthest - nearest);
    m[12] = -(right + left) / (right - left);
    m[13] = -(top + bottom) / (top - bottom);
    m[14] = -(farthest + nearest) / (farthest - nearest);
    m[15] = 1;
    return m;
}

// Turns about an axis of any length, which is scaled to 1 first. The values are listed column by
// column: 90 degrees about z gives a first column of 0, 1, 0, so the x axis turns onto the y axis.
Matrix Rotation(GLdouble degrees, GLdouble x, GLdouble y, GLdouble z) {
    const double length = std::sqrt(x * x + y * y + z * z);
    // An axis of no length has no direction to turn about. LoadIdentity counts on getting the
    // identity matrix here.
    if (length == 0) return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    x /= length;
    y /= length;
    z /= length;
    const double angle = degrees * std::numbers::pi / 180;
    const double c = std::cos(angle), s = std::sin(angle), k = 1 - c;
    return {x * x * k + c,
            y * x * k + z * s,
            x * z * k - y * s,
            0,
            x * y * k - z * s,
            y * y * k + c,
            y * z * k + x * s,
            0,
            x * z * k + y * s,
            y * z * k - x * s,
            z * z * k + c,
            0,
            0,
            0,
            0,
            1};
}

// Copies sixteen values during the call, so that a list does not depend on an array the caller may
// since have changed.
Matrix FromArray(const GLdouble* values) {
    Matrix m{};
    std::copy_n(values, m.size(), m.begin());
    return m;
}

void Begin(GLenum mode) {
    Compiled([mode](OpenGLRenderer& r) { r.Begin(mode); });
}
void End() {
    Compiled([](OpenGLRenderer& r) { r.End(); });
}
void Vertex2d(GLdouble x, GLdouble y) {
    Compiled([x, y](OpenGLRenderer& r) { r.Vertex(x, y); });
}
void Recti(GLint x1, GLint y1, GLint x2, GLint y2) {
    Compiled([=](OpenGLRenderer& r) { r.Rect(x1, y1, x2, y2); });
}
// Bytes become fractions, 255 giving 1 and 51 giving 0.2, so that this and Color4f set the colour
// in the same form.
void Color4ub(GLubyte red, GLubyte green, GLubyte blue, GLubyte alpha) {
    const OpenGLRenderer::Color color{red / 255.0F, green / 255.0F, blue / 255.0F, alpha / 255.0F};
    Compiled([color](OpenGLRenderer& r) { r.SetColor(color); });
}
void Color4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    const OpenGLRenderer::Color color{red, green, blue, alpha};
    Compiled([color](OpenGLRenderer& r) { r.SetColor(color); });
}
void TexCoord2d(GLdouble s, GLdouble t) {
    Compiled([s, t](OpenGLRenderer& r) { r.SetTexCoord(s, t); });
}
void Enable(GLenum capability) {
    Compiled([capability](OpenGLRenderer& r) { r.SetEnabled(capability, true); });
}
void Disable(GLenum capability) {
    Compiled([capability](OpenGLRenderer& r) { r.SetEnabled(capability, false); });
}
void ShadeModel(GLenum model) {
    Compiled([model](OpenGLRenderer& r) { r.SetShadeModel(model); });
}
// One pair of factors serves for both colour and alpha; BlendFuncSeparate sets them apart.
void BlendFunc(GLenum source, GLenum destination) {
    Compiled([=](OpenGLRenderer& r) { r.SetBlendFunction(source, destination, source, destination); });
}
void BlendFuncSeparate(GLenum sourceColor, GLenum destinationColor, GLenum sourceAlpha, GLenum destinationAlpha) {
    Compiled(
        [=](OpenGLRenderer& r) { r.SetBlendFunction(sourceColor, destinationColor, sourceAlpha, destinationAlpha); });
}
void ClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    const OpenGLRenderer::Color color{red, green, blue, alpha};
    Compiled([color](OpenGLRenderer& r) { r.SetClearColor(color); });
}
void Clear(GLbitfield mask) {
    Compiled([mask](OpenGLRenderer& r) { r.Clear(mask); });
}
void PushAttrib(GLbitfield mask) {
    Compiled([mask](OpenGLRenderer& r) { r.PushAttributes(mask); });
}
void PopAttrib() {
    Compiled([](OpenGLRenderer& r) { r.PopAttributes(); });
}
void Viewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    Compiled([=](OpenGLRenderer& r) { r.SetViewport(x, y, width, height); });
}

void MatrixMode(GLenum mode) {
    Compiled([mode](OpenGLRenderer& r) { r.SetMatrixMode(mode); });
}
// The zero axis makes Rotation return the identity matrix.
void LoadIdentity() {
    Compiled([](OpenGLRenderer& r) { r.LoadMatrix(Rotation(0, 0, 0, 0)); });
}
void LoadMatrixd(const GLdouble* values) {
    Compiled([m = FromArray(values)](OpenGLRenderer& r) { r.LoadMatrix(m); });
}
// Multiplies the current matrix, as do Ortho, Rotated, Scaled and Translated, which all build a
// matrix first and end in the same call. LoadMatrixd replaces it instead.
void MultMatrixd(const GLdouble* values) {
    Compiled([m = FromArray(values)](OpenGLRenderer& r) { r.MultiplyMatrix(m); });
}
void Ortho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble nearest, GLdouble farthest) {
    // A box with no extent would divide by zero, so the call is dropped and the current matrix
    // stays as it was.
    if (left == right || bottom == top || nearest == farthest) return;
    Compiled(
        [m = OrthoMatrix(left, right, bottom, top, nearest, farthest)](OpenGLRenderer& r) { r.MultiplyMatrix(m); });
}
void Rotated(GLdouble degrees, GLdouble x, GLdouble y, GLdouble z) {
    Compiled([m = Rotation(degrees, x, y, z)](OpenGLRenderer& r) { r.MultiplyMatrix(m); });
}
void Scaled(GLdouble x, GLdouble y, GLdouble z) {
    const Matrix m{x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1};
    Compiled([m](OpenGLRenderer& r) { r.MultiplyMatrix(m); });
}
void Translated(GLdouble x, GLdouble y, GLdouble z) {
    // Column order puts the shift in the last four values, not at the end of each group of four.
    const Matrix m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
    Compiled([m](OpenGLRenderer& r) { r.MultiplyMatrix(m); });
}
// The caller reads the values as soon as this returns, so the query cannot wait in a list.
void GetDoublev(GLenum name, GLdouble* values) {
    Immediate([=](OpenGLRenderer& r) { r.GetDoubles(name, values); });
}

void GenTextures(GLsizei count, GLuint* names) {
    Immediate([=](OpenGLRenderer& r) { r.GenerateTextures(count, names); });
}
void DeleteTextures(GLsizei count, const GLuint* names) {
    Immediate([=](OpenGLRenderer& r) { r.DeleteTextures(count, names); });
}
// Unlike making and deleting names, binding goes into a list, so a list can choose its own
// textures when it is called.
void BindTexture(GLenum target, GLuint name) {
    Compiled([=](OpenGLRenderer& r) { r.BindTexture(target, name); });
}
void TexParameteri(GLenum target, GLenum name, GLint value) {
    Compiled([=](OpenGLRenderer& r) { r.SetTextureParameter(target, name, value); });
}
// These settings describe how the caller's memory is laid out. They have to take effect at once
// because TexImage reads that memory during its own call, even while a list is compiled.
void PixelStorei(GLenum name, GLint value) {
    Immediate([=](OpenGLRenderer& r) { r.SetPixelStore(name, value); });
}
// The common path of the one- and two-dimensional calls. Pictures with a border are ignored.
void TexImage(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
              GLenum format, GLenum type, const void* pixels) {
    // Looked up here as well as in Compiled, since unpacking needs the renderer before there is a
    // call to record.
    OpenGLRenderer* renderer = OpenGLRenderer::Current();
    if (!renderer || border != 0) return;
    // The texels are taken now, as OpenGL does, even into a list.
    Compiled([=, texels = renderer->Unpack(width, height, format, type, pixels)](OpenGLRenderer& r) {
        // The texels are passed on without being moved out, so each run of a list finds them
        // again.
        r.SetTextureImage(target, level, internalFormat, width, height, texels);
    });
}
void TexImage1D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLint border, GLenum format,
                GLenum type, const void* pixels) {
    // A row of texels is a picture of height 1; the target still tells the renderer which kind it
    // is.
    TexImage(target, level, internalFormat, width, 1, border, format, type, pixels);
}
void TexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                GLenum format, GLenum type, const void* pixels) {
    TexImage(target, level, internalFormat, width, height, border, format, type, pixels);
}

void EnableClientState(GLenum array) {
    Immediate([=](OpenGLRenderer& r) { r.SetClientState(array, true); });
}
void DisableClientState(GLenum array) {
    Immediate([=](OpenGLRenderer& r) { r.SetClientState(array, false); });
}
// The three pointer calls share SetArray and differ in the array they name.
void VertexPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) {
    Immediate([=](OpenGLRenderer& r) { r.SetArray(GL_VERTEX_ARRAY, size, type, stride, pointer); });
}
void ColorPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) {
    Immediate([=](OpenGLRenderer& r) { r.SetArray(GL_COLOR_ARRAY, size, type, stride, pointer); });
}
void TexCoordPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) {
    Immediate([=](OpenGLRenderer& r) { r.SetArray(GL_TEXTURE_COORD_ARRAY, size, type, stride, pointer); });
}
void DrawArrays(GLenum mode, GLint first, GLsizei count) {
    Immediate([=](OpenGLRenderer& r) { r.DrawArrays(mode, first, count); });
}

GLuint GenLists(GLsizei range) {
    OpenGLRenderer* renderer = OpenGLRenderer::Current();
    // The caller needs the name now, so this bypasses the helpers, which return nothing. 0 is
    // OpenGL's answer for no lists.
    return renderer ? renderer->GenerateLists(range) : 0;
}
void DeleteLists(GLuint first, GLsizei range) {
    Immediate([=](OpenGLRenderer& r) { r.DeleteLists(first, range); });
}
void NewList(GLuint name, GLenum mode) {
    Immediate([=](OpenGLRenderer& r) { r.NewList(name, mode); });
}
void EndList() {
    // If this were recorded like a drawing call, it would become part of the list and the list
    // would not be closed.
    Immediate([](OpenGLRenderer& r) { r.EndList(); });
}
void CallList(GLuint name) {
    // While another list is compiled, the call itself is recorded, not the contents of the list it
    // names.
    Compiled([name](OpenGLRenderer& r) { r.CallList(name); });
}

// The tessellator only: loading it maps the dispatch libraries that it links, which are small, and no renderer.
void BindTessellator(OpenGL& table) {
    // The handle is not closed, because the table keeps pointers into the library. RTLD_LOCAL
    // keeps the library's symbols out of the lookups of libraries loaded later.
    void* library = dlopen("libGLU.so.1", RTLD_LAZY | RTLD_LOCAL);
    bool complete = library != nullptr;
    // Casts each symbol to the type of the member it fills. One symbol not found is enough to make
    // the set incomplete, and without a library every member becomes null.
    const auto bind = [&]<typename Function>(Function& function, const char* name) {
        function = library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
        complete = complete && function;
    };
// The same word names the member and the exported function, so the two cannot drift apart.
#define BIND(name) bind(table.name, #name);
    PLATFORM_GLU_FUNCTIONS(BIND)
#undef BIND
    if (complete) return;
// A partly filled set is emptied, so the functions are either all there or all null, and testing
// one tells about the rest.
#define CLEAR(name) table.name = nullptr;
    PLATFORM_GLU_FUNCTIONS(CLEAR)
#undef CLEAR
    std::fputs("Crayonia: GLU is missing, so the shapes of toons drawn with OpenGL stay blank.\n", stderr);
}

// Pairs each member with its function above; a function whose signature does not match its member
// fails to compile. The tessellator comes last and may stay null.
OpenGL MakeTable() {
    OpenGL table;
    table.glBegin = Begin;
    table.glBlendFuncSeparate = BlendFuncSeparate;
    table.glColor4ub = Color4ub;
    table.glDisable = Disable;
    table.glEnable = Enable;
    table.glEnd = End;
    table.glGetDoublev = GetDoublev;
    table.glLoadIdentity = LoadIdentity;
    table.glLoadMatrixd = LoadMatrixd;
    table.glMatrixMode = MatrixMode;
    table.glMultMatrixd = MultMatrixd;
    table.glOrtho = Ortho;
    table.glPixelStorei = PixelStorei;
    table.glPopAttrib = PopAttrib;
    table.glPushAttrib = PushAttrib;
    table.glRecti = Recti;
    table.glTexCoord2d = TexCoord2d;
    table.glTexImage2D = TexImage2D;
    table.glTexParameteri = TexParameteri;
    table.glVertex2d = Vertex2d;
    table.glViewport = Viewport;
    table.glBindTexture = BindTexture;
    table.glBlendFunc = BlendFunc;
    table.glCallList = CallList;
    table.glColor4f = Color4f;
    table.glDeleteLists = DeleteLists;
    table.glDeleteTextures = DeleteTextures;
    table.glEndList = EndList;
    table.glGenLists = GenLists;
    table.glGenTextures = GenTextures;
    table.glNewList = NewList;
    table.glRotated = Rotated;
    table.glScaled = Scaled;
    table.glTexImage1D = TexImage1D;
    table.glTranslated = Translated;
    table.glClear = Clear;
    table.glClearColor = ClearColor;
    table.glColorPointer = ColorPointer;
    table.glDisableClientState = DisableClientState;
    table.glDrawArrays = DrawArrays;
    table.glEnableClientState = EnableClientState;
    table.glShadeModel = ShadeModel;
    table.glTexCoordPointer = TexCoordPointer;
    table.glVertexPointer = VertexPointer;
    BindTessellator(table);
    return table;
}

}  // namespace

const OpenGL* OpenGL::Load() {
    // Made on the first call, even if several threads arrive together, so the library is loaded
    // and a missing one reported at most once.
    static const OpenGL table = MakeTable();
    return &table;
}

OpenGLContext::OpenGLContext() : mRenderer(std::make_unique<OpenGLRenderer>()) {}

// Defined here, where the full type of the renderer is known, as destroying it requires.
OpenGLContext::~OpenGLContext() = default;

std::shared_ptr<OpenGLContext> OpenGLContext::Create() {
    // Uses new because std::make_shared cannot reach a constructor that is not public.
    return std::shared_ptr<OpenGLContext>(new OpenGLContext());
}

// Points the surface at new pixels and makes its context current, creating a context if it has
// none. The viewport is reset to the whole picture each time; MakeCurrent alone leaves it as it
// was. Empty pixels detach the surface and give false.
bool OpenGLSurface::Attach(PixelView pixels) {
    if (pixels.IsEmpty()) {
        Detach();
        return false;
    }
    if (!mContext) mContext = OpenGLContext::Create();
    // Has to be set before MakeCurrent, which takes the target from here.
    mPixels = pixels;
    if (!MakeCurrent()) return false;
    mContext->mRenderer->SetViewport(0, 0, pixels.width, pixels.height);
    return true;
}

// Forgets the pixels but keeps the context for a later Attach. The renderer may by now be drawing
// into other pixels, so its target is cleared only if it is still this surface's.
void OpenGLSurface::Detach() {
    if (mContext) {
        OpenGLRenderer& renderer = *mContext->mRenderer;
        // What is drawn with the context from now on has nowhere to go.
        if (renderer.GetTarget().pixels == mPixels.pixels) renderer.SetTarget({});
    }
    mPixels = {};
}

// Sets the target again as well as the current renderer, because another surface using the same
// context may have changed it. False means that there is nothing to draw into, and the renderer
// that was current stays so.
bool OpenGLSurface::MakeCurrent() {
    if (mPixels.IsEmpty() || !mContext) return false;
    mContext->mRenderer->SetTarget(mPixels);
    OpenGLRenderer::MakeCurrent(mContext->mRenderer.get());
    return true;
}

}  // namespace platform
