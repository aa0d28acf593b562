#include "platform/graphics/OpenGL.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include "platform/graphics/Image.h"
#include "tests/support/Pictures.h"

#ifdef __SANITIZE_ADDRESS__
// From the address checker's run-time library.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace platform {
namespace {

using test::kWhite;

// A square of the bound texture over all of the surface, which keeps its other pixels when the texture is missing.
void CoverWithTexture(const OpenGL& gl, OpenGLSurface& surface) {
    const Size size = surface.GetSize();
    gl.glMatrixMode(GL_PROJECTION);
    gl.glLoadIdentity();
    gl.glOrtho(0, size.width, size.height, 0, -1, 1);
    gl.glEnable(GL_TEXTURE_2D);
    gl.glBegin(GL_QUADS);
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        gl.glTexCoord2d(x, y);
        gl.glVertex2d(x * size.width, y * size.height);
    }
    gl.glEnd();
    gl.glDisable(GL_TEXTURE_2D);
}

// A texture of one texel, bound.
void BindTextureOf(const OpenGL& gl, Pixel texel) {
    GLuint texture = 0;
    gl.glGenTextures(1, &texture);
    gl.glBindTexture(GL_TEXTURE_2D, texture);
    for (const GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        gl.glTexParameteri(GL_TEXTURE_2D, name, GL_NEAREST);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &texel);
}

TEST(OpenGLSurface, TexturesOutliveAChangeOfSizeAndOnlyTheSurfacesPixelsChange) {
    const OpenGL* gl = OpenGL::Load();
    OpenGLSurface surface;
    const Image first({8, 8}, kWhite);
    ASSERT_TRUE(surface.Attach(first.View()));
    const Pixel red = MakePixel(255, 0, 0);
    BindTextureOf(*gl, red);
    CoverWithTexture(*gl, surface);
    EXPECT_EQ(RgbOf(first.View().At(3, 3)), RgbOf(red));

    const Image page({20, 10}, kWhite);
    ASSERT_TRUE(surface.Attach(page.View().Crop({5, 2, 9, 8})));
    CoverWithTexture(*gl, surface);
    EXPECT_EQ(RgbOf(page.View().At(5, 2)), RgbOf(red));
    EXPECT_EQ(RgbOf(page.View().At(8, 7)), RgbOf(red));
    for (const auto& [x, y] : {std::pair{4, 2}, {9, 7}, {5, 1}, {8, 8}}) EXPECT_EQ(page.View().At(x, y), kWhite);
    surface.Detach();
}

// As when a tool's pass ends: the pixels may go, and a stray call must not reach them, while the texture stays for the
// next pass.
TEST(OpenGLSurface, AfterDetachingNothingReachesThePixelsAndTheTexturesStay) {
    const OpenGL* gl = OpenGL::Load();
    OpenGLSurface surface;
    const Image first({4, 4}, kWhite);
    ASSERT_TRUE(surface.Attach(first.View()));
    const Pixel red = MakePixel(255, 0, 0);
    BindTextureOf(*gl, red);
    surface.Detach();
    gl->glClearColor(0, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    gl->glRecti(-1, -1, 1, 1);
    EXPECT_TRUE(first == Image({4, 4}, kWhite));
    EXPECT_FALSE(surface.MakeCurrent());

    const Image second({4, 4}, kWhite);
    ASSERT_TRUE(surface.Attach(second.View()));
    CoverWithTexture(*gl, surface);
    EXPECT_EQ(second.View().At(2, 2), red);
}

// OpenGL's top row is the pixels' first, for surfaces of their own context and of a shared one, and what is not drawn
// on stays as it was.
TEST(OpenGLSurface, TheTopRowIsOnTopAndWhatIsNotDrawnOnStays) {
    const OpenGL* gl = OpenGL::Load();
    OpenGLSurface own, shared(OpenGLContext::Create());
    for (const auto& [surface, size] : {std::pair{&own, Size{1, 1}},
                                        {&own, {21, 13}},
                                        {&own, {333, 17}},
                                        {&shared, {1, 1}},
                                        {&shared, {21, 13}},
                                        {&shared, {333, 17}}}) {
        Image pixels(size, kWhite);
        ASSERT_TRUE(surface->Attach(pixels.View()));
        gl->glMatrixMode(GL_PROJECTION);
        gl->glLoadIdentity();
        gl->glOrtho(0, size.width, size.height, 0, -1, 1);
        gl->glColor4ub(255, 0, 0, 255);
        gl->glRecti(0, 0, size.width, 1);
        for (int x = 0; x < size.width; ++x) ASSERT_EQ(pixels.View().At(x, 0), MakePixel(255, 0, 0)) << x;
        for (int y = 1; y < size.height; ++y) ASSERT_EQ(pixels.View().At(0, y), kWhite) << y;
    }
}

// What the program holds from the allocator; the address checker keeps what is freed aside for a while, but does not
// count it.
std::int64_t HeldBytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#endif
}

// As when a corner of a sticker is dragged: nothing is kept for every size that a surface passes.
TEST(OpenGLSurface, ASurfaceThatGrowsStepByStepDoesNotFillTheMemory) {
    const OpenGL* gl = OpenGL::Load();
    OpenGLSurface surface;
    const auto drawAt = [&](int side) {
        Image pixels({side, side * 3 / 4}, kWhite);
        pixels.View().At(0, 0) = 0;
        ASSERT_TRUE(surface.Attach(pixels.View()));
        gl->glRecti(-1, -1, 1, 1);
    };
    drawAt(400);
    const std::int64_t before = HeldBytes();
    for (int side = 200; side < 400; ++side) drawAt(side);
    EXPECT_LT(HeldBytes() - before, 32 << 20);
}

// As when a page's animations play: surfaces of one context take turns thousands of times.
TEST(OpenGLSurface, SurfacesThatTakeTurnsWithOneContextDoNotFillTheMemory) {
    const std::shared_ptr<OpenGLContext> context = OpenGLContext::Create();
    std::vector<Image> pixels;
    std::vector<std::unique_ptr<OpenGLSurface>> surfaces;
    for (const Size size : {Size{150, 150}, Size{150, 150}, Size{120, 90}, Size{40, 300}}) {
        Image& mine = pixels.emplace_back(size, kWhite);
        ASSERT_TRUE(surfaces.emplace_back(std::make_unique<OpenGLSurface>(context))->Attach(mine.View()));
    }
    const auto round = [&] {
        for (const auto& surface : surfaces) {
            ASSERT_TRUE(surface->MakeCurrent());
            OpenGL::Load()->glRecti(-1, -1, 1, 1);
        }
    };
    round();
    const std::int64_t before = HeldBytes();
    for (int i = 0; i < 1000; ++i) round();
    EXPECT_LT(HeldBytes() - before, 8 << 20);
}

}  // namespace
}  // namespace platform
