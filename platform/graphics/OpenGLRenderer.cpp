#include "platform/graphics/OpenGLRenderer.h"

#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <tuple>
#include <utility>

namespace platform {
namespace {

thread_local OpenGLRenderer* sCurrent = nullptr;

constexpr OpenGLRenderer::Matrix kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Corners are placed on a grid of a 256th of a pixel, so that whether a pixel centre lies on an edge is decided
// exactly and the same for both triangles that share it.
constexpr int kSubpixelBits = 8;
constexpr double kSubpixels = 1 << kSubpixelBits;
// Farther out than this a corner is first clipped, so that the edge functions stay within 64 bits.
constexpr double kGuardBand = 1 << 20;
// Farther out than this a corner is moved in, and a texture coordinate likewise.
constexpr double kFarthest = 1 << 30;

bool IsPlaced(double x, double y) {
    return !std::isnan(x) && !std::isnan(y);
}

// Within reach of the integers; 0 for what is not a number.
double Tame(double value) {
    return std::isnan(value) ? 0 : std::clamp(value, -kFarthest, kFarthest);
}

// x * y / 255, rounded, for x and y from 0 to 255.
constexpr int Scale(int x, int y) {
    const int product = x * y + 128;
    return (product + (product >> 8)) >> 8;
}

// Halves go to the even step, as a processor rounds.
int ToByte(GLfloat channel) {
    // Written so that what is not a number is 0.
    const float scaled = (channel > 0 ? std::min(channel, 1.0F) : 0.0F) * 255;
    const int whole = static_cast<int>(scaled);
    const float rest = scaled - static_cast<float>(whole);
    return rest > 0.5F || (rest == 0.5F && (whole & 1) != 0) ? whole + 1 : whole;
}

std::array<int, 4> ToBytes(const OpenGLRenderer::Color& color) {
    return {ToByte(color[0]), ToByte(color[1]), ToByte(color[2]), ToByte(color[3])};
}

std::array<int, 4> ChannelsOf(Pixel p) {
    return {RedOf(p), GreenOf(p), BlueOf(p), AlphaOf(p)};
}

// The factor of channel `channel` for a fragment `source` over `destination`.
int BlendFactor(GLenum factor, const std::array<int, 4>& source, const std::array<int, 4>& destination, int channel) {
    switch (factor) {
        case GL_ZERO:
            return 0;
        case GL_ONE:
            return 255;
        case GL_SRC_COLOR:
            return source[channel];
        case GL_ONE_MINUS_SRC_COLOR:
            return 255 - source[channel];
        case GL_DST_COLOR:
            return destination[channel];
        case GL_ONE_MINUS_DST_COLOR:
            return 255 - destination[channel];
        case GL_SRC_ALPHA:
            return source[3];
        case GL_ONE_MINUS_SRC_ALPHA:
            return 255 - source[3];
        case GL_DST_ALPHA:
            return destination[3];
        case GL_ONE_MINUS_DST_ALPHA:
            return 255 - destination[3];
        default:
            return 0;
    }
}

// What nearly everything is blended with.
constexpr std::array<GLenum, 4> kOver{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA};

OpenGLRenderer::Matrix Multiply(const OpenGLRenderer::Matrix& a, const OpenGLRenderer::Matrix& b) {
    OpenGLRenderer::Matrix product{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[column * 4 + k];
            product[column * 4 + row] = sum;
        }
    return product;
}

int WrapTexel(int i, int size, GLint wrap) {
    if (wrap == GL_REPEAT) {
        i %= size;
        return i < 0 ? i + size : i;
    }
    return std::clamp(i, 0, size - 1);
}

// Between two texels, `share` of the way from `a` to `b`, in 256ths.
Pixel MixTexels(Pixel a, Pixel b, int share) {
    Pixel mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int from = static_cast<int>(a >> shift & 0xFF), to = static_cast<int>(b >> shift & 0xFF);
        mixed |= static_cast<Pixel>((from * (256 - share) + to * share + 128) >> 8) << shift;
    }
    return mixed;
}

// The quotient of `a` by a positive `b` rounded down, and what remains, from 0 to b - 1; by one division, without a
// branch.
std::pair<std::int64_t, std::int64_t> FloorDivide(std::int64_t a, std::int64_t b) {
    const std::int64_t quotient = a / b, remainder = a % b;
    const std::int64_t under = remainder < 0 ? 1 : 0;
    return {quotient - under, remainder + under * b};
}

// Where on each row of a triangle's box an edge function is positive. Along a row it changes by `stepX` at each pixel,
// and from one row to the next by `stepY`. The bound it sets on the pixels of a row is a quotient by |stepX|, which is
// kept from row to row with its remainder, so that no row divides.
class EdgeSpan {
public:
    EdgeSpan(std::int64_t atStart, std::int64_t stepX, std::int64_t stepY)
        : mW(atStart), mStepX(stepX), mStepY(stepY), mDivisor(std::abs(stepX)) {
        if (stepX == 0) return;
        // The bound is the quotient of w - 1 by |stepX|, rounded down: the last pixel inside when the function falls
        // along the row, and minus the first when it rises.
        std::tie(mQuotient, mRest) = FloorDivide(atStart - 1, mDivisor);
        std::tie(mQuotientStep, mRestStep) = FloorDivide(stepY, mDivisor);
    }

    // Narrows the pixels from `first` to `last` of the present row to those where the function is positive.
    void Narrow(int& first, int& last) const {
        if (mStepX > 0) {
            if (-mQuotient > first) first = static_cast<int>(std::min<std::int64_t>(-mQuotient, last + 1));
        } else if (mStepX < 0) {
            if (mQuotient < last) last = static_cast<int>(std::max<std::int64_t>(mQuotient, first - 1));
        } else if (mW <= 0) {
            last = first - 1;
        }
    }

