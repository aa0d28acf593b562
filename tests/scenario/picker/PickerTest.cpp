/*
 * Takes slide shows through the picker: putting them together, choosing times and transitions,
 * playing them, deleting them and finding them again. Slots turns the open project into a short
 * string, so that one comparison covers both order and gaps. Where a test needs a timing without
 * its dialog, it sets it on the page and commits it to the document before Play. Playback is
 * followed by asking the show module for its page with WaitUntil, and the tests allow for a null
 * page. Where a test has a second Run, that one looks at what the first has saved.
 */
#include <gmock/gmock.h>

#include "Tintora/Sources/Interface/dialogs/BackgroundColorTable.h"
#include "Tintora/Sources/Interface/widgets/Cursors.h"
#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"
#include "Tintora/Sources/Interface/widgets/strips/RBMOBitmapScroller.h"
#include "Tintora/Sources/Text/speech/RSpeechHandler.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/picker/RPicker.h"
#include "Tintora/slideshow/RSlideShowCanvas.h"
#include "Tintora/slideshow/RSlideShowModule.h"
#include "Tintora/slideshow/RTransition.h"
#include "platform/events/TestDriver.h"
#include "platform/graphics/PictureCodecs.h"
#include "platform/windows/Cursor.h"
#include "platform/windows/Menu.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowWidget.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/scenario/picker/PickerSteps.h"
#include "tests/scenario/text/TextSteps.h"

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
        // From "A.B", Boat goes into slot 1 and pushes Apple into the empty slot 2. Slot 3 is then
        // empty and lies after the last slide, so the string ends at "BA".
        EXPECT_EQ(Slots(), "BA");
        Drag(Middle("Slot.1"), Middle("Slot.4"), platform::kShiftKey);
        EXPECT_EQ(Slots(), "BA.B");
        Click("Undo");
        EXPECT_EQ(Slots(), "BA");
        Click("Undo");
        // Undo takes back an undo as well: the second click brings the copy in slot 4 back and
        // does not go on to the move before it.
        EXPECT_EQ(Slots(), "BA.B");

        Click("Slot.2");
        Click("Copy");
        Click("Slot.3");
        Click("Paste");
        // Pasting onto an empty slot fills it and pushes nothing along, so Boat stays in slot 4.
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
        // Slide 2 of "BAB" is Apple, with its stroke at row 40, while Boat has its stroke at 120.
        // Paint at the one row and white paper at the other show that it is Apple and not its
        // neighbour.
        WaitUntil([&] { return show->GetShownPage() && show->GetShownPage()->GetNumber() == 2; });
        EXPECT_NE(PixelAt(OnCanvas(60, 40)), kPaperWhite);
        EXPECT_EQ(PixelAt(OnCanvas(60, 120)), kPaperWhite);
        PressKey(platform::Key::kEscape);
        EXPECT_EQ(ScreenName(), "Picker");
        Click("Paint");
        EXPECT_EQ(ScreenName(), "Easel");
    });
    // Nothing in this Run opens the show by name; the picker has to come up with the saved one by
    // itself.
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
        // Set on the page itself and not through the Time dialog. The 3 seconds given here are
        // much shorter than the wait of 20 below, so a slide that went on by time would be caught.
        Project().GetPage(2)->SetSlideTiming(3, SlideEntry::TimingMode::kOnInput);
        (void)Project().GetPage(2)->CommitToDocument();
        Click("Loop");
        Click("Play");
        auto* show = App().GetCurrentModuleAs<RSlideShowModule>();
        // Makes a condition for WaitUntil. The number is copied into it because the parameter is
        // gone by the time the condition is asked.
        const auto shown = [&](int number) {
            return [&, number] { return show->GetShownPage() && show->GetShownPage()->GetNumber() == number; };
        };
        WaitUntil(shown(2));
        // The second slide waits for a click, however long that takes.
        Wait(20s);
        EXPECT_TRUE(shown(2)());
        Click(OnCanvas(300, 200));
        // Slide 1 can only come after slide 2 by going round, and slide 2 after that shows that
        // the next round runs on.
        WaitUntil(shown(1));
        WaitUntil(shown(2));
        PressKey(platform::Key::kEscape);
        EXPECT_EQ(ScreenName(), "Picker");
    });
}

