#include <gtest/gtest.h>
#include <zlib.h>

#include "Gravix/flash/player/player.h"
#include "Gravix/flash/rendering/fillPath.h"
#include "Gravix/flash/rendering/swfRenderingContext.h"
#include "Gravix/flash/rendering/triangles.h"
#include "Gravix/flash/tags/bitmapTags.h"
#include "Gravix/flash/tags/extensionTags.h"
#include "Gravix/flash/writer/movieWriter.h"
#include "tests/Gravix/flash/Movies.h"

namespace swf::fixtures {
namespace {

using ContextMaker = std::unique_ptr<swfRenderingContext> (*)();
constexpr Pixel kPaper = 0xFF102030;

// The movie's first frame, over paper.
platform::Image draw(ContextMaker make, movieData& movie) {
    platform::Image pixels({20, 20}, kPaper);
    const auto context = make();
    player showing(movie);
    showing.clearOptions(player::kOpaqueBackground);
    EXPECT_EQ(showing.nextFrame(), kNoError);
    EXPECT_EQ(context->attachGWorld(pixels.View()), kNoError);
    EXPECT_TRUE(context->beginDraw(movie.frameRect));
    EXPECT_TRUE(showing.render(*context, 0));
    EXPECT_FALSE(showing.render(*context, 0));
    context->endDraw();
    return pixels;
}

class FlashRendering : public testing::TestWithParam<ContextMaker> {};

TEST_P(FlashRendering, PaintsFillsWithHolesLinesAndExchangedColoursInOrder) {
    shape ring = rectangleShape(300, 200, {.color = kRed});
    ring.styles.lineStyles = {{40, {0, 255, 0}}};
    ring.records.insert(ring.records.end(), {styleChange{point{40, 40}}, straightEdge{{60, 0}}, straightEdge{{0, 60}},
                                             straightEdge{{-60, 0}}, straightEdge{{0, -60}},
                                             styleChange{point{0, 360}, 7, {}, 1}, straightEdge{{400, 0}}});
    auto movie = Movie().outline(1, ring).square(2, {1, 2, 3}, 100).place(2, 2, {.tx = 240}).place(1, 1).show().end();
    movie->requireColorTable().setEntry({1, 2, 3}, kBlue);

    const platform::Image picture = draw(GetParam(), *movie);
    const std::pair<Point, Pixel> kExpected[] = {{{0, 0}, kRed.pixel()},  {{3, 3}, kPaper},   {{13, 2}, kBlue.pixel()},
                                                 {{14, 9}, kRed.pixel()}, {{14, 10}, kPaper}, {{9, 17}, 0xFF00FF00}};
    for (const auto& [at, expected] : kExpected)
        EXPECT_EQ(picture.View().At(at.x, at.y), expected) << at.x << "," << at.y;
}

TEST_P(FlashRendering, ALosslessBitmapRepeatsAtItsOwnSize) {
    // Three by one pixels: red, blue, and an index beyond the palette.
    const Bytes expanded{255, 0, 0, 0, 0, 255, 0, 1, 9, 0};
    auto bitmap = std::make_unique<tagDefineBitsLossLess>();
    bitmap->data = {3, 3, 0, 1, 0, 1};
    bitmap->data.resize(64);
    uLongf length = 58;
    ASSERT_EQ(compress(bitmap->data.data() + 6, &length, expanded.data(), expanded.size()), Z_OK);
    const fillStyle tiles{
        .type = fillStyle::kind::kTiledBitmap, .matrix = {.a = 20 * kFixedOne, .d = 20 * kFixedOne}, .bitmapId = 1};
    auto movie =
        Movie().define(1, std::move(bitmap)).outline(2, rectangleShape(400, 400, tiles)).place(2, 1).show().end();

    const platform::Image picture = draw(GetParam(), *movie);
    const auto row = picture.View().RowSpan(7).subspan(3, 3);
    EXPECT_EQ(std::vector(row.begin(), row.end()), (std::vector<Pixel>{kRed.pixel(), kBlue.pixel(), 0xFF000000}));
}

TEST(FlashBitmaps, ASmallFileCannotDecodeIntoGigabytes) {
    constexpr int kSide = 4096;
    Bytes expanded(3 + std::size_t{kSide} * kSide);
    Bytes deflated(compressBound(expanded.size()));
    uLongf length = deflated.size();
    ASSERT_EQ(compress(deflated.data(), &length, expanded.data(), expanded.size()), Z_OK);
    Movie movie;
    for (int id = 1; id <= 5; ++id) {
        auto bitmap = std::make_unique<tagDefineBitsLossLess>();
        bitmap->data = {3, 0, kSide >> 8, 0, kSide >> 8, 0};
        bitmap->data.insert(bitmap->data.end(), deflated.begin(),
                            deflated.begin() + static_cast<std::ptrdiff_t>(length));
        movie.define(id, std::move(bitmap));
    }
    const auto read = movie.end();
    for (int id = 1; id <= 5; ++id)
        EXPECT_EQ(read->findCharacter<tagDefineBitsLossLess>(id)->decode().IsEmpty(), id == 5) << id;
}

TEST_P(FlashRendering, AWrittenPictureShowsTheRightWayUp) {
    const platform::Image page({16, 16}, 0xFFFFFFFF);
    page.View().Crop({0, 0, 16, 8}).Fill(0xFF000000);
    movieWriter writer({0, 0, 400, 400});
    ASSERT_EQ(writer.addBitmap(page.View(), {}, 1), kNoError);
    movieData movie;
    ASSERT_EQ(parse(fileOf(writer), movie), kNoError);

    const platform::Image picture = draw(GetParam(), movie);
    EXPECT_LT(RedOf(picture.View().At(4, 2)), 5);
    EXPECT_GT(RedOf(picture.View().At(4, 13)), 250);
    EXPECT_EQ(picture.View().At(18, 18), kPaper);
}

INSTANTIATE_TEST_SUITE_P(BothContexts, FlashRendering,
                         testing::Values(createQuartzRenderingContext, createOpenGLRenderingContext),
                         [](const auto& info) { return info.index == 0 ? "Paths" : "OpenGL"; });

TEST(FlashOpenGL, DrawsGradientsAndTextAndFindsWhatIsUnderAPoint) {
    const fillStyle ramp{.type = fillStyle::kind::kLinear,
                         .matrix = {.a = 800, .d = 800, .tx = 200},
                         .stops = {{0, kRed}, {255, kBlue}}};
    auto font = std::make_unique<tagDefineFont>(tagCode::kDefineFont);
    font->glyphs = {rectangleShape(512, 512, {})};
    auto text = std::make_unique<tagDefineText>(tagCode::kDefineText);
    text->text.records = {textBody::style{2, 120, kBlue, 0, 300}, textBody::glyphRun{{0, 100}, {5, 100}},
                          textBody::glyphRun{{0, 0}}};
    auto movie = Movie()
                     .outline(1, rectangleShape(400, 200, ramp))
                     .define(2, std::move(font))
                     .define(3, std::move(text))
                     .place(1, 1)
                     .place(3, 2)
                     .show()
                     .end();

    const platform::Image picture = draw(createOpenGLRenderingContext, *movie);
    EXPECT_GT(RedOf(picture.View().At(0, 5)), 240);
    EXPECT_NEAR(BlueOf(picture.View().At(10, 5)), 134, 3);
    EXPECT_EQ(picture.View().At(11, 16), kBlue.pixel());
    EXPECT_EQ(picture.View().At(6, 16), kPaper);

    player showing(*movie);
    (void)showing.nextFrame();
    const auto context = createOpenGLRenderingContext();
    ASSERT_TRUE(context->attachGWorld(picture.View()) == kNoError && context->beginDraw(movie->frameRect));
    EXPECT_EQ(context->hitTest(showing.getDisplayList(), {11, 16})->glyph, 2);
    EXPECT_EQ(context->hitTest(showing.getDisplayList(), {3, 3})->entry->depth, 1);
    EXPECT_FALSE(context->hitTest(showing.getDisplayList(), {19, 19}));
    context->endDraw();
}

// Contexts share one OpenGL context and its textures, so what one draws must never land in another's pixels.
TEST(FlashOpenGL, ContextsThatTakeTurnsKeepTheirOwnPixelsAndTints) {
    const fillStyle ramp{.type = fillStyle::kind::kLinear,
                         .matrix = {.a = 800, .d = 800, .tx = 200},
                         .stops = {{0, kRed}, {255, kBlue}}};
    auto movie = Movie().outline(1, rectangleShape(400, 200, ramp)).place(1, 1).show().end();
    // The same gradient again, lower down, without its red.
    auto tinted = std::make_unique<tagPlaceObject>();
    tinted->characterId = 1;
    tinted->depth = 2;
    tinted->matrix = matrix{.ty = 200};
    tinted->cxform = cxform{.multiply = {0, cxform::kOne, cxform::kOne, cxform::kOne}};
    auto tints = Movie().outline(1, rectangleShape(400, 200, ramp)).place(1, 1).add(std::move(tinted)).show().end();
    const platform::Image alone = draw(createOpenGLRenderingContext, *movie);
    const platform::Image tintedAlone = draw(createOpenGLRenderingContext, *tints);
    EXPECT_GT(RedOf(tintedAlone.View().At(0, 5)), 240);
    EXPECT_LT(RedOf(tintedAlone.View().At(0, 15)), 10);

    platform::Image first({20, 20}, kPaper), second({20, 20}, kPaper);
    const auto one = createOpenGLRenderingContext(), other = createOpenGLRenderingContext();
    player showingOne(*movie), showingOther(*tints);
    for (player* showing : {&showingOne, &showingOther}) {
        showing->clearOptions(player::kOpaqueBackground);
        EXPECT_EQ(showing->nextFrame(), kNoError);
    }
    ASSERT_EQ(one->attachGWorld(first.View()), kNoError);
    ASSERT_EQ(other->attachGWorld(second.View()), kNoError);
    for (int round = 0; round < 2; ++round) {
        // In the second round nothing has changed, so neither draws and both keep what they have.
        for (const auto& [context, showing] : {std::pair{one.get(), &showingOne}, {other.get(), &showingOther}}) {
            ASSERT_TRUE(context->beginDraw(movie->frameRect));
            EXPECT_EQ(showing->render(*context, 0), round == 0);
            EXPECT_TRUE(context->endDraw());
        }
        EXPECT_TRUE(first == alone) << "round " << round;
        EXPECT_TRUE(second == tintedAlone) << "round " << round;
    }
}

TEST(Matrix3, InvertsAndMultipliesRowByRow) {
    const matrix3 kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const matrix3 m{{{2, 1, 0}, {-1, 3, 0}, {40, -20, 1}}};
    EXPECT_EQ(matrix3Minor(m, 1, 1), 3);
    EXPECT_EQ(matrix3Minor(m, 3, 2), 0);
    EXPECT_EQ(matrix3Minor(m, 1, 3), 20 - 120);
    EXPECT_EQ(matrix3Determinant(m), 7);
    EXPECT_EQ(matrix3Invert(kIdentity), kIdentity);
    EXPECT_EQ(matrix3Multiply(m, kIdentity), m);
    EXPECT_EQ(matrix3Multiply(kIdentity, m), m);
    const matrix3 product = matrix3Multiply(m, matrix3Invert(m));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(product[r][c], kIdentity[r][c], 1e-12) << r << c;
    // The point (1, 1) through m lands on (41, -16); the inverse brings it back.
    const platform::Transform t = swfRenderingContext::fromMatrix3(m);
    const platform::PointF back = swfRenderingContext::inverted(t).Map(t.Map({1, 1}));
    EXPECT_NEAR(back.x, 1, 1e-12);
    EXPECT_NEAR(back.y, 1, 1e-12);
}

TEST(FillPath, JoinsEdgesGivenInAnyOrderAndDirection) {
    fillPath path;
    const std::pair<point, point> kEdges[] = {
        {{0, 0}, {10, 0}}, {{0, 10}, {10, 10}}, {{10, 0}, {10, 10}}, {{0, 10}, {0, 0}}, {{50, 0}, {60, 0}}};
    for (const auto& [from, to] : kEdges) {
        path.moveTo(from);
        path.lineTo(to);
    }
    EXPECT_TRUE(path.closedContours() == (std::vector<contour>{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}));
    EXPECT_TRUE(flattenQuadratic({{{0, 0}, {10, 0}, {10, 10}}}, 3) == (contour{{0, 0}, {7, 2}, {10, 10}}));
}

TEST(FillPath, CurvesInTheGivenStepsFromTwoToEightAndEightOtherwise) {
    for (const auto& [steps, corners] : {std::pair{3, 4}, {2, 3}, {8, 9}, {0, 9}, {1, 9}, {9, 9}}) {
        fillPath path;
        path.moveTo({0, 0});
        path.curveTo({0, 0}, {10, 0}, {10, 10}, steps);
        path.lineTo({0, 10});
        path.lineTo({0, 0});
        const std::vector<contour> closed = path.closedContours();
        ASSERT_EQ(closed.size(), 1U) << steps;
        EXPECT_EQ(std::ssize(closed[0]), corners) << steps;
        if (steps == 3) {
            EXPECT_TRUE(closed[0][1] == (point{7, 2}));
        }
    }
}

TEST(FillPath, LeavesOutOnlyThePointsThatHardlyBendAnOutline) {
    const struct {
        contour outline;
        contour kept;
    } kCases[] = {
        // Points along the sides, and a bump of a twentieth of a pixel.
        {{{0, 0}, {50, 0}, {100, 1}, {100, 0}, {100, 50}, {100, 100}, {50, 100}, {0, 100}, {0, 50}},
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
        // A bump of a fifth of a pixel stays.
        {{{0, 0}, {50, 4}, {100, 0}, {100, 100}, {0, 100}}, {{0, 0}, {50, 4}, {100, 0}, {100, 100}, {0, 100}}},
        {{{0, 0}, {10, 0}, {0, 10}}, {{0, 0}, {10, 0}, {0, 10}}},
    };
    for (const auto& [outline, kept] : kCases) EXPECT_TRUE(simplified(outline) == kept) << outline.size();
}

}  // namespace
}  // namespace swf::fixtures
