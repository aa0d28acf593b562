/*
 * Plays through the ways a picture, an animation, a movie or a movable bitmap gets onto the page,
 * and checks frame bounds, pixels and undo. A pasted picture or a new animation first waits in a
 * frame, where a drag moves it and a click beside it puts it on the page. The last two tests also
 * add a picture file to the user's library and read the library back. The steps in a Run build on
 * what the earlier ones left, so coordinates depend on the drags above them. The expected numbers
 * fit a canvas 600 wide and 452 high.
 */
#include <gtest/gtest.h>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/images/PictureFiles.h"
#include "Tintora/Sources/vDriver/vObject.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/document/libraries/RLibrary.h"
#include "Tintora/document/objects/RBMP.h"
#include "Tintora/document/objects/RMoveableBMPPageObject.h"
#include "platform/base/Value.h"
#include "platform/windows/Clipboard.h"
#include "tests/Tintora/document/TestObjects.h"
#include "tests/scenario/libraries/LibrarySteps.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;

tFilePath WritePicture(const std::filesystem::path& path, Size size) {
    const dcOwnedPort port(size);
    port.pixels().Fill(0xFF000000 | kBlue);
    const tFilePath file(path.string());
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns nothing. A failed
    // export is reported, and the path is returned all the same.
    EXPECT_EQ(ExportPortRectToImageFile(file, port.id(), port.rect(), "PNGf"_cc), kNoError);
    return file;
}

void PasteFromAnotherProgram(Size size) {
    Do([=] { platform::PutClipboardPicture(platform::Image(size, 0xFF000000 | kBlue).View()); });
    Menu("Paste");
}

TEST_F(Scenario, APastedPictureIsPlacedByAClickBesideItOrThrownAway) {
    Run([] {
        DrawMark();
        PasteFromAnotherProgram({100, 52});
        // Centred on the canvas: (600 - 100) / 2 = 250 and (452 - 52) / 2 = 200.
        EXPECT_EQ(BoundsOf("Frame"), Rect::At(OnCanvas(250, 200), {100, 52}));
        // Moves the frame by (-200, -160), so its corner goes from (250, 200) to (50, 40) and the
        // picture covers the mark at (60, 50).
        Drag(OnCanvas(300, 220), OnCanvas(100, 60));
        Click(OnCanvas(500, 400));
        EXPECT_FALSE(CanClick("Frame"));
        EXPECT_EQ(ColorAt(60, 50), kBlue);
        EXPECT_EQ(ColorAt(500, 400), kPaperWhite) << "that click does not paint";
        // One undo takes back the placing alone: the green mark under the picture shows again.
        Click("Undo");
        EXPECT_EQ(ColorAt(60, 50), kFirstGreen);

        const platform::Image before = Picture();
        for (const bool byKey : {false, true}) {
            PasteFromAnotherProgram({590, 52});
            // Centred at its full width of 590 the picture would start at 5. Starting at 20 leaves
            // the same margin as the picture file further down gets.
            EXPECT_EQ(BoundsOf("Frame").left, OnCanvas(20, 0).x);
            if (byKey)
                PressKey(platform::Key::kDelete);
            else
                Click("Bin");
            // Off the button, whose hint would lie over the picture.
            MoveMouse(OnCanvas(590, 440));
            Wait(3s);
            // Compares the whole picture, with the mark in it, so a paste thrown away may leave no
            // trace.
            EXPECT_TRUE(Picture() == before);
        }
        DrawMark(300);
        EXPECT_TRUE(HasMark(300));
    });
}

TEST_F(Scenario, AHugePictureFromAnotherProgramIsPlacedSmallerInItsOwnShape) {
    Run([] {
        // Wider than a stored row can be, and more pixels than a stored picture may have.
        PasteFromAnotherProgram({20000, 1000});
        EXPECT_TRUE(CanClick("Frame"));
        EXPECT_EQ(ColorAt(300, 200), kBlue);
    });
}

