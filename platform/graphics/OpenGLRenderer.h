#pragma once

// The fixed-function OpenGL that the program draws with, done in software on our own pixels: the state of one context,
// its textures and lists, and the rasteriser. The table in OpenGL.h reaches the current renderer of the thread.

#include "platform/graphics/OpenGL.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/base/Pixel.h"

namespace platform {

class OpenGLRenderer {
public:
    using Matrix = std::array<GLdouble, 16>;  // Column after column, as OpenGL has it.
    using Color = std::array<GLfloat, 4>;

    // The renderer that the calls of this thread go to, if any.
    static OpenGLRenderer* Current();
    static void MakeCurrent(OpenGLRenderer* renderer);

    OpenGLRenderer();
    OpenGLRenderer(const OpenGLRenderer&) = delete;
    OpenGLRenderer& operator=(const OpenGLRenderer&) = delete;
    ~OpenGLRenderer();

    // Where it draws: OpenGL's bottom row is the last row of `pixels`.
    void SetTarget(PixelView pixels) { mTarget = pixels; }
    PixelView GetTarget() const { return mTarget; }

    // While a list is compiled, what would change the state or draw is kept in it instead.
    bool IsCompiling() const { return mCompiling != 0; }
    void Record(std::function<void(OpenGLRenderer&)> call) { mCompiled.push_back(std::move(call)); }

    void Begin(GLenum mode);
    void End();
    void Vertex(GLdouble x, GLdouble y, GLdouble z = 0);
    void SetColor(const Color& color) { mState.color = color; }
    void SetTexCoord(GLdouble s, GLdouble t) { mState.texCoord = {s, t}; }
    void Rect(GLdouble x1, GLdouble y1, GLdouble x2, GLdouble y2);

    void SetEnabled(GLenum capability, bool enabled);
    void SetClientState(GLenum array, bool enabled);
    void SetArray(GLenum array, GLint size, GLenum type, GLsizei stride, const void* pointer);
    // While a list is compiled, the elements are kept in it as they are now.
    void DrawArrays(GLenum mode, GLint first, GLsizei count);
    void SetShadeModel(GLenum model) { mState.shadeModel = model; }
    void SetBlendFunction(GLenum sourceColor, GLenum destinationColor, GLenum sourceAlpha, GLenum destinationAlpha);
    void SetClearColor(const Color& color) { mState.clearColor = color; }
    void Clear(GLbitfield mask);
    void PushAttributes(GLbitfield mask);
    void PopAttributes();

    void SetMatrixMode(GLenum mode) { mMatrixMode = mode; }
    void LoadMatrix(const Matrix& m);
    void MultiplyMatrix(const Matrix& m);
    void GetDoubles(GLenum name, GLdouble* values) const;
    void SetViewport(GLint x, GLint y, GLsizei width, GLsizei height) { mState.viewport = {x, y, width, height}; }

    void GenerateTextures(GLsizei count, GLuint* names);
    void DeleteTextures(GLsizei count, const GLuint* names);
    void BindTexture(GLenum target, GLuint name);
    void SetTextureParameter(GLenum target, GLenum name, GLint value);
    // The texels as `pixels` and the unpacking rows lay them out, converted to ours.
    std::vector<Pixel> Unpack(GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels) const;
    void SetTextureImage(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                         std::vector<Pixel> texels);
    void SetPixelStore(GLenum name, GLint value);

    GLuint GenerateLists(GLsizei range);
    void DeleteLists(GLuint first, GLsizei range);
    void NewList(GLuint name, GLenum mode);
    void EndList();
    void CallList(GLuint name);

private:
    struct Texture {
        GLenum target = 0;
        int width = 0;
        int height = 0;
        std::vector<Pixel> texels;
        bool keepsAlpha = true;
        GLint minFilter = GL_NEAREST_MIPMAP_LINEAR;
        GLint magFilter = GL_LINEAR;
        GLint wrapS = GL_REPEAT;
        GLint wrapT = GL_REPEAT;
    };

