/*
 * Draws small pictures through OpenGL calls and compares the resulting pixels with values worked
 * out from OpenGL's rules. Draw is the path the tests share: it makes a picture, attaches a new
 * surface to its memory, sets a projection in pixel units, runs the test's drawing calls and hands
 * back the picture, also spelled out as rows of letters. The tests set up just the state they need
 * and otherwise count on OpenGL's defaults, such as a white colour, blending off and an identity
 * modelview matrix. Coverage is made visible by additive blending, so a pixel drawn twice differs
 * from one drawn once. Since most comparisons are exact, a change in rounding or in which pixel
 * owns an edge shows up as a failure.
 */
#include "platform/graphics/OpenGL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "platform/graphics/Image.h"
#include "tests/support/Pictures.h"

namespace platform {
namespace {

using test::kBlack;
using test::kWhite;
// Pixels hold alpha in the top byte, then red, green and blue, so 0xFFFF0000 is opaque red.
constexpr Pixel kRed = 0xFFFF0000;
constexpr Pixel kBlue = 0xFF0000FF;

// A picture of `size`, drawn on with a projection whose units are its pixels, rows counted from the top.
struct Drawn {
    Image image;
    std::string rows;  // One letter a pixel, as `letters` names the colours, '?' for any other; rows end in '|'.
};

// The surface is declared after the picture and so is destroyed before the local picture, whose
// memory it draws into. Colours missing from `letters` still end up in `rows`, as '?', so a test
// that passes no letters should look at `image` instead.
Drawn Draw(Size size, Pixel background, const std::function<void(const OpenGL&)>& draw,
           const std::vector<std::pair<Pixel, char>>& letters = {}) {
    Drawn drawn{Image(size, background), {}};
    OpenGLSurface surface;
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and do not
    // compile in a function that returns one.
    EXPECT_TRUE(surface.Attach(drawn.image.View()));
    const OpenGL& gl = *OpenGL::Load();
    gl.glMatrixMode(GL_PROJECTION);
    gl.glLoadIdentity();
    // Bottom is given as the height and top as 0, which turns OpenGL's upward y round. Pixel (x,
    // y) then has its centre at (x + 0.5, y + 0.5), the point that decides whether a filled shape
    // covers it.
    gl.glOrtho(0, size.width, size.height, 0, -1, 1);
    // The modelview matrix is left as the current one, so that glTranslated, glRotated and the
    // like inside `draw` act on it and not on the projection.
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glLoadIdentity();
    draw(gl);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            char letter = '?';
            // The loop does not stop at a match, so if a colour is listed twice its last letter
            // counts.
            for (const auto& [pixel, named] : letters)
                if (drawn.image.View().At(x, y) == pixel) letter = named;
            drawn.rows += letter;
        }
        drawn.rows += '|';
    }
    return drawn;
}

// Source and destination are both taken whole, so overlapping draws add up: red goes 100, 200, and
// then stops at 255. Alpha is 255 after the first draw and stays there.
void Additive(const OpenGL& gl) {
    gl.glEnable(GL_BLEND);
    gl.glBlendFunc(GL_ONE, GL_ONE);
    gl.glColor4ub(100, 0, 0, 255);
}

