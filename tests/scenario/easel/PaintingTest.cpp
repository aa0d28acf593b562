/*
 * Paints with simulated mouse and key input and judges the result by pixels, both of the picture
 * and of the screen around it, and by whether the page counts as changed. Most checks take a
 * snapshot first, act, and compare, so the moment of the snapshot matters as much as the action.
 * Positions are given on the canvas through OnCanvas. The last test needs no running easel and
 * checks a table of object limits.
 */
#include "Tintora/Sources/Interface/widgets/CurrentColor.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Interface/widgets/pickers/RColorPicker.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/window/RDisplayWindow.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "content/ids/Easel.h"
#include "platform/audio/Speaker.h"
#include "platform/events/TestDriver.h"
#include "tests/scenario/easel/EaselSteps.h"

namespace test {
namespace {

using namespace Tintora;

TEST_F(Scenario, AChildPicksAColourDrawsUndoesAndRedoes) {
    Run([] {
        Click(BoundsOf("Colors").TopLeft() + Point{14, 14});
        const Pixel red = RgbOf(GetCurrentColor().pixel());
        // The exact shade is left open; red has to outweigh blue more than twice.
        EXPECT_GT(RedOf(red), 2 * BlueOf(red));
        EXPECT_FALSE(Page().IsModified());

        DrawMark(50);
        EXPECT_EQ(PixelAt(OnCanvas(60, 50)), red);
        const auto first = Picture();
        DrawMark(100);
        const auto second = Picture();

        Click("Undo");
        EXPECT_TRUE(Picture() == first);
        // Undo holds a single step, so a second click brings the undone stroke back instead of
        // going further into the past. The Command-Z after it undoes once more.
        Click("Undo");
        EXPECT_TRUE(Picture() == second);
        PressKey(platform::Key::kZ, platform::kCommandKey);
        EXPECT_TRUE(Picture() == first);
        EXPECT_TRUE(Page().IsModified());
    });
}

// Asking also takes the sound heard so far, so calls that ignore the result clear the record
// before a measurement. The left channel alone is examined, and samples up to 0.001 count as
// silence.
bool HeardAnything() {
    return std::ranges::any_of(platform::TakeHeardSound().left, [](float sample) { return std::abs(sample) > 0.001F; });
}

TEST_F(Scenario, ThePenSoundsOnlyWhileItMovesAndToolSoundsAreOn) {
    Run([] {
        // The menu choice at the end of each round flips the setting, so the rounds run on, off
        // and on again.
        for (const bool on : {true, false, true}) {
            Wait(5s);
            HeardAnything();
            PressMouse(OnCanvas(40, 50));
            // Fifteen moves 20 ms apart give about 300 ms of movement in which the pen can be
            // heard.
            for (int x = 50; x < 200; x += 10) {
                MoveMouse(OnCanvas(x, 50));
                Wait(20ms);
            }
            EXPECT_EQ(HeardAnything(), on);

            // The sound gets half a second to die away, and that stretch is discarded. The next
            // half second must be silent although the button is still held.
            Wait(500ms);
            HeardAnything();
            Wait(500ms);
            EXPECT_FALSE(HeardAnything()) << "at rest";
            ReleaseMouse();
            Menu("Tool Sounds");
        }
    });
}

TEST_F(Scenario, UndoingTheOnlyStrokeLeavesNothingToSave) {
    Run([] {
        DrawMark();
        Click("Undo");
        EXPECT_FALSE(Page().IsModified());
        // The second click restores the stroke, and with it something to save.
        Click("Undo");
        EXPECT_TRUE(Page().IsModified());
    });
}

TEST_F(Scenario, AClickLeavesADotOfTheChosenSize) {
    Run([] {
        for (const auto& [button, diameter] : {std::pair{"Small", 2}, {"Middle", 10}, {"Big", 20}}) {
            // The dots land at x = 40, 200 and 400, so the 60 pixel squares counted below do not
            // overlap.
            const Point where = OnCanvas(20 * diameter, 100);
            Click(button);
            Click(where);
            // The factor 0.785 is about a quarter of pi, which turns the squared diameter into the
            // area of a disc. For diameter 10 that is 78.5 pixels, give or take 20.
            EXPECT_NEAR(PaintedPixels(Rect::At(where, {}).Inset(-30, -30)), 0.785 * diameter * diameter, 2 * diameter)
                << button;
        }
    });
}

TEST_F(Scenario, AStrokeQuickerThanTheProgramKeepsItsCorner) {
    Run([] {
        const auto onScreen = [](int x, int y) {
            return App().getDisplayWindow()->localToGlobal(App().LayoutToGlobalPoint(OnCanvas(x, y)));
        };
        // The three events are injected without a wait between them, so the corner at (200, 100)
        // is known from the move event alone.
        platform::InjectMouseDown(onScreen(100, 100));
        platform::InjectMouseMove(onScreen(200, 100));
        platform::InjectMouseUp(onScreen(200, 200));
        Wait();
        EXPECT_EQ(PixelAt(OnCanvas(199, 101)), kFirstGreen);
        EXPECT_EQ(PixelAt(OnCanvas(200, 190)), kFirstGreen);
        // This point lies on the straight line from press to release and would be painted if the
        // corner were cut.
        EXPECT_EQ(PixelAt(OnCanvas(150, 150)), kPaperWhite);
    });
}

TEST_F(Scenario, PaintStaysOnTheCanvasAndAStrokeOverAButtonDoesNotPressIt) {
    Run([] {
        const Rect canvas = GetCanvasRect();
        // A strip six pixels wide just left of the canvas, which the drag towards the button has
        // to cross without leaving paint.
        const Rect frame{canvas.left - 6, canvas.top, canvas.left, canvas.bottom};
        const auto before = Screenshot(frame);
        Drag(OnCanvas(50, 290), BoundsOf("Paper").Center());
        EXPECT_EQ(PixelAt(OnCanvas(0, 288)), kFirstGreen);
        EXPECT_TRUE(Screenshot(frame) == before);
        EXPECT_FALSE(FindEasel()->IsTexturePickerOpen());

        const auto picture = Picture();
        // The press is at x equal to the width, one past the last column. A stroke that starts
        // outside must not begin when the mouse moves in.
        Drag(OnCanvas(canvas.Width(), 50), OnCanvas(300, 50));
        EXPECT_TRUE(Picture() == picture);
    });
}

TEST_F(Scenario, EscapeEndsAStrokeAndTakesThePenOffThePicture) {
    Run([] {
        PressMouse(OnCanvas(40, 200));
        MoveMouse(OnCanvas(80, 200));
        // Covers y from 150 to 190, clear of the stroke at 200, so what is counted here is the pen
        // itself.
        const Rect aboveTheLine = Rect::At(OnCanvas(80, 150), {50, 40});
        EXPECT_GT(PaintedPixels(aboveTheLine), 0);

        PressKey(platform::Key::kEscape);
        MoveMouse(OnCanvas(80, 300));
        ReleaseMouse();
        EXPECT_TRUE(HasMark(200));
        EXPECT_EQ(PaintedPixels(aboveTheLine), 0);
        EXPECT_EQ(PixelAt(OnCanvas(80, 250)), kPaperWhite);
    });
}

TEST_F(Scenario, TheUndoFigureHasTwentyReactionsAndComesToRestAfterEach) {
    Run([] {
        const Rect area = BoundsOf("Undo");
        const auto atRest = Screenshot(area);
        Click("Undo");
        vObject& figure = *vdObjectAtPoint(area.Center());
        // Off the figure, whose hint would cover it.
        MoveMouse(OnCanvas(590, 440));
        EXPECT_GT(figure.animationId, ids::Easel::kUndoFigure);
        EXPECT_LT(figure.animationId, ids::Easel::kUndoFigureAtRest);

        // The resting picture is the first entry, so a reaction must differ from it as well as
        // from all earlier reactions.
        std::vector<platform::Image> poses{atRest};
        for (int id = ids::Easel::kUndoFigure + 1; id < ids::Easel::kUndoFigureAtRest; ++id) {
            figure.playAnimation(id);
            Wait(300ms);
            EXPECT_EQ(std::ranges::count(poses, Screenshot(area)), 0) << id;
            poses.push_back(Screenshot(area));
            WaitUntil([&] { return !figure.running; });
            EXPECT_TRUE(Screenshot(area) == atRest) << id;
        }
        EXPECT_EQ(poses.size(), 1U + 20);
    });
}

TEST_F(Scenario, ThePickersPopUpOverThePictureWithoutMarkingIt) {
    Run([] {
        Click(FindEasel()->GetColorPicker()->GetBarRect().Center());
        ASSERT_TRUE(FindEasel()->GetColorPicker()->IsPopupOpen());
        // The click falls inside the open popup, so it picks a colour and must not reach the paper
        // beneath.
        Click(OnCanvas(60, 400));
        EXPECT_FALSE(FindEasel()->GetColorPicker()->IsPopupOpen());
        EXPECT_NE(RgbOf(GetCurrentColor().pixel()), kFirstGreen);

        const auto plainKey = Screenshot(BoundsOf("Paper"));
        Click("Paper");
        ASSERT_TRUE(FindEasel()->IsTexturePickerOpen());
        Click(OnCanvas(100, 300));
        EXPECT_FALSE(FindEasel()->IsTexturePickerOpen());
        EXPECT_NE(FindEasel()->GetTextureIndex(), 0);
        EXPECT_FALSE(Screenshot(BoundsOf("Paper")) == plainKey);

        EXPECT_EQ(PaintedPixels(), 0);
        EXPECT_FALSE(Page().IsModified());
        DrawMark();
        EXPECT_TRUE(HasMark());
    });
}

// The numbers are of objects already on the page. With {3, 0} a Flash object is allowed beside 2
// others but not beside 3, and movies are not limited. With {3, 5} the sum counts instead: 4 + 0
// is below 5 and passes although it exceeds 3, while 1 + 4 is refused. Text is not limited, and
// neither is anything when both limits are zero.
TEST(PageObjectLimits, TheCombinedLimitReplacesTheOneForAnimations) {
    const struct {
        PageObjectLimits limits;
        FourCC type;
        int flash;
        int movies;
        bool allowed;
    } kCases[] = {
        {{3, 0}, kFlashObject, 2, 9, true}, {{3, 0}, kFlashObject, 3, 0, false}, {{3, 0}, kMovieObject, 3, 9, true},
        {{3, 5}, kFlashObject, 4, 0, true}, {{3, 5}, kFlashObject, 1, 4, false}, {{3, 5}, kMovieObject, 5, 0, false},
        {{3, 5}, kTextObject, 5, 5, true},  {{}, kFlashObject, 500, 500, true},
    };
    for (const auto& c : kCases) EXPECT_EQ(c.limits.AllowAnother(c.type, c.flash, c.movies), c.allowed) << &c - kCases;
}

}  // namespace
}  // namespace test