TEST_F(Scenario, SlidesWaitForTheirSoundTheirWordsAndAClick) {
    Run([] {
        Click("New");
        Do([] {
            // The slide's sound is one of the program's own interface sounds, put on the page as a
            // sound object.
            const Bytes data = LoadResourceHandle(kSoundObject, static_cast<int>(InterfaceSound::kFlattened));
            FindEaselCanvas()->InsertObject(*Item(kSoundObject, data));
        });
        SaveAs("Noisy");
        Click("New");
        StartText("hello there");
        SaveAs("Words");
        PaintAndKeep("Apple", 40);
        Click("Show");
        PutIntoSlot(1, "Noisy");
        PutIntoSlot(2, "Words");
        PutIntoSlot(3, "Apple");
        Project().GetPage(1)->SetSlideTiming(60, SlideEntry::TimingMode::kAfterSound);
        Project().GetPage(2)->SetSlideTiming(60, SlideEntry::TimingMode::kAfterReading);
        Project().GetPage(3)->SetSlideTiming(60, SlideEntry::TimingMode::kOnInput);
        for (int number = 1; number <= 3; ++number) (void)Project().GetPage(number)->CommitToDocument();

        Click("Play");
        auto* show = App().GetCurrentModuleAs<RSlideShowModule>();
        const auto shown = [show] { return show->GetShownPage() ? show->GetShownPage()->GetNumber() : 0; };
        WaitUntil([&] { return shown() == 1; });
        // Each goes on long before its minute is up.
        WaitUntil([&] { return shown() == 2; });
        // The words must be in the middle of being read here. Without this check, a slide 2 that
        // went on without speaking would pass too.
        EXPECT_TRUE(GetSharedSpeechHandler().IsBusy());
        WaitUntil([&] { return shown() == 3; });
        Wait(5s);
        EXPECT_EQ(shown(), 3);
        // Only a capital Q stops the show, and a key is not a click.
        Type("q ");
        EXPECT_EQ(shown(), 3);
        // Slide 3 is the last and the show does not loop, so going on from it leads back to the
        // picker.
        Click(OnCanvas(300, 200));
        WaitUntil([] { return ScreenName() == "Picker"; });
    });
}

// On a screen bigger than the design, the design lies in the middle of the layout, and so do the trash and the names.
TEST_F(Scenario, OnABigScreenTheTrashTakesSlidesWhereItIsDrawnAndNowhereElse) {
    Run({.screen = {1024, 768}}, [] {
        MakeTrip();
        const Rect design = App().GetLayoutDesignRect();
        // With no offset, the right and the wrong place of the trash would be the same and the
        // rest of the test would prove nothing.
        ASSERT_NE(design.TopLeft(), Point{});
        EXPECT_TRUE(design.Contains(BoundsOf("ProjectName")));
        EXPECT_TRUE(design.Contains(BoundsOf("SlideName")));

        // The top of slot 8 lies where the trash would be without the design's offset.
        Drag(Middle("Slot.1"), {Middle("Slot.8").x, BoundsOf("Slot.8").top + 8}, platform::kShiftKey);
        // The copy lands in slot 8 and leaves slots 3 to 7 empty, hence five dots. Had the trash
        // taken the slide, the string would still be "AB".
        EXPECT_EQ(Slots(), "AB.....A");
        // The trash is given by a point in the design, so the design's corner is added to find it
        // on this screen.
        Drag(Middle("Slot.8"), design.TopLeft() + Point{758, 300});
        EXPECT_EQ(Slots(), "AB");
    });
}