    void NextRow() {
        mW += mStepY;
        mQuotient += mQuotientStep;
        mRest += mRestStep;
        // Without a branch: whether the remainder carries changes from row to row as the edge's slope has it.
        const std::int64_t carry = mRest >= mDivisor ? 1 : 0;
        mQuotient += carry;
        mRest -= carry * mDivisor;
    }

private:
    std::int64_t mW, mStepX, mStepY, mDivisor;
    std::int64_t mQuotient = 0, mRest = 0, mQuotientStep = 0, mRestStep = 0;
};

// To the nearest whole number, halves away from zero, as std::round does, for values under 2^52; without a call to the
// library or a branch. Adding the largest number below a half carries a value to the next whole number exactly when
// its fraction is a half or more: what falls short of it by less than half a step rounds up only from a half on.
double RoundHalfAway(double value) {
    constexpr double kJustUnderHalf = 0.49999999999999994;
    const auto whole = static_cast<std::int64_t>(value + std::copysign(kJustUnderHalf, value));
    return std::copysign(static_cast<double>(whole), value);
}

// A corner's place on the grid of subpixels. Corners that the vertices placed are on it already.
std::int64_t ToSubpixels(double at) {
    const double scaled = at * kSubpixels;
    const auto whole = static_cast<std::int64_t>(scaled);
    return static_cast<double>(whole) == scaled ? whole : std::llround(scaled);
}

}  // namespace

OpenGLRenderer* OpenGLRenderer::Current() {
    return sCurrent;
}

void OpenGLRenderer::MakeCurrent(OpenGLRenderer* renderer) {
    sCurrent = renderer;
}

OpenGLRenderer::OpenGLRenderer() : mModelview(kIdentity), mProjection(kIdentity) {}

OpenGLRenderer::~OpenGLRenderer() {
    if (sCurrent == this) sCurrent = nullptr;
}

void OpenGLRenderer::Begin(GLenum mode) {
    mPrimitive = mode;
    mInside = true;
    mCorners.clear();
}

void OpenGLRenderer::Vertex(GLdouble x, GLdouble y, GLdouble z) {
    if (!mInside) return;
    const Matrix& p = mProjection;
    std::array<double, 4> clip{};
    if (!mPlainKnown) {
        // No model-view transform and a flat projection that keeps w at 1, as the toons and tools have it.
        mPlain = mModelview == kIdentity && p[1] == 0 && p[3] == 0 && p[4] == 0 && p[7] == 0 && p[8] == 0 &&
                 p[9] == 0 && p[11] == 0 && p[15] == 1;
        mPlainKnown = true;
    }
    if (mPlain && std::isfinite(x) && std::isfinite(y) && std::isfinite(z)) {
        // The terms left out are nothing for a corner that is a number, which gives the same place as the whole
        // product, only for a zero's sign that the place does not keep.
        clip = {p[0] * x + p[12], p[5] * y + p[13], 0, 1};
    } else {
        const Matrix& m = mModelview;
        const std::array<double, 4> eye{m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
                                        m[2] * x + m[6] * y + m[10] * z + m[14],
                                        m[3] * x + m[7] * y + m[11] * z + m[15]};
        for (int row = 0; row < 4; ++row)
            clip[row] = p[row] * eye[0] + p[4 + row] * eye[1] + p[8 + row] * eye[2] + p[12 + row] * eye[3];
    }
    const auto& [left, bottom, width, height] = mState.viewport;
    Corner& corner = mCorners.emplace_back();
    // Nothing here is drawn in perspective, so w is 1. A primitive with a corner that has no place on the surface is
    // not drawn; one far away is kept within reach of the integers.
    const double atX = left + (clip[0] / clip[3] + 1) * width / 2;
    const double atY = bottom + (clip[1] / clip[3] + 1) * height / 2;
    if (clip[3] <= 0 || !std::isfinite(atX) || !std::isfinite(atY)) {
        corner.x = corner.y = std::numeric_limits<double>::quiet_NaN();
    } else {
        // On the grid, so that a corner that lands on a pixel's edge is not taken a hair to either side of it.
        const auto place = [](double at) {
            return RoundHalfAway(std::clamp(at, -kFarthest, kFarthest) * kSubpixels) / kSubpixels;
        };
        corner.x = place(atX);
        corner.y = place(atY);
    }
    corner.color = mState.color;
    corner.texCoord = mState.texCoord;
}

void OpenGLRenderer::End() {
    if (!mInside) return;
    mInside = false;
    mShadingTexture = ActiveTexture();
    const std::vector<Corner>& c = mCorners;
    const std::size_t n = c.size();
    switch (mPrimitive) {
        case GL_POINTS:
            for (const Corner& corner : c) DrawPoint(corner);
            break;
        case GL_LINES:
            for (std::size_t i = 0; i + 1 < n; i += 2) DrawLine(c[i], c[i + 1]);
            break;
        case GL_LINE_STRIP:
        case GL_LINE_LOOP:
            for (std::size_t i = 0; i + 1 < n; ++i) DrawLine(c[i], c[i + 1]);
            if (mPrimitive == GL_LINE_LOOP && n > 2) DrawLine(c[n - 1], c[0]);
            break;
        case GL_TRIANGLES:
            for (std::size_t i = 0; i + 2 < n; i += 3) DrawTriangle(c[i], c[i + 1], c[i + 2], c[i + 2]);
            break;
        case GL_TRIANGLE_STRIP:
            for (std::size_t i = 0; i + 2 < n; ++i) DrawTriangle(c[i], c[i + 1], c[i + 2], c[i + 2]);
            break;
        case GL_TRIANGLE_FAN:
            for (std::size_t i = 1; i + 1 < n; ++i) DrawTriangle(c[0], c[i], c[i + 1], c[i + 1]);
            break;
        case GL_QUADS:
            for (std::size_t i = 0; i + 3 < n; i += 4) {
                DrawTriangle(c[i], c[i + 1], c[i + 3], c[i + 3]);
                DrawTriangle(c[i + 1], c[i + 2], c[i + 3], c[i + 3]);
            }
            break;
        case GL_QUAD_STRIP:
            for (std::size_t i = 0; i + 3 < n; i += 2) {
                DrawTriangle(c[i], c[i + 1], c[i + 2], c[i + 3]);
                DrawTriangle(c[i + 1], c[i + 3], c[i + 2], c[i + 3]);
            }
            break;
        case GL_POLYGON:
            for (std::size_t i = 1; i + 1 < n; ++i) DrawTriangle(c[0], c[i], c[i + 1], c[0]);
            break;
        default:
            break;
    }
    mCorners.clear();
    // It may be deleted before the next primitive.
    mShadingTexture = nullptr;
}

