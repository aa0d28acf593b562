/*
 * Works the fill, effect, eraser and wash panels as a user would, by clicking their buttons and
 * strip items, and judges them by the painting, the sound and the undo state. ForEachItem walks
 * through a strip and clears the heard sound before each visit, and ExpectNewAndUndoable then
 * checks one result against all those before it and takes it back. Painting is the picture used
 * for such comparisons. Wipes and washes run over time, so the tests wait for them before they
 * look.
 */
#include <set>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/panels/REraserPanel.h"
#include "Tintora/Sources/Interface/panels/RPanelPrefs.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/document/pages/RPageData.h"
#include "Tintora/tools/erasers/REraser.h"
#include "Tintora/tools/framework/RTool.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "platform/audio/Speaker.h"
#include "tests/scenario/easel/EaselSteps.h"
#include "tests/support/scenario/HeldTool.h"

namespace test {
namespace {

using namespace Tintora;

// The strip is on its first page, and is again afterwards.
void ForEachItem(int count, int perPage, const std::function<void(int)>& visit) {
    // With 22 items and 9 to a page, item 18 is Strip.1 of the third page. Forward is clicked
    // after items 8, 17 and 21; the last click leads from the final page round to the first. Where
    // the last item also fills its page, as with 18 items, there is still just one click.
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        Wait(1s);
        Click("Strip." + std::to_string(i % perPage + 1));
        Wait(2s);
        // The result is dropped on purpose: the sound of choosing the item must not count as the
        // sound of using it.
        platform::TakeHeardSound();
        visit(i);
        if (i % perPage == perPage - 1 || i == count - 1) Click("Strip.Forward");
    }
}

// Without the alpha bytes, which are scratch.
platform::Image Painting() {
    platform::Image picture = Picture();
    picture.View().Transform(RgbOf);
    return picture;
}

// Listens for a short while and then takes what was heard, so a second call needs a new sound.
// Only the left channel is looked at, and one sample above the threshold is enough.
void ExpectHeard() {
    Wait(200ms);
    EXPECT_TRUE(std::ranges::any_of(platform::TakeHeardSound().left, [](float sample) { return sample > 0.005F; }));
}

// Expects seen to start with the painting as it was before the action. A result equal to that one
// fails too, so an action that changes nothing is caught. The undo brings the first painting back,
// which gives each item the same starting point.
void ExpectNewAndUndoable(std::vector<platform::Image>& seen) {
    ExpectHeard();
    const platform::Image result = Painting();
    EXPECT_EQ(std::ranges::count(seen, result), 0);
    seen.push_back(result);
    Click("Undo");
    EXPECT_TRUE(Painting() == seen.front());
}

// Fills from a point near the corner, which on a blank page covers the whole canvas and gives
// erasers and effects something to work on.
void FillWithPattern(const std::string& item = "Strip.1") {
    Click("Fill");
    Click("Pattern");
    Click(item);
    Click(OnCanvas(5, 5));
}

void WaitForEraser() {
    Wait(3s);
}

TEST_F(Scenario, EveryFillLooksDifferentAndIsUndone) {
    Run([] {
        Click("Fill");
        // One list serves all three modes, so a blend that looks like a plain color or a pattern
        // fails as well.
        std::vector seen{Painting()};
        for (const auto& [mode, count] : {std::pair{"Color", 18}, {"Blend", 22}, {"Pattern", 22}}) {
            if (CanClick(mode)) Click(mode);
            ForEachItem(count, 9, [&](int) {
                Click(OnCanvas(300, 200));
                ExpectNewAndUndoable(seen);
            });
        }
    });
}

TEST_F(Scenario, AFillStaysInsideItsLineAndItsGradientFollowsTheMouse) {
    Run([] {
        // The line returns to its first point; with a gap, the fill would run out into the rest of
        // the page.
        Drag({OnCanvas(100, 100), OnCanvas(300, 100), OnCanvas(300, 300), OnCanvas(100, 300), OnCanvas(100, 100)});
        Click("Fill");
        Click("Blend");
        Click("Strip.7");  // Pink, white, blue.
        // The press chooses the area and the release steers the gradient, even though it lies
        // below the box. White is then looked for at x 150, the column of the release, and blue
        // near the right line.
        Drag(OnCanvas(200, 200), OnCanvas(150, 400));
        EXPECT_GT(GreenOf(PixelAt(OnCanvas(150, 200))), 250);
        EXPECT_LT(RedOf(PixelAt(OnCanvas(290, 200))), 140);
        EXPECT_EQ(PaintedPixels(Rect::At(OnCanvas(310, 0), {290, 452})), 0);

        Click("Strip.2");  // The sky, which is darkest at the top.
        Click(OnCanvas(500, 226));
        EXPECT_LT(RedOf(PixelAt(OnCanvas(500, 2))), 60);
        EXPECT_GT(RedOf(PixelAt(OnCanvas(500, 450))), 230);
    });
    // No mode or item is clicked in this second run, so the sky can only come from the choice made
    // in the first.
    Run([] {
        Click("Fill");
        Click(OnCanvas(500, 226));
        EXPECT_LT(RedOf(PixelAt(OnCanvas(500, 2))), 60) << "the choice is remembered";
    });
}

TEST_F(Scenario, EveryEffectAndEffectBrushLooksDifferentAndIsUndone) {
    Run([] {
        FillWithPattern("Strip.4");
        Click("Mix");
        std::vector seen{Painting()};
        const auto stroke = [&](int) {
            EXPECT_FALSE(App().GetToolManager()->GetTool()->CopyName().isEmpty());
            // The last point lies outside the canvas of 600 by 452, so the stroke also has to cope
            // with leaving the page.
            Drag({OnCanvas(250, 200), OnCanvas(350, 260), OnCanvas(620, 470)});
            ExpectNewAndUndoable(seen);
        };
        ForEachItem(22, 8, stroke);
        Click("Part");
        // Relies on the effect brushes having consecutive numbers. The list goes on from the
        // strip's effects, so a brush must differ from those too.
        for (int number = tool::kXRayBrush; number <= tool::kMosaicBrush; ++number) {
            const HeldTool brush(number);
            stroke(number);
        }
    });
}

TEST_F(Scenario, AnEffectBrushShadesItsStrokeOnceOrWithOptionEverythingElse) {
    Run([] {
        const HeldTool brush(tool::kXRayBrush);
        // The drag goes back over itself. Shading twice would turn the black back to white, so
        // black at (150, 100) shows that each pixel was shaded once.
        Drag({OnCanvas(100, 100), OnCanvas(200, 100), OnCanvas(100, 100)});
        EXPECT_EQ(PixelAt(OnCanvas(150, 100)), 0U);
        EXPECT_EQ(PixelAt(OnCanvas(150, 200)), kPaperWhite);
        // With option the stroke itself is spared: (150, 300) stays white and (150, 200), which no
        // stroke touched, turns black.
        Drag(OnCanvas(100, 300), OnCanvas(200, 300), platform::kOptionKey);
        EXPECT_EQ(PixelAt(OnCanvas(150, 300)), kPaperWhite);
        EXPECT_EQ(PixelAt(OnCanvas(150, 200)), 0U);
    });
}

TEST_F(Scenario, TheSmallestMosaicBrushCopiesThePixelAboveInEveryOtherRow) {
    Run([] {
        Click("Mix");
        Click("Part");
        Click("Small");
        // Every pixel differs from the one above it.
        Do([] {
            const Rect canvas = GetCanvasRect();
            const PixelView picture = dcGetPixels(GetPicturePort()).Crop(canvas);
            // Green follows the row and differs from the row above even where it wraps from 255 to
            // 0. A copied pixel can therefore be told from an untouched one.
            for (int y = 0; y < picture.height; ++y)
                for (int x = 0; x < picture.width; ++x) picture.At(x, y) = MakePixel(x % 256, y % 256, 128);
            vdInvalRect(canvas);
        });
        const platform::Image before = Painting();
        const HeldTool brush(tool::kMosaicBrush);
        Drag({OnCanvas(100, 100), OnCanvas(250, 130), OnCanvas(400, 100)});
        Wait(1s);
        const platform::Image after = Painting();

        int changed = 0;
        std::set<int> parities;
        // Starts at row 1, as row 0 has no row above to compare with.
        for (int y = 1; y < after.GetSize().height; ++y) {
            for (int x = 0; x < after.GetSize().width; ++x) {
                if (after.View().At(x, y) == before.View().At(x, y)) continue;
                ++changed;
                parities.insert(y % 2);
                EXPECT_EQ(after.View().At(x, y), before.View().At(x, y - 1)) << x << "," << y;
            }
        }
        EXPECT_GT(changed, 1000);
        EXPECT_EQ(parities.size(), 1U) << "rows of only one kind change";
    });
}

TEST_F(Scenario, TheEraserRubsOutRoundOrSquare) {
    Run([] {
        FillWithPattern();
        Click("Erase");
        const int whole = PaintedPixels();
        Click(OnCanvas(100, 100));
        // The round eraser is 20 pixels across: 3.14 * 10 * 10 is 314, with some room for the
        // edge. The square one takes exactly 20 * 20 = 400. The undo between them gives both the
        // same full pattern to rub out.
        EXPECT_NEAR(whole - PaintedPixels(), 314, 15);
        Click("Undo");
        Click("Square");
        Click(OnCanvas(100, 100));
        EXPECT_EQ(whole - PaintedPixels(), 400);
    });
}

TEST_F(Scenario, EveryWholePictureEraserWipesAndIsUndone) {
    Run([] {
        FillWithPattern();
        const platform::Image before = Painting();
        Click("Erase");
        Click("Poof");
        const auto wipe = [&](int) {
            Click(OnCanvas(0, 0));
            WaitForEraser();
            ExpectHeard();
            EXPECT_EQ(PaintedPixels(), 0);
            Click("Undo");
            EXPECT_TRUE(Painting() == before);
        };
        ForEachItem(14, 10, wipe);

        // Made directly instead of being chosen from the strip, and it has to be installed before
        // the click that sets it off. Its end is found by asking it, not by a fixed wait.
        const auto firecracker = REraserPanel::MakeEffect(nullptr, tool::kFirecracker);
        firecracker->Install(GetCanvasRect());
        Click(OnCanvas(300, 200));
        WaitUntil([&] { return !firecracker->IsBusy(); });
        Wait(100ms);
        EXPECT_EQ(PaintedPixels(), 0);
    });
}

TEST_F(Scenario, WipingAPageThatIsAlreadyBlankShowsTheWipeButLeavesNothingToUndo) {
    Run([] {
        // As a wipe of a saved picture leaves it, once nothing is left to undo.
        Do([] {
            Page().GetData().SetPristine(true);
            App().GetUndoManager().Clear();
        });
        ASSERT_FALSE(Page().IsModified());
        Click("Erase");
        Click("Poof");
        Click(OnCanvas(300, 200));
        WaitForEraser();
        // Proves that the wipe ran. The page is blank before and after, so the checks below would
        // also pass if the click had done nothing.
        ExpectHeard();
        EXPECT_EQ(App().GetUndoManager().GetAction(), 0U);
        EXPECT_FALSE(Page().IsModified());
    });
}

TEST_F(Scenario, TheEraserPanelOpensInEffectModeAgainOnlyWithAnEffectMade) {
    Run([] {
        // Both rounds send the same mode message. Clicking Draw leaves the panel, and the saved
        // mode read after that is the effect mode only if the panel was active.
        for (const bool active : {false, true}) {
            Click("Erase");
            // An inactive panel takes no clicks, but its mode can still change.
            Do([active] {
                RPanel* panel = FindEasel()->GetOpenPanel();
                panel->Receive({.code = EaselMessage::kSetPanelActive, .shortParam = active});
                panel->Receive({EraserMessage::kEffectMode});
            });
            Click("Draw");
            const auto saved = RPanelPrefsTmpl<REraserPanel::tEraserSaveData>(REraserPanel::kSectionName).Read();
            EXPECT_EQ(saved.mode, static_cast<int>(active ? EraserMessage::kEffectMode : EraserMessage::kPlainMode));
        }
    });
}

TEST_F(Scenario, ADoubleClickInTheStripActsAtOnce) {
    Run([] {
        // Two clicks with no wait between them, after a pause that keeps them apart from earlier
        // ones. Nothing is clicked on the canvas, so any change to the painting comes from the
        // strip alone.
        const auto doubleClick = [](const std::string& name) {
            Wait(1s);
            Click(BoundsOf(name).Center());
            Click(BoundsOf(name).Center());
            WaitForEraser();
        };
        Click("Mix");
        doubleClick("Strip.1");
        EXPECT_EQ(PixelAt(OnCanvas(9, 9)), 0U);
        Click("Erase");
        Click("Poof");
        doubleClick("Strip.2");
        EXPECT_EQ(PaintedPixels(), 0);
    });
}

TEST_F(Scenario, WashingIgnoresClicksAndIsUndone) {
    Run([] {
        DrawMark();
        Click("Wash");
        Wait(600ms);
        // The wash is still running here, so neither this mark nor the undo after it may take
        // effect. The page then ends up blank, and the next undo takes back the wash and not the
        // mark.
        DrawMark(200);
        Click("Undo");
        WaitForEraser();
        EXPECT_EQ(PaintedPixels(), 0);
        Click("Undo");
        EXPECT_TRUE(HasMark());
        DrawMark(200);
        EXPECT_TRUE(HasMark(200));
    });
}

TEST_F(Scenario, WashingASavedPictureDoesNotEndangerItsFile) {
    Run([] {
        DrawMark();
        SaveAs("Sun");
        Click("Wash");
        WaitForEraser();
        // The blank page does not count as a change, so it is not waiting to be saved over the
        // picture in the file.
        EXPECT_FALSE(Page().IsModified());
        EXPECT_TRUE(Page().GetData().GetSaveState());
    });
}

}  // namespace
}  // namespace test
