/*
 * Takes stickers on the easel through placing, moving, resizing, flipping, duplicating, deleting,
 * flattening, playing, saving and pasting, and covers a page's sound as well. Mouse, key and menu
 * steps go in, and sticker rectangles, sampled pixels and the state of player, frame maker and
 * easel are checked. An unflipped sticker is red in its top left part and blue at its bottom
 * right, so one or two pixels tell how it is turned or stretched. Undo works as a toggle: a second
 * one brings back what the first took away, and several tests rely on that. Tests with two Runs
 * check what was saved in the first.
 */
#include <gtest/gtest.h>

#include <set>

#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/help/RHelpManager.h"
#include "Tintora/document/clipboard/EditCommandRouter.h"
#include "Tintora/document/objects/RFlash.h"
#include "platform/graphics/PrintSession.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;
using Rects = std::vector<Rect>;

// Drags a handle from wherever it is now, so the distance is relative and the frame must be
// showing.
void Pull(const std::string& handle, Point by, platform::Modifiers modifiers = 0) {
    const Point from = BoundsOf(handle).Center();
    Drag(from, from + by, modifiers);
}

TEST_F(Scenario, AStickerIsPlacedMovedAndResizedAndEachStepCanBeUndone) {
    Run([] {
        ShowFrames();
        Place(100, 100);
        EXPECT_EQ(ColorAt(120, 120), kRed);
        Click("Undo");
        EXPECT_EQ(PaintedPixels(), 0);
        // The second undo in a row puts the sticker back, and the drag below needs it there.
        Click("Undo");

        Drag(OnCanvas(150, 150), OnCanvas(350, 200));
        EXPECT_EQ(StickerRects(), Rects{Square(300, 150)});
        EXPECT_EQ(ColorAt(320, 170), kRed);
        EXPECT_EQ(PaintedPixels(Rect::At(OnCanvas(0, 0), {280, 452})), 0) << "no trail, and no pencil line";
        Click(OnCanvas(350, 200));
        Click("Undo");
        EXPECT_EQ(StickerRects(), Rects{Square(100, 100)}) << "a mere click leaves the undo alone";

        // The corner goes from (200, 200) to (300, 240), while the opposite corner stays.
        Pull("Frame.BottomRight", {100, 40});
        EXPECT_EQ(StickerRects(), (Rects{{100, 100, 300, 240}}));
        // The drawing stretches with the box. This point is 90 of 200 across and 60 of 140 down,
        // still in the red part; at the old size it was 90 and 60 of 100, in the blue.
        EXPECT_EQ(ColorAt(190, 160), kRed);
        Click("Undo");
        EXPECT_EQ(ColorAt(190, 160), kBlue);
        // Shift keeps the shape square. The larger pull, 50, counts for both directions, and the
        // bottom right corner stays at (200, 200), which gives a side of 150.
        Pull("Frame.TopLeft", {-50, -10}, platform::kShiftKey);
        EXPECT_EQ(StickerRects(), Rects{Square(50, 50, 150)});

        // Asks for a left edge of 50 - 290 = -240 but is held at -140, so that 10 of the 150 stay
        // on the canvas to be grabbed.
        Drag(OnCanvas(190, 120), OnCanvas(-100, 120));
        EXPECT_EQ(StickerRects(), Rects{Square(-140, 50, 150)});
        // An arrow with Shift moves by 1, from 50 to 51. With Option as well it moves by 10, from
        // -140 to -130.
        PressKey(platform::Key::kDown, platform::kShiftKey);
        PressKey(platform::Key::kRight, platform::kShiftKey | platform::kOptionKey);
        EXPECT_EQ(StickerRects(), Rects{Square(-130, 51, 150)});
    });
}

TEST_F(Scenario, StickersAreSavedAsTheyLookEvenAfterAFlipWasUndone) {
    Run([] {
        ShowFrames();
        Place(100, 100);
        Click("Frame.FlipOver");
        Click("Frame.FlipSideways");
        // Flipped both ways, the red part is at the bottom right. Undoing the sideways flip alone
        // leaves it at the bottom left.
        EXPECT_EQ(ColorAt(180, 180), kRed);
        Click("Undo");
        EXPECT_EQ(ColorAt(120, 180), kRed);
        Place(300, 100, 4);
        Pull("Frame.BottomRight", {100, 100});
        SaveAs("Stickers");
        EXPECT_FALSE(Page().IsModified());

        Drag(OnCanvas(400, 200), OnCanvas(420, 200));
        EXPECT_TRUE(Page().IsModified());
        Click("Undo");
        EXPECT_FALSE(Page().IsModified());
        // Brings the drag back, so the page is saved with the second sticker at 320.
        Click("Undo");
        Menu("Save");
        Click("Undo");
        // Holds whether or not the undo reaches back past the save: the page must count as
        // modified exactly when the sticker is at 300 again, away from the saved 320.
        EXPECT_EQ(Page().IsModified(), StickerRects().back().left == 300) << "it must not claim to be saved";
    });
    Run([] {
        Menu("Stickers.crn");
        EXPECT_EQ(StickerRects(), (Rects{Square(100, 100), Square(320, 100, 200)}));
        EXPECT_EQ(ColorAt(120, 180), kRed);
        EXPECT_EQ(ColorAt(180, 180), kBlue);
        EXPECT_EQ(ColorAt(510, 290), kBlue);
        EXPECT_TRUE(CanClick("Play"));
        EXPECT_FALSE(Page().IsModified());
    });
}