TEST_F(Scenario, ANewAnimationJoinsThePageOnlyWhenItIsPlaced) {
    Run([] {
        Do([] { FindEaselCanvas()->SelectNewObject(Item(kFlashObject, FlashFile(5))); });
        EXPECT_TRUE(StickerRects().empty());
        // A drag by (200, 200) that ends at Square(200, 200): the animation was waiting in the top
        // left corner of the canvas, where its 100 by 100 holds the point (50, 70).
        Drag(OnCanvas(50, 70), OnCanvas(250, 270));
        Click(OnCanvas(550, 20));
        EXPECT_EQ(StickerRects(), std::vector{Square(200, 200)});
        EXPECT_EQ(ColorAt(290, 290), kBlue);
        Click("Undo");
        EXPECT_EQ(PaintedPixels(), 0);
    });
}

TEST_F(Scenario, AMovieKeepsAUsefulSizeAndHardlyLeavesTheCanvas) {
    Run([] {
        Do([] { AddBox(Page().GetData(), kMovieObject, Rect::At(OnCanvas(200, 200), {100, 100})); });
        ShowFrames();
        Drag(OnCanvas(250, 250), OnCanvas(-50, 250));
        // The drag asks for a left edge of 200 - 300 = -100 but is held at -16, which keeps 84 of
        // the movie's 100 on the canvas.
        EXPECT_EQ(Page().GetData().GetSelectedObject()->GetRect(), Rect::At(OnCanvas(-16, 200), {100, 100}));
        Click("Undo");
        // Pulls the corner beyond the opposite one at (200, 200). The box neither turns inside out
        // nor vanishes but stops at 34 by 34.
        Drag(BoundsOf("Frame.BottomRight").Center(), OnCanvas(10, 10));
        EXPECT_EQ(BoundsOf("Frame").GetSize(), (Size{34, 34}));
    });
}

TEST_F(Scenario, AMovableBitmapFollowsItsSprite) {
    Run([] {
        const dcOwnedPort port(Size{20, 20});
        port.pixels().Fill(0xFF000000 | kBlue);
        RMoveableBMPPageObject picture(kMovableBitmapObject, 1);
        // The colour is compared exactly below, so the compression must not change it.
        picture.SetMedia(CompressGWorldToJPEG(port.pixelMap(), kLosslessQuality));
        picture.SetRect(Rect::At(OnCanvas(10, 10), {20, 20}));
        // Cleared before loading, so that the first check of IsModified shows that loading and
        // drawing do not count as a change.
        picture.SetModified(false);
        picture.LoadData(true);
        Wait(100ms);
        EXPECT_EQ(ColorAt(15, 15), kBlue);
        EXPECT_FALSE(picture.IsModified());

        // Only the sprite is moved here. The object has to take over the position by itself and
        // count as modified.
        picture.GetSprite()->sprite.Get()->moveTo(OnCanvas(100, 100));
        Wait(100ms);
        // Exactly the area of one picture, so nothing is left at the old place.
        EXPECT_EQ(PaintedPixels(), 20 * 20);
        EXPECT_EQ(ColorAt(105, 105), kBlue);
        EXPECT_EQ(picture.GetRect().TopLeft(), OnCanvas(100, 100));
        EXPECT_TRUE(picture.IsModified());
    });
}

TEST_F(Scenario, QuittingWhileAPictureIsBeingPlacedAsksToSaveIt) {
    Run([] {
        PasteFromAnotherProgram({100, 52});
        Do([] { FindEasel()->Receive({EaselMessage::kQuit}); });
        // Nothing else was painted, so it is the picture still in its frame that brings up the
        // question.
        EXPECT_TRUE(AlertText().starts_with("Save your picture"));
    });
}

TEST_F(Scenario, APictureFileIsPlacedInsideTheCanvas) {
    Run([&] {
        const tFilePath file = WritePicture(Home() / "wide.png", {1200, 300});
        Do([&] { FindEaselCanvas()->PlacePictureFile(file, PictureLayout::kCenter); });
        // Scaled to 560 wide, which makes it 300 * 560 / 1200 = 140 high, and centred: (600 - 560)
        // / 2 = 20 and (452 - 140) / 2 = 156.
        EXPECT_EQ(BoundsOf("Frame"), Rect::At(OnCanvas(20, 156), {560, 140}));
        EXPECT_EQ(ColorAt(300, 200), kBlue);
    });
}