TEST_F(Scenario, AClickOnAButtonOfAnAnimationInASlideShowIsTheAnimationsAndTheSlideStays) {
    Run([] {
        Click("New");
        Do([] { FindEaselCanvas()->InsertObject(*Item(kFlashObject, FlashFileWithButton()), OnCanvas(100, 100)); });
        SaveAs("Buttons");
        PaintAndKeep("Apple", 40);
        Click("Show");
        PutIntoSlot(1, "Buttons");
        PutIntoSlot(2, "Apple");
        Project().GetPage(1)->SetSlideTiming(60, SlideEntry::TimingMode::kOnInput);
        (void)Project().GetPage(1)->CommitToDocument();

        Click("Play");
        auto* show = App().GetCurrentModuleAs<RSlideShowModule>();
        const auto shown = [show] { return show->GetShownPage() ? show->GetShownPage()->GetNumber() : 0; };
        WaitUntil([&] { return shown() == 1; });
        // Looks up the animation on the current page at each call. at(0) throws on a page without
        // one, so this is asked only while slide 1 is up.
        const auto frame = [] {
            const auto* animation = dynamic_cast<RVectorGraphicPageObject*>(
                App().GetCurrentPage()->GetData().GetExistingObjects(kFlashObject).at(0));
            return animation->GetRecord()->GetPlayer().getCurrentFrame();
        };
        // The animation has to be away from frame 1 before the click, or finding it there
        // afterwards would say nothing about the button.
        WaitUntil([&] { return frame() == 6; });
        Click(OnCanvas(190, 190));
        Wait(1s);
        EXPECT_EQ(frame(), 1);
        EXPECT_EQ(shown(), 1);
        EXPECT_EQ(ColorAt(110, 120), kRed);
        // Away from the animation's button, a click belongs to the slide again and moves the show
        // on.
        Click(OnCanvas(300, 300));
        WaitUntil([&] { return shown() == 2; });
    });
}

// The answer to the question whether to keep the changed show on the way, if it is asked.
class ACopiedSlide : public Scenario, public testing::WithParamInterface<std::string> {};

// With an empty answer the show is as MakeTrip saved it, so leaving asks nothing. Otherwise Apple
// in slot 3 changes it and brings up the question. Boat is then pasted into slot 4: after "Save"
// slot 3 still holds Apple, which gives "ABAB"; after "Don't Save", or unasked, it is empty, which
// gives "AB.B".
TEST_P(ACopiedSlide, CanBePastedAfterAVisitToTheEasel) {
    Run([answer = GetParam()] {
        MakeTrip();
        if (!answer.empty()) PutIntoSlot(3, "Apple");
        Click("Slot.2");
        Click("Copy");
        Click("Paint");
        if (!answer.empty()) Answer(answer);
        ASSERT_EQ(ScreenName(), "Easel");
        Click("New");
        Click("Show");
        Click("Slot.4");
        Click("Paste");
        EXPECT_EQ(Slots(), answer == "Save" ? "ABAB" : "AB.B");
    });
}

// Test names may hold no spaces or apostrophes and may not be empty, so two of the three answers
// need a name of their own.
INSTANTIATE_TEST_SUITE_P(Answers, ACopiedSlide, testing::Values("", "Save", "Don't Save"), [](const auto& info) {
    return info.param.empty() ? std::string("Unasked") : info.param == "Save" ? "Save" : "DontSave";
});

