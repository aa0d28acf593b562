#include "Tintora/picker/RPicker.h"
#include "Tintora/slideshow/RSlideShowModule.h"
#include "tests/scenario/picker/PickerSteps.h"

namespace test {
namespace {

using namespace Tintora;

TEST_F(Scenario, AChildPutsASlideShowTogetherPlaysItAndFindsItAgain) {
    Run([] {
        PaintAndKeep("Apple", 40);
        PaintAndKeep("Boat", 120);
        Click("Show");
        ASSERT_EQ(ScreenName(), "Picker");
        PutIntoSlot(1, "Apple");
        PutIntoSlot(3, "Boat");
        EXPECT_EQ(Slots(), "A.B");

        // Dragging onto a slide pushes it along; with Shift the slide is copied.
        Drag(Middle("Slot.3"), Middle("Slot.1"));
        EXPECT_EQ(Slots(), "BA");
        Drag(Middle("Slot.1"), Middle("Slot.4"), platform::kShiftKey);
        EXPECT_EQ(Slots(), "BA.B");
        Click("Undo");
        EXPECT_EQ(Slots(), "BA");
        Click("Undo");
        EXPECT_EQ(Slots(), "BA.B");

        Click("Slot.2");
        Click("Copy");
        Click("Slot.3");
        Click("Paste");
        EXPECT_EQ(Slots(), "BAAB");
        Click("Undo");
        EXPECT_EQ(Slots(), "BA.B");
        Click("Tidy");
        EXPECT_EQ(Slots(), "BAB");

        Click("Save");
        ChooseFile("Trip");
        EXPECT_FALSE(Project().IsModified());

        Click("Play");
        ASSERT_EQ(ScreenName(), "SlideShow");
        auto* show = App().GetCurrentModuleAs<RSlideShowModule>();
        WaitUntil([&] { return show->GetShownPage() && show->GetShownPage()->GetNumber() == 2; });
        EXPECT_NE(PixelAt(OnCanvas(60, 40)), kPaperWhite);
        EXPECT_EQ(PixelAt(OnCanvas(60, 120)), kPaperWhite);
        PressKey(platform::Key::kEscape);
        EXPECT_EQ(ScreenName(), "Picker");
        Click("Paint");
        EXPECT_EQ(ScreenName(), "Easel");
    });
    Run([] {
        Click("Show");
        EXPECT_EQ(App().GetCurrentModuleAs<RPicker>()->GetProjectName(), "Trip");
        EXPECT_EQ(Slots(), "BAB");
    });
}

TEST_F(Scenario, ALoopingShowGoesRoundUntilStoppedAndAClickAdvancesBySlide) {
    Run([] {
        PaintAndKeep("Apple", 40);
        Click("Show");
        PutIntoSlot(1, "Apple");
        PutIntoSlot(2, "Apple");
        Project().GetPage(2)->SetSlideTiming(3, SlideEntry::TimingMode::kOnInput);
        Project().GetPage(2)->CommitToDocument();
        Click("Loop");
        Click("Play");
        auto* show = App().GetCurrentModuleAs<RSlideShowModule>();
        const auto shown = [&](int number) {
            return [&, number] { return show->GetShownPage() && show->GetShownPage()->GetNumber() == number; };
        };
        WaitUntil(shown(2));
        // The second slide waits for a click, however long that takes.
        Wait(20s);
        EXPECT_TRUE(shown(2)());
        Click(OnCanvas(300, 200));
        WaitUntil(shown(1));
        WaitUntil(shown(2));
        PressKey(platform::Key::kEscape);
        EXPECT_EQ(ScreenName(), "Picker");
    });
}

TEST_F(Scenario, ASlideCopiedBeforeAVisitToTheEaselCanBePastedAfterIt) {
    Run([] {
        MakeTrip();
        Click("Slot.2");
        Click("Copy");
        Click("Paint");
        Click("New");
        Click("Show");
        Click("Slot.4");
        Click("Paste");
        EXPECT_EQ(Slots(), "AB.B");
    });
}

TEST_F(Scenario, APictureThatCannotBeReadLeavesTheSlideInItsSlot) {
    Run([] {
        PaintAndKeep("Apple", 40);
        WriteFile(PicturesOf() / "Broken.crn", "not a picture");
        Click("Show");
        PutIntoSlot(1, "Apple");
        PutIntoSlot(1, "Broken");
        EXPECT_THAT(AlertText(), testing::HasSubstr("Broken"));
        Answer("OK");
        EXPECT_EQ(Slots(), "A");
    });
}

}  // namespace
}  // namespace test
