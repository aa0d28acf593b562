/*
 * Checks key strokes as packed words, and the menu bar from loading to teardown. The bar tests act
 * through zfxMenu or injected input, then look at the platform's own menus or at the main window's
 * log, so both sides have to agree. Commands that reach the window appear there as "command n",
 * and unclaimed keys as "key code character".
 */
#include "Gravix/Sources/OS/zfxXcept.h"
#include "Gravix/Sources/ZFX/menus/zfxPopup.h"
#include "platform/windows/Menu.h"
#include "tests/Gravix/Sources/ZFX/framework/Rig.h"

namespace test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

// Reads the platform's menu, not the zfxMenu wrapper. The menu must exist.
Log TextsOf(int menuId) {
    Log texts;
    for (const MenuItem& item : Menu::Find(menuId)->items) texts.push_back(item.text);
    return texts;
}

// The word holds the key code in the top byte and the modifiers in the next: ^ is 1, ! is 2, + is
// 4 and ? is 8. So "^+keyF1" is 0x70 with 5. Letters keep their case, and signs after the key add
// nothing, as in "Akey!?". A bare "key" gives 0x79, the letter y.
TEST(KeyStroke, SpecsGiveCodeAndModifiers) {
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"^+keyF1", 0x70050000}, {"!keyF10", 0x79020000},        {"!S", 0x53020000},       {"!s", 0x73020000},
        {"keyQQ", 0x51000000},   {"keyCOMMANDkeyZ", 0x5A020000}, {"?keyNUM7", 0x67080000}, {"key", 0x79000000},
        {"Akey!?", 0x41000000},  {"keyPAGEDOWN", 0x22000000}};
    for (const auto& [spec, word] : cases) EXPECT_EQ(zfxKeyStroke::parse(spec).word(), word) << spec;
}

// Events fill the third byte too, with the character: 0 gives 0x30 and '0'. It stays empty for
// Command-Shift-S and for the 0x8E that comes with Control-E. Option-period has no code of its own
// and gets 0xFF.
TEST(KeyStroke, EventsGiveEngineCodes) {
    const struct {
        Key key;
        Modifiers modifiers;
        std::uint8_t character;
        std::uint32_t word;
    } cases[] = {{Key::k0, 0, '0', 0x30003000},
                 {Key::kS, kCommandKey | kShiftKey, 's', 0x53060000},
                 {Key::kS, kCommandKey | kControlKey, 's', 0x53037300},
                 {Key::kE, kControlKey, 0x8E, 0x45010000},
                 {Key::kF4, 0, 16, 0x73001000},
                 {Key::kPadEnter, 0, 3, 0x0D000300},
                 {Key::kPeriod, kOptionKey, '.', 0xFF082E00}};
    for (const auto& [key, modifiers, character, word] : cases) {
        const Event event{.kind = EventKind::kKeyDown, .modifiers = modifiers, .key = key, .character = character};
        EXPECT_EQ(zfxKeyStroke::fromEvent(event).word(), word);
    }
}

TEST_F(Framework, TheBarIsBuiltFromItsResources) {
    EXPECT_THAT(TextsOf(128), ElementsAre("About", "-", "Preferences…", "Help", "-", "Quit"));
    EXPECT_THAT(TextsOf(129), ElementsAre("Open…", "Save As", "Recent"));
    EXPECT_EQ(Menus().getItemText(zfxMenu::itemKey(150)), "Sun");
    // The item's command is "pref", 0x70726566, and the id is its low 16 bits.
    EXPECT_EQ(Menus().getItemId(0, 2), 0x6566);
    EXPECT_TRUE(Menus().contains("pref"_cc) && Menus().isChecked(zfxMenu::itemKey(202)));
    EXPECT_FALSE(Menus().isEnabled(zfxMenu::itemKey(201)) || Menus().contains(zfxMenu::itemKey(103)));
}

TEST_F(Framework, ItemsAndMenusCanBeRearranged) {
    // Lands after item 201, not before it. The insert at 0 below likewise goes after the item at
    // 0, which puts Redo between Undo and Open….
    Menus().moveItem(1, 101, 2, 201);
    Menus().removeItem(zfxMenu::itemKey(202));
    zfxMenu::findPopupByMenuId(130)->insert(0, "Redo", 203);
    Menus().setItemText(zfxMenu::itemKey(201), "Undo Fill");
    EXPECT_THAT(TextsOf(130), ElementsAre("Undo Fill", "Redo", "Open…", "-"));
    // The shortcut moved along with the item and still sends its command.
    Press(Key::kO, kCommandKey);
    EXPECT_THAT(Main().log, ElementsAre("command 101"));

    // Menu 129 has left the bar once this popup exists, and starts with "Save As" now that Open…
    // has moved out.
    const zfxPopup file(Menus(), 2);
    Menus().insert(zfxMenu::kAtEnd, "Extra", 0);
    EXPECT_EQ(file.getItemText(0), "Save As");
    EXPECT_THAT(MenuBarMenus(), ElementsAre(Menu::Find(128), Menu::Find(130), testing::Field(&Menu::title, "Extra")));
}

