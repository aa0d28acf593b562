/*
 * Covers the question of who is painting, asked at the start over the splash screen and later from
 * a menu. Names are typed, spelt or picked from the list, and the outcome is read from the
 * portfolio and the list of users. Users made in one Run are still there in the next Run of the
 * same test, which the removal test builds on.
 */
#include "Tintora/application/RApplication.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/application/portfolio/Users.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;
using platform::Key;
using testing::ElementsAre;
using testing::HasSubstr;
using Login = Scenario;

const Launch kNobody{.user = ""};

void WaitForTheQuestion() {
    WaitUntil([] { return CanClick("OK"); });
}

TEST_F(Login, AClickSkipsTheSplashAndUnusableNamesAreRefused) {
    Run(kNobody, [] {
        EXPECT_FALSE(CanClick("OK"));
        Click(Point{400, 30});
        ASSERT_TRUE(CanClick("OK"));
        // Escape is no way out at the start: the names typed next still find the question. When
        // switching painters it does cancel.
        PressKey(Key::kEscape);

        for (const char* name : {"", "a/b", "..", "Loginless"}) {
            Type(name);
            PressKey(Key::kReturn);
            EXPECT_THAT(AlertText(), testing::ContainsRegex("name[^.]")) << name;
            Answer("OK");
        }
        EXPECT_EQ(ScreenName(), "Splash");
        // The refused names must have left no user behind, since the list afterwards holds Leo
        // alone.
        for (const char* key : {"Letter.L", "Letter.E", "Letter.O", "OK"}) Click(key);
        EXPECT_EQ(ScreenName(), "Easel");
        EXPECT_THAT(ListUsers(), ElementsAre("Leo"));
    });
}

TEST_F(Login, KnownChildrenArePickedAndRemovedButTheirPicturesStay) {
    // Each empty run leaves a user. The list is sorted by name, not by age, so Zoe, made second,
    // stands third.
    for (const char* user : {"Ann", "Zoe", "Mia"}) Run({.user = user}, [] {});
    WriteFile(PicturesOf("Zoe") / "Sun.crn", "kept");

    Run(kNobody, [] {
        WaitForTheQuestion();
        Click("Users.3");
        Click("Remove");
        Answer("Cancel");
        // The alert names Zoe again, so Cancel kept both the user and the selection.
        Click("Remove");
        EXPECT_THAT(AlertText(), HasSubstr("“Zoe”"));
        Answer("Delete");
        EXPECT_FALSE(CanClick("Users.3"));
        EXPECT_FALSE(CanClick("Remove"));

        // Case is ignored when a known name is typed; the next run lists no extra user.
        Type("aNN");
        Click("OK");
        EXPECT_EQ(App().GetPortfolio().GetUserName(), "Ann");
    });
    Run(kNobody, [] {
        WaitForTheQuestion();
        EXPECT_THAT(ListUsers(), ElementsAre("Ann", "Mia"));
        Click("OK");
        EXPECT_EQ(App().GetPortfolio().GetUserName(), "Ann");
    });
    EXPECT_TRUE(std::filesystem::exists(PicturesOf("Zoe") / "Sun.crn"));
}

TEST_F(Login, SwitchingCanBeCancelledAndNeverRemovesWhoIsPainting) {
    Run([] {
        Menu("Switch Painter…");
        EXPECT_FALSE(CanClick("Remove"));
        Type("Leo");
        PressKey(Key::kEscape);
        EXPECT_EQ(App().GetPortfolio().GetUserName(), "Mia");

        Menu("Switch Painter…");
        Type("Leo");
        PressKey(Key::kReturn);
        EXPECT_EQ(App().GetPortfolio().GetUserName(), "Leo");
        Drag(OnCanvas(50, 50), OnCanvas(150, 50));
        EXPECT_NE(PixelAt(OnCanvas(100, 50)), 0xFFFFFFU);
    });
}

}  // namespace
}  // namespace test