// Each case draws on black; a pixel that is drawn once with red 100 added is '1', twice '2'.
TEST(OpenGLRenderer, PrimitivesCoverThePixelsWhoseCentresTheyHoldAndSharedEdgesOnce) {
    // 0x64 is 100 and 0xC8 is 200. A third layer would be held at 255, which has no letter and
    // reads as '?', so too much overlap fails as well.
    const std::vector<std::pair<Pixel, char>> letters = {{kBlack, '.'}, {0xFF640000, '1'}, {0xFFC80000, '2'}};
    struct Case {
        const char* name;
        std::function<void(const OpenGL&)> draw;
        const char* rows;
    };
    const Case cases[] = {
        {"two triangles whose diagonal runs through pixel centres",
         [](const OpenGL& gl) {
             gl.glBegin(GL_TRIANGLES);
             // The centres (0.5, 0.5) to (3.5, 3.5) lie exactly on the shared edge from (0, 0) to
             // (4, 4). If both triangles claimed them the diagonal would read '2', and if neither
             // did it would read '.'.
             for (const auto& [x, y] : {std::pair{0, 0}, {4, 0}, {4, 4}, {0, 0}, {4, 4}, {0, 4}}) gl.glVertex2d(x, y);
             gl.glEnd();
         },
         "1111.|1111.|1111.|1111.|.....|"},
        {"four triangles about a pixel's centre, the middle corner of two of them",
         [](const OpenGL& gl) {
             gl.glBegin(GL_TRIANGLES);
             const std::pair<double, double> square[] = {{0, 0}, {5, 0}, {5, 5}, {0, 5}};
             // The modulo joins the last corner back to the first, so the four triangles close
             // around (2.5, 2.5), the centre of pixel (2, 2). That pixel must go to exactly one of
             // them.
             for (int i = 0; i < 4; ++i) {
                 gl.glVertex2d(square[i].first, square[i].second);
                 gl.glVertex2d(square[(i + 1) % 4].first, square[(i + 1) % 4].second);
                 gl.glVertex2d(2.5, 2.5);
             }
             gl.glEnd();
         },
         "11111|11111|11111|11111|11111|"},
        {"a triangle with an edge along a row of centres, which belong to the triangle on its other side",
         [](const OpenGL& gl) {
             gl.glBegin(GL_TRIANGLES);
             // The edge at y = 1.5 runs through the centres of row 1, which stays empty. At y =
             // 2.5 the triangle spans x from 2 to about 4.33 and holds the centres 2.5 and 3.5; at
             // y = 3.5 it spans 3 to about 4.17 and holds just 3.5.
             for (const auto& [x, y] : {std::pair{1.0, 1.5}, {4.0, 4.5}, {4.5, 1.5}}) gl.glVertex2d(x, y);
             gl.glEnd();
         },
         ".....|.....|..11.|...1.|.....|"},
        {"a strip of quads and a fan meeting it",
         [](const OpenGL& gl) {
             // Vertices come in pairs, left edge first, so the two quads meet at x = 2.5, right
             // through the centres of column 2. The fan then shares the strip's lower edge at y =
             // 2.
             gl.glBegin(GL_QUAD_STRIP);
             for (const auto& [x, y] : {std::pair{0, 0}, {0, 2}, {2.5, 0}, {2.5, 2}, {5, 0}, {5, 2}})
                 gl.glVertex2d(x, y);
             gl.glEnd();
             gl.glBegin(GL_TRIANGLE_FAN);
             for (const auto& [x, y] : {std::pair{0, 2}, {5, 2}, {5, 5}, {0, 5}}) gl.glVertex2d(x, y);
             gl.glEnd();
         },
         "11111|11111|11111|11111|11111|"},
        {"rectangles side by side, one given from its other corner",
         [](const OpenGL& gl) {
             gl.glRecti(0, 1, 2, 3);
             // Spans x from 2 to 4 and y from 1 to 3 although both coordinates run backwards, and
             // meets the first rectangle at x = 2 without a gap or a double column.
             gl.glRecti(4, 3, 2, 1);
         },
         ".....|1111.|1111.|.....|.....|"},
        {"a loop around a square draws each corner once",
         [](const OpenGL& gl) {
             gl.glBegin(GL_LINE_LOOP);
             // The ends lie on pixel centres. Each segment leaves out the pixel it ends on, which
             // the next one starts with: four segments of three pixels make the twelve of the
             // outline. Drawing both ends would turn the corners into '2'.
             for (const auto& [x, y] : {std::pair{0.5, 0.5}, {3.5, 0.5}, {3.5, 3.5}, {0.5, 3.5}}) gl.glVertex2d(x, y);
             gl.glEnd();
         },
         "1111.|1..1.|1..1.|1111.|.....|"},
        {"points land on the pixel they are in, and twice on one are added",
         [](const OpenGL& gl) {
             gl.glBegin(GL_POINTS);
             // (4.9, 0.1) falls in pixel (4, 0). The last two points both fall in pixel (2, 2),
             // hence its '2'.
             for (const auto& [x, y] : {std::pair{0.5, 0.5}, {4.9, 0.1}, {2.2, 2.7}, {2.5, 2.5}}) gl.glVertex2d(x, y);
             gl.glEnd();
         },
         "1...1|.....|..2..|.....|.....|"},
        {"what lies outside the picture is clipped, however far",
         [](const OpenGL& gl) {
             gl.glBegin(GL_TRIANGLES);
             // The triangle's corners are all far off the picture, yet it holds every pixel
             // centre, so clipping must keep the middle part intact.
             for (const auto& [x, y] : {std::pair{-1e7, -1e7}, {1e7, -1e7}, {0.0, 1e7}}) gl.glVertex2d(x, y);
             gl.glEnd();
             gl.glBegin(GL_POINTS);
             gl.glVertex2d(-0.5, 2);
             // An x equal to the width is already outside, as the columns run from 0 to 4.
             gl.glVertex2d(5, 2);
             gl.glEnd();
         },
         "11111|11111|11111|11111|11111|"},
        {"a primitive with a corner that is not a number or infinitely far is not drawn, and one far away is",
         [](const OpenGL& gl) {
             const double nothing = std::numeric_limits<double>::quiet_NaN();
             const double infinity = std::numeric_limits<double>::infinity();
             gl.glBegin(GL_TRIANGLES);
             // Of the three triangles just the last is drawn. Its long edge starts at (0, 1) and
             // has hardly moved at the right border, so it covers row 0 and nothing below. Had one
             // of the others left a mark, a '2' or a pixel in another row would show it.
             for (const auto& [x, y] : {std::pair{0.0, 0.0},
                                        {5.0, 0.0},
                                        {nothing, 5.0},
                                        {0.0, 0.0},
                                        {infinity, 0.0},
                                        {0.0, 5.0},
                                        {0.0, 0.0},
                                        {1e300, 0.0},
                                        {0.0, 1.0}})
                 gl.glVertex2d(x, y);
             gl.glEnd();
             gl.glBegin(GL_LINES);
             for (const auto& [x, y] : {std::pair{0.0, 2.5}, {nothing, 2.5}}) gl.glVertex2d(x, y);
             gl.glEnd();
             gl.glBegin(GL_POINTS);
             // No point below lands in the picture, so the colour that is not a number must pass
             // through without leaving a trace.
             gl.glColor4f(std::numeric_limits<float>::quiet_NaN(), 0, 0, 1);
             for (const double x : {nothing, 1e300, -1e300}) gl.glVertex2d(x, x);
             gl.glEnd();
         },
         "11111|.....|.....|.....|.....|"},
        {"and so is what lies outside the viewport",
         [](const OpenGL& gl) {
             // The viewport counts rows from the bottom: y from 1 to 3 there is rows 2 and 3 from
             // the top. The projection's 0 to 5 is squeezed into it, so the rectangle fills those
             // 3 by 2 pixels exactly.
             gl.glViewport(1, 1, 3, 2);
             gl.glRecti(0, 0, 5, 5);
         },
         ".....|.....|.111.|.111.|.....|"},
        {"while clearing reaches every pixel whatever the viewport",
         [](const OpenGL& gl) {
             gl.glViewport(1, 1, 3, 2);
             // Clearing replaces pixels and takes no part in blending, so the clear colour itself
             // has to be red 100 to read as '1'.
             gl.glClearColor(100 / 255.0F, 0, 0, 1);
             gl.glClear(GL_COLOR_BUFFER_BIT);
         },
         "11111|11111|11111|11111|11111|"},
        {"a list draws what was compiled into it each time it is called, and nothing while it is compiled",
         [](const OpenGL& gl) {
             // The translation is part of the list and adds up over calls: the first square lands
             // in column 2, the second in column 4. Had the commands also run while being
             // compiled, the squares would be shifted and one more would appear.
             const GLuint list = gl.glGenLists(1);
             gl.glNewList(list, GL_COMPILE);
             gl.glTranslated(2, 0, 0);
             gl.glRecti(0, 0, 1, 1);
             gl.glEndList();
             gl.glCallList(list);
             gl.glCallList(list);
             gl.glDeleteLists(list, 1);
             gl.glCallList(list);
         },
         "..1.1|.....|.....|.....|.....|"},
    };
    for (const Case& one : cases) {
        const Drawn drawn = Draw(
            {5, 5}, kBlack,
            [&](const OpenGL& gl) {
                // Set before the case runs, so that a case can still replace the colour or other
                // state.
                Additive(gl);
                one.draw(gl);
            },
            letters);
        EXPECT_EQ(drawn.rows, one.rows) << one.name;
    }
}

