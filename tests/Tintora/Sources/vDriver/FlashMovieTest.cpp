/*
 * Renders Flash movies off screen and judges them by their pixels. Shipped stickers are drawn
 * through the Quartz and OpenGL contexts and compared with each other and with their mirror
 * images, leaving out edges, where smoothing may differ. Small movies built in memory check nested
 * sprites and rewinding, and a digest pins the exact output of the toons. The rig must have the
 * right library open before a movie's resource is loaded by its id.
 */
#include <gtest/gtest.h>

#include "Gravix/flash/streams/mstream.h"
#include "Gravix/flash/tags/drawingTags.h"
#include "Gravix/resources/archives/LoadedResource.h"
#include "Tintora/Sources/vDriver/flash/RFlashMovie.h"
#include "tests/Gravix/flash/Movies.h"
#include "tests/support/DriverRig.h"
#include "tests/support/Folders.h"

namespace Tintora {
namespace {

// Pixels close to this magenta are counted later, to show that the colour exchange reached the
// picture.
constexpr swf::color kExchanged{255, 0, 255};
constexpr int kStickers = 3;

struct Showing {
    int side = 0;
    bool flipX = false;
    bool flipY = false;

    // GoogleTest finds this by argument-dependent lookup and uses it in failure messages: {333,
    // false, true} prints as "333 down".
    friend void PrintTo(const Showing& s, std::ostream* out) {
        *out << s.side << (s.flipX ? " across" : "") << (s.flipY ? " down" : "");
    }
};

// The sticker's first colour, which the tests exchange.
swf::color FirstColor(const swf::movieData& movie) {
    // Tags are searched in file order and the first shape decides. A shape without fill styles
    // makes at(0) throw, while a movie without shapes fails the test and yields a default colour.
    for (const auto& one : movie.tags())
        if (const auto* shape = dynamic_cast<const swf::tagDefineShape*>(one.get()))
            return shape->shape.styles.fillStyles.at(0).color;
    ADD_FAILURE() << "the sticker has no shape";
    return {};
}

// A shipped sticker, recoloured, at a size and turned over, as one context draws it.
platform::Image Draw(int id, FlashRenderingType type, const Showing& showing) {
    swf::mstream file(LoadedResource("tSWF"_cc, id).bytes());
    RFlashMovie sticker(Rect::OfSize({showing.side, showing.side}), type);
    EXPECT_TRUE(sticker.Load(file));
    // The colour to replace is read from the loaded tags, so this has to follow Load, and it has
    // to come before Render to show in the picture.
    sticker.ExchangeColor(FirstColor(sticker.GetData()), kExchanged);
    sticker.SetRect(Rect::OfSize({showing.side, showing.side}));
    sticker.SetFlip(showing.flipX, showing.flipY);
    EXPECT_TRUE(sticker.Render());
    // The movie and its frame buffer end with this function, so the picture leaves as an Image of
    // its own.
    return platform::Image(sticker.GetFrameBuffer().GetPixels());
}

// Compares each channel by itself, alpha included, and the tolerance is inclusive: at 12, reds of
// 100 and 112 are near, 100 and 113 are not.
bool Near(Pixel a, Pixel b, int tolerance) {
    const auto close = [&](auto channel) { return std::abs(static_cast<int>(channel(a)) - channel(b)) <= tolerance; };
    return close(AlphaOf) && close(RedOf) && close(GreenOf) && close(BlueOf);
}

// Away from any edge: the pixel and its eight neighbours are alike.
bool IsSolid(PixelView picture, int x, int y) {
    // Reads one pixel to each side, so callers must keep x and y at least one away from the border
    // of the picture.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (!Near(picture.At(x + dx, y + dy), picture.At(x, y), 8)) return false;
    return true;
}

// The parameter reaches only the TEST_P cases. The TEST_F on this class has none, so it must not
// call GetParam and brings its own list of showings.
class FlashMovie : public testing::TestWithParam<Showing> {
protected:
    test::DriverRig rig;
    FlashMovie() { rig.Open(test::BuildFolder() / "share/Crayonia/Libraries/Stickers/Farm and Pets.clb"); }
};

TEST_P(FlashMovie, BothContextsPaintAStickerAlikeButForItsEdges) {
    const Showing showing = GetParam();
    for (int id = 1; id <= kStickers; ++id) {
        const platform::Image paths = Draw(id, FlashRenderingType::kQuartz, showing);
        const platform::Image gl = Draw(id, FlashRenderingType::kOpenGL, showing);
        ASSERT_EQ(paths.GetSize(), gl.GetSize());
        int solid = 0, differing = 0, exchanged = 0;
        for (int y = 1; y + 1 < showing.side; ++y)
            for (int x = 1; x + 1 < showing.side; ++x) {
                // Counted before the solid check, so that a sticker whose exchanged colour covers
                // only thin parts still passes.
                exchanged += Near(paths.View().At(x, y), kExchanged.pixel(), 24);
                // Only the Quartz picture decides which pixels are solid; the OpenGL one is then
                // held to it at those places.
                if (!IsSolid(paths.View(), x, y)) continue;
                ++solid;
                differing += !Near(paths.View().At(x, y), gl.View().At(x, y), 12);
            }
        // Without this floor the next check could pass on hardly any pixels. At 48 a side, more
        // than 576 of the 2304 must be solid.
        EXPECT_GT(solid, showing.side * showing.side / 4) << id;
        // Half a percent may differ, rounded down: 10000 solid pixels allow 50.
        EXPECT_LE(differing, solid / 200) << "sticker " << id << " at " << showing.side;
        EXPECT_GT(exchanged, 0) << "sticker " << id << " keeps its own colour";
    }
}

TEST_F(FlashMovie, ATurnedOverStickerIsTheMirrorOfTheUpright) {
    for (const Showing showing : {Showing{150, true}, Showing{333, false, true}, Showing{600, true, true}}) {
        for (const FlashRenderingType type : {FlashRenderingType::kQuartz, FlashRenderingType::kOpenGL}) {
            const platform::Image upright = Draw(1, type, {showing.side});
            const platform::Image turned = Draw(1, type, showing);
            int solid = 0, differing = 0;
            const int last = showing.side - 1;
            for (int y = 1; y < last; ++y)
                for (int x = 1; x < last; ++x) {
                    if (!IsSolid(upright.View(), x, y)) continue;
                    ++solid;
                    // With a side of 150, last is 149, so column 1 is compared with column 148. A
                    // flip that is off by one pixel would show as differences along the colour
                    // borders.
                    const Pixel mirrored = turned.View().At(showing.flipX ? last - x : x, showing.flipY ? last - y : y);
                    differing += !Near(upright.View().At(x, y), mirrored, 12);
                }
            EXPECT_LE(differing, solid / 200) << showing.side << " through " << static_cast<int>(type);
        }
    }
}

// A red square drawn straight on the stage or within sprites, as it shows once loaded and again after a step and a
// rewind. The movie is as animated as its longest timeline.
TEST(FlashMovieStill, ShowsWhatItsSpritesHoldAtTheirFirstFrame) {
    using swf::fixtures::Movie;
    // The limit expected of each case is its longest timeline: three sprite frames on a one-frame
    // stage give 3, and so does a one-frame sprite on a three-frame stage.
    struct Case {
        int nesting = 0;
        int spriteFrames = 1;
        int stageFrames = 1;
        int frameLimit = 1;
    };
    for (const Case c : {Case{0}, Case{1}, Case{2}, Case{1, 3, 1, 3}, Case{2, 4, 1, 4}, Case{2, 1, 3, 3}}) {
        SCOPED_TRACE(testing::Message() << c.nesting << " deep, " << c.spriteFrames << " and " << c.stageFrames);
        std::vector<Movie> sprites(c.nesting);
        Movie stage;
        stage.square(1, swf::fixtures::kRed);
        int placed = 1;
        // Builds from the inside out. The first sprite holds the square, and each further one
        // holds the sprite before it; placed carries the id to put in next. For a nesting of 2 it
        // goes 1, 10, 11, so the stage places 11, which holds 10, which holds the square. With no
        // nesting the stage places the square itself.
        for (int depth = 0; depth < c.nesting; ++depth) {
            Movie& inner = sprites[depth];
            inner.place(placed, 1).show(depth == 0 ? c.spriteFrames : 1);
            stage.sprite(placed = 10 + depth, inner);
        }
        const Bytes file = swf::fixtures::fileOf(*stage.place(placed, 1).show(c.stageFrames).end());
        swf::mstream in(file);
        RFlashMovie movie(Rect::OfSize({20, 20}), FlashRenderingType::kQuartz);
        ASSERT_TRUE(movie.Load(in));
        movie.SetRect(Rect::OfSize({20, 20}));
        EXPECT_TRUE(movie.Render());
        EXPECT_EQ(movie.GetFrameBuffer().GetPixels().At(5, 5), swf::fixtures::kRed.pixel());
        EXPECT_EQ(movie.GetPlayer().getCurrentFrame(), 1);
        EXPECT_EQ(movie.IsAnimated(), c.frameLimit > 1);
        EXPECT_EQ(movie.GetFrameLimit(), c.frameLimit);

        // Leaves the first frame and comes back, so that sprites have to be set up again and not
        // merely kept from loading.
        movie.StepForward();
        movie.Rewind();
        (void)movie.Render();
        EXPECT_EQ(movie.GetFrameBuffer().GetPixels().At(5, 5), swf::fixtures::kRed.pixel()) << "rewound";
    }
}

// A digest of every pixel of twenty toons of a library, each played and drawn through OpenGL for a few frames at the
// size the easel plays them. The figures were taken from the renderer as it was when the toons first played alike in
// both contexts: a faster renderer must draw the same pixels. Rebuilt toons need new figures.
std::uint64_t ToonsDigest(const char* library) {
    // A rig for each call keeps the libraries apart, since both use the same resource ids.
    test::DriverRig rig;
    rig.Open(test::BuildFolder() / "share/Crayonia/Libraries/Toons" / library);
    constexpr int kToons = 20, kKinds = 10, kSide = 150, kFrames = 6;
    std::vector<std::unique_ptr<RFlashMovie>> toons;
    for (int i = 0; i < kToons; ++i) {
        // Twenty toons share ten ids: 0 and 10 both load resource 1, but the second is drawn
        // larger and turned over.
        swf::mstream file(LoadedResource("tSWF"_cc, 1 + i % kKinds).bytes());
        RFlashMovie& toon =
            *toons.emplace_back(std::make_unique<RFlashMovie>(Rect{0, 0, 800, 600}, FlashRenderingType::kOpenGL));
        EXPECT_TRUE(toon.Load(file)) << library << " " << i;
        // Some at other sizes and turned over, so that parts land between pixels and edges run both ways.
        const int side = i < kKinds ? kSide : kSide * 3 / 2 + i;
        // Five toons to a row. Number 13 stands at 450, 300 with a side of 225 + 13 = 238 and
        // overlaps its neighbours, which does no harm because the digest reads each toon's own
        // frame buffer.
        toon.SetRect(Rect::At({i % 5 * kSide, i / 5 * kSide}, {side, side}));
        toon.SetFlip(i % 3 == 1, i % 4 == 2);
        toon.Start();
    }
    // This is the 64-bit FNV-1a scheme, fed whole pixels in place of bytes. The product wraps
    // around by design, and the result depends on order, so changing the order of frames, toons,
    // rows or columns changes the figures.
    std::uint64_t digest = 14695981039346656037ULL;
    for (int frame = 0; frame < kFrames; ++frame)
        for (const auto& toon : toons) {
            EXPECT_EQ(toon->GetPlayer().nextFrame(), kNoError);
            EXPECT_TRUE(toon->Draw(rig.screen.id()));
            const PixelView pixels = toon->GetFrameBuffer().GetPixels();
            for (int y = 0; y < pixels.height; ++y)
                for (int x = 0; x < pixels.width; ++x) {
                    digest ^= pixels.At(x, y);
                    digest *= 1099511628211ULL;
                }
        }
    return digest;
}

TEST(Toons, TwentyDrawnWithOpenGLKeepEveryPixel) {
    const std::pair<const char*, std::uint64_t> cases[] = {{"Dance Party.clb", 12613972240681550336ULL},
                                                           {"Animal Walk.clb", 12905356848530553280ULL}};
    for (const auto& [library, digest] : cases) EXPECT_EQ(ToonsDigest(library), digest) << library;
}

INSTANTIATE_TEST_SUITE_P(SizesAndFlips, FlashMovie,
                         testing::Values(Showing{48}, Showing{150, true}, Showing{333, false, true},
                                         Showing{600, true, true}),
                         [](const auto& info) {
                             const Showing& s = info.param;
                             // Test names must be unique and may hold only letters and digits
                             // here, so the name is built from the fields, as in "600AcrossDown".
                             return std::to_string(s.side) + (s.flipX ? "Across" : "") + (s.flipY ? "Down" : "");
                         });

}  // namespace
}  // namespace Tintora
