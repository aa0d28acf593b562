#include <cstdlib>

#include "Gravix/resources/ini/ini.h"
#include "Tintora/Sources/Interface/widgets/CurrentColor.h"
#include "Tintora/Sources/Interface/widgets/pickers/RColorPicker.h"
#include "Tintora/Sources/Utility/Configuration.h"
#include "Tintora/Sources/Utility/RandomFloatPool.h"
#include "Tintora/tools/brushes/paint/RCustomBrush.h"
#include "Tintora/tools/framework/Hsv.h"
#include "Tintora/tools/shapes/RFilledCircle.h"
#include "Tintora/tools/shapes/RFilledSquare.h"
#include "Tintora/tools/shapes/RLine.h"
#include "tests/scenario/easel/EaselSteps.h"
#include "tests/support/scenario/HeldTool.h"
#include "tests/support/scenario/RecordedVoice.h"

namespace test {
namespace {

using namespace Tintora;
using Brushes = Scenario;

RTool& Tool() {
    return *App().GetToolManager()->GetTool();
}

PixelView Paper() {
    return dcGetPixels(GetPicturePort()).Crop(GetCanvasRect());
}

TEST(BrushArithmetic, ColorsAndSnappedLines) {
    EXPECT_EQ(RgbToHsv(0x0000FF), (Hsv{240, 255, 255}));
    EXPECT_EQ(RgbToHsv(0xC83264), (Hsv{341, 191, 200}));
    EXPECT_EQ(RgbOf(HsvToRgb({30, 255, 255})), 0xFF8000U);
    EXPECT_EQ(HsvToRgb({360, 255, 255}, 0x12345678), 0x12345678U);
    EXPECT_EQ(RLine::Snap({10, 6}), (Point{10, 0}));
    EXPECT_EQ(RLine::Snap({-10, 8}), (Point{-8, 8}));
    EXPECT_EQ(RLine::Snap({3, -10}), (Point{0, -10}));
}

TEST_F(Brushes, OneDabOfRedFollowsEachBrushsRule) {
    Run([] {
        struct Case {
            int tool;
            int densityBias;
            Pixel under;
            Pixel expected;
        };
        SetCurrentColor({255, 0, 0});
        for (const Case& c : {Case{tool::kCustomBrush1, 1, 0x204060, 0xFF0000},
                              {tool::kCustomBrush1, 2, 0x204061, 0x8F2030},
                              {tool::kGreyscaleBrush, 1, 0x0AC81E, 0xC8C8C8},
                              {tool::kColorizeBrush, 1, 0x808080, 0x800000},
                              {tool::kMarker, 1, 0x208080, 0x204040},
                              {tool::kBlurBrush, 1, 0x336699, 0x336699}}) {
            const HeldTool brush(c.tool);
            static_cast<RRealMedia&>(Tool()).GetConfig().densityBias = c.densityBias;
            Paper().Fill(c.under);
            Click(OnCanvas(200, 200));
            EXPECT_EQ(RgbOf(Paper().At(200, 200)), c.expected) << GetToolName(c.tool);
        }
    });
}

// Every pixel of the canvas, alpha too, in one number.
std::uint64_t PictureHash() {
    std::uint64_t hash = 0xCBF29CE484222325U;
    const PixelView paper = Paper();
    for (int y = 0; y < paper.GetSize().height; ++y)
        for (const Pixel p : paper.RowSpan(y)) hash = (hash ^ p) * 0x100000001B3U;
    return hash;
}

// Two strokes at the largest size on a fixed seed, over coloured bands and white paper, the second running off the
// canvas's corner, so that the load's smear, its drying, the spatter and the clipping all show. The bands' alpha
// differs, which a brush must keep. Returns the picture's hash, having checked that the strokes painted.
std::uint64_t PaintTwoStrokes(RTool& brush) {
    GetRandomFloatPool().Seed(1);
    srandom(1);  // The dabs' jitter.
    const PixelView paper = Paper();
    paper.Fill(kPaperWhite);
    const Pixel kBands[] = {MakePixel(20, 90, 200, 255), MakePixel(240, 200, 10, 128), kPaperWhite,
                            MakePixel(0, 0, 0, 7), MakePixel(130, 250, 60, 255)};
    for (int band = 0; band < 5; ++band)
        paper.Crop(Rect::At({80 + 50 * band, 0}, {35, paper.GetSize().height})).Fill(kBands[band]);
    const std::uint64_t before = PictureHash();

    dcRegion dirty;
    const ToolContext& given = brush.GetContext();
    SharedToolRandom random;
    SilentToolSounds sounds;
    ToolContext context{.picture = GetPicturePort(), .canvas = GetCanvasRect(), .random = &random, .sounds = &sounds};
    brush.SetContext(context);
    context.colour = {200, 30, 60};
    brush.MouseDown(OnCanvas(60, 200), dirty, {.sizeLevel = 3});
    for (int x = 70; x <= 380; x += 10) brush.Track(OnCanvas(x, 200 + (x % 30) - 15), dirty);
    brush.MouseUp(OnCanvas(380, 200), dirty);
    context.colour = {10, 120, 40};
    brush.MouseDown(OnCanvas(160, 90), dirty, {.sizeLevel = 3});
    for (int step = 1; step <= 20; ++step) brush.Track(OnCanvas(160 - 9 * step, 90 - 5 * step), dirty);
    brush.MouseUp(OnCanvas(-20, -10), dirty);
    brush.SetContext(given);

    EXPECT_NE(PictureHash(), before);
    EXPECT_TRUE(dirty.bounds().Contains(OnCanvas(300, 200)));
    return PictureHash();
}

// Brushes at their largest size, pinned to the pixel. A faster brush must paint exactly this.
// A change of the brushes' file while the program runs shows when the brush is next taken up.
TEST_F(Brushes, ABrushTakenUpAgainReadsItsSettingsFileAsItIsNow) {
    Run([] {
        const auto spacing = [] {
            const HeldTool brush(tool::kRealBrush);
            return static_cast<RRealMedia&>(Tool()).GetConfig().spacing;
        };
        const int inTheFile = spacing();
        // The text read before, changed where only the program sees it: the file itself is shared with other tests.
        ASSERT_EQ(iniSetWriteThrough(GetConfigFile(), false), true);
        ASSERT_EQ(iniSetString(GetConfigFile(), "RealBrush", "spacing", "9"), kNoError);
        ASSERT_NE(inTheFile, 9);
        EXPECT_EQ(spacing(), inTheFile);
    });
}

TEST_F(Brushes, BrushesPaintTheirStrokesToTheLastBit) {
    Run([] {
        const std::pair<int, std::uint64_t> kStrokes[] = {
            {tool::kRealBrush, 13840597038073559382U},      {tool::kAirbrush, 6645389110439023814U},
            {tool::kExtrusionBrush, 10315938169801558908U}, {tool::kSmearBrush, 8391205525394148062U},
            {tool::kBlurBrush, 9018072875957964278U},       {tool::kChalk, 9904592676908291906U},
            {tool::kBristleBrush, 2411840278194156557U},    {tool::kCustomBrush1, 15028352751634171226U},
        };
        for (const auto& [number, expected] : kStrokes) {
            SCOPED_TRACE(GetToolName(number));
            const HeldTool brush(number);
            EXPECT_EQ(PaintTwoStrokes(*brush.operator->()), expected);
        }
    });
}

// Where a shape sends the outline it collected.
struct Ignoring : CListener {
    void HandleMessage(const zfMessage& /*message*/, MessageWord /*extra*/) override {}
};

// The filled shapes lay rows of chalk at the release; a faster fill must lay exactly these.
TEST_F(Brushes, FilledShapesPaintTheirRowsToTheLastBit) {
    Run([] {
        Ignoring panel;
        const HeldTool chalk(tool::kChalk);
        const std::pair<std::unique_ptr<RToolModifier>, std::uint64_t> kShapes[] = {
            {std::make_unique<RFilledCircle>(&panel), 11295999471750780856U},
            {std::make_unique<RFilledSquare>(&panel), 18101219193838535614U},
        };
        for (const auto& [shape, expected] : kShapes) {
            SCOPED_TRACE(GetToolName(shape->GetToolNumber()));
            shape->SetInnerTool(chalk.operator->());
            shape->Activate(GetPicturePort(), GetCanvasRect());
            EXPECT_EQ(PaintTwoStrokes(*shape), expected);
        }
    });
}

TEST_F(Brushes, ABlurThatRunsOffTheEdgeStillShowsWhatItChanged) {
    Run([] {
        const HeldTool blur(tool::kBlurBrush);
        dcRegion dirty;
        blur->MouseDown(OnCanvas(100, 100), dirty, {});
        dirty = {};
        blur->Track(OnCanvas(0, 100), dirty);
        EXPECT_TRUE(dirty.bounds().Contains(OnCanvas(70, 100)));
        blur->MouseUp(OnCanvas(0, 100), dirty);
    });
}

TEST_F(Brushes, PitchTurnsTheColorAndSilencePaintsNothing) {
    Run([] {
        SetCurrentColor({255, 0, 0});
        const HeldTool dots(tool::kCustomVoiceBrush1);
        static_cast<RRealMedia&>(Tool()).GetConfig().oscillation = 0;
        SingTo(Tool(), 8, 0);
        DrawMark();
        EXPECT_EQ(PaintedPixels(Rect::At(OnCanvas(30, 40), {30, 20})), 0);
        SingTo(Tool(), 8);  // 80 at a bias of 150 is 120 degrees.
        DrawMark();
        EXPECT_THAT(Paper().RowSpan(50), testing::Contains(MakePixel(0, 255, 0)));
    });
}

TEST_F(Brushes, ShapesLeaveNoRubberBandAndFillByTheEvenOddRule) {
    Run([] {
        for (const char* pencil : {"Marker", "Pen"}) {
            SCOPED_TRACE(pencil);
            Click(pencil);
            Click("Ball");
            Drag({OnCanvas(20, 20), OnCanvas(150, 400), OnCanvas(100, 100)});
            EXPECT_NE(PixelAt(OnCanvas(60, 60)), kPaperWhite);
            EXPECT_EQ(PaintedPixels(Rect::At(OnCanvas(0, 115), {190, 320})), 0);

            Click("Patch");
            const Point star[] = {{400, 30}, {510, 390}, {210, 170}, {590, 170}, {290, 390}};
            for (const Point p : star) Click(OnCanvas(p.x, p.y));
            PressKey(platform::Key::kEscape);
            EXPECT_EQ(PixelAt(OnCanvas(400, 170)), kPaperWhite);
            for (const Point p : star) Click(OnCanvas(p.x, p.y));
            Click(OnCanvas(409, 39));
            EXPECT_NE(PixelAt(OnCanvas(400, 130)), kPaperWhite);
            EXPECT_EQ(PixelAt(OnCanvas(400, 230)), kPaperWhite);
            Click("Undo");
        }
        EXPECT_EQ(Tool().CopyName().bytes(), "Pen: Patch");
    });
}

// A hands-free brush sings by itself for a second, on a rising note, on white paper. Answers how many pixels it
// painted, and how many of them are coloured: neither black, grey nor white, their brightest and dimmest channels more
// than 64 apart.
std::pair<int, int> LetItSing() {
    Paper().Fill(kPaperWhite);
    for (int i = 1; i <= 64; ++i) {
        SingTo(Tool(), 10 + i / 3);
        Wait(16ms);
    }
    SingTo(Tool(), 1, 0);
    int painted = 0;
    int coloured = 0;
    Paper().Transform([&](Pixel p) {
        const int channels[] = {RedOf(p), GreenOf(p), BlueOf(p)};
        painted += RgbOf(p) != kPaperWhite;
        coloured += std::ranges::max(channels) - std::ranges::min(channels) > 64;
        return p;
    });
    return {painted, coloured};
}

// The brush takes up the child's colour as it is chosen, and turns its hue as it hears: whether the child chooses it
// in the panel or it comes back with the panel at the next log-in, it never paints in black.
TEST_F(Brushes, AHandsFreeBrushPaintsInHuesOfTheChildsColourHoweverItIsChosen) {
    // The keys of the strip of the brushes that lay paint; the fourth and the ninth turn the picture's colours over.
    const std::string kPainting[] = {"1", "2", "3", "5", "6", "7", "Forward", "1", "3"};
    const dcColor red(248, 82, 74);
    Run([&] {
        Click("Paint");
        Click("Voice");
        Click("Steer");
        Click(RColorPicker().GetSwatchRect(red).Center());
        for (const std::string& key : kPainting) {
            Click("Strip." + key);
            if (key == "Forward") continue;
            SCOPED_TRACE(Tool().CopyName().cString());
            ASSERT_EQ(GetCurrentColor(), red);
            const auto [painted, coloured] = LetItSing();
            EXPECT_GT(painted, 200);
            EXPECT_GT(coloured, painted / 2);
        }
        Click("Strip.1");
        Click("Draw");
    });
    Run([] {
        if (CanClick("Paint")) Click("Paint");
        ASSERT_EQ(Tool().GetToolNumber(), tool::kTouchless1 + 7);
        const auto [painted, coloured] = LetItSing();
        EXPECT_GT(painted, 200);
        EXPECT_GT(coloured, painted / 2);
    });
}

TEST_F(Brushes, ThePaintPanelRemembersEachKindsChoice) {
    Run([] {
        Click("Paint");
        EXPECT_EQ(Tool().GetToolNumber(), tool::kRealBrush);
        Click("Strip.3");
        Click("Things");
        EXPECT_FALSE(CanClick("Big"));
        Click("Spray");
        EXPECT_EQ(Tool().GetToolNumber(), tool::kSprayGun);
        Click("Voice");
        Click("Steer");
        Click("Strip.4");
        Click("Draw");
    });
    Run([] {
        if (CanClick("Paint")) Click("Paint");
        EXPECT_EQ(Tool().GetToolNumber(), tool::kTouchless1 + 3);
        Click("Brush");
        EXPECT_EQ(Tool().GetToolNumber(), tool::kBristleBrush);
        EXPECT_TRUE(CanClick("Big"));
    });
}

}  // namespace
}  // namespace test