TEST_F(Framework, TheBarGoesWithItsLastHandleAndAFailedLoadLeavesNone) {
    // The window's hold on the bar goes first. After that the application's handle and the copy
    // are what keep the three menus up, and only the loss of the second one clears them.
    Main().setMenu(nullptr);
    auto copy = std::make_unique<zfxMenu>(Menus());
    mApplication.menus.reset();
    EXPECT_EQ(MenuBarMenus().size(), 3u);
    copy.reset();
    EXPECT_THAT(MenuBarMenus(), IsEmpty());

    for (const std::uint16_t broken : {129, 130, 131}) {
        EXPECT_THROW(zfxMenu{broken}, zfxXcept);
        // Menus put in before the load failed must be taken out again.
        EXPECT_THAT(MenuBarMenus(), IsEmpty());
    }
    EXPECT_EQ(zfxMenu("MainBar").getLastIndex(), 2);
}

TEST_F(Framework, ShortcutsWorkWhileTheBarIsHiddenAndDisabledOnesAreSwallowed) {
    ASSERT_FALSE(zfxMenu::isMenuBarVisible());
    Press(Key::kS, kCommandKey | kShiftKey);
    Press(Key::kZ, kCommandKey);
    Press(Key::kS, kCommandKey);
    Menus().setEnabled(0, false);
    Press(Key::kO, kCommandKey);
    // Command-Z belongs to a disabled item and vanishes, while Command-S belongs to none and
    // arrives as a plain key. Command-O is swallowed too after setEnabled(0, false), yet Command-Q
    // below still quits.
    EXPECT_THAT(Main().log, ElementsAre("command 102", "key 83 0"));

    Press(Key::kQ, kCommandKey);
    EXPECT_EQ(zfxApplication::getState(), zfxApplication::State::kQuitting);
}

TEST_F(Framework, AMenusOwnHandlerDecidesAndTakesItsCommands) {
    Menu::Find(138)->items.front().command = "ClRs"_cc;
    bool allowed = false;
    int taken = 0;
    const EventHandler handler(MenuTarget{138}, {EventKind::kCommand, EventKind::kCommandStatus},
                               [&](const Event& event) {
                                   // Runs for the status query as well as for the command, so the
                                   // answer is in place before the choice is acted on. While it is
                                   // false, the command is not sent and taken stays 0.
                                   EnableMenuCommand(event.command, allowed);
                                   taken += event.kind == EventKind::kCommand;
                                   return kNoError;
                               });
    for (const bool allow : {false, true}) {
        allowed = allow;
        ASSERT_TRUE(InjectMenuChoice("Sun"));
        Settle();
        EXPECT_EQ(taken, allow);
    }
    // The handler returned kNoError, which ends the matter: the window never hears of the command.
    EXPECT_THAT(Main().log, IsEmpty());
}

TEST_F(Framework, TheTopRowRevealsTheBarUntilTheNextKeyClickOrCommand) {
    const std::function<void()> endings[] = {[] {
                                                 Click({300, 300});
                                             },
                                             [] { Press(Key::kA); }, [] { InjectMenuChoice("Help"), Settle(); }};
    for (const auto& ending : endings) {
        // Drops what the previous ending logged, so that the check below sees only the click in
        // the top row.
        Main().TakeLog();
        Click({300, 0});
        EXPECT_TRUE(zfxMenu::isMenuBarVisible());
        EXPECT_THAT(Main().TakeLog(), IsEmpty()) << "the press and its release are the menu bar's";
        // While the bar shows, its strip no longer counts as part of the window.
        EXPECT_FALSE(Main().containsPoint({300, kMenuBarHeight - 1}));
        ending();
        EXPECT_FALSE(zfxMenu::isMenuBarVisible());
    }
    // Without its flags the window does not reveal the bar for the same click.
    Main().setFlags(0);
    Click({300, 0});
    EXPECT_FALSE(zfxMenu::isMenuBarVisible());
}

}  // namespace
}  // namespace test