TEST_F(Scenario, HiddenDetailsStayHiddenAfterAShowAndComeBackAfterAVisitToTheEasel) {
    Run([] {
        MakeTrip();
        // While the details are hidden, the strip gives an empty rectangle for the transition of
        // its first slot.
        const auto detailsShown = [] {
            return !App().GetCurrentModuleAs<RPicker>()->GetSlideStrip()->GetTransitionRect(0).IsEmpty();
        };
        ASSERT_TRUE(detailsShown());
        Click("Details");
        EXPECT_FALSE(detailsShown());
        Click("Play");
        ASSERT_EQ(ScreenName(), "SlideShow");
        PressKey(platform::Key::kEscape);
        ASSERT_EQ(ScreenName(), "Picker");
        EXPECT_FALSE(detailsShown());
        // A visit to the easel that the child called off is no visit.
        PutIntoSlot(3, "Apple");
        // The picture put into slot 3 after the last save makes Paint ask first, and Cancel keeps
        // the child in the picker.
        Click("Paint");
        Answer("Cancel");
        Click("Play");
        PressKey(platform::Key::kEscape);
        ASSERT_EQ(ScreenName(), "Picker");
        EXPECT_FALSE(detailsShown());
        Click("Paint");
        Answer("Don't Save");
        Click("Show");
        ASSERT_EQ(ScreenName(), "Picker");
        // This time the picker was really left for the easel, and it starts with its details
        // shown.
        EXPECT_TRUE(detailsShown());
    });
}

TEST_F(Scenario, ThePointerSaysWhetherASlideWaitsForAClickOrAKey) {
    Run([] {
        MakeTrip();
        Project().GetPage(1)->SetSlideTiming(60, SlideEntry::TimingMode::kOnInput);
        // kOnKey is declared by RTransition and not by TimingMode, so it has to be cast to be
        // stored as a timing.
        Project().GetPage(2)->SetSlideTiming(60, static_cast<SlideEntry::TimingMode>(RTransition::kOnKey));
        for (int number = 1; number <= 2; ++number) (void)Project().GetPage(number)->CommitToDocument();
        // Shows a cursor by its id and returns what the platform then has on the screen, which can
        // be compared with the pointer seen during the show.
        const auto look = [](int cursorID) {
            Do([cursorID] { ShowCursor(cursorID); });
            return platform::ShownCursor();
        };
        const auto click = look(CursorID::kClickToGoOn);
        const auto key = look(CursorID::kKeyToGoOn);
        // If both looked the same, the checks below could not tell a slide that waits for a click
        // from one that waits for a key.
        ASSERT_NE(click, key);

        Click("Play");
        auto* show = App().GetCurrentModuleAs<RSlideShowModule>();
        const auto shown = [show] { return show->GetShownPage() ? show->GetShownPage()->GetNumber() : 0; };
        WaitUntil([&] { return shown() == 1; });
        MoveMouse(OnCanvas(200, 150));
        EXPECT_EQ(platform::ShownCursor(), click);
        Click(OnCanvas(200, 150));
        WaitUntil([&] { return shown() == 2; });
        MoveMouse(OnCanvas(210, 150));
        EXPECT_EQ(platform::ShownCursor(), key);
        Type("x");
        WaitUntil([] { return ScreenName() == "Picker"; });
    });
}

