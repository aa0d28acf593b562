/*
 * Tests the main window: where paint lands at different screen sizes, how the menu bar shares the
 * screen with the layout, and which menu items exist, are enabled or change their words. Places
 * given through OnCanvas follow the layout, whereas ExpectPaintUnderThePointer uses raw window
 * pixels to check the layout itself. Where a test has two Runs, the first only leaves a setting or
 * files behind and the second starts with them in force.
 */
#include "Tintora/Sources/Text/speech/RSpeechHandler.h"
#include "Tintora/Sources/Utility/FreeSpaceCheck.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/application/portfolio/OpenRecentMenu.h"
#include "Tintora/application/window/MenuCommands.h"
#include "platform/events/TestDriver.h"
#include "platform/files/Volumes.h"
#include "platform/windows/Cursor.h"
#include "platform/windows/Menu.h"
#include "platform/windows/WindowWidget.h"
#include "tests/Tintora/document/TestObjects.h"
#include "tests/scenario/easel/EaselSteps.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using platform::Key;
using testing::HasSubstr;
using Tintora::App;

constexpr Pixel kWhite = 0xFFFFFF;

// In the window's own pixels, so that the layout's arithmetic has no say in where the paint is expected.
void ExpectPaintUnderThePointer(Size screen) {
    // One place up and left of the middle and one down and right: on 800 by 600 they are (150,
    // 100) and (650, 450). Both must still be white, so the page may not have been painted there
    // before.
    for (const Point place : {Point{screen.width / 2 - 250, screen.height / 2 - 200},
                              Point{screen.width / 2 + 250, screen.height / 2 + 150}}) {
        // Takes a new screenshot at each call, so the same lambda sees the place before and after
        // the click.
        const auto pixel = [&](int dx) { return RgbOf(Screenshot().View().At(place.x + dx, place.y)); };
        EXPECT_EQ(pixel(0), kWhite);
        platform::InjectMouseDown(place);
        Wait();
        platform::InjectMouseUp(place);
        Wait();
        EXPECT_NE(pixel(0), kWhite) << screen.width;
        // The AND of two colours is white only if both are white, so the dot must reach less than
        // 16 pixels to either side.
        EXPECT_EQ(pixel(-16) & pixel(16), kWhite) << screen.width;
    }
}

TEST_F(Scenario, PaintLandsUnderThePointerOnEveryScreen) {
    for (const Size screen : {Size{800, 600}, Size{1024, 768}, Size{1366, 768}, Size{1920, 1080}}) {
        Run({.screen = screen}, [&] {
            // The whole design area must fit on the screen, also where the proportions differ, as
            // at 1366 by 768.
            EXPECT_TRUE(Rect::OfSize(screen).Contains(App().LayoutToGlobalRect(App().GetLayoutDesignRect())));
            ExpectPaintUnderThePointer(screen);
        });
    }
}

TEST_F(Scenario, AToolsPointerGrowsWithThePicture) {
    for (const Size screen : {Size{1024, 768}, Size{1920, 1440}}) {
        Run({.screen = screen}, [&] {
            MoveMouse(OnCanvas(200, 150));
            Wait();
            const std::optional<platform::Cursor> shown = platform::ShownCursor();
            ASSERT_TRUE(shown && std::holds_alternative<platform::CursorImage>(*shown));
            const int drawn = std::get<platform::CursorImage>(*shown).size.width;
            // The design is 800 wide: shown 1920 wide it has a scale of 2.4, and a cursor drawn 20
            // wide would need 48 pixels. One pixel is left for rounding.
            const double scale = App().LayoutToGlobalRect(App().GetLayoutDesignRect()).Width() / 800.0;
            const QWidget* window = App().getDisplayWindow()->getWindowRef()->Widget();
            EXPECT_NEAR(window->cursor().pixmap().width(), drawn * scale, 1) << screen.width;
        });
    }
}