void OpenGLRenderer::Rect(GLdouble x1, GLdouble y1, GLdouble x2, GLdouble y2) {
    Begin(GL_POLYGON);
    Vertex(x1, y1);
    Vertex(x2, y1);
    Vertex(x2, y2);
    Vertex(x1, y2);
    End();
}

void OpenGLRenderer::SetEnabled(GLenum capability, bool enabled) {
    switch (capability) {
        case GL_BLEND:
            mState.blend = enabled;
            break;
        case GL_TEXTURE_1D:
            mState.texture1D = enabled;
            break;
        case GL_TEXTURE_2D:
            mState.texture2D = enabled;
            break;
        case GL_LINE_SMOOTH:
            mState.lineSmooth = enabled;
            break;
        case GL_POLYGON_SMOOTH:
            mState.polygonSmooth = enabled;
            break;
        default:
            break;
    }
}

namespace {

int ArrayIndex(GLenum array) {
    switch (array) {
        case GL_VERTEX_ARRAY:
            return 0;
        case GL_COLOR_ARRAY:
            return 1;
        case GL_TEXTURE_COORD_ARRAY:
            return 2;
        default:
            return -1;
    }
}

std::size_t SizeOfType(GLenum type) {
    switch (type) {
        case GL_UNSIGNED_BYTE:
            return 1;
        case GL_DOUBLE:
            return sizeof(GLdouble);
        default:
            return sizeof(GLfloat);
    }
}

// Component `i` of an element of an array, as a float; bytes are read as fractions of 255.
double ComponentOf(const void* element, GLenum type, int i) {
    switch (type) {
        case GL_UNSIGNED_BYTE:
            return static_cast<const GLubyte*>(element)[i] / 255.0;
        case GL_DOUBLE:
            return static_cast<const GLdouble*>(element)[i];
        default:
            return static_cast<const GLfloat*>(element)[i];
    }
}

}  // namespace

void OpenGLRenderer::SetClientState(GLenum array, bool enabled) {
    if (const int index = ArrayIndex(array); index >= 0) mArrays[index].enabled = enabled;
}

void OpenGLRenderer::SetArray(GLenum array, GLint size, GLenum type, GLsizei stride, const void* pointer) {
    if (const int index = ArrayIndex(array); index >= 0) {
        const bool enabled = mArrays[index].enabled;
        mArrays[index] = {enabled, size, type, stride, pointer};
    }
}

void OpenGLRenderer::DrawArrays(GLenum mode, GLint first, GLsizei count) {
    const Array& positions = mArrays[0];
    const Array& colors = mArrays[1];
    const Array& texels = mArrays[2];
    if (!positions.enabled || !positions.pointer || first < 0 || count <= 0) return;
    const bool withColors = colors.enabled && colors.pointer, withTexCoords = texels.enabled && texels.pointer;
    // The elements of an array one after another, `step` bytes apart.
    const auto elements = [](const Array& a) {
        return std::pair{static_cast<const std::byte*>(a.pointer),
                         a.stride ? static_cast<std::size_t>(a.stride) : a.size * SizeOfType(a.type)};
    };
    const auto [position, positionStep] = elements(positions);
    const auto [color, colorStep] = elements(colors);
    const auto [texel, texelStep] = elements(texels);
    const auto positionOf = [&](GLint i) {
        const void* at = position + positionStep * static_cast<std::size_t>(i);
        return std::array<double, 3>{ComponentOf(at, positions.type, 0), ComponentOf(at, positions.type, 1),
                                     positions.size > 2 ? ComponentOf(at, positions.type, 2) : 0.0};
    };
    const auto colorOf = [&](GLint i) {
        const void* at = color + colorStep * static_cast<std::size_t>(i);
        return Color{static_cast<GLfloat>(ComponentOf(at, colors.type, 0)),
                     static_cast<GLfloat>(ComponentOf(at, colors.type, 1)),
                     static_cast<GLfloat>(ComponentOf(at, colors.type, 2)),
                     colors.size == 4 ? static_cast<GLfloat>(ComponentOf(at, colors.type, 3)) : 1.0F};
    };
    const auto texCoordOf = [&](GLint i) {
        const void* at = texel + texelStep * static_cast<std::size_t>(i);
        return std::array<double, 2>{ComponentOf(at, texels.type, 0),
                                     texels.size > 1 ? ComponentOf(at, texels.type, 1) : 0.0};
    };
    if (!IsCompiling()) {
        // Each element goes to the corners as it is read, its colour and texture coordinate becoming the current ones.
        Begin(mode);
        for (GLint i = first; i < first + count; ++i) {
            if (withColors) mState.color = colorOf(i);
            if (withTexCoords) mState.texCoord = texCoordOf(i);
            const auto [x, y, z] = positionOf(i);
            Vertex(x, y, z);
        }
        End();
        return;
    }
    std::vector<ArrayVertex> vertices(static_cast<std::size_t>(count));
    for (GLint i = 0; i < count; ++i) {
        ArrayVertex& vertex = vertices[i];
        vertex.at = positionOf(first + i);
        if (withColors) vertex.color = colorOf(first + i);
        if (withTexCoords) vertex.texCoord = texCoordOf(first + i);
    }
    Record([mode, vertices = std::move(vertices)](OpenGLRenderer& r) { r.DrawVertices(mode, vertices); });
}