TEST_F(Scenario, StickersAreChosenDuplicatedAndDeleted) {
    Run([] {
        ShowFrames();
        Place(50, 50);
        // With Option the drag leaves the original at (50, 50) and moves a copy by 200.
        Drag(OnCanvas(100, 100), OnCanvas(300, 100), platform::kOptionKey);
        Place(450, 50);
        EXPECT_EQ(StickerRects(), (Rects{Square(50, 50), Square(250, 50), Square(450, 50)}));
        // The sticker placed last is the chosen one, so the first Tab goes round to the beginning.
        for (const int next : {0, 1, 2, 0}) {
            PressKey(platform::Key::kTab);
            EXPECT_EQ(Page().GetData().GetSelectedObject(), &Sticker(next));
        }

        // Sticker 0 is chosen at this point, but the press lands on sticker 1.
        Drag(OnCanvas(300, 100), OnCanvas(300, 300));
        EXPECT_EQ(StickerRects()[1], Square(250, 250)) << "one press chooses and picks up";
        PressKey(platform::Key::kDelete);
        Wait(3s);
        EXPECT_EQ(StickerRects(), (Rects{Square(50, 50), Square(450, 50)}));
        EXPECT_EQ(ColorAt(270, 270), kPaperWhite);
        Click("Undo");
        EXPECT_EQ(ColorAt(270, 270), kRed);
        // The sticker comes back at its old place in the order, between the other two, and is
        // chosen again.
        EXPECT_EQ(FindFrameMaker()->GetEditedObject(), &Sticker(1));
    });
}

TEST_F(Scenario, TheChosenStickerIsStillChosenAfterPrinting) {
    Run([] {
        ShowFrames();
        Place(50, 50);
        Place(450, 50);
        // The second sticker is chosen after placing, so two Tabs go round to the first and back
        // to it.
        PressKey(platform::Key::kTab);
        PressKey(platform::Key::kTab);
        ASSERT_EQ(FindFrameMaker()->GetEditedObject(), &Sticker(1));
        // Declines the print dialog. The answer is set for the whole class, so it is cleared again
        // after the command.
        platform::PrintSession::SetDialogAnswer([](platform::PrintSession&) { return false; });
        Menu("Print…");
        platform::PrintSession::SetDialogAnswer({});
        EXPECT_EQ(FindFrameMaker()->GetEditedObject(), &Sticker(1));
        EXPECT_EQ(FindFrameMaker()->GetFrameCount(), 2);
    });
}

TEST_F(Scenario, StickersAreCutAndPastedInACascade) {
    Run([] {
        ShowFrames();
        Place(20, 20);
        Click("Frame.FlipSideways");
        Menu("Cut");
        EXPECT_EQ(PaintedPixels(), 0);
        Menu("Paste");
        Menu("Paste");
        // The first paste is centred, (600 - 100) / 2 = 250 and (452 - 100) / 2 = 176, wherever
        // the sticker was cut. The next one lies 20 further right and down.
        EXPECT_EQ(StickerRects(), (Rects{Square(250, 176), Square(270, 196)}));
        // Belongs to the second paste alone, 80 across and 20 down in it. Red at its top right
        // shows that the flip went through the clipboard.
        EXPECT_EQ(ColorAt(350, 216), kRed);
        Click("Undo");
        EXPECT_EQ(StickerRects(), Rects{Square(250, 176)});
        EXPECT_EQ(FindFrameMaker()->GetFrameCount(), 1);
    });
}