TEST_F(Scenario, ThePictureOutlivesAChangeOfScreenAndATripToTheBackground) {
    Run({.screen = {1024, 768}}, [] {
        Click(OnCanvas(300, 200));
        platform::InjectScreenSize({1600, 900});
        platform::InjectApplicationFront(false);
        Wait(1s);
        platform::InjectApplicationFront(true);
        Wait();
        ASSERT_EQ(Screenshot().GetSize(), (Size{1600, 900}));
        EXPECT_NE(PixelAt(OnCanvas(300, 200)), kWhite);
        // Shows that clicks follow the new layout too, not only that the old paint was redrawn in
        // it.
        ExpectPaintUnderThePointer({1600, 900});
    });
}

TEST_F(Scenario, AMenuBarThatStaysCoversNoButton) {
    // The item toggles, so after this run the bar stays visible at the next start.
    Run([] { Menu("Hide the Menu Bar"); });
    Run([] {
        Click(OnCanvas(300, 200));
        EXPECT_TRUE(platform::IsMenuBarVisible());
        EXPECT_GE(App().LayoutToGlobalRect(BoundsOf("Save")).top, platform::kMenuBarHeight);
        PressKey(Key::kM, platform::kCommandKey);
        EXPECT_FALSE(platform::IsMenuBarVisible());
        // With the bar gone the layout gets the full screen, from the very top.
        EXPECT_EQ(App().LayoutToGlobalRect(App().GetLayoutDesignRect()), (Rect{0, 0, 800, 600}));
    });
}

TEST_F(Scenario, EveryItemOfTheMenusHasACommand) {
    Run([] {
        for (const platform::Menu* menu : platform::MenuBarMenus()) {
            for (const platform::MenuItem& item : menu->items) {
                // Compares the words the window gives for a command now, so items whose words
                // change are matched as well.
                const auto isIt = [&](const Tintora::MenuCommand& command) {
                    return App().getDisplayWindow()->GetMenuItemText(command.item).bytes() == item.text;
                };
                EXPECT_TRUE(item.IsSeparator() || std::ranges::any_of(Tintora::GetMenuCommands(), isIt)) << item.text;
            }
        }
        Menu("About Crayonia");
        EXPECT_THAT(AlertText(), HasSubstr("Crayonia 1."));
    });
}

bool MayChoose(int item) {
    return App().getDisplayWindow()->IsMenuItemEnabled(item);
}

void AddWords(const char* words) {
    Do([words] {
        Tintora::AddBox(Page().GetData(), Tintora::kTextObject, Rect::At(OnCanvas(100, 100), {50, 20}), words);
    });
}

TEST_F(Scenario, ThePageIsReadAloudFromTheMenuAlsoInSmallKidsMode) {
    Run([] { Menu("Small Kids Mode"); });
    Run([] {
        // An empty page has nothing to read, so the item is enabled only once there are words.
        EXPECT_FALSE(MayChoose(Tintora::kReadPageItem));
        AddWords("hello");
        EXPECT_TRUE(MayChoose(Tintora::kReadPageItem));
        Menu("Read the Page Aloud");
        EXPECT_TRUE(Tintora::GetSharedSpeechHandler().IsBusy());
        Menu("Stop Reading");
        EXPECT_FALSE(Tintora::GetSharedSpeechHandler().IsBusy());
    });
}

TEST_F(Scenario, ThePickerOffersNoReadingAloudOrStickingDown) {
    Run([] {
        Click("Show");
        ASSERT_EQ(ScreenName(), "Picker");
        std::vector<std::string> items;
        for (const platform::Menu* menu : platform::MenuBarMenus())
            for (const platform::MenuItem& item : menu->items) items.push_back(item.text);
        EXPECT_THAT(items, testing::IsSupersetOf({"Cut", "Copy", "Paste"}));
        for (const char* easels :
             {"Clear", "Stick Down…", "Read This Text Aloud", "Read the Page Aloud", "Stop Reading"})
            EXPECT_THAT(items, testing::Not(testing::Contains(easels)));
    });
}