// Channel by channel, as a renderer on bytes has it: each product of a colour and a factor over 255, rounded.
TEST(OpenGLRenderer, BlendingRoundsEachProductToTheNearestStep) {
    struct Case {
        GLenum sourceColor, destinationColor, sourceAlpha, destinationAlpha;
        Pixel below;
        // In the order red, green, blue, alpha as glColor4ub takes them, unlike `below` and
        // `wanted`, which have alpha on top.
        GLubyte ink[4];
        Pixel wanted;
    };
    // The values are chosen so that cutting off instead of rounding shows: 100.9 must become 101,
    // which is 0x65, and in the last case 60 * 55 / 255 = 12.9 must become 13, giving 213 or 0xD5.
    // In the third, 192 + 100 is held at 255 while 192 + 50 = 242 is 0xF2.
    const Case cases[] = {
        // 201 * 128 / 255 = 100.9, and 255 * 127 / 255 = 127 for alpha.
        {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, kBlack, {201, 0, 0, 128}, 0xFF650000},
        // 255 * 127 / 255 + 10 * 128 / 255 = 127 + 5.
        {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, 0xFFFFFFFF, {10, 0, 0, 128}, 0xFF847F7F},
        // Added colour stops at white; the alpha keeps the separate factors.
        {GL_ONE, GL_ONE, GL_ZERO, GL_ONE, 0x80C0C0C0, {100, 50, 0, 10}, 0x80FFF2C0},
        // 200 + 60 * (255 - 200) / 255 = 212.9, the tile's light blend.
        {GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ONE, GL_ONE_MINUS_SRC_COLOR, 0xFF3C3C3C, {200, 0, 0, 255}, 0xFFD53C3C},
    };
    // One colour for the whole primitive is blended a row at a time, the same.
    for (const GLenum model : {GL_SMOOTH, GL_FLAT})
        for (const Case& one : cases) {
            const Drawn drawn = Draw({2, 2}, one.below, [&](const OpenGL& gl) {
                // All corners have one colour, so the shading model may change the way the pixels
                // are filled but not the outcome.
                gl.glShadeModel(model);
                gl.glEnable(GL_BLEND);
                gl.glBlendFuncSeparate(one.sourceColor, one.destinationColor, one.sourceAlpha, one.destinationAlpha);
                gl.glColor4ub(one.ink[0], one.ink[1], one.ink[2], one.ink[3]);
                gl.glRecti(0, 0, 2, 2);
            });
            EXPECT_EQ(drawn.image.View().At(1, 1), one.wanted) << std::hex << one.wanted << " shaded " << model;
        }
}