void OpenGLRenderer::DrawVertices(GLenum mode, const std::vector<ArrayVertex>& vertices) {
    Begin(mode);
    for (const ArrayVertex& vertex : vertices) {
        if (vertex.color) mState.color = *vertex.color;
        if (vertex.texCoord) mState.texCoord = *vertex.texCoord;
        Vertex(vertex.at[0], vertex.at[1], vertex.at[2]);
    }
    End();
}

void OpenGLRenderer::SetBlendFunction(GLenum sourceColor, GLenum destinationColor, GLenum sourceAlpha,
                                      GLenum destinationAlpha) {
    mState.blendFunction = {sourceColor, destinationColor, sourceAlpha, destinationAlpha};
}

void OpenGLRenderer::Clear(GLbitfield mask) {
    if (!(mask & GL_COLOR_BUFFER_BIT) || mTarget.IsEmpty()) return;
    const auto [red, green, blue, alpha] = ToBytes(mState.clearColor);
    // Unlike drawing, clearing does not keep to the viewport.
    mTarget.Fill(MakePixel(red, green, blue, alpha));
}

void OpenGLRenderer::PushAttributes(GLbitfield mask) {
    mSavedStates.emplace_back(mask, mState);
}

void OpenGLRenderer::PopAttributes() {
    if (mSavedStates.empty()) return;
    const auto [mask, saved] = mSavedStates.back();
    mSavedStates.pop_back();
    if (mask & GL_CURRENT_BIT) {
        mState.color = saved.color;
        mState.texCoord = saved.texCoord;
    }
    if (mask & (GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT)) mState.blend = saved.blend;
    if (mask & GL_COLOR_BUFFER_BIT) {
        mState.blendFunction = saved.blendFunction;
        mState.clearColor = saved.clearColor;
    }
    if (mask & (GL_ENABLE_BIT | GL_TEXTURE_BIT)) {
        mState.texture1D = saved.texture1D;
        mState.texture2D = saved.texture2D;
    }
    if (mask & GL_TEXTURE_BIT) {
        mState.bound1D = saved.bound1D;
        mState.bound2D = saved.bound2D;
    }
    if (mask & (GL_ENABLE_BIT | GL_LINE_BIT)) mState.lineSmooth = saved.lineSmooth;
    if (mask & (GL_ENABLE_BIT | GL_POLYGON_BIT)) mState.polygonSmooth = saved.polygonSmooth;
    if (mask & GL_LIGHTING_BIT) mState.shadeModel = saved.shadeModel;
    if (mask & GL_VIEWPORT_BIT) mState.viewport = saved.viewport;
}

void OpenGLRenderer::LoadMatrix(const Matrix& m) {
    CurrentMatrix() = m;
    mPlainKnown = false;
}

void OpenGLRenderer::MultiplyMatrix(const Matrix& m) {
    CurrentMatrix() = Multiply(CurrentMatrix(), m);
    mPlainKnown = false;
}

void OpenGLRenderer::GetDoubles(GLenum name, GLdouble* values) const {
    switch (name) {
        case GL_MODELVIEW_MATRIX:
            std::copy(mModelview.begin(), mModelview.end(), values);
            break;
        case GL_PROJECTION_MATRIX:
            std::copy(mProjection.begin(), mProjection.end(), values);
            break;
        case GL_CURRENT_COLOR:
            std::copy(mState.color.begin(), mState.color.end(), values);
            break;
        case GL_VIEWPORT:
            std::copy(mState.viewport.begin(), mState.viewport.end(), values);
            break;
        default:
            break;
    }
}

void OpenGLRenderer::GenerateTextures(GLsizei count, GLuint* names) {
    for (GLsizei i = 0; i < count; ++i) {
        do ++mLastTexture;
        while (mLastTexture == 0 || mTextures.contains(mLastTexture));
        mTextures[mLastTexture];
        names[i] = mLastTexture;
    }
}

void OpenGLRenderer::DeleteTextures(GLsizei count, const GLuint* names) {
    for (GLsizei i = 0; i < count; ++i) {
        mTextures.erase(names[i]);
        if (mState.bound1D == names[i]) mState.bound1D = 0;
        if (mState.bound2D == names[i]) mState.bound2D = 0;
    }
}

void OpenGLRenderer::BindTexture(GLenum target, GLuint name) {
    if (name != 0) {
        Texture& texture = mTextures[name];
        if (texture.target == 0) texture.target = target;
        if (texture.target != target) return;
    }
    if (target == GL_TEXTURE_1D) mState.bound1D = name;
    if (target == GL_TEXTURE_2D) mState.bound2D = name;
}

OpenGLRenderer::Texture* OpenGLRenderer::BoundTexture(GLenum target) {
    const GLuint name = target == GL_TEXTURE_1D ? mState.bound1D : target == GL_TEXTURE_2D ? mState.bound2D : 0;
    const auto found = mTextures.find(name);
    return found != mTextures.end() ? &found->second : nullptr;
}