// In help mode a choice from the menu bar is only a question, so neither the canvas nor a panel offers Paste.
TEST_F(Scenario, NothingIsPastedWhileHelpModeExplains) {
    Run([] {
        Place(20, 20);
        ShowFrames();
        Menu("Copy");
        for (const char* panel : {"Stickers", "Cut"}) {
            Click(panel);
            // Counted afresh in each round, because the paste at the end of a round adds a
            // sticker.
            const std::size_t before = StickerRects().size();
            Click("Help");
            Wait();
            ASSERT_TRUE(App().GetHelpManager().IsExtendedHelpActive()) << panel;
            EXPECT_FALSE(FindEaselCanvas()->CanPaste()) << panel;
            // Goes straight to the router, since a menu choice would only be explained in this
            // mode.
            Do([] { App().GetEditCommandRouter().Paste(); });
            EXPECT_EQ(StickerRects().size(), before) << panel;
            PressKey(platform::Key::kEscape);
            Wait();
            // The same call works once Escape has ended help mode, so nothing but that mode held
            // it back before.
            Do([] { App().GetEditCommandRouter().Paste(); });
            EXPECT_EQ(StickerRects().size(), before + 1) << panel;
        }
    });
}

TEST_F(Scenario, ADeletionAfterAFlipCanBeUndoneAndTheKeeperLetsGoOfWhatGoes) {
    Run([] {
        ShowFrames();
        Place(50, 50);
        Place(300, 50);
        Click("Frame.FlipSideways");
        Click(OnCanvas(100, 100));
        PressKey(platform::Key::kDelete);
        Wait(3s);
        EXPECT_EQ(StickerRects(), Rects{Square(300, 50)});
        Click("Undo");
        EXPECT_EQ(StickerRects(), (Rects{Square(50, 50), Square(300, 50)}))
            << "a flip before it must not cost the deletion its undo";
        EXPECT_EQ(ColorAt(70, 70), kRed);

        RFlash& flash = *RFlash::GetInstance(false);
        // One record for each sticker on the page: the deletion and its undo leave neither a stale
        // one nor a gap.
        EXPECT_EQ(flash.GetRecordCount(), 2U);
        EXPECT_EQ(flash.GetMovieRect(Sticker(1).GetRecord()), Sticker(1).GetRect());
        EXPECT_EQ(flash.GetObjectRect(nullptr), Rect{});
        // Unloading the objects has to clear both sides: the keeper's list and the sticker's own
        // pointer to its record.
        Do([] { Page().GetData().SetObjectsLoaded(false, false); });
        EXPECT_EQ(flash.GetRecordCount(), 0U);
        EXPECT_EQ(Sticker(0).GetRecord(), nullptr);
    });
}

TEST_F(Scenario, FlatteningPaintsTheStickerWithoutItsFrameOrItsNeighbour) {
    Run([] {
        ShowFrames();
        Place(160, 160);
        // The two overlap between 160 and 200, and this one, placed last, is the one that gets
        // flattened.
        Place(100, 100);
        Do([] { FindFrameMaker()->Receive({FrameMessage::kFlattenSelected, kFlashObject}); });
        EXPECT_EQ(StickerRects(), Rects{Square(160, 160)});
        Click("Undo");
        EXPECT_EQ(StickerRects().size(), 2U);
        // Flattens again, as the second undo in a row.
        Click("Undo");

        // Outside the flattened area, which ends at 200, so the click chooses the sticker that is
        // left.
        Click(OnCanvas(230, 230));
        PressKey(platform::Key::kBackspace);
        Wait(3s);
        // Exactly the area of one sticker: no frame around it and no part of the neighbour became
        // paint.
        EXPECT_EQ(PaintedPixels(), 100 * 100);
        EXPECT_EQ(ColorAt(100, 100), kRed);
        // In the overlap. The flattened sticker is blue here, while the neighbour would have shown
        // its red part.
        EXPECT_EQ(ColorAt(180, 180), kBlue);
    });
}

TEST_F(Scenario, AnAnimationPlaysStepsAndRewinds) {
    Run([] {
        const auto frame = [] { return Sticker().GetRecord()->GetPlayer().getCurrentFrame(); };
        ShowFrames();
        Place(100, 100, 10);
        // The red part has moved on from its place in the first frame, so the rewind below has
        // something to do.
        WaitUntil([] { return ColorAt(110, 120) == kBlue; });
        Click("Frame.Stop");
        Click("Frame.Rewind");
        Wait(1s);
        EXPECT_EQ(ColorAt(110, 120), kRed);
        Click("Frame.StepBack");
        // Stepping back from the start goes round to the end of the loop, and a step forward
        // returns to frame 1.
        EXPECT_EQ(frame(), 9);
        EXPECT_EQ(ColorAt(185, 120), kRed);
        Click("Frame.StepForward");
        EXPECT_EQ(frame(), 1);

        Place(300, 100, 10);
        // Stops only the chosen animation, so that Play below has to start it again.
        Click("Frame.Stop");
        Click("Play");
        WaitUntil([&] { return frame() == 10; });
        EXPECT_TRUE(Sticker(1).IsPlaying());
        Click("Stop");
        EXPECT_FALSE(Sticker(0).IsPlaying() || Sticker(1).IsPlaying());
        EXPECT_TRUE(CanClick("Frame.Play"));
    });
}

