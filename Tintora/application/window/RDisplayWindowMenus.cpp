/*
 * Builds the menus, works out which items are enabled or checked, and runs the chosen commands.
 * What the screens ask for is only noted in mDisabledItems; IsMenuItemEnabled combines it with the
 * lock, the modal count, small-kids mode and the current module, and UpdateMenuStates writes the
 * result to the menu. A changed request therefore shows at the next update, which comes at the
 * latest when the bar is shown or tracked or a Command key arrives. Running a command asks
 * IsMenuItemEnabled once more.
 */
#include "Gravix/Sources/ZFX/menus/zfxMenu.h"
#include "Tintora/Sources/Text/editor/TextEditorHost.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/RModule.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/help/RAutoHelpHandler.h"
#include "Tintora/application/help/RHelpManager.h"
#include "Tintora/application/portfolio/OpenRecentMenu.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/application/window/MenuCommands.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/objects/RTextPageObject.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "platform/windows/Menu.h"

namespace Tintora {
namespace {

// The number is narrowed to 16 bits, so item numbers must fit in them.
std::uint32_t KeyOf(int item) {
    return zfxMenu::itemKey(static_cast<std::uint16_t>(item));
}

}  // namespace

void RDisplayWindow::BuildMenus(int menuSet) {
    mMenusLocked = false;
    if (std::exchange(mMenuSet, menuSet) != menuSet) {
        // The window must let go of the old menu before it is destroyed. With an unchanged set
        // this block is skipped and the existing menu stays.
        setMenu(nullptr);
        mMenus.reset();
        mMenus = std::make_unique<zfxMenu>(static_cast<std::uint16_t>(menuSet));
        setMenu(mMenus.get());
        GetRecentFiles().RebuildMenu();
    }
    App().GetUndoManager().UpdateMenuItem();
    const GlobalUserSettings* const settings = App().GetGlobalUserSettings();
    RefreshMenuBar(settings && !settings->menuHide && menuSet != kMinimalMenus);
    // Needed even after RefreshMenuBar, which returns early without updating the items when the
    // bar's state is unchanged.
    UpdateMenuStates();
}

void RDisplayWindow::ResetMenus() {
    mDisabledItems.clear();
}

// The mode itself is read from the application in IsMenuItemEnabled, so working out the states
// again is enough.
void RDisplayWindow::SetSmallKidsMenus() {
    UpdateMenuStates();
}

void RDisplayWindow::LockMenus(bool lock) {
    // Unlocking doesn't clear the flag here. It goes by way of the application, and within this
    // class only BuildMenus resets mMenusLocked.
    if (!lock) return App().UpdateMenusForModule();
    mMenusLocked = true;
    UpdateMenuStates();
}

void RDisplayWindow::RefreshMenuBar(bool show) {
    // The new value is stored first because setMenuBarVisible and GetScreenArea both read it. An
    // unchanged value returns at once and spares the screens a new layout.
    if (std::exchange(mMenuBarStays, show) == show) return;
    setMenuBarVisible(show);
    App().FitToWindow();
}

void RDisplayWindow::setMenuBarVisible(bool show) {
    UpdateMenuStates();
    // A request to hide the bar has no effect while it stays: false || true is still true.
    zfxDisplayWindow::setMenuBarVisible(show || mMenuBarStays);
}

void RDisplayWindow::EnableMenuItem(int item, bool enable) {
    if (enable)
        mDisabledItems.erase(item);
    else
        mDisabledItems.insert(item);
}

// An unknown item counts as disabled, so a true answer also promises that FindMenuCommand finds
// it. The tests only take away: an item with kInDialogs but not kForSmallKids passes the dialog
// test and still goes off in small-kids mode. The module is asked last, and without one the item
// is enabled.
bool RDisplayWindow::IsMenuItemEnabled(int item) const {
    const MenuCommand* const command = FindMenuCommand(item);
    if (!command || mDisabledItems.contains(item)) return false;
    RModule* const module = App().GetCurrentModule();
    // Before anyone has logged in there is nothing to lose; a slide show still refuses it, as it refuses everything.
    if (item == kQuitItem && mMenuSet == kMinimalMenus) return !module || module->UpdateCommandStatus(item);
    if ((mMenusLocked || IsBusy()) && !(command->flags & MenuCommand::kInDialogs)) return false;
    if (App().IsSmallKidsMode() && !(command->flags & MenuCommand::kForSmallKids)) return false;
    if (item == kSwitchUserItem && App().IsLoginless()) return false;
    return !module || module->UpdateCommandStatus(item);
}

void RDisplayWindow::SetMenuItemText(int item, const tString& text) {
    if (mMenus) mMenus->setItemText(KeyOf(item), text.cString(), false);
}

tString RDisplayWindow::GetMenuItemText(int item) const {
    return mMenus ? mMenus->getItemText(KeyOf(item)) : tString();
}

// Reports only the screens' own requests, without the lock or the module's answer, so handing the
// result back to SetMenuItemStates restores just those requests.
EditMenuStates RDisplayWindow::GetMenuItemStates() const {
    const auto enabled = [this](int item) { return !mDisabledItems.contains(item); };
    return {enabled(kCutItem), enabled(kCopyItem), enabled(kPasteItem), enabled(kClearItem)};
}

void RDisplayWindow::SetMenuItemStates(const EditMenuStates& states) {
    EnableMenuItem(kCutItem, states.cut);
    EnableMenuItem(kCopyItem, states.copy);
    EnableMenuItem(kPasteItem, states.paste);
    EnableMenuItem(kClearItem, states.clear);
}

void RDisplayWindow::ReadSpellCheckingSetting() {
    mSpellChecking = CopyUserSetting(kCheckSpellingKey).AsString() == "Yes";
}

void RDisplayWindow::SetSpellCheckingOn(bool on) {
    mSpellChecking = on;
    SetUserSetting(on ? "Yes" : "No", kCheckSpellingKey);
    RPage* const page = App().GetCurrentPage();
    // The setting is already stored by now, page or no page. Only open editors on an easel page
    // need to be told at once, and text objects without an editor are passed over.
    if (!page || !App().GetCurrentModuleAs<REasel>()) return;
    RIterator iterator;
    RPageObject* text = nullptr;
    while (page->GetData().NextObject(iterator, text, kTextObject))
        if (Editor* editor = FindTextEditor(*static_cast<RTextPageObject*>(text)))
            editor->SetSpellingAsYouType(on, true);
}

void RDisplayWindow::UpdateMenuStates() {
    if (!mMenus) return;
    const GlobalUserSettings* const settings = App().GetGlobalUserSettings();
    for (const MenuCommand& command : GetMenuCommands()) {
        mMenus->setEnabled(KeyOf(command.item), IsMenuItemEnabled(command.item), false);
        if (command.setting && settings) mMenus->setChecked(KeyOf(command.item), settings->*command.setting, false);
    }
    // This check mark comes from a member rather than a field of GlobalUserSettings, so the loop
    // can't set it and it works without settings.
    mMenus->setChecked(KeyOf(kCheckSpellingItem), mSpellChecking, false);
    zfxMenu::drawMenuBar();
}

bool RDisplayWindow::menuKey(const platform::Event& event) {
    // In help mode a shortcut, like any other key, only ends help mode.
    if (RHelpManager& help = App().GetHelpManager(); help.IsExtendedHelpActive() && platform::IsMenuShortcut(event)) {
        help.StopExtendedHelp();
        return true;
    }
    // The module's answers may have changed since the last update, so the states are refreshed
    // before the base class looks at the shortcut.
    if (event.modifiers & platform::kCommandKey) UpdateMenuStates();
    return zfxDisplayWindow::menuKey(event);
}

void RDisplayWindow::menuBarWillTrack() {
    mTrackingMenu = true;
    // The menu opens over where a hint may be.
    if (RAutoHelpHandler* hints = App().GetHelpManager().FindAutoHelpHandler()) hints->RestartTimer();
    UpdateMenuStates();
}

void RDisplayWindow::menuBarDidTrack() {
    mTrackingMenu = false;
}

void RDisplayWindow::doCommand(std::uint16_t item) {
    // A command can lead to another, so this is a depth and not a flag. The scope exit lowers it
    // on the early return below too.
    ++mCommandDepth;
    const ScopeExit done([this] { --mCommandDepth; });
    // Out of the way before the command opens a dialog.
    mTrackingMenu = false;
    setMenuBarVisible(false);
    // A shortcut can come in the middle of a stroke.
    if (RToolMgr* const tools = App().GetToolManager()) tools->FinishStroke();
    const OpenRecentMenu::Host recent{
        .openFile = [](const std::string& path) { App().RequestDocument(path); },
        .runCommand =
            [this](int menuItem) {
                if (const MenuCommand* const command = FindMenuCommand(menuItem)) command->Run(*this);
            },
    };
    // The recent files get the item first; only what they don't handle is looked up as an ordinary
    // command.
    if (IsMenuItemEnabled(kOpenRecentItem) && GetRecentFiles().HandleMenuEvent(item, recent)) return;
    if (IsMenuItemEnabled(item)) FindMenuCommand(item)->Run(*this);
}

}  // namespace Tintora