void OpenGLRenderer::SetTextureParameter(GLenum target, GLenum name, GLint value) {
    Texture* texture = BoundTexture(target);
    if (!texture) return;
    switch (name) {
        case GL_TEXTURE_MIN_FILTER:
            texture->minFilter = value;
            break;
        case GL_TEXTURE_MAG_FILTER:
            texture->magFilter = value;
            break;
        case GL_TEXTURE_WRAP_S:
            texture->wrapS = value;
            break;
        case GL_TEXTURE_WRAP_T:
            texture->wrapT = value;
            break;
        default:
            break;
    }
}

void OpenGLRenderer::SetPixelStore(GLenum name, GLint value) {
    if (name == GL_UNPACK_ROW_LENGTH) mUnpackRowLength = std::max(value, 0);
}

std::vector<Pixel> OpenGLRenderer::Unpack(GLsizei width, GLsizei height, GLenum format, GLenum type,
                                          const void* pixels) const {
    const bool fourBytes =
        (format == GL_BGRA || format == GL_RGBA) && (type == GL_UNSIGNED_BYTE || type == GL_UNSIGNED_INT_8_8_8_8_REV);
    if (!pixels || width <= 0 || height <= 0 || !fourBytes) return {};
    const std::size_t rowLength = mUnpackRowLength > 0 ? mUnpackRowLength : width;
    std::vector<Pixel> texels(static_cast<std::size_t>(width) * height);
    const auto* bytes = static_cast<const std::uint8_t*>(pixels);
    for (GLsizei y = 0; y < height; ++y) {
        const std::uint8_t* row = bytes + rowLength * 4 * y;
        Pixel* out = texels.data() + static_cast<std::size_t>(width) * y;
        if (format == GL_BGRA) {
            // Both types of these four bytes are our own layout on a little-endian processor.
            std::memcpy(out, row, static_cast<std::size_t>(width) * 4);
            continue;
        }
        for (GLsizei x = 0; x < width; ++x, row += 4) out[x] = MakePixel(row[0], row[1], row[2], row[3]);
    }
    return texels;
}

void OpenGLRenderer::SetTextureImage(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                                     std::vector<Pixel> texels) {
    Texture* texture = BoundTexture(target);
    // Only the base level is drawn with: the filters the program asks for use no mipmaps.
    if (!texture || level != 0) return;
    texture->width = texels.empty() ? 0 : width;
    texture->height = texels.empty() ? 0 : height;
    texture->keepsAlpha = internalFormat != GL_RGB8 && internalFormat != GL_RGB && internalFormat != 3;
    if (!texture->keepsAlpha)
        for (Pixel& p : texels) p |= 0xFF000000;
    texture->texels = std::move(texels);
}

const OpenGLRenderer::Texture* OpenGLRenderer::ActiveTexture() const {
    const auto find = [this](GLuint name) -> const Texture* {
        const auto found = mTextures.find(name);
        if (found == mTextures.end() || found->second.texels.empty()) return nullptr;
        // A minifying filter that needs mipmaps leaves the texture incomplete without them.
        const GLint min = found->second.minFilter;
        return min == GL_NEAREST || min == GL_LINEAR ? &found->second : nullptr;
    };
    if (mState.texture2D) return find(mState.bound2D);
    if (mState.texture1D) return find(mState.bound1D);
    return nullptr;
}

Pixel OpenGLRenderer::Sample(const Texture& texture, double s, double t) const {
    // Drawing here is never scaled down by much, so the magnifying filter stands for both.
    const bool linear = texture.magFilter == GL_LINEAR;
    const int width = texture.width, height = texture.target == GL_TEXTURE_1D ? 1 : texture.height;
    const double u = Tame(s * width), v = texture.target == GL_TEXTURE_1D ? 0.5 : Tame(t * height);
    if (!linear) {
        const int i = WrapTexel(static_cast<int>(std::floor(u)), width, texture.wrapS);
        const int j = WrapTexel(static_cast<int>(std::floor(v)), height, texture.wrapT);
        return texture.texels[static_cast<std::size_t>(j) * width + i];
    }
    const double uFloor = std::floor(u - 0.5), vFloor = std::floor(v - 0.5);
    const int shareU = static_cast<int>((u - 0.5 - uFloor) * 256), shareV = static_cast<int>((v - 0.5 - vFloor) * 256);
    const int i0 = WrapTexel(static_cast<int>(uFloor), width, texture.wrapS);
    const int i1 = WrapTexel(static_cast<int>(uFloor) + 1, width, texture.wrapS);
    const int j0 = WrapTexel(static_cast<int>(vFloor), height, texture.wrapT);
    const int j1 = WrapTexel(static_cast<int>(vFloor) + 1, height, texture.wrapT);
    const auto at = [&](int i, int j) { return texture.texels[static_cast<std::size_t>(j) * width + i]; };
    return MixTexels(MixTexels(at(i0, j0), at(i1, j0), shareU), MixTexels(at(i0, j1), at(i1, j1), shareU), shareV);
}

platform::Rect OpenGLRenderer::DrawingBounds() const {
    const auto& [left, bottom, width, height] = mState.viewport;
    return platform::Rect{left, bottom, left + width, bottom + height}.Intersection(mTarget.Bounds());
}

void OpenGLRenderer::Shade(int x, int y, const Color& color, const std::array<double, 2>& texCoord, int coverage) {
    ShadeBytes(x, y, ToBytes(color), texCoord, coverage);
}

