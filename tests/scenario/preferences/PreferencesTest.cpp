/*
 * Drives the preferences panel by clicking its controls, then checks what the program stored and
 * how it behaves. The helpers look in whichever modal widget is in front, so the same call reaches
 * the panel or a message sheet above it, and the order of steps decides which. A Run body acts
 * inside one start of the program; tests with several Runs check that a choice outlives the start
 * that made it. The update tests let an UpdateServer on this machine answer, and split their
 * waiting between AwaitRealWorld for other threads and Wait for the program's own clock.
 */
#include <signal.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QToolButton>

#include "Tintora/Sources/Interface/panels/text/RTextPanel.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/panels/UpdateCheck.h"
#include "Tintora/application/panels/zfxPreferences.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/application/settings/Settings.h"
#include "frameworks/QNDCheckForUpdates/CheckForUpdates.h"
#include "frameworks/QNDUniPanel/UPLoader.h"
#include "platform/events/TestDriver.h"
#include "platform/graphics/FontList.h"
#include "tests/scenario/preferences/UpdateServer.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;
using platform::Value;
using testing::HasSubstr;

// Looked up afresh on every call, because a sheet that opens takes the panel's place in front and
// gives it back on closing. Something modal must be open: the pointer is dereferenced unchecked.
QWidget& Panel() {
    return *QApplication::activeModalWidget();
}

// The key is the Qt object name, searched through all levels of children. A missing name, or one
// that belongs to another type than Control, makes findChild return null, so both must match.
template <typename Control = QAbstractButton>
Control& ControlFor(const char* key) {
    return *Panel().findChild<Control*>(key);
}

void Press(const QString& title) {
    for (QAbstractButton* button : Panel().findChildren<QAbstractButton*>())
        if (button->text() == title && button->isVisible() && button->isEnabled()) {
            // The loop ends right after the click, which may close the panel and destroy the
            // buttons still in the list.
            button->click();
            return;
        }
    ADD_FAILURE() << "No button " << title.toStdString();
}

void Choose(const char* key, int index) {
    ControlFor<QComboBox>(key).setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt keeps for choices made by the user,
    // so the signal is sent by hand.
    ControlFor<QComboBox>(key).activated(index);
}

std::string SheetText() {
    // A hidden panel leaves no window in front.
    const auto* sheet = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Empty both when nothing modal is open and when the panel itself is in front, since the cast
    // gives null for each; callers take that as the sign that no sheet is up.
    return sheet ? sheet->text().toStdString() : std::string();
}

// For what happens outside this thread. The program's clock stands still meanwhile, so nothing times out.
void AwaitRealWorld(const std::function<bool()>& happened) {
    // There is no limit here: a condition that never comes true hangs the test.
    while (!happened()) {
        platform::RunWhatIsDue();
        std::this_thread::yield();
    }
}

std::string AnswerWithVersion(const std::string& version) {
    return "<plist><dict><key>Version</key><string>" + version + "</string></dict></plist>";
}