// Slivers of every slope around a centre between pixels, as a tessellated shape is made of: every pixel whose centre is
// well inside the ring is drawn once, and none outside it.
TEST(OpenGLRenderer, AFanOfSliversCoversItsPolygonOnceWithoutGaps) {
    constexpr int kSide = 41, kSlivers = 97;
    const double centreX = 20.3, centreY = 19.7;
    std::vector<std::pair<double, double>> ring;
    for (int i = 0; i < kSlivers; ++i) {
        // The reach swings between 9 and 19 pixels, so the ring stays within the 41 by 41 picture.
        // The angle grows steadily, so the slivers lie side by side around the centre without
        // overlapping, however jagged the outline.
        const double angle = 2 * std::numbers::pi * i / kSlivers, reach = 14 + 5 * std::sin(7.0 * i);
        ring.emplace_back(centreX + reach * std::cos(angle), centreY + reach * std::sin(angle));
    }
    for (const GLenum model : {GL_FLAT, GL_SMOOTH}) {
        const Drawn drawn = Draw({kSide, kSide}, kBlack, [&](const OpenGL& gl) {
            Additive(gl);
            gl.glShadeModel(model);
            gl.glBegin(GL_TRIANGLE_FAN);
            gl.glVertex2d(centreX, centreY);
            // Runs one step past the end, and the modulo gives the first ring point again. Without
            // it the fan would lack its 97th sliver.
            for (std::size_t i = 0; i <= ring.size(); ++i)
                gl.glVertex2d(ring[i % ring.size()].first, ring[i % ring.size()].second);
            gl.glEnd();
        });
        int inside = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // How far the centre lies inside each sliver's outer edge, in pixels, and whether it is in its wedge.
                const double px = x + 0.5, py = y + 0.5;
                double nearest = std::numeric_limits<double>::infinity();
                bool within = false;
                for (std::size_t i = 0; i < ring.size(); ++i) {
                    const auto [ax, ay] = ring[i];
                    const auto [bx, by] = ring[(i + 1) % ring.size()];
                    // The signed distance of the pixel centre from the line through two points, as
                    // a cross product over the line's length. Since the ring is walked by growing
                    // angle, a centre on the fan's side of an outer edge gets a positive value.
                    const auto side = [&](double fromX, double fromY, double toX, double toY) {
                        return ((toX - fromX) * (py - fromY) - (toY - fromY) * (px - fromX)) /
                               std::hypot(toX - fromX, toY - fromY);
                    };
                    const double toA = side(centreX, centreY, ax, ay), toB = side(centreX, centreY, bx, by);
                    // At or past the ray to A and not past the ray to B: this holds in the narrow
                    // wedge between them and not in the one opposite. Just that sliver's outer
                    // edge can decide whether the centre is inside.
                    if (toA >= 0 && toB <= 0) {
                        within = within || side(ax, ay, bx, by) > 0;
                        nearest = std::min(nearest, std::abs(side(ax, ay, bx, by)));
                    }
                    // Measured to every ring corner, since a centre beside a spike can be close to
                    // the outline while lying in a neighbouring wedge.
                    nearest = std::min(nearest, std::hypot(px - ax, py - ay));
                }
                const Pixel shown = drawn.image.View().At(x, y);
                // This close to the outline, rounding may put the centre on either side, so both
                // answers pass, but being drawn twice does not. Centres near the edges between
                // slivers get no such leeway: they must be covered exactly once.
                if (nearest < 0.01) {
                    EXPECT_TRUE(shown == kBlack || shown == 0xFF640000) << x << "," << y;
                    continue;
                }
                inside += within;
                EXPECT_EQ(shown, within ? 0xFF640000 : kBlack) << x << "," << y << " shaded " << model;
            }
        // Guards against a loop that compares next to nothing inside. A circle of radius 14 alone
        // has an area of about 616 pixels.
        EXPECT_GT(inside, 600);
    }
}