void OpenGLRenderer::ShadeBytes(int x, int y, std::array<int, 4> source, const std::array<double, 2>& texCoord,
                                int coverage) {
    if (mShadingTexture) {
        const std::array<int, 4> texel = ChannelsOf(Sample(*mShadingTexture, texCoord[0], texCoord[1]));
        for (int channel = 0; channel < 4; ++channel) source[channel] = Scale(source[channel], texel[channel]);
    }
    if (coverage < 255) source[3] = Scale(source[3], coverage);
    Pixel& target = mTarget.At(x, mTarget.height - 1 - y);
    if (!mState.blend) {
        target = MakePixel(source[0], source[1], source[2], source[3]);
        return;
    }
    const std::array<int, 4> destination = ChannelsOf(target);
    if (mState.blendFunction == kOver) {
        // What nearly everything is drawn with, without a look at the factors for each channel.
        const int alpha = source[3], rest = 255 - alpha;
        target = MakePixel(std::min(255, Scale(source[0], alpha) + Scale(destination[0], rest)),
                           std::min(255, Scale(source[1], alpha) + Scale(destination[1], rest)),
                           std::min(255, Scale(source[2], alpha) + Scale(destination[2], rest)),
                           std::min(255, alpha + Scale(destination[3], rest)));
        return;
    }
    std::array<int, 4> blended{};
    for (int channel = 0; channel < 4; ++channel) {
        const GLenum sourceFactor = mState.blendFunction[channel == 3 ? 2 : 0];
        const GLenum destinationFactor = mState.blendFunction[channel == 3 ? 3 : 1];
        blended[channel] = std::min(
            255, Scale(source[channel], BlendFactor(sourceFactor, source, destination, channel)) +
                     Scale(destination[channel], BlendFactor(destinationFactor, source, destination, channel)));
    }
    target = MakePixel(blended[0], blended[1], blended[2], blended[3]);
}

void OpenGLRenderer::DrawPoint(const Corner& at) {
    if (!IsPlaced(at.x, at.y)) return;
    const int x = static_cast<int>(std::floor(at.x)), y = static_cast<int>(std::floor(at.y));
    if (DrawingBounds().Contains(Point{x, y})) Shade(x, y, at.color, at.texCoord);
}

void OpenGLRenderer::DrawLine(const Corner& from, const Corner& to) {
    if (!IsPlaced(from.x, from.y) || !IsPlaced(to.x, to.y)) return;
    const platform::Rect bounds = DrawingBounds();
    const double dx = to.x - from.x, dy = to.y - from.y;
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const double major = alongX ? dx : dy;
    if (major == 0) return;
    const double start = alongX ? from.x : from.y;
    const double end = start + major;
    // The pixels whose centres the line passes on its major axis, from its first to just before its last, so that a
    // loop draws each of its corners once.
    const double first = major > 0 ? std::ceil(start - 0.5) : std::floor(end - 0.5) + 1;
    const double last = major > 0 ? std::ceil(end - 0.5) : std::floor(start - 0.5) + 1;
    const int lowest = static_cast<int>(std::max(first, alongX ? bounds.left - 1.0 : bounds.top - 1.0));
    const int highest = static_cast<int>(std::min(last, alongX ? bounds.right + 1.0 : bounds.bottom + 1.0));
    for (int i = lowest; i < highest; ++i) {
        const double share = (i + 0.5 - start) / major;
        if (share < 0 || share > 1) continue;
        // A flat segment has the colour of its second end, which for the closing segment of a loop is its first.
        Color color = to.color;
        if (mState.shadeModel != GL_FLAT)
            for (int channel = 0; channel < 4; ++channel)
                color[channel] = static_cast<GLfloat>(std::lerp(from.color[channel], to.color[channel], share));
        const std::array<double, 2> texCoord{std::lerp(from.texCoord[0], to.texCoord[0], share),
                                             std::lerp(from.texCoord[1], to.texCoord[1], share)};
        const double minor = alongX ? from.y + share * dy : from.x + share * dx;
        const auto shade = [&](int j, int coverage) {
            const Point at = alongX ? Point{i, j} : Point{j, i};
            if (coverage > 0 && bounds.Contains(at)) Shade(at.x, at.y, color, texCoord, coverage);
        };
        if (!mState.lineSmooth) {
            // A line along a row's edge takes the row below it, as the rows of a rectangle's edges are drawn.
            shade(alongX ? static_cast<int>(std::ceil(minor)) - 1 : static_cast<int>(std::floor(minor)), 255);
            continue;
        }
        // A line one pixel wide covers the two pixels nearest to it across its way, each as much as it is near.
        const int below = static_cast<int>(std::floor(minor - 0.5));
        const double away = minor - 0.5 - below;
        shade(below, static_cast<int>(std::lround((1 - away) * 255)));
        shade(below + 1, static_cast<int>(std::lround(away * 255)));
    }
}

void OpenGLRenderer::DrawTriangle(const Corner& a, const Corner& b, const Corner& c, const Corner& provoking) {
    if (!IsPlaced(a.x, a.y) || !IsPlaced(b.x, b.y) || !IsPlaced(c.x, c.y)) return;
    const Color* flat = mState.shadeModel == GL_FLAT ? &provoking.color : nullptr;
    const auto far = [](const Corner& p) { return std::abs(p.x) > kGuardBand || std::abs(p.y) > kGuardBand; };
    if (!far(a) && !far(b) && !far(c)) return ClippedTriangle(a, b, c, flat);

    // Clipped to a square around the target, each side in turn.
    const double reach = std::max({kGuardBand / 2, 2.0 * mTarget.width, 2.0 * mTarget.height});
    std::vector<Corner> polygon{a, b, c};
    for (int side = 0; side < 4; ++side) {
        const auto inside = [&](const Corner& p) {
            const double value = side < 2 ? p.x : p.y;
            return side % 2 == 0 ? value >= -reach : value <= reach;
        };
        const auto cross = [&](const Corner& p, const Corner& q) {
            const double limit = side % 2 == 0 ? -reach : reach;
            const double share = side < 2 ? (limit - p.x) / (q.x - p.x) : (limit - p.y) / (q.y - p.y);
            Corner made;
            made.x = std::lerp(p.x, q.x, share);
            made.y = std::lerp(p.y, q.y, share);
            for (int channel = 0; channel < 4; ++channel)
                made.color[channel] = static_cast<GLfloat>(std::lerp(p.color[channel], q.color[channel], share));
            made.texCoord = {std::lerp(p.texCoord[0], q.texCoord[0], share),
                             std::lerp(p.texCoord[1], q.texCoord[1], share)};
            return made;
        };
        std::vector<Corner> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Corner& p = polygon[i];
            const Corner& q = polygon[(i + 1) % polygon.size()];
            if (inside(p)) kept.push_back(p);
            if (inside(p) != inside(q)) kept.push_back(cross(p, q));
        }
        polygon = std::move(kept);
    }
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) ClippedTriangle(polygon[0], polygon[i], polygon[i + 1], flat);
}