TEST_F(Scenario, PreferencesTakeEffectAtOKAndAreThereTheNextDay) {
    Run([] {
        Menu("Preferences…");
        ControlFor("Skip Startup Movie").click();
        Press("Painting");
        ControlFor("Tool Sounds").click();
        ControlFor("Read Aloud Text Feature").click();
        // Of the two update boxes one is always on: the one clicked, or the one on that a click would turn off.
        Press("Updates");
        // Whatever the boxes' first state, the second click lands on one that is already on, so
        // the case of a click that would turn it off is met for certain.
        for (int click = 0; click < 2; ++click) {
            ControlFor("Automatically Updates").click();
            EXPECT_TRUE(ControlFor("Automatically Updates").isChecked());
            EXPECT_FALSE(ControlFor("Manually Updates").isChecked());
        }
        Press("Slide Show");
        Choose("Transition Effect", 31);
        auto& interval = ControlFor<QDoubleSpinBox>("Slide Show Interval");
        interval.setValue(59);
        // From 59 one step gives 60 and the next wraps round to 1. The box is left at 1, and that
        // is the interval the next run must find.
        for (const double expected : {60, 1}) {
            interval.stepUp();
            EXPECT_EQ(interval.value(), expected);
        }
        // Typing is held to a whole part of two digits and one after the point; a refusal beeps.
        for (const auto& [typed, accepted] : {std::pair{"12.5", true}, {"", true}, {"123", false}, {"1..2", false}}) {
            QString text = typed;
            int position = 0;
            const int beeps = platform::BeepCount();
            EXPECT_EQ(interval.validate(text, position) != QValidator::Invalid, accepted) << typed;
            EXPECT_EQ(platform::BeepCount() - beeps, accepted ? 0 : 1) << typed;
        }
        if (const char* folder = std::getenv("SCENARIO_SHOTS"))
            Panel().grab().save(QString(folder) + "/Preferences.png");
        Press("OK");
        Wait();
        EXPECT_FALSE(App().AreToolSoundsOn());
    });
    Run([] {
        EXPECT_EQ(App().GetGlobalUserSettings()->readAloud, PlayPlaces::kSlideShowOnly);
        EXPECT_EQ(CopyAppPreference(kSkipStartupMovieKey).AsInt(), 1);
        EXPECT_EQ(CopyUserSetting(kTransitionEffectKey).AsInt(), 30);
        EXPECT_EQ(CopyUserSetting(kTransitionSoundKey).AsInt(), 30);
        EXPECT_EQ(CopyUserSetting(kSlideShowIntervalKey).AsReal(), 1);
        EXPECT_EQ(CopyUserSetting(kAutomaticUpdatesKey).AsInt(), 1);
        EXPECT_EQ(CopyUserSetting(kManualUpdatesKey).AsInt(), 0);
        Menu("Preferences…");
        // No page is pressed first. The pop-up is visible only if the panel opens on the page it
        // was left on, which is Slide Show.
        EXPECT_TRUE(ControlFor<QComboBox>("Transition Effect").isVisible());
        Press("Cancel");
        Wait();
    });
}

TEST_F(Scenario, LeavingThePreferencesWithoutOKChangesNothing) {
    Run([] {
        for (const bool byButton : {true, false}) {
            Menu("Preferences…");
            ControlFor("Loginless").click();
            if (byButton)
                Press("Cancel");
            else
                Panel().close();
            Wait();
            EXPECT_EQ(CopyAppPreference(kLoginlessKey).AsInt(), 0);
        }
    });
}

TEST_F(Scenario, TheFontPopUpShowsTheChosenFamilyAtOnceAndEveryFamilyWhenOpened) {
    Run([] {
        const std::vector<platform::FontFamily> families = platform::ListFontFamilies();
        ASSERT_GE(families.size(), 2u);
        // The last family is chosen so that the pop-up cannot be right by merely showing its first
        // row; two families are needed to tell the two apart.
        SetUserSetting(Value(families.back().name), kDefaultFontNameKey);
        Menu("Preferences…");
        auto& fonts = ControlFor<QComboBox>(kDefaultFontNameKey);
        // Until it is opened the pop-up holds one entry, the chosen family. showPopup replaces it
        // by the whole font menu and must keep the same family current.
        ASSERT_EQ(fonts.count(), 1);
        EXPECT_EQ(fonts.currentData().toString().toStdString(), families.back().name);
        EXPECT_FALSE(fonts.itemIcon(0).isNull());
        fonts.showPopup();
        ASSERT_EQ(fonts.count(), std::ssize(App().getFontMenu().AsArray()));
        EXPECT_EQ(fonts.currentData().toString().toStdString(), families.back().name);
        fonts.hidePopup();
        Choose(kDefaultFontNameKey, 0);
        // Opening it again asks no more and keeps the choice.
        fonts.showPopup();
        fonts.hidePopup();
        EXPECT_EQ(fonts.currentIndex(), 0);
        Press("OK");
        Wait();
        EXPECT_EQ(CopyUserSetting(kDefaultFontNameKey).AsString(), families.front().name);
    });
}

