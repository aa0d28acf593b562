/*
 * Checks that Play on the easel reads the page's texts aloud, ends by itself once speech and
 * animations are done, and stays silent when the settings keep reading to slide shows.
 */
#include <gtest/gtest.h>

#include "Tintora/Sources/Text/speech/RSpeechHandler.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "tests/Tintora/document/TestObjects.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;

void AddText(int x, int y, std::string_view words) {
    // The step copies only the view, so the characters must outlive it. The callers pass literals.
    Do([=] { AddBox(Page().GetData(), kTextObject, Rect::At(OnCanvas(x, y), {50, 20}), words); });
}

TEST_F(Scenario, PlayReadsTheTextsInOrderAndEndsWithThemUnlessSomethingMoves) {
    Run([] {
        // Added in the reverse of the expected order, so the result must come from the positions:
        // higher rows first, then left to right within a row.
        AddText(0, 200, "three");
        AddText(300, 100, "two");
        AddText(100, 100, "one");
        EXPECT_EQ(JoinInReadingOrder(Page().GetData().GetExistingObjects(kTextObject)), "one two three ");

        Click("Play");
        EXPECT_TRUE(GetSharedSpeechHandler().IsBusy());
        WaitUntil([] { return !FindEasel()->IsPlaying(); });

        // Then the playing ends once the animation has played its pass too.
        Place(300, 300, 4);
        Click("Play");
        WaitUntil([] { return !FindEasel()->IsPlaying(); });
        EXPECT_FALSE(GetSharedSpeechHandler().IsBusy());
        EXPECT_FALSE(Sticker().IsPlaying());

        App().GetGlobalUserSettings()->readAloud = PlayPlaces::kSlideShowOnly;
        Click("Play");
        EXPECT_FALSE(GetSharedSpeechHandler().IsBusy());
    });
}

}  // namespace
}  // namespace test
