/*
 * Checks the picker's help mode. The first test turns it on, moves the mouse from place to place
 * and compares the explanation and the sound with the localized tables, then leaves it by a click
 * and by a key. The second walks through the items registered with the help handler and checks
 * that the text and the sound of each hot spot with help exist. Both look up words and voices by
 * the same help id, through HelpTextOf and HelpSoundOf.
 */
#include <algorithm>

#include "Gravix/resources/archives/resources.h"
#include "Tintora/Sources/Interface/widgets/RButton.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotItem.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"
#include "Tintora/application/help/RExtendedHelpHandler.h"
#include "Tintora/application/help/RHelpManager.h"
#include "Tintora/picker/RPicker.h"
#include "content/ids/Picker.h"
#include "platform/audio/Speaker.h"
#include "tests/scenario/help/HelpSteps.h"
#include "tests/scenario/picker/PickerSteps.h"

namespace test {
namespace {

using namespace Tintora;
using namespace std::chrono_literals;

// An id without an entry comes back as the table's name and the id, such as "HelpStrings.5040",
// which the second test takes as the sign of missing words.
std::string HelpTextOf(int id) {
    return GetLocalizedString("HelpStrings", std::to_string(id)).bytes();
}

// The table holds the sound's number as text. Text that does not begin with a number gives 0, so 0
// stands for no sound.
int HelpSoundOf(int id) {
    return std::atoi(GetLocalizedString("HelpSounds", std::to_string(id)).bytes().c_str());
}

ButtonState HelpKey() {
    return FindPicker()->GetButton(ids::Picker::kHelp)->GetState();
}

TEST_F(Scenario, ThePickersHelpKeyExplainsItsButtonsAloudUntilAClick) {
    Run([] {
        Click("Show");
        ASSERT_EQ(ScreenName(), "Picker");
        const RDocument* project = &Project();
        Click("Help");
        Wait();
        ASSERT_TRUE(InHelpMode());
        EXPECT_EQ(HelpKey(), ButtonState::kPressed);
        // The key itself is explained before the mouse moves.
        EXPECT_EQ(Explanation(), HelpTextOf(5040));

        // Empties what was heard so far, so that the count below covers only what sounds after the
        // mouse has moved to Play.
        platform::TakeHeardSound();
        MoveMouse(Middle("Play"));
        Wait(100ms);
        EXPECT_EQ(Explanation(), "Play your slide show big, on the whole screen.");
        EXPECT_GE(vdFindSoundChannel(HelpSoundOf(5037)), 0);
        Wait(1500ms);
        const std::vector<float> heard = platform::TakeHeardSound().left;
        // A channel in use does not prove that anything can be heard, so the samples themselves
        // are counted: more than 4000 on the left must be louder than 0.01 either way.
        EXPECT_GT(std::ranges::count_if(heard, [](float sample) { return std::abs(sample) > 0.01F; }), 4000);
        if (const char* folder = std::getenv("SCENARIO_SHOTS")) SaveScreenshot(std::string(folder) + "/PickerHelp.png");

        MoveMouse(Middle("ProjectName"));
        Wait(100ms);
        EXPECT_EQ(Explanation(), "This is the name of your slide show.");
        MoveMouse(Middle("Slot.1"));
        Wait(100ms);
        EXPECT_EQ(Explanation(), HelpTextOf(5085));
        // Between the buttons there is nothing to explain.
        MoveMouse({Middle("Print").x + 56, Middle("Print").y});
        Wait(100ms);
        EXPECT_EQ(Explanation(), "");

        // The click that ends help mode does not leave for the easel.
        Click("Paint");
        Wait();
        EXPECT_FALSE(InHelpMode());
        EXPECT_EQ(ScreenName(), "Picker");
        EXPECT_EQ(HelpKey(), ButtonState::kNormal);
        EXPECT_EQ(Explanation(), "");

        Click("Help");
        Wait();
        ASSERT_TRUE(InHelpMode());
        EXPECT_EQ(HelpKey(), ButtonState::kPressed);
        // So does any key.
        PressKey(platform::Key::kN);
        Wait();
        EXPECT_FALSE(InHelpMode());
        EXPECT_EQ(HelpKey(), ButtonState::kNormal);
        EXPECT_EQ(&Project(), project);
    });
}

// Whatever on the picker has help has words of its own for it, short enough for the largest balloon, and a voice that
// says them.
TEST_F(Scenario, EverythingOnThePickerWithHelpHasItsOwnSpokenWords) {
    Run([] {
        Click("Show");
        Click("Help");
        Wait();
        int buttons = 0;
        for (const RExtendedHelpItem* item : App().GetHelpManager().GetExtendedHelpHandler().GetItems()) {
            const auto* hotSpot = dynamic_cast<const RHotSpotItem*>(item);
            // Items that are no hot spots, or that stand in no list, are passed over.
            if (!hotSpot || !hotSpot->GetList()) continue;
            const std::string name = hotSpot->GetInfo().name;
            const int id = item->GetHelpId();
            // A button must have help, while another hot spot may go without and is then skipped
            // below.
            if (hotSpot->GetButton()) {
                ++buttons;
                EXPECT_NE(id, kNoHelp) << name;
            }
            if (id == kNoHelp) continue;
            const std::string text = HelpTextOf(id);
            EXPECT_NE(text, "HelpStrings." + std::to_string(id)) << name;
            EXPECT_LE(tString(text).length(), 214U) << name << ": " << text;
            const int sound = HelpSoundOf(id);
            EXPECT_NE(sound, 0) << name;
            // A number in the table is not enough; the sound it names must be there to load.
            EXPECT_TRUE(resGetResource(kSoundResourceType, sound)) << name << ": " << sound;
        }
        // Keeps the loop from passing because it found nothing to check. A button added to the
        // picker or taken from it changes this number.
        EXPECT_EQ(buttons, 23);
    });
}

}  // namespace
}  // namespace test