// A texture of red and blue across four pixels, stretched to twice its length.
TEST(OpenGLRenderer, TexturesWrapAndFilterAsTheirParametersSayAndModulateTheColour) {
    const std::vector<std::pair<Pixel, char>> letters = {
        {kRed, 'r'}, {kBlue, 'b'}, {0xFF7F0000, 'd'}, {0xFFBF0040, 'R'}, {0xFF4000BF, 'B'}};
    struct Case {
        GLint filter, wrap;
        GLubyte grey;
        const char* rows;
    };
    // The coordinate runs from 0 to 2 over four pixels, so their centres sample 0.25, 0.75, 1.25
    // and 1.75. Repeating takes 1.25 back to 0.25, red again; clamping holds it at the blue end.
    // These samples hit texel centres, so linear filtering mixes nothing. With grey 127 red
    // becomes 0x7F, 'd', and the darkened blue has no letter, so it reads '?'.
    const Case cases[] = {
        {GL_NEAREST, GL_REPEAT, 255, "rbrb|"},
        {GL_NEAREST, GL_CLAMP_TO_EDGE, 255, "rbbb|"},
        {GL_NEAREST, GL_REPEAT, 127, "d?d?|"},
        {GL_LINEAR, GL_CLAMP_TO_EDGE, 255, "rbbb|"},
    };
    for (const Case& one : cases) {
        const Drawn drawn = Draw(
            {4, 1}, kWhite,
            [&](const OpenGL& gl) {
                GLuint texture = 0;
                gl.glGenTextures(1, &texture);
                gl.glBindTexture(GL_TEXTURE_2D, texture);
                // The minifying filter has to be set: its default wants mipmaps, and a texture
                // without them counts as incomplete and is not applied.
                for (const GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
                    gl.glTexParameteri(GL_TEXTURE_2D, name, one.filter);
                for (const GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
                    gl.glTexParameteri(GL_TEXTURE_2D, name, one.wrap);
                const Pixel texels[] = {kRed, kBlue};
                // BGRA with the reversed packed type reads each texel as a 32-bit value with alpha
                // on top, which is how Pixel is laid out.
                gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, 2, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels);
                gl.glEnable(GL_TEXTURE_2D);
                gl.glColor4ub(one.grey, one.grey, one.grey, 255);
                gl.glBegin(GL_QUADS);
                for (const auto& [x, y] : {std::pair{0, 0}, {4, 0}, {4, 1}, {0, 1}}) {
                    // The texture coordinate comes before its vertex, because glVertex takes
                    // whatever coordinate is current at that moment.
                    gl.glTexCoord2d(x == 0 ? 0 : 2, 0.5);
                    gl.glVertex2d(x, y);
                }
                gl.glEnd();
                gl.glDeleteTextures(1, &texture);
            },
            letters);
        // The cast makes the stream print a number, not a character.
        EXPECT_EQ(drawn.rows, one.rows) << one.filter << " " << one.wrap << " " << int{one.grey};
    }

    // Linear, over one copy of the texture: the middle pixels lie a quarter of a texel from a texel's centre.
    const Drawn mixed = Draw({4, 1}, kWhite, [](const OpenGL& gl) {
        GLuint texture = 0;
        gl.glGenTextures(1, &texture);
        gl.glBindTexture(GL_TEXTURE_1D, texture);
        for (const GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            gl.glTexParameteri(GL_TEXTURE_1D, name, GL_LINEAR);
        gl.glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        // Single bytes in the order red, green, blue, alpha this time: one red texel and one blue.
        const GLubyte texels[] = {255, 0, 0, 255, 0, 0, 255, 255};
        gl.glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA8, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
        gl.glEnable(GL_TEXTURE_1D);
        gl.glBegin(GL_QUADS);
        for (const auto& [x, y] : {std::pair{0, 0}, {4, 0}, {4, 1}, {0, 1}}) {
            gl.glTexCoord2d(x / 4.0, 0);
            gl.glVertex2d(x, y);
        }
        gl.glEnd();
    });
    // In texels the pixel centres lie at 0.25, 0.75, 1.25 and 1.75, and the texel centres at 0.5
    // and 1.5. The second pixel is a quarter of the way from red to blue: 191 red and 64 blue, or
    // 0xBF and 0x40. The outer two lie beyond the texel centres, where clamping leaves the pure
    // colour.
    const Pixel wanted[] = {kRed, 0xFFBF0040, 0xFF4000BF, kBlue};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(mixed.image.View().At(x, 0), wanted[x]) << x;
}

// A smooth line one pixel wide covers the rows it passes as much as it lies on them, which goes into alpha.
TEST(OpenGLRenderer, ASmoothLineSharesItselfBetweenTheRowsItPasses) {
    const auto line = [](double y) {
        return Draw({4, 3}, kBlack, [y](const OpenGL& gl) {
            gl.glEnable(GL_BLEND);
            // Coverage reaches the picture through alpha alone, so without this blending a half
            // covered pixel would get the full red.
            gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            gl.glEnable(GL_LINE_SMOOTH);
            gl.glColor4ub(255, 0, 0, 255);
            gl.glBegin(GL_LINES);
            gl.glVertex2d(0, y);
            gl.glVertex2d(4, y);
            gl.glEnd();
        });
    };
    // At y = 1 the line spans 0.5 to 1.5, half of row 0 and half of row 1. At 1.5 it spans 1 to 2,
    // which is row 1 and nothing else.
    const Drawn between = line(1);
    const Drawn through = line(1.5);
    // Half covered: red 255 * 128 / 255, and alpha 128 * 128 / 255 + 255 * 127 / 255.
    constexpr Pixel kHalf = 0xBF800000;
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(between.image.View().At(x, 0), kHalf) << x;
        EXPECT_EQ(between.image.View().At(x, 1), kHalf) << x;
        EXPECT_EQ(between.image.View().At(x, 2), kBlack) << x;
        EXPECT_EQ(through.image.View().At(x, 1), kRed) << x;
        EXPECT_EQ(through.image.View().At(x, 0), kBlack) << x;
        EXPECT_EQ(through.image.View().At(x, 2), kBlack) << x;
    }
}

// Gouraud colour runs across a primitive from corner to corner; flat colour is the last corner's.
TEST(OpenGLRenderer, SmoothShadingBlendsTheCornersAndFlatShadingTakesTheLast) {
    const auto ramp = [](GLenum model) {
        return Draw({4, 1}, kWhite, [model](const OpenGL& gl) {
            gl.glShadeModel(model);
            gl.glBegin(GL_QUADS);
            gl.glColor4ub(0, 0, 0, 255);
            gl.glVertex2d(0, 0);
            gl.glColor4ub(255, 0, 0, 255);
            gl.glVertex2d(4, 0);
            // No new colour is given, so this corner is red like the one before. Red is thus 0
            // along the left side and 255 along the right.
            gl.glVertex2d(4, 1);
            gl.glColor4ub(0, 0, 255, 255);
            gl.glVertex2d(0, 1);
            gl.glEnd();
        });
    };
    const Drawn smooth = ramp(GL_SMOOTH);
    // At the pixel centres an eighth, three eighths, five and seven eighths of the way to the red side.
    const int reds[] = {32, 96, 159, 223};
    // Just red is compared, as it depends on x alone. Blue belongs to a single corner, so its
    // value inside depends on which diagonal the quad is split along.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(RedOf(smooth.image.View().At(x, 0)), reds[x]) << x;
    const Drawn flat = ramp(GL_FLAT);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(flat.image.View().At(x, 0), kBlue) << x;

    // A flat segment of a loop takes the colour of its second end, and the closing one that of the first corner.
    static constexpr Pixel kGreen = 0xFF00FF00;
    // The segment ending in white runs along x = 4, just outside the picture. The closing one goes
    // up column 0 in red, starting on the pixel of row 3 where the green one ended and stopping
    // short of row 0, which keeps its blue.
    const Drawn loop = Draw({4, 4}, kBlack,
                            [](const OpenGL& gl) {
                                gl.glShadeModel(GL_FLAT);
                                gl.glBegin(GL_LINE_LOOP);
                                for (const auto& [x, y, color] :
                                     {std::tuple{0, 0.5, kRed}, {4, 0.5, kBlue}, {4, 3.5, kWhite}, {0, 3.5, kGreen}}) {
                                    gl.glColor4ub(RedOf(color), GreenOf(color), BlueOf(color), 255);
                                    gl.glVertex2d(x, y);
                                }
                                gl.glEnd();
                            },
                            {{kBlack, '.'}, {kRed, 'r'}, {kBlue, 'b'}, {kGreen, 'g'}});
    EXPECT_EQ(loop.rows, "bbbb|r...|r...|rggg|");
}

// The arrays a toon hands on are read as OpenGL reads them, element by element with their stride, and a list keeps
// them as they were when it was compiled.
TEST(OpenGLRenderer, ArraysAreDrawnWithTheirStrideAndAListKeepsThemAsTheyWere) {
    struct Corner {
        GLfloat x, y;
        GLubyte ink[4];
    };
    const Drawn drawn = Draw({4, 2}, kWhite, [](const OpenGL& gl) {
        std::vector<Corner> corners = {{0, 0, {255, 0, 0, 255}}, {2, 0, {255, 0, 0, 255}}, {2, 2, {255, 0, 0, 255}},
                                       {0, 0, {255, 0, 0, 255}}, {2, 2, {255, 0, 0, 255}}, {0, 2, {255, 0, 0, 255}}};
        gl.glShadeModel(GL_FLAT);
        gl.glEnableClientState(GL_VERTEX_ARRAY);
        gl.glEnableClientState(GL_COLOR_ARRAY);
        // The stride is the whole Corner, so that each step skips the colour bytes between two
        // positions; the colour pointer below uses the same stride from its own start.
        gl.glVertexPointer(2, GL_FLOAT, sizeof(Corner), &corners[0].x);
        gl.glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Corner), corners[0].ink);
        const GLuint list = gl.glGenLists(1);
        gl.glNewList(list, GL_COMPILE);
        // While a list is compiled this reads the arrays at once and stores their values, not the
        // pointers.
        gl.glDrawArrays(GL_TRIANGLES, 0, 6);
        gl.glEndList();
        // Changed in place, without resizing the vector, so the pointers given above stay valid.
        // The direct draw now paints the right half blue, while the list must still paint the left
        // half red; reading the arrays at the call would leave the left half white.
        for (Corner& corner : corners) corner = {corner.x + 2, corner.y, {0, 0, 255, 255}};
        gl.glDrawArrays(GL_TRIANGLES, 0, 6);
        gl.glCallList(list);
        // `corners` is gone once this function returns, so the arrays are switched off before
        // that.
        gl.glDisableClientState(GL_COLOR_ARRAY);
        gl.glDisableClientState(GL_VERTEX_ARRAY);
    });
    for (const int y : {0, 1}) {
        EXPECT_EQ(drawn.image.View().At(0, y), kRed);
        EXPECT_EQ(drawn.image.View().At(1, y), kRed);
        EXPECT_EQ(drawn.image.View().At(2, y), kBlue);
        EXPECT_EQ(drawn.image.View().At(3, y), kBlue);
    }
}