TEST_F(Scenario, TheUndoItemSaysWhatItWillDo) {
    Run([] {
        const auto text = [] { return App().getDisplayWindow()->GetMenuItemText(Tintora::kUndoItem).bytes(); };
        EXPECT_FALSE(App().getDisplayWindow()->IsMenuItemEnabled(Tintora::kUndoItem));
        Click(OnCanvas(300, 200));
        EXPECT_THAT(text(), testing::StartsWith("Undo "));
        PressKey(Key::kZ, platform::kCommandKey);
        EXPECT_EQ(PixelAt(OnCanvas(300, 200)), kWhite);
        EXPECT_THAT(text(), testing::StartsWith("Redo "));
        // Picks the item by the words it shows now, which are those for Redo.
        Menu(text());
        EXPECT_NE(PixelAt(OnCanvas(300, 200)), kWhite);
    });
}

// Two whole mebibytes are still enough; the warning comes below them, and never while the check is off.
TEST_F(Scenario, TheDiskIsCalledFullOnlyBelowTwoMebibytes) {
    Run([] {
        constexpr std::uint64_t kMebibyte = 1024 * 1024;
        const auto warns = [](std::uint64_t room) {
            // Takes the place of the real free space until the lambda returns, and so covers the
            // check.
            const platform::FreeSpaceOverride free(room);
            bool warned = false;
            Do([&] { warned = Tintora::CheckFreeDiskSpace(); });
            const bool alert = !AlertText().empty();
            if (alert) {
                EXPECT_THAT(AlertText(), HasSubstr("The computer is almost full."));
                Answer("OK");
            }
            // The return value and the alert must agree, in both directions.
            EXPECT_EQ(alert, warned) << room;
            return warned;
        };
        // 2097152 bytes give no warning, 2097151 do.
        EXPECT_FALSE(warns(2 * kMebibyte));
        EXPECT_TRUE(warns(2 * kMebibyte - 1));
        // Each of the two switches returns the state before it: on here, off when the check is
        // enabled again.
        Do([] { EXPECT_TRUE(Tintora::DisableFreeSpaceCheck()); });
        EXPECT_FALSE(warns(0));
        Do([] { EXPECT_FALSE(Tintora::EnableFreeSpaceCheck()); });
        EXPECT_TRUE(warns(0));
    });
}

TEST_F(Scenario, SmallKidsCannotQuitUntilTheModeIsSwitchedOff) {
    Run([] { Menu("Small Kids Mode"); });
    Run([] {
        // Must do nothing, since the menu steps after it need a running program.
        PressKey(Key::kQ, platform::kCommandKey);
        Menu("Open…");
        Menu("Small Kids Mode");
        PressKey(Key::kQ, platform::kCommandKey);
        EXPECT_FALSE(IsRunning());
    });
}

TEST_F(Scenario, OpenRecentOpensPicturesAndForgetsThoseThatHaveGone) {
    Run([this] {
        Click(OnCanvas(300, 200));
        // Saved without an extension, they are listed with .crn. Two share the name Moon.crn, so
        // the one in Home goes by its full path in the menu.
        for (const std::filesystem::path& file : {PicturesOf() / "Sun", PicturesOf() / "Moon", Home() / "Moon"}) {
            Menu("Save As…");
            ChooseFile(file);
        }
    });
    Run([this] {
        Menu("Sun.crn");
        EXPECT_NE(PixelAt(OnCanvas(300, 200)), kWhite);
        remove(Home() / "Moon.crn");
        Menu(Home() / "Moon.crn");
        EXPECT_THAT(AlertText(), HasSubstr("Moon.crn"));
        Answer("Find");
        CancelFileDialog();
        // The other Moon has been forgotten, although the search for it was given up, so the short
        // name is enough for this one.
        Menu("Moon.crn");
        Menu("Clear This List");
        EXPECT_THAT(Tintora::GetRecentFiles().CopyPathList(), testing::IsEmpty());
    });
}

}  // namespace
}  // namespace test