void OpenGLRenderer::ClippedTriangle(const Corner& a, const Corner& b, const Corner& c, const Color* flat) {
    struct Fixed {
        std::int64_t x, y;
    };
    const auto snap = [](const Corner& p) { return Fixed{ToSubpixels(p.x), ToSubpixels(p.y)}; };
    Fixed p0 = snap(a), p1 = snap(b), p2 = snap(c);
    const Corner* corners[3] = {&a, &b, &c};
    std::int64_t area = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    if (area == 0) return;
    if (area < 0) {
        std::swap(p1, p2);
        std::swap(corners[1], corners[2]);
        area = -area;
    }

    const platform::Rect bounds = DrawingBounds();
    // Only pixels whose centres lie within the corners' reach can be inside.
    constexpr std::int64_t kHalf = 1 << (kSubpixelBits - 1);
    const auto firstCentreFrom = [](std::int64_t fixed) {
        return static_cast<int>((fixed + kHalf - 1) >> kSubpixelBits);
    };
    const auto lastCentreTo = [](std::int64_t fixed) { return static_cast<int>((fixed - kHalf) >> kSubpixelBits); };
    const int left = std::max<int>(bounds.left, firstCentreFrom(std::min({p0.x, p1.x, p2.x})));
    const int right = std::min<int>(bounds.right, lastCentreTo(std::max({p0.x, p1.x, p2.x})) + 1);
    const int bottom = std::max<int>(bounds.top, firstCentreFrom(std::min({p0.y, p1.y, p2.y})));
    const int top = std::min<int>(bounds.bottom, lastCentreTo(std::max({p0.y, p1.y, p2.y})) + 1);
    if (left >= right || bottom >= top) return;

    // An edge function is positive inside. Centres on a left edge, or on a top edge of the picture, which runs
    // rightwards with the inside above it in OpenGL's rows, belong to this triangle; those on its other edges to its
    // neighbour.
    struct Edge {
        std::int64_t stepX, stepY, atStart;
    };
    const auto edge = [&](const Fixed& from, const Fixed& to) {
        const std::int64_t dx = to.x - from.x, dy = to.y - from.y;
        const bool ownsCentres = dy < 0 || (dy == 0 && dx > 0);
        const std::int64_t centreX = (static_cast<std::int64_t>(left) << kSubpixelBits) + kHalf;
        const std::int64_t centreY = (static_cast<std::int64_t>(bottom) << kSubpixelBits) + kHalf;
        return Edge{-dy << kSubpixelBits, dx << kSubpixelBits,
                    dx * (centreY - from.y) - dy * (centreX - from.x) + (ownsCentres ? 1 : 0)};
    };
    // The weights of the second and third corners are the edge functions opposite them.
    const Edge e12 = edge(p1, p2), e20 = edge(p2, p0), e01 = edge(p0, p1);

    const bool textured = mShadingTexture != nullptr;
    // What varies across the triangle, unless it is one colour throughout.
    std::array<double, 6> origin{}, toSecond{}, toThird{};
    double inverseArea = 0;
    if (!flat || textured) {
        for (int i = 0; i < 6; ++i) {
            const auto value = [i](const Corner* p) { return i < 4 ? p->color[i] : p->texCoord[i - 4]; };
            origin[i] = value(corners[0]);
            toSecond[i] = value(corners[1]) - origin[i];
            toThird[i] = value(corners[2]) - origin[i];
        }
        inverseArea = 1.0 / static_cast<double>(area);
    }

    if (flat && *flat != mFlatColor) {
        // The triangles of one part of a shape come one after another in its colour.
        mFlatColor = *flat;
        mFlatBytes = ToBytes(*flat);
    }
    const std::array<int, 4> flatBytes = flat ? mFlatBytes : std::array<int, 4>{};
    // Calls `span` with each row and the first and last pixels of it inside, counted from `left`. Only the pixels of
    // the row between the edges are looked at, which matters for long thin triangles. A row whose centre lies beyond
    // the ends of an edge lies inside it wherever it lies inside the other two, so each row is narrowed by the two
    // edges that it meets: the long one from the lowest corner to the highest, and the one of the lower or the upper
    // half; a row through the middle corner by all three.
    const Fixed* corner[3] = {&p0, &p1, &p2};
    const Edge* opposite[3] = {&e12, &e20, &e01};
    int lowest = 0, highest = 0;
    for (int i = 1; i < 3; ++i) {
        if (corner[i]->y < corner[lowest]->y) lowest = i;
        if (corner[i]->y >= corner[highest]->y) highest = i;
    }
    if (lowest == highest) highest = (lowest + 1) % 3;
    const int middle = 3 - lowest - highest;
    const std::int64_t middleY = corner[middle]->y;
    const int middleRow = firstCentreFrom(middleY);
    const bool throughMiddle = (static_cast<std::int64_t>(middleRow) << kSubpixelBits) + kHalf == middleY;
    const auto spanAt = [bottom](const Edge& e, int row) {
        return EdgeSpan(e.atStart + (row - bottom) * e.stepY, e.stepX, e.stepY);
    };
    const auto forEachSpan = [&](auto&& span) {
        EdgeSpan along = spanAt(*opposite[middle], bottom);
        const int widest = right - left - 1;
        int y = bottom;
        const int lowerEnd = std::min(top, middleRow);
        const bool meetsMiddle = throughMiddle && middleRow >= bottom && middleRow < top;
        // The lower edge is needed only for the rows that reach it.
        std::optional<EdgeSpan> below;
        if (y < lowerEnd || meetsMiddle) below = spanAt(*opposite[highest], bottom);
        for (; y < lowerEnd; ++y, along.NextRow(), below->NextRow()) {
            int first = 0, last = widest;
            along.Narrow(first, last);
            below->Narrow(first, last);
            if (first <= last) span(y, first, last);
        }
        if (y >= top) return;
        EdgeSpan above = spanAt(*opposite[lowest], y);
        if (meetsMiddle && y == middleRow) {
            int first = 0, last = widest;
            along.Narrow(first, last);
            below->Narrow(first, last);
            above.Narrow(first, last);
            if (first <= last) span(y, first, last);
            ++y;
            along.NextRow();
            above.NextRow();
        }
        for (; y < top; ++y, along.NextRow(), above.NextRow()) {
            int first = 0, last = widest;
            along.Narrow(first, last);
            above.Narrow(first, last);
            if (first <= last) span(y, first, last);
        }
    };
    if (flat && !textured && !mState.blend) {
        // Most of what is drawn: one colour over whatever was there.
        const Pixel ink = MakePixel(flatBytes[0], flatBytes[1], flatBytes[2], flatBytes[3]);
        Pixel* const bottomRow = mTarget.Row(mTarget.height - 1 - bottom) + left;
        const std::ptrdiff_t stride = mTarget.stride;
        return forEachSpan([&](int y, int first, int last) {
            Pixel* row = bottomRow - (y - bottom) * stride;
            for (int x = first; x <= last; ++x) row[x] = ink;
        });
    }
    if (flat && !textured)
        return forEachSpan([&](int y, int first, int last) { FillSpan(left + first, y, last - first + 1, flatBytes); });
    forEachSpan([&](int y, int first, int last) {
        const int row = y - bottom;
        std::int64_t w20 = e20.atStart + row * e20.stepY + first * e20.stepX;
        std::int64_t w01 = e01.atStart + row * e01.stepY + first * e01.stepX;
        for (int x = left + first; x <= left + last; ++x, w20 += e20.stepX, w01 += e01.stepX) {
            const double second = static_cast<double>(w20) * inverseArea;
            const double third = static_cast<double>(w01) * inverseArea;
            const std::array<double, 2> texCoord{origin[4] + toSecond[4] * second + toThird[4] * third,
                                                 origin[5] + toSecond[5] * second + toThird[5] * third};
            if (flat) {
                ShadeBytes(x, y, flatBytes, texCoord);
                continue;
            }
            Color color{};
            for (int i = 0; i < 4; ++i)
                color[i] = static_cast<GLfloat>(origin[i] + toSecond[i] * second + toThird[i] * third);
            Shade(x, y, color, texCoord);
        }
    });
}