    // A corner as it reaches the rasteriser: in the target's pixels, rows counted from the bottom as OpenGL counts
    // them.
    struct Corner {
        double x = 0;
        double y = 0;
        Color color{};
        std::array<double, 2> texCoord{};
    };

    // What glPushAttrib saves, all of it, though only the groups asked for are restored.
    struct State {
        Color color{1, 1, 1, 1};
        std::array<double, 2> texCoord{};
        Color clearColor{};
        std::array<GLint, 4> viewport{};
        GLenum shadeModel = GL_SMOOTH;
        bool blend = false;
        bool texture1D = false;
        bool texture2D = false;
        bool lineSmooth = false;
        // Kept, but polygons are drawn with whole pixels at their edges: smoothing each triangle's own edges would show
        // the seams between the triangles of a strip that blends.
        bool polygonSmooth = false;
        std::array<GLenum, 4> blendFunction{GL_ONE, GL_ZERO, GL_ONE, GL_ZERO};
        GLuint bound1D = 0;
        GLuint bound2D = 0;
    };

    struct Array {
        bool enabled = false;
        GLint size = 4;
        GLenum type = GL_FLOAT;
        GLsizei stride = 0;
        const void* pointer = nullptr;
    };

    struct ArrayVertex {
        std::array<double, 3> at{};
        std::optional<Color> color;
        std::optional<std::array<double, 2>> texCoord;
    };
    void DrawVertices(GLenum mode, const std::vector<ArrayVertex>& vertices);

    Matrix& CurrentMatrix() { return mMatrixMode == GL_PROJECTION ? mProjection : mModelview; }
    Texture* BoundTexture(GLenum target);
    const Texture* ActiveTexture() const;
    // Texels, converted to ours. Only called when texturing is on and a texture is complete.
    Pixel Sample(const Texture& texture, double s, double t) const;
    // The bounds that drawing keeps to: the viewport on the target.
    platform::Rect DrawingBounds() const;

    void DrawPoint(const Corner& at);
    void DrawLine(const Corner& from, const Corner& to);
    void DrawTriangle(const Corner& a, const Corner& b, const Corner& c, const Corner& provoking);
    void ClippedTriangle(const Corner& a, const Corner& b, const Corner& c, const Color* flat);
    void Shade(int x, int y, const Color& color, const std::array<double, 2>& texCoord, int coverage = 255);
    void ShadeBytes(int x, int y, std::array<int, 4> source, const std::array<double, 2>& texCoord, int coverage = 255);
    // `count` pixels of a row from `x` on in one colour, untextured.
    void FillSpan(int x, int y, int count, const std::array<int, 4>& source);

    PixelView mTarget;
    State mState;
    std::vector<std::pair<GLbitfield, State>> mSavedStates;
    GLenum mMatrixMode = GL_MODELVIEW;
    Matrix mModelview;
    Matrix mProjection;
    // Whether the matrices place a corner by its x and y alone, and whether that is known for the present ones.
    bool mPlain = false;
    bool mPlainKnown = false;
    std::array<Array, 3> mArrays;  // Of vertices, colours and texture coordinates.
    GLint mUnpackRowLength = 0;

    GLenum mPrimitive = 0;
    bool mInside = false;
    std::vector<Corner> mCorners;
    // The last colour that a triangle was drawn flat in, as bytes.
    Color mFlatColor{};
    std::array<int, 4> mFlatBytes = {0, 0, 0, 0};
    // The texture that the primitive being drawn is shaded with, if any.
    const Texture* mShadingTexture = nullptr;

    std::map<GLuint, Texture> mTextures;
    GLuint mLastTexture = 0;

    std::map<GLuint, std::vector<std::function<void(OpenGLRenderer&)>>> mLists;
    GLuint mCompiling = 0;
    std::vector<std::function<void(OpenGLRenderer&)>> mCompiled;
    int mListDepth = 0;
};

}  // namespace platform
