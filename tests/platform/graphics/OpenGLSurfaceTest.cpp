#include "platform/graphics/OpenGL.h"

#include <gtest/gtest.h>

#include "platform/graphics/Image.h"
#include "tests/support/Pictures.h"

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

}  // namespace
}  // namespace platform