TEST_F(Scenario, ANewPaintersLettersAreTheProgramsUntilTheyChooseTheirOwn) {
    const auto letters = [] {
        Click("Text");
        const EditorTextStyle style = FindTextPanel()->GetCurrentStyle();
        Click("Draw");
        return std::pair{style.fontName, style.size};
    };
    const auto shown = [] {
        return std::pair{ControlFor<QComboBox>(kDefaultFontNameKey).currentData().toString().toStdString(),
                         ControlFor<QComboBox>(kDefaultFontSizeKey).currentText().toStdString()};
    };
    Run([&] {
        EXPECT_EQ(letters(), std::pair(std::string("Andika"), 48));
        // Looking at the preferences and saying OK chooses nothing.
        Menu("Preferences…");
        EXPECT_EQ(shown(), std::pair(std::string("Andika"), std::string("48")));
        Press("OK");
        Wait();
        EXPECT_EQ(letters(), std::pair(std::string("Andika"), 48));
    });
    // Defaults that were only shown must not be written at OK, or a painter would be tied to them
    // without having chosen.
    EXPECT_TRUE(ReadPreferences()["Mia"][kDefaultFontSizeKey].IsNull());
    EXPECT_TRUE(ReadPreferences()["Mia"][kDefaultFontNameKey].IsNull());
    Run([&] {
        Menu("Preferences…");
        Choose(kDefaultFontSizeKey, ControlFor<QComboBox>(kDefaultFontSizeKey).findText("24"));
        Press("OK");
        Wait();
        EXPECT_EQ(letters(), std::pair(std::string("Andika"), 24));
    });
    EXPECT_EQ(ReadPreferences()["Mia"][kDefaultFontSizeKey].AsString(), "24");
    Run([&] { EXPECT_EQ(letters(), std::pair(std::string("Andika"), 24)); });
}

// The setting may come from elsewhere than the pop-up, which offers only sizes of the panel's list.
TEST_F(Scenario, TheLettersSizeSettingIsTakenAsTheSizeListHasIt) {
    Run([] {
        // A size may be stored as text or as a number: "24" gives 24 and the number 20 gives 20.
        // Text without a usable size, "abc" or "0", gives 14, while "100" gives 12.
        for (const auto& [setting, size] : std::vector<std::pair<Value, int>>{
                 {Value("24"), 24}, {Value("abc"), 14}, {Value("0"), 14}, {Value("100"), 12}, {Value(20), 20}}) {
            SetUserSetting(setting, kDefaultFontSizeKey);
            Click("Text");
            EXPECT_EQ(FindTextPanel()->GetCurrentStyle().size, size) << setting.AsString() << " " << setting.AsInt();
            Click("Draw");
        }
    });
}

TEST_F(Scenario, APanelRunsInTheAdapterAndItsDeathHarmsNothing) {
    Run([] {
        Drag(OnCanvas(50, 50), OnCanvas(200, 50));
        const Pixel painted = PixelAt(OnCanvas(100, 50));
        int adapterProcess = 0;
        for (const bool killed : {false, true}) {
            // Empty until the panel has answered, which keeps no answer yet apart from an answer
            // that is no dictionary. The lambda below writes to it by reference, so the round must
            // not end before it is filled.
            std::optional<platform::Value> result;
            Do([&] {
                zfxPreferences panel;
                // The panel's own answer, before the preferences are taken out of it.
                if (panel.loadPanel("CRNPrefPanel.bundle", true)) result = panel.zfxUPLoader::runPanel();
            });
            UPAdapterConnection* const adapter = UPLoader::sharedInstance().panelHostAdapter();
            ASSERT_TRUE(adapter);
            // One adapter serves every panel while it lives.
            if (killed) {
                EXPECT_EQ(adapter->processId(), adapterProcess);
            }
            adapterProcess = adapter->processId();
            if (killed)
                kill(adapter->processId(), SIGKILL);
            else
                adapter->panel().terminate();
            while (!result) Wait();
            // An orderly end returns a dictionary; a killed adapter still has to make runPanel
            // return, with something else.
            EXPECT_EQ(result->IsDictionary(), !killed);
        }
        EXPECT_EQ(PixelAt(OnCanvas(100, 50)), painted);
    });
}