// The top row of the screen brings the menu bar down, but nothing in it can be chosen and its click is no slide's.
TEST_F(Scenario, DuringAShowTheMenusTakeNothingAndClosingTheWindowAsksToKeepTheShow) {
    Run([] {
        MakeTrip();
        // A change after the save in MakeTrip; without it, closing the window would have nothing
        // to ask about.
        PutIntoSlot(3, "Apple");
        Project().GetPage(1)->SetSlideTiming(60, SlideEntry::TimingMode::kOnInput);
        (void)Project().GetPage(1)->CommitToDocument();
        Click("Play");
        ASSERT_EQ(ScreenName(), "SlideShow");
        auto* show = App().GetCurrentModuleAs<RSlideShowModule>();
        const auto shown = [show] { return show->GetShownPage() ? show->GetShownPage()->GetNumber() : 0; };
        WaitUntil([&] { return shown() == 1; });

        // Slide 1 waits for a click, so a click in the top row that went through to it would show
        // as a change of slide.
        const Point topRow{300, 0};
        platform::InjectMouseDown(topRow);
        Wait();
        platform::InjectMouseUp(topRow);
        Wait(1s);
        EXPECT_TRUE(platform::IsMenuBarVisible());
        EXPECT_EQ(shown(), 1) << "the click went on to the slide";
        for (const platform::Menu* menu : platform::MenuBarMenus()) {
            for (const platform::MenuItem& item : menu->items)
                EXPECT_TRUE(item.IsSeparator() || !item.enabled) << item.text;
        }
        // Quit is tried as a menu choice and then by its shortcut. Neither may end the program,
        // nor even the show.
        platform::InjectMenuChoice("Quit");
        Wait();
        PressKey(platform::Key::kQ, platform::kCommandKey);
        ASSERT_TRUE(IsRunning());
        EXPECT_EQ(ScreenName(), "SlideShow");

        // Closes the window itself, a way that goes by no menu and so still works during the show.
        const auto closeWindow = [] { App().getDisplayWindow()->getWindowRef()->Widget()->close(); };
        Do(closeWindow);
        EXPECT_THAT(AlertText(), testing::HasSubstr("Trip"));
        Answer("Cancel");
        ASSERT_TRUE(IsRunning());
        EXPECT_EQ(ScreenName(), "SlideShow");
        Do(closeWindow);
        Answer("Save");
        EXPECT_FALSE(IsRunning());
    });
    Run([] {
        Click("Show");
        // The third slide was put in after the last save, so finding it here shows that the answer
        // "Save" wrote the show before the program ended.
        EXPECT_EQ(Slots(), "ABA");
    });
}

TEST_F(Scenario, AShowFillsTheWholeScreenWithItsColourBeforeItsFirstTransitionRuns) {
    Run([] {
        MakeTrip();
        const Point outsideTheSlides{4, 4};
        // The project keeps its background as an entry in a colour table, so the colour is looked
        // up there before it is compared with the screen.
        const Pixel showColor =
            RgbOf(GetBackgroundColor(Project().GetConfig().GetValue(ProjectConfigFile::Setting::kBackgroundColor))
                      .color.pixel());
        // The point must have another colour to begin with, or finding the show's colour there
        // later would prove nothing.
        ASSERT_NE(PixelAt(outsideTheSlides), showColor);
        // What the show does before its first slide comes in with a transition that holds the screen.
        RSlideShowModule show;
        // Built by hand and not by Play, so that the screen can be looked at right after Start.
        // The canvas and the transition are both given the show, so it is declared first and
        // outlives them.
        RSlideShowCanvas canvas(App().GetLayoutCanvasRect(), show);
        RTransition transition(show, App().GetLayoutCanvasRect());
        ASSERT_EQ(transition.Start(Project().GetPage(2), canvas), kNoError);
        EXPECT_EQ(PixelAt(outsideTheSlides), showColor);
    });
}