void OpenGLRenderer::FillSpan(int x, int y, int count, const std::array<int, 4>& source) {
    Pixel* target = mTarget.Row(mTarget.height - 1 - y) + x;
    if (!mState.blend) {
        std::fill_n(target, count, MakePixel(source[0], source[1], source[2], source[3]));
        return;
    }
    if (mState.blendFunction != kOver) {
        for (int i = 0; i < count; ++i) ShadeBytes(x + i, y, source, {});
        return;
    }
    // The source's share is the same at every pixel.
    const int alpha = source[3], rest = 255 - alpha;
    const int red = Scale(source[0], alpha), green = Scale(source[1], alpha), blue = Scale(source[2], alpha);
    for (Pixel& p : std::span(target, static_cast<std::size_t>(count)))
        p = MakePixel(std::min(255, red + Scale(RedOf(p), rest)), std::min(255, green + Scale(GreenOf(p), rest)),
                      std::min(255, blue + Scale(BlueOf(p), rest)), std::min(255, alpha + Scale(AlphaOf(p), rest)));
}

GLuint OpenGLRenderer::GenerateLists(GLsizei range) {
    if (range <= 0) return 0;
    GLuint first = 1;
    for (const auto& [name, calls] : mLists) {
        if (name >= first + static_cast<GLuint>(range)) break;
        if (name >= first) first = name + 1;
    }
    for (GLsizei i = 0; i < range; ++i) mLists[first + i];
    return first;
}

void OpenGLRenderer::DeleteLists(GLuint first, GLsizei range) {
    for (GLsizei i = 0; i < range; ++i) mLists.erase(first + i);
}

void OpenGLRenderer::NewList(GLuint name, GLenum mode) {
    if (name == 0 || mCompiling != 0 || mode != GL_COMPILE) return;
    mCompiling = name;
    mCompiled.clear();
}

void OpenGLRenderer::EndList() {
    if (mCompiling == 0) return;
    mLists[mCompiling] = std::move(mCompiled);
    mCompiled.clear();
    mCompiling = 0;
}

void OpenGLRenderer::CallList(GLuint name) {
    // As OpenGL allows, lists that call each other stop at a depth where they could only be calling themselves.
    constexpr int kDeepest = 64;
    const auto found = mLists.find(name);
    if (found == mLists.end() || mListDepth >= kDeepest) return;
    ++mListDepth;
    // What makes, replaces or deletes a list is made at once and never kept in one, so the calls stay as they are
    // while they run.
    for (const auto& call : found->second) call(*this);
    --mListDepth;
}

}  // namespace platform
