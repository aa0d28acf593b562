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
    surface.LoadPixels();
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
    surface.StorePixels();
}

TEST(OpenGLSurface, TexturesOutliveAChangeOfSizeAndOnlyTheSurfacesPixelsChange) {
    const OpenGL* gl = OpenGL::Load();
    if (!gl) GTEST_SKIP() << "needs OSMesa";
    OpenGLSurface surface;
    const Image first({8, 8}, kWhite);
    ASSERT_TRUE(surface.Attach(first.View()));
    GLuint texture = 0;
    gl->glGenTextures(1, &texture);
    gl->glBindTexture(GL_TEXTURE_2D, texture);
    for (const GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        gl->glTexParameteri(GL_TEXTURE_2D, name, GL_NEAREST);
    const Pixel red = MakePixel(255, 0, 0);
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &red);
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

// Pixels go into OpenGL and come back unchanged, whether they are all alike or not, and OpenGL's top row is theirs.
TEST(OpenGLSurface, PixelsComeBackAsTheyWentInAndTheTopRowIsOnTop) {
    const OpenGL* gl = OpenGL::Load();
    if (!gl) GTEST_SKIP() << "needs OSMesa";
    constexpr Pixel kHalfSeen = 0x80402010;
    OpenGLSurface own, shared(OpenGLContext::Create());
    for (const auto& [surface, size] : {std::pair{&own, Size{1, 1}},
                                        {&own, {21, 13}},
                                        {&own, {150, 150}},
                                        {&own, {333, 17}},
                                        {&shared, {1, 1}},
                                        {&shared, {21, 13}},
                                        {&shared, {333, 17}}}) {
        for (const bool alike : {true, false}) {
            Image pixels(size, kHalfSeen);
            if (!alike) pixels.View().At(size.width - 1, size.height - 1) = kWhite;
            const Image before = pixels;
            ASSERT_TRUE(surface->Attach(pixels.View()));
            surface->LoadPixels();
            surface->StorePixels();
            EXPECT_TRUE(pixels == before) << size.width << "x" << size.height << (alike ? " alike" : "");
        }

        Image pixels(size, kWhite);
        ASSERT_TRUE(surface->Attach(pixels.View()));
        surface->LoadPixels();
        gl->glMatrixMode(GL_PROJECTION);
        gl->glLoadIdentity();
        gl->glOrtho(0, size.width, size.height, 0, -1, 1);
        gl->glColor4ub(255, 0, 0, 255);
        gl->glRecti(0, 0, size.width, 1);
        surface->StorePixels();
        EXPECT_EQ(pixels.View().At(size.width - 1, 0), MakePixel(255, 0, 0)) << size.width << "x" << size.height;
        if (size.height > 1) {
            EXPECT_EQ(pixels.View().At(0, size.height - 1), kWhite) << size.width;
        }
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

// As when a corner of a sticker is dragged: the software renderer must not keep a buffer for every size it passes.
TEST(OpenGLSurface, ASurfaceThatGrowsStepByStepDoesNotFillTheMemory) {
    const OpenGL* gl = OpenGL::Load();
    if (!gl) GTEST_SKIP() << "needs OSMesa";
    OpenGLSurface surface;
    const auto drawAt = [&](int side) {
        Image pixels({side, side * 3 / 4}, kWhite);
        pixels.View().At(0, 0) = 0;
        ASSERT_TRUE(surface.Attach(pixels.View()));
        surface.LoadPixels();
        surface.StorePixels();
    };
    drawAt(400);
    const std::int64_t before = HeldBytes();
    for (int side = 200; side < 400; ++side) drawAt(side);
    EXPECT_LT(HeldBytes() - before, 32 << 20);
}

// As when a page's animations play: surfaces of one context take turns thousands of times.
TEST(OpenGLSurface, SurfacesThatTakeTurnsWithOneContextDoNotFillTheMemory) {
    if (!OpenGL::Load()) GTEST_SKIP() << "needs OSMesa";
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
            surface->LoadPixels();
            surface->StorePixels();
        }
    };
    round();
    const std::int64_t before = HeldBytes();
    for (int i = 0; i < 1000; ++i) round();
    EXPECT_LT(HeldBytes() - before, 8 << 20);
}

}  // namespace
}  // namespace platform