TEST_F(Scenario, CheckingForUpdatesTellsWhatTheServerSaid) {
    SetPreference(kUpdateProbeAddressKey, "127.0.0.1");
    Run([] {
        int begun = 0;
        const platform::NotificationObserver begin("CFUCheckForUpdatesBeginNotification", "Crayonia Preferences",
                                                   [&](const platform::Notification&) { ++begun; });
        // Runs one check from opening the panel to closing it and returns the sheet's words. Pass
        // true for answers if the outcome comes from outside without the clock moving, false if
        // only a time-out can end the check.
        const auto check = [&](const std::string& address, bool answers) {
            SetAppPreference(address, kUpdateAddressKey);
            begun = 0;
            Menu("Preferences…");
            Press("Updates");
            Press("Check Now");
            // The panel must refuse to close while it checks: the Cancel further down still needs
            // it.
            Panel().close();
            if (answers)
                AwaitRealWorld([] { return !SheetText().empty(); });
            else {
                // The silence is timed from the request, which goes out once the probe's thread says so.
                AwaitRealWorld([&] { return begun > 0; });
                // The clock stood still while the request was awaited, so the time-out has to come
                // within these eleven seconds.
                Wait(11s);
            }
            const std::string text = SheetText();
            // The sheet is in front, so this closes the sheet; the Cancel after it then reaches
            // the panel.
            Panel().close();
            Wait();
            Press("Cancel");
            Wait();
            // Only a check that has an address goes out to the network.
            EXPECT_EQ(begun, address.empty() ? 0 : 1) << address;
            return text;
        };
        // The temporary server lives until the end of the whole statement, and so through the
        // check.
        EXPECT_THAT(check(UpdateServer(AnswerWithVersion("99.0")).Address(), true), HasSubstr("new Crayonia"));
        EXPECT_THAT(check(UpdateServer(AnswerWithVersion("1.0.0")).Address(), true), HasSubstr("up to date"));
        EXPECT_THAT(check(UpdateServer("<html>Not here</html>").Address(), true), HasSubstr("failed"));
        EXPECT_THAT(check(UpdateServer(std::nullopt).Address(), false), HasSubstr("failed"));
        // Here the server is gone as soon as its address is copied, which leaves a port where
        // nobody listens.
        const std::string gone = UpdateServer(std::nullopt).Address();
        for (const std::string& absent : {gone, std::string(), std::string("file:///etc/passwd")})
            EXPECT_THAT(check(absent, true), HasSubstr("failed"));
    });
}

