#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/alerts/VDriverDialog.h"
#include "Tintora/Sources/Interface/widgets/RButton.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotItem.h"
#include "Tintora/Sources/Text/speech/RSpeechHandler.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/help/HelpTextSettings.h"
#include "Tintora/application/help/RAutoHelpHandler.h"
#include "Tintora/application/help/RHelpManager.h"
#include "Tintora/application/help/RScriptComposer.h"
#include "Tintora/application/settings/Settings.h"
#include "content/ids/EaselHelp.h"
#include "platform/dialogs/FileDialog.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;
using namespace std::chrono_literals;

std::string ShowingHint() {
    const tString* text = App().GetHelpManager().ShowingHintText();
    return text ? text->bytes() : std::string();
}

std::string HintOf(int id) {
    return GetLocalizedString("HintStrings", std::to_string(id)).bytes();
}

// In the letters of the balloons, within the words' box of the balloon that their length chooses.
bool FitsItsBalloon(const std::string& text) {
    const tString words(text);
    const Size box = HintBalloon::TextBoxOf(HintBalloon::SizeClassOf(words.length()));
    const dcPortScope port(gDriver->screenPort);
    const dcFontScope font(GetAutoHelpFont() ? GetAutoHelpFont() : dcGetFont());
    return dcGetTextHeight(words.utf16(), box.width) <= box.height;
}

// The same for help mode's explanation, in the words' frame of its balloon.
bool FitsItsExplanation(int helpId) {
    App().GetHelpManager().PrepareExtendedHelp();
    const RScriptComposer composer(helpId, Rect{100, 100, 140, 140}, ids::EaselHelp::kExplanation);
    const Rect frame = composer.GetTextRect();
    const dcPortScope port(gDriver->screenPort);
    const dcFontScope font(GetExtendedHelpFont() ? GetExtendedHelpFont() : dcGetFont());
    return dcGetTextHeight(tString(composer.GetText()).utf16(), frame.Width()) <= frame.Height();
}

Point CenterOf(const std::string& button) {
    return BoundsOf(button).Center();
}

TEST(HintBalloon, GoesWhereTheTableSays) {
    struct Case {
        Point mouse;
        Rect item;
        std::size_t length;
        int sizeClass, index;
        Rect balloon, text;
    };
    const Rect screen{0, 0, 800, 600};
    const Size size{121, 68};
    const Case cases[] = {
        {{300, 200}, {280, 180, 320, 220}, 10, 0, 1, {282, 200, 403, 268}, {296, 231, 391, 258}},
        {{300, 200}, {280, 180, 320, 220}, 14, 1, 5, {282, 200, 403, 268}, {296, 231, 473, 258}},
        {{300, 500}, {280, 480, 320, 520}, 13, 0, 2, {272, 430, 393, 498}, {286, 437, 381, 464}},
        {{600, 100}, {580, 80, 620, 120}, 45, 3, 15, {248, 100, 369, 168}, {242, 131, 584, 158}},
        {{600, 500}, {580, 480, 620, 520}, 51, 4, 20, {343, 410, 464, 478}, {355, 417, 607, 471}},
    };
    for (const Case& c : cases) {
        const auto placement = HintBalloon::PlaceAt(c.mouse, c.item, screen, c.length, size);
        EXPECT_EQ(placement.sizeClass, c.sizeClass) << c.length;
        EXPECT_EQ(placement.index, c.index) << c.length;
        EXPECT_EQ(placement.balloon, c.balloon) << c.length;
        EXPECT_EQ(placement.text, c.text) << c.length;
    }
}

TEST_F(Scenario, RestingOnAButtonShowsItsHintAndTheNextOneComesSooner) {
    Run([] {
        MoveMouse(CenterOf("Help"));
        Wait(2900ms);
        EXPECT_EQ(ShowingHint(), "");
        Wait(200ms);
        EXPECT_EQ(ShowingHint(), HintOf(1079));
        if (const char* folder = std::getenv("SCENARIO_SHOTS")) SaveScreenshot(std::string(folder) + "/Hint.png");

        MoveMouse(CenterOf("Draw"));
        EXPECT_EQ(ShowingHint(), "");
        Wait(350ms);
        EXPECT_EQ(ShowingHint(), HintOf(1001));

        // Over the canvas there is nothing to explain, and the pause is long again.
        MoveMouse(OnCanvas(300, 200));
        Wait(3100ms);
        EXPECT_EQ(ShowingHint(), "");
        MoveMouse(CenterOf("Save"));
        Wait(350ms);
        EXPECT_EQ(ShowingHint(), "");
    });
}

TEST_F(Scenario, AHintGoesWhenAMenuOpensAndNoneComesWhileADialogIsOpen) {
    Run([] {
        MoveMouse(CenterOf("Help"));
        Wait(3100ms);
        ASSERT_EQ(ShowingHint(), HintOf(1079));
        Menu("Open…");
        ASSERT_TRUE(platform::FileDialog::Front());
        EXPECT_EQ(ShowingHint(), "");
        MoveMouse(CenterOf("Help") + Point{1, 0});
        Wait(4s);
        EXPECT_EQ(ShowingHint(), "");
        platform::FileDialog::Front()->Cancel();
        Wait();
        MoveMouse(CenterOf("Help"));
        Wait(3100ms);
        EXPECT_EQ(ShowingHint(), HintOf(1079));
    });
}