// What glPushAttrib saves comes back at glPopAttrib, and what it does not save stays as it was set.
TEST(OpenGLRenderer, PoppingAttributesRestoresOnlyTheGroupsPushed) {
    const Drawn drawn = Draw({3, 1}, kBlack, [](const OpenGL& gl) {
        gl.glColor4ub(255, 0, 0, 128);
        // This group holds the on and off switches, blending among them, but neither the blend
        // function nor the colour.
        gl.glPushAttrib(GL_ENABLE_BIT);
        gl.glEnable(GL_BLEND);
        gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        gl.glRecti(0, 0, 1, 1);
        gl.glPopAttrib();
        // Blending is off again, while the blend function and the colour stay.
        gl.glRecti(1, 0, 2, 1);
        // The colour buffer group includes the blending switch, and the current group the colour.
        // Both changes below are therefore undone, and the third rectangle is drawn in the old red
        // without blending.
        gl.glPushAttrib(GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
        gl.glEnable(GL_BLEND);
        gl.glColor4ub(0, 0, 255, 255);
        gl.glPopAttrib();
        gl.glRecti(2, 0, 3, 1);
        GLdouble color[4] = {};
        gl.glGetDoublev(GL_CURRENT_COLOR, color);
        EXPECT_EQ(color[0], 1.0);
    });
    // Half of red, and alpha 128 * 128 / 255 + 255 * 127 / 255 = 64 + 127.
    EXPECT_EQ(drawn.image.View().At(0, 0), 0xBF800000);
    // Written without blending, the colour's alpha of 128 lands in the picture as it is, 0x80.
    // Blending left on would have given 0xBF800000 here too.
    EXPECT_EQ(drawn.image.View().At(1, 0), 0x80FF0000);
    EXPECT_EQ(drawn.image.View().At(2, 0), 0x80FF0000);
}

TEST(OpenGLRenderer, MatricesComposeAsOpenGLsDoAndAreReadBack) {
    const Drawn drawn = Draw({6, 6}, kBlack, [](const OpenGL& gl) {
        // Each call multiplies from the right, so a vertex meets them in reverse: first the
        // scaling, then the turn, then the move.
        gl.glTranslated(3, 3, 0);
        gl.glRotated(90, 0, 0, 1);
        gl.glScaled(2, 1, 1);
        // x from 1 to 2 and y from 0 to 1, scaled to 2..4 and 0..1, turned a quarter to -1..0 and 2..4, moved to
        // 2..3 and 5..7; the second rectangle lands at 2..3 and 1..3.
        gl.glRecti(1, 0, 2, 1);
        GLdouble m[16] = {};
        gl.glGetDoublev(GL_MODELVIEW_MATRIX, m);
        gl.glLoadIdentity();
        // The matrix read back is put on an identity and must place the blue rectangle just as the
        // original would; rows and columns swapped on the way would send it elsewhere.
        gl.glMultMatrixd(m);
        gl.glColor4ub(0, 0, 255, 255);
        gl.glRecti(-1, 0, 0, 1);
        gl.glLoadMatrixd(m);
    });
    // White is the default colour, as none was set before the first rectangle. It reaches from row
    // 5 to row 7, of which the picture has just row 5.
    EXPECT_EQ(drawn.image.View().At(2, 5), kWhite);
    for (const int y : {1, 2}) EXPECT_EQ(drawn.image.View().At(2, y), kBlue) << y;
    for (const int y : {0, 3, 4}) EXPECT_EQ(drawn.image.View().At(2, y), kBlack) << y;
}

}  // namespace
}  // namespace platform