TEST_F(Scenario, AnAnimationPlaysOnePassAndThePlayButtonComesBack) {
    Run([] {
        const auto frame = [] { return Sticker().GetRecord()->GetPlayer().getCurrentFrame(); };
        const auto playedOnce = [&] {
            std::set<int> seen;
            // The condition is asked again and again while the animation runs, so it also collects
            // the frames seen on the way.
            WaitUntil([&] {
                seen.insert(frame());
                return !Sticker().IsPlaying();
            });
            EXPECT_TRUE(seen.contains(10)) << "it went all the way through";
            EXPECT_EQ(frame(), 1) << "a pass ends where the loop starts again";
            EXPECT_EQ(Sticker().GetRecord()->GetFramesPlayed(), 0);
        };
        ShowFrames();
        Place(100, 100, 10);
        EXPECT_TRUE(Sticker().IsPlaying()) << "a new animation plays at once";
        playedOnce();
        Wait(500ms);
        EXPECT_EQ(frame(), 1) << "and then it stays put";
        EXPECT_TRUE(CanClick("Frame.Play"));

        Click("Play");
        EXPECT_TRUE(FindEasel()->IsPlaying());
        playedOnce();
        // The easel may end its playing a little after the sticker has ended its pass.
        WaitUntil([] { return !FindEasel()->IsPlaying(); });
        EXPECT_TRUE(CanClick("Play"));
        EXPECT_TRUE(CanClick("Frame.Play"));
    });
}

TEST_F(Scenario, AButtonInAPlayingAnimationRunsItsActionsAndThePagePlaysOn) {
    Run([] {
        const auto frame = [] { return Sticker().GetRecord()->GetPlayer().getCurrentFrame(); };
        ShowFrames();
        Do([] { FindEaselCanvas()->InsertObject(*Item(kFlashObject, FlashFileWithButton()), OnCanvas(100, 100)); });
        EXPECT_EQ(ColorAt(190, 190), kGreen);
        Click("Frame.Stop");
        Click("Play");
        WaitUntil([&] { return frame() == 6; });
        Click(OnCanvas(190, 190));
        // The button's actions send the animation back to frame 1 and stop it there, while the
        // easel goes on playing.
        EXPECT_EQ(frame(), 1);
        Wait(1s);
        EXPECT_EQ(frame(), 1) << "the button said to stop";
        EXPECT_EQ(ColorAt(110, 120), kRed);
        EXPECT_TRUE(FindEasel()->IsPlaying());

        Click(OnCanvas(120, 180));
        EXPECT_FALSE(FindEasel()->IsPlaying()) << "elsewhere a click still stops the page";
    });
}

TEST_F(Scenario, APagesSoundIsKeptAndPlaysWithPlay) {
    // Looks the sound up at each call, because the second Run opens the page anew and has another
    // object.
    const auto sound = [] { return Page().GetData().FindExistingObject(kSoundObject); };
    Run([&] {
        Do([] {
            const Bytes data = LoadResourceHandle(kSoundObject, static_cast<int>(InterfaceSound::kFlattened));
            FindEaselCanvas()->InsertObject(*Item(kSoundObject, data));
        });
        SaveAs("Noisy");
    });
    Run([&] {
        Menu("Noisy.crn");
        ASSERT_TRUE(sound());
        EXPECT_FALSE(sound()->IsPlaying());
        // Starting, checking and stopping happen in one step, so the sound has no time to end by
        // itself in between.
        Do([&] {
            FindEasel()->Receive({EaselMessage::kPlay});
            EXPECT_TRUE(sound()->IsPlaying());
            FindEasel()->StopActivity();
            EXPECT_FALSE(sound()->IsPlaying());
        });
    });
}

TEST_F(Scenario, ADamagedStickerIsRefusedAndANewPageEndsADrag) {
    Run([] {
        ShowFrames();
        // The data starts with the signature of a Flash file, but no valid file follows it.
        Do([] { FindEaselCanvas()->InsertObject(*Item(kFlashObject, AsBytes("FWS nonsense"))); });
        Answer("OK");
        EXPECT_EQ(StickerRects(), Rects{});

        Place(100, 100);
        PressMouse(OnCanvas(150, 150));
        MoveMouse(OnCanvas(200, 200));
        // The page is replaced while the mouse button is still down, so the drag loses its
        // sticker. It has to be ended and counted off, and the release that follows must do
        // nothing.
        Do([] { FindEasel()->Receive({EaselMessage::kBlankPage}); });
        ReleaseMouse();
        EXPECT_EQ(gDriver->dragCount, 0);
        EXPECT_EQ(PaintedPixels(), 0);
    });
}

}  // namespace
}  // namespace test
