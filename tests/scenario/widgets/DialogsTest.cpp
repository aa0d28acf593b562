/*
 * Drives dialogs as a user would, by keys, clicks and menu choices, and checks what they report,
 * what they store and what they hold back from the screen behind them. Usually a Recorder is the
 * listener a dialog is built with. The test opens the dialog, sends input, then reads the outcome
 * from the dialog or from the messages the Recorder kept. Taking those messages empties the
 * record, so a later look shows just what came since.
 */
#include "Tintora/Sources/Interface/dialogs/RABCTextDlg.h"
#include "Tintora/Sources/Interface/dialogs/RDlgEnterName.h"
#include "Tintora/Sources/Interface/dialogs/RDlgTiming.h"
#include "Tintora/Sources/Interface/dialogs/RDlgToggle.h"
#include "Tintora/Sources/Interface/dialogs/RFlattenDlg.h"
#include "Tintora/Sources/Interface/dialogs/RPickBgColorDlg.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/document/clipboard/ClipNode.h"
#include "Tintora/document/clipboard/EditCommandRouter.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "platform/events/EventHandler.h"
#include "platform/events/TestDriver.h"
#include "tests/scenario/widgets/Recorder.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;
using platform::Key;
using testing::HasSubstr;
using Dialogs = Scenario;

TEST_F(Dialogs, ANameIsSpeltOnTheScreenAndMustBeUsable) {
    Run([] {
        Recorder easel;
        RDlgEnterName dialog(&easel, 1444);
        // True means the name is taken. The match is exact, so the alert below also shows that the
        // letter keys gave a capital and then small letters.
        dialog.SetNameCheck([](const std::string& name) { return name == "Sun"; });
        ASSERT_EQ(dialog.Open(NamePrompt::kPicture, "Untitled"), kNoError);

        // S, U, N, N spell Sunn, Delete brings back Sun and Space adds a blank. The alert quotes
        // “Sun” without the blank, so the name is trimmed before it is checked.
        for (const char* key : {"S", "U", "N", "N", "Delete", "Space"}) Click(std::string("Letter.") + key);
        Click("OK");
        EXPECT_THAT(AlertText(), HasSubstr("“Sun” is already taken"));
        Answer("OK");

        // Each text is typed straight after a refused one. Since Moon comes out alone below,
        // typing must replace what was refused, not extend it.
        for (const char* name : {"../x", ".hidden", " "}) {
            Type(name);
            PressKey(Key::kReturn);
            EXPECT_NE(AlertText(), "") << name;
            Answer("OK");
        }
        EXPECT_TRUE(easel.Take().empty());

        Type("Moon");
        PressKey(Key::kReturn);
        // The code of the one message is the number the dialog was built with. Had a refusal been
        // reported too, the check before Moon would have caught it.
        EXPECT_EQ(easel.Take(), (Recorder::Heard{{1444, 0}}));
        EXPECT_EQ(dialog.GetResult(), DialogResult::kOK);
        EXPECT_EQ(dialog.GetText(), "Moon");
    });
}

TEST_F(Dialogs, ADialogKeepsInputFromTheScreenAndLeavesNoTrace) {
    Run([] {
        Recorder canvas;
        const Rect page = App().GetLayoutCanvasRect();
        const platform::Image before = Screenshot(page);
        auto dialog = std::make_unique<RABCTextDlg>(&canvas, 6634);
        ASSERT_EQ(dialog->Open(), kNoError);
        EXPECT_EQ(dialog->GetText(), App().GetABCString());
        // A drag that got through would leave a stroke on the page, which the comparison with the
        // first screenshot would show.
        Drag(OnCanvas(100, 10), OnCanvas(300, 10));
        EXPECT_TRUE(App().getDisplayWindow()->IsBusy());

        PressKey(Key::kEscape);
        EXPECT_EQ(canvas.Take().size(), 1U);
        EXPECT_EQ(dialog->GetResult(), DialogResult::kCancel);
        // Destroyed here, not at the end of the body, so that the last two checks see the screen
        // without it.
        dialog.reset();
        Wait(100ms);
        EXPECT_FALSE(App().getDisplayWindow()->IsBusy());
        EXPECT_TRUE(Screenshot(page) == before);
    });
}

TEST_F(Dialogs, TheEditMenuDoesNotReachWhatLiesBehindADialog) {
    Run([] {
        // Nothing here registers the node; building it is enough for the last Cut to arrive.
        struct Page : ClipNode {
            void Cut() override { ++cuts; }
            int cuts = 0;
        } page;
        Recorder canvas;
        RFlattenDlg dialog(&canvas, 6653, 0);
        ASSERT_EQ(dialog.Open(), kNoError);
        App().GetEditCommandRouter().Cut();
        EXPECT_EQ(page.cuts, 0);

        // The dialog object lives on, so it is closing, not destruction, that lets commands
        // through again. The second Cut also shows that the node could be reached all along.
        Click("Cancel");
        App().GetEditCommandRouter().Cut();
        EXPECT_EQ(page.cuts, 1);
    });
}