TEST_F(Scenario, TheTransitionOfASlideIsChosenWithItsSoundAndTriedOut) {
    Run([] {
        MakeTrip();
        Click("Slot.2");
        Click("Magic");
        ASSERT_TRUE(CanClick("Transition.6"));
        // Under the sound row come its name and then the buttons, with no empty band between.
        EXPECT_LE(BoundsOf("OK").top - BoundsOf("TransitionSound.1").bottom, 60);
        // A picture transition brings the sound of its number with it; a sound can then be chosen alone.
        Click("Transition.6");
        Click("TransitionSound.3");
        // As the show does, the try-out plays without the pointer over it.
        std::vector<bool> pointerShown;
        {
            // Notes whether there is a pointer while the program is at work. It lives only to the
            // end of the block, so what it notes belongs to the try-out.
            const LookWhileWorking look([&] { pointerShown.push_back(platform::ShownCursor().has_value()); });
            Click("Preview");
        }
        // One moment without the pointer is enough, since the notes may also include moments
        // before it was hidden. The next line checks that it has come back.
        EXPECT_THAT(pointerShown, testing::Contains(false));
        EXPECT_TRUE(platform::ShownCursor());
        PressKey(platform::Key::kEscape);
        // Escape drops what was chosen, although it has already been tried out.
        EXPECT_EQ(Project().GetPage(2)->GetTransition(), SlideEntry::kDefaultTransition);

        Click("Magic");
        Click("Transition.6");
        Click("TransitionSound.3");
        Click("OK");
        // The names on the screen count from 1 and the stored values from 0: Transition.6 is kept
        // as 5, TransitionSound.3 as 2 and, further down, Transition.8 as 7.
        EXPECT_EQ(Project().GetPage(2)->GetTransition(), 5);
        EXPECT_EQ(Project().GetPage(2)->GetTransitionSound(), 2);
        EXPECT_TRUE(Project().IsModified());

        // Backspace paints the screen behind the dialog again, and chooses nothing; Return chooses.
        Click("Magic");
        Click("Transition.8");
        const Point corner{2, 2};
        const Pixel before = PixelAt(corner);
        const Point inWindow = App().LayoutToGlobalPoint(corner);
        // Puts a stray pixel straight into the window at the corner, which nothing but painting
        // that place again takes away.
        App().getDisplayWindow()->getWindowRef()->Pixels().At(inWindow.x, inWindow.y) = 0xFF123456;
        ASSERT_NE(PixelAt(corner), before);
        PressKey(platform::Key::kBackspace);
        EXPECT_EQ(PixelAt(corner), before);
        ASSERT_TRUE(CanClick("OK"));
        // Transition.8 is picked in the dialog, but the slide keeps its old 5 until Return.
        EXPECT_EQ(Project().GetPage(2)->GetTransition(), 5);
        PressKey(platform::Key::kReturn);
        EXPECT_FALSE(CanClick("OK"));
        EXPECT_EQ(Project().GetPage(2)->GetTransition(), 7);
        // Takes the slide from 7 back to 5, with sound 2, before saving, as these are the values
        // that the second Run expects.
        Click("Magic");
        Click("Transition.6");
        Click("TransitionSound.3");
        Click("OK");
        Click("Save");
    });
    Run([] {
        Click("Show");
        EXPECT_EQ(Project().GetPage(2)->GetTransition(), 5);
        EXPECT_EQ(Project().GetPage(2)->GetTransitionSound(), 2);
    });
}

// A slide without a picture transition has none to try: the button says so by its look, not only by doing nothing.
TEST_F(Scenario, TryItLooksOffUntilThereIsATransitionToTry) {
    Run([] {
        MakeTrip();
        Project().GetPage(2)->SetTransition(30);
        Click("Slot.2");
        Click("Magic");
        const Rect button = BoundsOf("Preview");
        const platform::Image off = Screenshot(button);
        EXPECT_FALSE(CanClick("Preview"));
        Click("Transition.6");
        ASSERT_TRUE(CanClick("Preview"));
        const platform::Image on = Screenshot(button);
        // The darkest ink of the word and picture, by the sum of its channels.
        const auto darkest = [](const platform::Image& image) {
            // Starts from the sum for white, 765, the largest there is, so a darker pixel can only
            // lower it.
            int least = 3 * 255;
            for (int y = 0; y < image.View().height; ++y)
                for (const Pixel p : image.View().RowSpan(y))
                    least = std::min(least, RedOf(p) + GreenOf(p) + BlueOf(p));
            return least;
        };
        // The margin is in the sum of three channels: if the darkest ink is 90 while on, it must
        // be above 150 while off.
        EXPECT_GT(darkest(off), darkest(on) + 60) << "Off, the button is drawn as darkly as on.";
        PressKey(platform::Key::kEscape);
    });
}

