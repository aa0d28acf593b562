#include <gtest/gtest.h>

#include "Tintora/Sources/vDriver/images/PictureFiles.h"
#include "platform/windows/Clipboard.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;

void PasteFromAnotherProgram(Size size) {
    Do([=] { platform::PutClipboardPicture(platform::Image(size, 0xFF000000 | kBlue).View()); });
    Menu("Paste");
}

TEST_F(Scenario, APastedPictureIsPlacedByAClickBesideItOrThrownAway) {
    Run([] {
        DrawMark();
        PasteFromAnotherProgram({100, 52});
        EXPECT_EQ(BoundsOf("Frame"), Rect::At(OnCanvas(250, 200), {100, 52}));
        Drag(OnCanvas(300, 220), OnCanvas(100, 60));
        Click(OnCanvas(500, 400));
        EXPECT_FALSE(CanClick("Frame"));
        EXPECT_EQ(ColorAt(60, 50), kBlue);
        EXPECT_EQ(ColorAt(500, 400), kPaperWhite) << "that click does not paint";
        Click("Undo");
        EXPECT_EQ(ColorAt(60, 50), kFirstGreen);

        const platform::Image before = Picture();
        for (const bool byKey : {false, true}) {
            PasteFromAnotherProgram({590, 52});
            EXPECT_EQ(BoundsOf("Frame").left, OnCanvas(20, 0).x);
            if (byKey)
                PressKey(platform::Key::kDelete);
            else
                Click("Bin");
            Wait(3s);
            EXPECT_TRUE(Picture() == before);
        }
        DrawMark(300);
        EXPECT_TRUE(HasMark(300));
    });
}

TEST_F(Scenario, ANewAnimationJoinsThePageOnlyWhenItIsPlaced) {
    Run([] {
        Do([] { FindEaselCanvas()->SelectNewObject(Item(kFlashObject, FlashFile(5))); });
        EXPECT_TRUE(StickerRects().empty());
        Drag(OnCanvas(50, 70), OnCanvas(250, 270));
        Click("Undo");
        EXPECT_EQ(StickerRects(), std::vector{Square(200, 200)});
        EXPECT_EQ(ColorAt(290, 290), kBlue);
        Click("Undo");
        EXPECT_EQ(PaintedPixels(), 0);
    });
}

TEST_F(Scenario, QuittingWhileAPictureIsBeingPlacedAsksToSaveIt) {
    Run([] {
        PasteFromAnotherProgram({100, 52});
        Do([] { FindEasel()->Receive({EaselMessage::kQuit}); });
        EXPECT_EQ(AlertText(), "");
        EXPECT_TRUE(Page().IsModified());
    });
}

}  // namespace
}  // namespace test