TEST_F(Dialogs, AClickOnTheMenuBarOnlyBeepsWhileADialogIsOpen) {
    Run([] {
        int menusOpened = 0;
        // Returning kEventNotHandled lets the menu open as usual, so the handler counts without
        // interfering.
        const platform::EventHandler opening({platform::EventKind::kMenuBeginTracking}, [&](const platform::Event&) {
            ++menusOpened;
            return platform::kEventNotHandled;
        });
        Menu("Letters for the ABC Brush…");
        ASSERT_TRUE(RDlgBase::GetFront());
        const int beeps = platform::BeepCount();
        // Opening the dialog went through the menu as well, so the count starts afresh before the
        // refused choice.
        menusOpened = 0;
        Menu("Paste");
        EXPECT_EQ(platform::BeepCount(), beeps + 1);
        EXPECT_EQ(menusOpened, 0);

        PressKey(Key::kEscape);
        ASSERT_FALSE(RDlgBase::GetFront());
        Menu("Letters for the ABC Brush…");
        EXPECT_EQ(menusOpened, 1);
        EXPECT_TRUE(RDlgBase::GetFront());
        EXPECT_EQ(platform::BeepCount(), beeps + 1);
    });
}

TEST_F(Dialogs, FlatteningOffersTheSelectedObjectOnlyWhenThereIsOne) {
    Run([] {
        Recorder canvas;
        {
            RFlattenDlg dialog(&canvas, 6653, "tSWA"_cc);
            ASSERT_EQ(dialog.Open(), kNoError);
            Click("OK");
            EXPECT_EQ(dialog.GetResult(), 1600);
            EXPECT_EQ(dialog.GetObjectType(), "tSWA"_cc);
        }
        RFlattenDlg dialog(&canvas, 6653, 0);
        ASSERT_EQ(dialog.Open(), kNoError);
        EXPECT_FALSE(CanClick("ThisOne"));
        // Two tabs and Return make the choice and four more tabs reach OK. The counts follow the
        // tab order, with ThisOne disabled, so a change to the controls can shift them.
        for (const Key key : {Key::kTab, Key::kTab, Key::kReturn}) PressKey(key);
        for (int stopsToOK = 4; stopsToOK > 0; --stopsToOK) PressKey(Key::kTab);
        PressKey(Key::kReturn);
        EXPECT_EQ(dialog.GetResult(), 1601);
        EXPECT_EQ(dialog.GetObjectType(), "tSWF"_cc);
    });
}

TEST_F(Dialogs, SlideSettingsAreStoredByOKAlone) {
    Run([] {
        Recorder picker;
        RDocument project(tFilePath(PicturesOf() / "Show.cnp"), true);
        RPage* slide = project.CreatePage(tFilePath(PicturesOf() / "Sun.crn"), 1, SlideEntry(), false);
        ASSERT_NE(slide, nullptr);
        const auto background = [&] {
            return project.GetConfig().GetValue(ProjectConfigFile::Setting::kBackgroundColor);
        };
        const int firstBackground = background();

        // Cancel has to come first: after OK the new values would already be stored, and a Cancel
        // that wrongly stored them would go unseen.
        for (const std::string button : {"Cancel", "OK"}) {
            {
                RDlgTiming timing(&picker, 1420);
                ASSERT_EQ(timing.Open(slide), kNoError);
                // The letter is dropped and the rest kept, so 2x.5 is stored as an interval of
                // 2.5.
                Type("2x.5");
                Click("AfterSound");
                Click(button);
            }
            {
                RDlgToggle toggle(&picker, 1422);
                ASSERT_EQ(toggle.Open(slide), kNoError);
                Click("ReadText");
                Click(button);
            }
            {
                RPickBgColorDlg color(&picker, 1450);
                ASSERT_EQ(color.Open(&project), kNoError);
                Click("Orange");
                PressKey(Key::kRight);
                Click(button);
            }
            // Fields not named here keep their defaults, so the comparison also fails if a dialog
            // alters some other setting of the slide.
            const SlideEntry changed{
                .mReadText = 0, .mInterval = 2.5, .mTimingMode = SlideEntry::TimingMode::kAfterSound};
            EXPECT_TRUE(slide->GetSlideEntry() == (button == "OK" ? changed : SlideEntry())) << button;
            EXPECT_EQ(background(), button == "OK" ? 2 : firstBackground);
        }
        EXPECT_NE(RDlgToggle(&picker, 1422).Open(project.GetPage(2)), kNoError);
    });
}

}  // namespace
}  // namespace test