TEST_F(Scenario, AHintGoesWhenAnAlertShows) {
    Run([] {
        MoveMouse(CenterOf("Help"));
        Wait(3100ms);
        ASSERT_EQ(ShowingHint(), HintOf(1079));
        Do([] { ShowQuickAlertC("Something happened."); });
        ASSERT_THAT(AlertText(), testing::HasSubstr("Something happened."));
        EXPECT_EQ(ShowingHint(), "");
        // The pointer still rests on the button under the alert, and no hint comes back over it.
        Wait(3100ms);
        EXPECT_EQ(ShowingHint(), "");
        Do([] { VDriverDialog::GetFront()->RequestClose(); });
        Wait(300ms);
        EXPECT_EQ(AlertText(), "");
    });
}

TEST_F(Scenario, HintsCanBeSwitchedOffAndPaused) {
    Run([] {
        SetUserSetting(0, kProvideHintsKey);
        App().Receive({AppMessage::kRestartHints});
        MoveMouse(CenterOf("Help"));
        Wait(4s);
        EXPECT_EQ(ShowingHint(), "");

        // Once switches them on, and twice more leaves them on.
        for (const int toggles : {1, 2}) {
            for (int i = 0; i < toggles; ++i) App().Receive({AppMessage::kToggleHints});
            MoveMouse(CenterOf("Draw") + Point{toggles, 0});
            Wait(3100ms);
            EXPECT_EQ(ShowingHint(), HintOf(1001)) << toggles;
        }
        // While something plays there are no hints. (Any input would bring them back: the coach's wait starts again.)
        App().Receive({AppMessage::kActivityBegan});
        Wait(4s);
        EXPECT_EQ(ShowingHint(), "");
        App().Receive({AppMessage::kActivityEnded});
        Wait(3100ms);
        EXPECT_EQ(ShowingHint(), HintOf(1001));
    });
}

// The child who wants it hears the hint a while after it shows, and never once it has gone.
TEST_F(Scenario, AHintIsReadAloudAfterItsDelayWhileItShows) {
    Run([] {
        SetUserSetting(1, kSpeakHintsKey);
        SetUserSetting("2", kDelayBeforeSpeakingHintsKey);
        App().Receive({AppMessage::kRestartHints});
        MoveMouse(CenterOf("Help"));
        Wait(3100ms);
        ASSERT_EQ(ShowingHint(), HintOf(1079));
        // It came after three seconds.
        Wait(1800ms);
        EXPECT_FALSE(GetSharedSpeechHandler().IsBusy());
        Wait(200ms);
        EXPECT_TRUE(GetSharedSpeechHandler().IsBusy());

        // Moving on takes the hint down and silences it; the next one goes before its time is up.
        MoveMouse(CenterOf("Draw"));
        EXPECT_FALSE(GetSharedSpeechHandler().IsBusy());
        Wait(350ms);
        ASSERT_EQ(ShowingHint(), HintOf(1001));
        Wait(1500ms);
        MoveMouse(OnCanvas(300, 200));
        EXPECT_EQ(ShowingHint(), "");
        Wait(3s);
        EXPECT_FALSE(GetSharedSpeechHandler().IsBusy());
    });
}

// Every button that a child can see, on every panel of the easel and on the picker, says what it does in a few
// words that fit the largest balloon.
TEST_F(Scenario, EveryButtonHasAHint) {
    const auto check = [](const std::string& screen) {
        for (const RAutoHelpItem* item : App().GetHelpManager().GetAutoHelpHandler().GetItems()) {
            const auto* hotSpot = dynamic_cast<const RHotSpotItem*>(item);
            if (!hotSpot || !hotSpot->GetButton() || !hotSpot->GetList()) continue;
            const std::string name = screen + " " + hotSpot->GetInfo().name;
            const int id = item->GetHelpId();
            EXPECT_NE(id, kNoHelp) << name;
            const std::string text = HintOf(id);
            EXPECT_NE(text, "HintStrings." + std::to_string(id)) << name;
            EXPECT_LE(tString(text).length(), 60U) << name << ": " << text;
            EXPECT_TRUE(FitsItsBalloon(text)) << name << ": " << text;
        }
    };
    Run([&] {
        for (const char* panel : {"Draw", "Paint", "Magic", "Fill", "Mix", "Erase", "Cut", "Text", "Stamp", "Scenes",
                                  "Stickers", "Toons", "Sounds"}) {
            Click(panel);
            Wait();
            check(panel);
        }
        App().Receive({AppMessage::kGoToPicker});
        Wait();
        check(ScreenName());
    });
}

// Help mode explains every thing that has a hint or a spoken help in words of its own, not by repeating the hint.
TEST_F(Scenario, EveryHelpIdHasItsOwnExplanation) {
    Run([] {
        const platform::Value strings = CopyBundlePropertyList("Localizable");
        int ids = 0;
        for (const auto& [key, text] : strings.AsDictionary()) {
            const auto dot = key.find('.');
            const std::string table = key.substr(0, dot);
            if (table != "HintStrings" && table != "HelpSounds") continue;
            const std::string id = key.substr(dot + 1);
            const std::string help = GetLocalizedString("HelpStrings", id).bytes();
            ++ids;
            EXPECT_NE(help, "HelpStrings." + id) << key;
            EXPECT_NE(help, GetLocalizedString("HintStrings", id).bytes()) << key;
            EXPECT_LE(tString(help).length(), 100U) << key << ": " << help;
            EXPECT_TRUE(FitsItsExplanation(std::stoi(id))) << key << ": " << help;
        }
        EXPECT_GT(ids, 150);
    });
}

}  // namespace
}  // namespace test