TEST_F(Scenario, TheTimeAndTheSwitchesOfASlideAreChosenInTheirDialogs) {
    Run([] {
        MakeTrip();
        Click("Slot.1");
        Click("Time");
        Click("OnAClick");
        Click("OK");
        EXPECT_EQ(Project().GetPage(1)->GetSlideEntry().mTimingMode, SlideEntry::TimingMode::kOnInput);
        Click("Sound");
        Click("ReadText");
        Click("OK");
        // The reading was on, so one click on its switch turns it off. The sound has a switch of
        // its own and stays on.
        EXPECT_EQ(Project().GetPage(1)->GetSlideEntry().mReadText, 0);
        EXPECT_EQ(Project().GetPage(1)->GetSlideEntry().mPlaySound, 1);
    });
}

TEST_F(Scenario, ASlideShowDraggedToTheTrashIsDeletedOnlyWhenTheChildSaysSo) {
    Run([] {
        MakeTrip();
        const Point trash{758, 300};
        Drag(Middle("Tray.1"), trash);
        EXPECT_THAT(AlertText(), testing::HasSubstr("Trip"));
        Answer("Cancel");
        // exists gives an error code and not a truth value; kNoError means that the file is there.
        EXPECT_TRUE(Project().GetPath().exists() == kNoError);
        Drag(Middle("Tray.1"), trash);
        Answer("Delete");
        // The project that is open after the deletion must be another one, as the file of this one
        // is gone.
        EXPECT_NE(Project().GetPath().getFileName(), "Trip.cnp");
        EXPECT_FALSE(std::filesystem::exists(PicturesOf().parent_path() / "My Slide Shows" / "Trip.cnp"));
        // Only the show is deleted; the pictures it was made of stay in their folder.
        EXPECT_TRUE(std::filesystem::exists(PicturesOf() / "Apple.crn"));
    });
}

TEST_F(Scenario, APhotoBecomesASlideWithAPictureOfItsOwn) {
    Run([this] {
        const platform::Image photo(platform::Size{300, 200}, 0xFF2060E0);
        WriteFile(Home() / "Holiday.png", platform::EncodePicture({photo.View()}, platform::PictureFormat::kPng));
        Click("Show");
        Click("Slot.2");
        Click("Photo");
        ChooseFile((Home() / "Holiday.png").string());
        EXPECT_EQ(AlertText(), "");
        // The first slot stays empty and the letter is that of Holiday, so the new picture takes
        // its name from the photo.
        EXPECT_EQ(Slots(), ".H");
        const std::filesystem::path picture = Project().GetPage(2)->GetPath().native();
        // The slide must point to a picture among the child's own and not to the photo, which lies
        // in another folder.
        EXPECT_EQ(picture.parent_path(), PicturesOf());
        EXPECT_TRUE(std::filesystem::exists(picture));
        // Its slot shows the thumbnail that the picture keeps, in the photo's colour.
        const Pixel thumbnail = PixelAt(Middle("Slot.2"));
        // The photo has red 0x20 and blue 0xE0. The limits allow the thumbnail to be off by almost
        // 0x20 in each, while the show below must match the colour exactly.
        EXPECT_LT(RedOf(thumbnail), 0x40) << std::hex << thumbnail;
        EXPECT_GT(BlueOf(thumbnail), 0xC0) << std::hex << thumbnail;
        Click("Play");
        WaitUntil([] { return App().GetCurrentModuleAs<RSlideShowModule>()->GetShownPage() != nullptr; });
        EXPECT_EQ(PixelAt(OnCanvas(300, 226)), 0x2060E0u);
    });
}

TEST_F(Scenario, APictureThatCannotBeReadLeavesTheSlideInItsSlot) {
    Run([] {
        PaintAndKeep("Apple", 40);
        WriteFile(PicturesOf() / "Broken.crn", "not a picture");
        Click("Show");
        PutIntoSlot(1, "Apple");
        // Slot 1 is already filled, so this tries to replace Apple. The file has to be read before
        // the old slide is given up, or the slot would end up empty.
        PutIntoSlot(1, "Broken");
        EXPECT_THAT(AlertText(), testing::HasSubstr("Broken"));
        Answer("OK");
        EXPECT_EQ(Slots(), "A");
    });
}

}  // namespace
}  // namespace test