// Stopping a check that the server never answers leaves no sheet, not even when the request would have timed out.
TEST_F(Scenario, CancellingACheckGoesBackToIdleWithoutASheet) {
    SetPreference(kUpdateProbeAddressKey, "127.0.0.1");
    Run([] {
        const UpdateServer silent(std::nullopt);
        SetAppPreference(silent.Address(), kUpdateAddressKey);
        bool begun = false;
        bool terminated = false;
        const platform::NotificationObserver begin("CFUCheckForUpdatesBeginNotification", "Crayonia Preferences",
                                                   [&](const platform::Notification&) { begun = true; });
        const platform::NotificationObserver end(kCFUCheckForUpdatesTerminatedNotificationName, "Crayonia Preferences",
                                                 [&](const platform::Notification&) { terminated = true; });
        Menu("Preferences…");
        Press("Updates");
        Press("Check Now");
        AwaitRealWorld([&] { return begun; });
        Wait();
        const auto ok = [] {
            for (QAbstractButton* button : Panel().findChildren<QAbstractButton*>())
                if (button->text() == "OK") return button->isEnabled();
            return false;
        };
        EXPECT_FALSE(ok());
        // During a check Cancel stops the check and leaves the panel open; only when idle does it
        // close the panel.
        Press("Cancel");
        Wait();
        EXPECT_TRUE(terminated);
        Wait(11s);
        EXPECT_EQ(SheetText(), "");
        EXPECT_TRUE(ok());
        for (const QToolButton* item : Panel().findChildren<QToolButton*>()) EXPECT_TRUE(item->isEnabled());
        Press("Check Now");
        Press("Cancel");
        Wait();
        Press("Cancel");
        Wait();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    });
}

// A panel in the adapter is hidden while the child is in the program; its sheet must not be lost meanwhile.
TEST_F(Scenario, ASheetEndedByHidingThePanelComesBackOnceWithIt) {
    SetPreference(kUpdateProbeAddressKey, "127.0.0.1");
    Run([] {
        // The server is destroyed within this line, so the check fails by a refused connection and
        // needs no time-out.
        SetAppPreference(UpdateServer(std::nullopt).Address(), kUpdateAddressKey);
        Menu("Preferences…");
        Press("Updates");
        Press("Check Now");
        // While it checks, the panel holds on to its page and stays open, and the strip of pictures turns.
        for (const QToolButton* item : Panel().findChildren<QToolButton*>()) EXPECT_FALSE(item->isEnabled());
        auto* const chasing = Panel().findChild<QWidget*>("Chasing");
        ASSERT_NE(chasing, nullptr);
        EXPECT_EQ(chasing->size(), QSize(32, 32));
        // Two grabs with no Wait between them must differ, so it is painting that moves the strip
        // on.
        EXPECT_NE(chasing->grab().toImage(), chasing->grab().toImage());
        AwaitRealWorld([] { return !SheetText().empty(); });
        UPUniPanel& panel = *UPLoader::sharedInstance().loadedPanel();
        panel.hideWindow();
        // Hiding twice must not forget the sheet that the first call put away, just as showing
        // twice below must not bring up a second one.
        panel.hideWindow();
        Wait();
        EXPECT_EQ(SheetText(), "");
        panel.showWindow();
        Wait();
        EXPECT_THAT(SheetText(), HasSubstr("failed"));
        panel.showWindow();
        Wait();
        // The sheet itself is in front, so its children are searched: no other sheet may be
        // stacked on it.
        EXPECT_EQ(Panel().findChildren<QMessageBox*>().size(), 0);
        Press("Retry");
        AwaitRealWorld([] { return !SheetText().empty(); });
        EXPECT_THAT(SheetText(), HasSubstr("failed"));
        Panel().close();
        Wait();
        Press("Cancel");
        Wait();
    });
}

TEST_F(Scenario, ANewerVersionIsOfferedToWhoeverAskedForThat) {
    SetPreference(kUpdateProbeAddressKey, "127.0.0.1");
    Run([] {
        const UpdateServer server(AnswerWithVersion("99.0"));
        SetAppPreference(server.Address(), kUpdateAddressKey);
        SetUserSetting(1, kAutomaticUpdatesKey);
        bool answered = false;
        // The observer has to exist before the check does, or a quick answer could pass unheard.
        const platform::NotificationObserver observer(kCFUCheckForUpdatesCompletedNotificationName, "Crayonia",
                                                      [&](const platform::Notification&) { answered = true; });
        const UpdateCheck check;
        AwaitRealWorld([&] { return answered; });
        Wait(2s);
        EXPECT_THAT(AlertText(), HasSubstr("new Crayonia"));
        Answer("No");
    });
}

}  // namespace
}  // namespace test
