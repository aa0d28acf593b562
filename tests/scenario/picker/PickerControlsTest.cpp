/*
 * Checks when the picker's buttons can be used: under an open dialog, in a show that has no slide,
 * and in help mode. A button is judged in two ways, by its entry in the hot spot list, which IsOn
 * looks up by name, and by the state of the RButton that the picker gives for an id. The steps
 * click through the running program inside Run.
 */
#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"
#include "Tintora/Sources/Interface/widgets/RButton.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotItem.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Interface/widgets/strips/RBMOBitmapScroller.h"
#include "Tintora/picker/RPicker.h"
#include "content/ids/Picker.h"
#include "tests/scenario/help/HelpSteps.h"
#include "tests/scenario/picker/PickerSteps.h"

namespace test {
namespace {

using namespace Tintora;

// A name missing from the list fails the test and counts as off, so that EXPECT_FALSE(IsOn(...))
// cannot pass on a misspelt name.
bool IsOn(const std::string& name) {
    const RHotSpotItem* item = RHotSpotList::Find(name);
    EXPECT_TRUE(item) << name;
    return item && item->IsActive();
}

TEST_F(Scenario, ThePickersKeysRestWhileADialogLiesOverIt) {
    const std::string keys[] = {"New", "Open", "Details", "Save", "Play", "Help", "Paint", "Undo"};
    Run([&] {
        MakeTrip();
        Click("Slot.1");
        Click("Time");
        ASSERT_TRUE(FindPicker()->GetOpenDialog());
        for (const std::string& key : keys) EXPECT_FALSE(IsOn(key)) << key;
        EXPECT_FALSE(FindPicker()->GetSlideStrip()->IsActive());
        // The dialog's own keys and the slide's other commands still work.
        EXPECT_TRUE(CanClick("Cancel"));

        Click("Cancel");
        EXPECT_FALSE(FindPicker()->GetOpenDialog());
        for (const std::string& key : keys) EXPECT_TRUE(IsOn(key)) << key;
        EXPECT_TRUE(FindPicker()->GetSlideStrip()->IsActive());
        Click("Play");
        EXPECT_EQ(ScreenName(), "SlideShow");
    });
}

TEST_F(Scenario, PlayRestsWhileTheShowHasNoSlide) {
    Run([] {
        Click("Show");
        const RButton* play = FindPicker()->GetButton(ids::Picker::kPlay);
        EXPECT_EQ(play->GetState(), ButtonState::kLocked);
        EXPECT_FALSE(IsOn("Play"));
        Click("Paint");
        MakeTrip();
        // Fetched again, since the picker has been left for the easel and opened anew since the
        // first look.
        play = FindPicker()->GetButton(ids::Picker::kPlay);
        EXPECT_NE(play->GetState(), ButtonState::kLocked);
        EXPECT_TRUE(IsOn("Play"));
        Click("Play");
        EXPECT_EQ(ScreenName(), "SlideShow");
    });
}

TEST_F(Scenario, AMenuShortcutInHelpModeOnlyEndsHelpMode) {
    Run([] {
        MakeTrip();
        // The address of the open project, kept to show below that the shortcut put no other in
        // its place.
        const RDocument* trip = &Project();
        Click("Help");
        ASSERT_TRUE(InHelpMode());
        PressKey(platform::Key::kN, platform::kCommandKey);
        EXPECT_FALSE(InHelpMode());
        EXPECT_EQ(&Project(), trip) << "no new project";
        EXPECT_EQ(Slots(), "AB");
        EXPECT_NE(FindPicker()->GetButton(ids::Picker::kHelp)->GetState(), ButtonState::kPressed);
    });
}

}  // namespace
}  // namespace test