// Declining to make the library anew leaves it as it was, and the background goes onto the page all the same.
TEST_F(Scenario, ADamagedLibraryOfBackgroundsIsMadeAnewOnlyWithConsentAndThePageTakesTheBackgroundEitherWay) {
    Run([&] {
        const tFilePath file = WritePicture(Home() / "beach.png", {600, 100});
        const tFilePath library = App().GetPortfolio().GetUserLibraryFile(kBitmapObject);
        (void)App().GetPortfolio().OpenUserLibrary(kBitmapObject);
        ASSERT_EQ(fileWriteAll(library, AsBytes("This is no library, though it is long enough to be one.")), kNoError);
        const auto add = [&] { FindEaselCanvas()->AddPictureToLibrary(file, true, PictureLayout::kFit); };

        // The background is 600 by 100 and lies across the middle, from 176 to 276, so a mark at
        // 226 is covered by it.
        DrawMark(226);
        // Do comes back while the question is still on the screen, which lets Answer reply to it.
        Do(add);
        Answer("Cancel");
        EXPECT_EQ(ColorAt(60, 226), kBlue);
        Bytes kept;
        ASSERT_EQ(fileReadAll(library, kept), kNoError);
        EXPECT_EQ(std::string(kept.begin(), kept.end()), "This is no library, though it is long enough to be one.");
        Click("Undo");
        EXPECT_EQ(ColorAt(60, 226), kFirstGreen);
        Do(add);
        Answer("Continue");
        EXPECT_EQ(ColorAt(60, 226), kBlue);
        EXPECT_EQ(ColorAt(60, 50), kPaperWhite);
        Click("Undo");
        EXPECT_EQ(ColorAt(60, 226), kFirstGreen);

        const RLibrary mine = App().GetPortfolio().OpenUserLibrary(kBitmapObject);
        ASSERT_EQ(mine->ReadHeader(), kNoError);
        // Only one item, so the attempt that was cancelled added nothing to the library.
        ASSERT_EQ(ListedItems(*mine).size(), 1U);
        EXPECT_EQ(mine->ReadItemName(ListedItems(*mine).front().itemId), "beach");
    });
}

TEST_F(Scenario, ABackgroundIsKeptUnderItsPhotosCaptionWhenTheCaptionFits) {
    Run([&] {
        const tFilePath file = WritePicture(Home() / "beach.png", {600, 100});
        const auto captioned = [](std::string caption) {
            return platform::Value(platform::Value::Dictionary{
                {"kSelectedFileInfoKey", platform::Value::Dictionary{{"Caption", std::move(caption)}}}});
        };
        const platform::Value sunny = captioned("Sunny day");
        const platform::Value tooLong = captioned(std::string(2584, 'w'));
        // An empty value, handed over by its address like the others, so the options are there but
        // hold no caption.
        const platform::Value none;
        for (const platform::Value* options : {&sunny, &tooLong, &none}) {
            Do([&] { FindEaselCanvas()->AddPictureToLibrary(file, true, PictureLayout::kFit, options); });
        }
        // Only onto the page: the library is not touched.
        Do([&] { FindEaselCanvas()->AddPictureToLibrary(file, false, PictureLayout::kFit, &sunny); });

        const RLibrary mine = App().GetPortfolio().OpenUserLibrary(kBitmapObject);
        ASSERT_EQ(mine->ReadHeader(), kNoError);
        std::vector<std::string> names;
        for (const auto& item : ListedItems(*mine)) names.push_back(mine->ReadItemName(item.itemId));
        // Sorting makes the check independent of the order in which the library lists its items.
        // The capital S sorts before the small b.
        std::ranges::sort(names);
        // The caption that is too long is not cut short: the file's name without its ending takes
        // its place, as it does without a caption. The same name may occur twice.
        EXPECT_EQ(names, (std::vector<std::string>{"Sunny day", "beach", "beach"}));
    });
}

}  // namespace
}  // namespace test
