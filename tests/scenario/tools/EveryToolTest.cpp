// One stroke through every tool that a panel offers. With SCENARIO_SHOTS set, each tool leaves its tile of the contact
// sheet.

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <map>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/RandomFloatPool.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "platform/audio/Speaker.h"
#include "tests/scenario/easel/EaselSteps.h"
#include "tests/support/scenario/RecordedVoice.h"

namespace test {
namespace {

using namespace Tintora;

enum class Gesture { kStroke, kTwoStrokes, kCorners, kVoiceAlone, kCutAndMove, kCutter, kWipe };

struct Family {
    std::string name;
    std::vector<std::string> clicks;  // From the easel's first panel to the family.
    int firstTool = 0;
    int count = 1;  // More than one are in the strip.
    Gesture gesture = Gesture::kStroke;
    bool needsPicture = false;
    bool kinds = false;      // Each key of the strip gives the same tool something else to lay.
    std::string kindName{};  // Of the tiles of such a family, when the tool's own name does not say it.
    int keys = 0;            // The first keys of the strip that give the family's tools, when not all do.
    int skipped = 0;         // The keys before them, which belong to another family.
};

struct Shot {
    int number = tool::kNoNumber;
    std::string name;
    platform::Image painting;
};

void PrintTo(const Family& family, std::ostream* out) {
    *out << family.name;
}

const Family kFamilies[] = {
    {"Pen", {"Pen"}, tool::kCircle},
    {"Chalk", {"Chalk"}, tool::kChalk},
    {"Crayon", {"Crayon"}, tool::kCrayon},
    {"Marker", {"Marker"}, tool::kMarker},
    {"Line", {"Line", "Chalk"}, tool::kModifierLine},
    {"Curve", {"Marker", "Curve"}, tool::kModifierCurve, 1, Gesture::kTwoStrokes},
    {"Box", {"Box"}, tool::kModifierOSquare},
    {"Block", {"Crayon", "Block"}, tool::kModifierFSquare},
    {"Ring", {"Ring"}, tool::kModifierOCircle},
    {"Ball", {"Chalk", "Ball"}, tool::kModifierFCircle},
    {"Shape", {"Shape"}, tool::kModifierOPoly, 1, Gesture::kCorners},
    {"Patch", {"Marker", "Patch"}, tool::kModifierFPoly, 1, Gesture::kCorners},
    {"PaintBrushes", {"Paint"}, tool::kRealBrush, 20},
    {"WackyBrushes", {"Paint", "Silly"}, tool::kHalo, 25},
    {"VoiceBrushes", {"Paint", "Voice"}, tool::kCustomVoiceBrush1, 10},
    {"HandsFreeBrushes", {"Paint", "Voice", "Steer"}, tool::kTouchless1, 10, Gesture::kVoiceAlone},
    {"PictureEffects", {"Mix"}, tool::kXRay, 22, Gesture::kStroke, true},
    {"EffectBrushes", {"Mix", "Part"}, tool::kSmearBrush, 12, Gesture::kStroke, true},
    {"Eraser", {"Erase"}, tool::kCircle, 1, Gesture::kStroke, true},
    {"SquareEraser", {"Erase", "Square"}, tool::kCircle, 1, Gesture::kStroke, true},
    {"ColorFills", {"Fill", "Color"}, tool::kFillSolid, 18, Gesture::kStroke, false, true},
    {"BlendFills", {"Fill", "Blend"}, tool::kFillGradient, 22, Gesture::kStroke, false, true},
    {"PatternFills", {"Fill", "Pattern"}, tool::kFillPattern, 22, Gesture::kStroke, false, true},
    {"Rollers", {"Paint", "Things", "Roll"}, tool::kSimpleBitmap, 14, Gesture::kStroke, false, true, "Roller"},
    {"Sprays", {"Paint", "Things", "Spray"}, tool::kSprayGun, 14, Gesture::kStroke, false, true},
    {"Cuts", {"Cut"}, tool::kModifierCutFree, 4, Gesture::kCutAndMove, true, false, {}, 4},
    {"CookieCutters", {"Cut"}, tool::kModifierCutFree, 14, Gesture::kCutter, true, true, "Cookie cutter", 0, 4},
    {"Stamp", {"Stamp"}, tool::kSimpleBitmap},
    // A whole-picture eraser is no tool: each tile shows its show under way, and carries its number.
    {"WholePictureErasers", {"Erase", "Poof"}, tool::kClockFace, 13, Gesture::kWipe, true, false, {}, 13},
};

RTool& Tool() {
    return *App().GetToolManager()->GetTool();
}

platform::Image Painting() {
    platform::Image copy(dcGetPixels(GetPicturePort()).Crop(GetCanvasRect()));
    copy.View().Transform([](Pixel p) { return WithAlpha(p, 255); });
    return copy;
}

void LayPaper(bool withPicture) {
    const PixelView paper = dcGetPixels(GetPicturePort()).Crop(GetCanvasRect());
    for (int y = 0; y < paper.height; ++y)
        for (int x = 0; x < paper.width; ++x)
            paper.At(x, y) = withPicture ? MakePixel(x / 3, (x / 25 + y / 25) % 2 * 160, y / 2) : kDcWhite.pixel();
    vdInvalRect(GetCanvasRect());
}

// The free cut follows the stroke, and the others go around the middle of the tile. Then the piece is moved down and
// to the right, and put down.
void CutAndMove() {
    const Point diamond[] = {OnCanvas(300, 120), OnCanvas(400, 226), OnCanvas(300, 330), OnCanvas(200, 226)};
    Point inside = OnCanvas(300, 226);
    switch (Tool().GetToolNumber()) {
        case tool::kModifierCutFree: {
            std::vector<Point> stroke;
            for (int i = 0; i <= 64; ++i)
                stroke.push_back(OnCanvas(170 + 4 * i, 170 + 2 * i + static_cast<int>(55 * std::sin(i * 0.15))));
            Drag(stroke);
            inside = OnCanvas(210, 215);
            break;
        }
        case tool::kModifierCutPoly:
            for (const Point p : diamond) Click(p);
            Click(diamond[0] + Point{2, 2});
            break;
        default:
            Drag(OnCanvas(220, 140), OnCanvas(380, 310));
    }
    Drag(inside, inside + Point{60, 34});
    Click(OnCanvas(590, 440));
}

// The cutter follows the pointer, punches where it is pressed, and the piece is moved away and put down.
void PunchAndMove() {
    const Point inside = OnCanvas(300, 226);
    Click(inside);
    Drag(inside, inside + Point{60, 34});
    Click(OnCanvas(590, 440));
}

// What is on the screen a third of the way through the show; the picture itself is already blank. The show holds
// the program until it is over, unless the button is still down.
platform::Image WipeUnderWay() {
    PressMouse(OnCanvas(300, 226));
    Wait(1s);
    const platform::Image screen = Screenshot(GetCanvasRect());
    ReleaseMouse();
    Wait(3s);
    return screen;
}

void Replay(Gesture gesture) {
    if (gesture == Gesture::kCutAndMove) return CutAndMove();
    if (gesture == Gesture::kCutter) return PunchAndMove();
    if (gesture == Gesture::kCorners) {
        for (const Point p : {Point{300, 130}, {355, 310}, {205, 200}, {395, 200}, {245, 310}, {303, 133}})
            Click(OnCanvas(p.x, p.y));
        return;
    }
    const bool byMouse = gesture != Gesture::kVoiceAlone;
    if (byMouse) PressMouse(OnCanvas(170, 170));
    for (int i = 1; i <= 64; ++i) {
        SingTo(Tool(), 10 + i / 3);
        if (byMouse) MoveMouse(OnCanvas(170 + 4 * i, 170 + 2 * i + static_cast<int>(55 * std::sin(i * 0.15))));
        Wait(16ms);
    }
    if (byMouse) ReleaseMouse();
    SingTo(Tool(), 1, 0);
    if (gesture == Gesture::kTwoStrokes) Drag(OnCanvas(300, 230), OnCanvas(380, 110));
    if (byMouse) Wait(1s);
}

void CrossTheEdges() {
    const Rect canvas = GetCanvasRect();
    const Point last = canvas.BottomRight() - Point{1, 1};
    for (const auto& [corner, outwards] : {std::pair{canvas.TopLeft(), Point{-40, -40}}, {last, {40, 40}}}) {
        SingTo(Tool(), 20, 900);
        Drag({corner, corner + outwards, corner - outwards});
    }
    SingTo(Tool(), 1, 0);
    PressKey(platform::Key::kEscape);
}

void SaveTiles(const std::string& name, const std::map<int, Shot>& shots) {
    const char* folder = std::getenv("SCENARIO_SHOTS");
    if (!folder) return;
    for (const auto& [key, shot] : shots) {
        const PixelView view = shot.painting.View();
        QImage tile = QImage(reinterpret_cast<uchar*>(view.pixels), view.width, view.height, QImage::Format_RGB32)
                          .copy(130, 90, 340, 280);
        QPainter(&tile).fillRect(0, tile.height() - 30, tile.width(), 30, Qt::white);
        QPainter(&tile).drawText(tile.rect().adjusted(4, 0, 0, -2), Qt::AlignBottom, shot.name.c_str());
        tile.save(QString("%1/tool-%2-%3-%4.png")
                      .arg(folder)
                      .arg(shot.number, 3, 10, QChar('0'))
                      .arg(name.c_str())
                      .arg(key, 3, 10, QChar('0')));
    }
}

class EveryTool : public Scenario, public testing::WithParamInterface<Family> {};

TEST_P(EveryTool, PaintsInItsOwnWayIsUndoneAndKeepsToTheCanvas) {
    Run([&family = GetParam()] {
        const bool wipes = family.gesture == Gesture::kWipe;
        std::map<int, Shot> shots;
        int keyIndex = -1;  // Of the strip's key last clicked, over all its pages.
        const auto tryTool = [&] {
            const int number = wipes ? family.firstTool + keyIndex : Tool().GetToolNumber();
            const int key = family.kinds ? static_cast<int>(shots.size()) : number;
            if (shots.contains(key)) return;
            std::string name = !family.kindName.empty() ? family.kindName
                               : wipes                  ? GetToolName(number)
                                                        : Tool().CopyName().cString();
            if (family.kinds) name += " " + std::to_string(key + 1);
            SCOPED_TRACE(name);
            GetRandomFloatPool().Seed(1);
            const platform::Image before = Painting();
            const platform::Image shown = wipes ? Screenshot(GetCanvasRect()) : before;
            platform::TakeHeardSound();
            platform::Image after;
            if (wipes)
                after = WipeUnderWay();
            else
                Replay(family.gesture);
            if (!wipes) after = Painting();
            EXPECT_TRUE(after != shown) << "paints nothing";
            EXPECT_TRUE(std::ranges::any_of(platform::TakeHeardSound().left, [](float s) { return s > 0.005F; }))
                << "is silent";
            for (const auto& [other, shot] : shots) EXPECT_TRUE(shot.painting != after) << "paints like " << shot.name;
            shots[key] = {number, name, after};
            Click("Undo");
            EXPECT_TRUE(Painting() == before) << "is not undone";
            // A whole-picture eraser takes a click anywhere in the canvas, and nothing beyond it.
            if (wipes) return;

            const platform::Image screen(dcGetPixels(GetPicturePort()));
            CrossTheEdges();
            Tool().PrepareStroke();
            platform::CopyPixels(dcGetPixels(GetPicturePort()).Crop(GetCanvasRect()),
                                 screen.View().Crop(GetCanvasRect()));
            EXPECT_TRUE(platform::Image(dcGetPixels(GetPicturePort())) == screen) << "paints outside the canvas";
        };

        for (const std::string& button : family.clicks)
            if (CanClick(button)) Click(button);
        LayPaper(family.needsPicture);
        if (family.count == 1) tryTool();
        const auto wanted = [&] {
            return std::ssize(shots) < family.count &&
                   (family.keys == 0 || keyIndex + 1 < family.skipped + family.keys);
        };
        for (int page = 0; page < family.count + family.skipped && wanted(); ++page) {
            for (int cell = 1; CanClick("Strip." + std::to_string(cell)) && wanted(); ++cell) {
                if (++keyIndex < family.skipped) continue;
                LayPaper(family.needsPicture);
                // A page that has not changed is wiped without a step to undo.
                if (wipes) Do([] { Page().SetModified(true); });
                Click("Strip." + std::to_string(cell));
                tryTool();
            }
            if (CanClick("Strip.Forward")) Click("Strip.Forward");
        }
        SaveTiles(family.name, shots);
        ASSERT_EQ(std::ssize(shots), family.count);
        EXPECT_EQ(shots.begin()->second.number, family.firstTool);
        EXPECT_EQ(shots.rbegin()->second.number, family.kinds ? family.firstTool : family.firstTool + family.count - 1);
    });
}

INSTANTIATE_TEST_SUITE_P(, EveryTool, testing::ValuesIn(kFamilies), [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace test
