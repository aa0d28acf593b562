/*
 * Holds one table that ties each menu item to its effect, and the code that carries it out. A
 * caller finds the entry by its item number and calls Run, which flips a setting, calls a function
 * and broadcasts a message, in that order, skipping whatever the entry leaves out. A new command
 * therefore usually needs just a new entry.
 */
#include "Tintora/application/window/MenuCommands.h"

#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/panels/CanvasMessage.h"
#include "Tintora/Sources/Interface/panels/EaselMessage.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/panels/zfxPreferences.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/document/clipboard/EditCommandRouter.h"
#include "Tintora/export/MailCommand.h"
#include "platform/system/SystemVersion.h"

namespace Tintora {
namespace {

void ShowAbout() {
    const AlertArgument version("version", platform::ProgramVersion());
    ShowAlert(GetLocalizedString("MenuStrings", "AboutText"));
}

// The state belongs to the display window and not to GlobalUserSettings, so this command has an
// action where the other switches name a setting. It needs the window to exist.
void ToggleSpellChecking() {
    RDisplayWindow& window = *App().getDisplayWindow();
    window.SetSpellCheckingOn(!window.IsSpellCheckingOn());
}

using Settings = GlobalUserSettings;
// Run does not look at the flags; whoever offers or runs a command has to heed them first.
constexpr unsigned kForSmallKids = MenuCommand::kForSmallKids;
// Cut, copy and paste carry this, as they also have to work on text inside a dialog. Clear and
// undo have only the flag for small kids.
constexpr unsigned kEditing = MenuCommand::kForSmallKids | MenuCommand::kInDialogs;
// The picker's.
constexpr int kOpenProjectMessage = 6605;

// Fields left out are null or zero, and Run passes over them, so an entry with nothing but an item
// does nothing when run. The import commands share one message and set sendsItem, because the item
// number is all that tells the receiver which of them was chosen. Initializers must keep the order
// in which MenuCommand declares its members. Each item should appear once, since a search stops at
// the first match.
constexpr MenuCommand kCommands[] = {
    {.item = kAboutItem, .flags = kForSmallKids, .action = ShowAbout},
    {.item = kPreferencesItem, .action = EditPreferences},
    {.item = kSwitchUserItem, .message = AppMessage::kLogIn},
    {.item = kQuitItem, .action = zfxApplication::requestQuit},

    {.item = kNewItem, .flags = kForSmallKids, .message = EaselMessage::kNewCommand},
    {.item = kOpenPictureItem, .message = EaselMessage::kOpenPicture},
    {.item = kOpenProjectItem, .message = kOpenProjectMessage},
    {.item = kOpenRecentItem},
    {.item = kOpenTemplateItem, .message = EaselMessage::kOpenTemplate},
    {.item = kSaveItem, .message = EaselMessage::kSaveCommand},
    {.item = kSaveAsItem, .message = EaselMessage::kSaveAsCommand},
    {.item = kSaveAsTemplateItem, .message = CanvasMessage::kSaveAsTemplate},
    {.item = kAddGraphicItem, .message = CanvasMessage::kImportCommand, .sendsItem = true},
    {.item = kImportSoundItem, .message = CanvasMessage::kImportCommand, .sendsItem = true},
    {.item = kAddMovieItem, .message = CanvasMessage::kImportCommand, .sendsItem = true},
    {.item = kAddFlashItem, .message = CanvasMessage::kImportCommand, .sendsItem = true},
    {.item = kImportBackgroundItem, .message = CanvasMessage::kImportCommand, .sendsItem = true},
    {.item = kPhotosAndMusicItem},
    {.item = kImportPhotoItem, .message = CanvasMessage::kImportCommand, .sendsItem = true},
    {.item = kImportMusicItem, .message = CanvasMessage::kImportCommand, .sendsItem = true},
    {.item = kExportItem, .message = CanvasMessage::kExport},
    {.item = kExportToMovieEditorItem, .message = CanvasMessage::kExportToMovieEditor},
    {.item = kExportToPlayerItem, .message = CanvasMessage::kExportToPlayer},
    {.item = kMailItem, .action = SendPictureByMail},
    {.item = kPageSetupItem, .message = EaselMessage::kPageSetup},
    {.item = kPrintItem, .message = EaselMessage::kPrintCommand},

    {.item = kUndoItem, .flags = kForSmallKids, .action = [] { App().GetUndoManager().Undo(); }},
    {.item = kCutItem, .flags = kEditing, .action = [] { App().GetEditCommandRouter().Cut(); }},
    {.item = kCopyItem, .flags = kEditing, .action = [] { App().GetEditCommandRouter().Copy(); }},
    {.item = kPasteItem, .flags = kEditing, .action = [] { App().GetEditCommandRouter().Paste(); }},
    {.item = kClearItem, .flags = kForSmallKids, .action = [] { App().GetEditCommandRouter().Clear(); }},
    {.item = kFlattenAllItem, .message = CanvasMessage::kFlatten},
    {.item = kSpeakTextItem, .flags = kForSmallKids, .message = CanvasMessage::kSpeakSelectedText},
    {.item = kReadPageItem, .flags = kForSmallKids, .message = CanvasMessage::kReadAloud},
    {.item = kStopReadingItem, .flags = kForSmallKids, .message = CanvasMessage::kStopReadAloud},
    {.item = kCheckSpellingItem, .action = ToggleSpellChecking},
    {.item = kABCLettersItem, .message = CanvasMessage::kEditABCText},

    {.item = kSmallKidsItem,
     .flags = kForSmallKids,
     .setting = &Settings::smallKidsMode,
     .message = EaselMessage::kSmallKidsChanged},
    {.item = kToolSoundsItem,
     .flags = kForSmallKids,
     .setting = &Settings::toolSounds,
     .action = [] { App().ApplyToolSoundsSetting(); }},
    {.item = kMenuBarItem, .setting = &Settings::menuHide, .action = [] { App().UpdateMenusForModule(); }},
};

}  // namespace

// For example, kSmallKidsItem with the mode off turns smallKidsMode on, saves, has no action to
// call, and broadcasts kSmallKidsChanged with a shortParam of 0. For kAddGraphicItem only the
// broadcast happens, with kAddGraphicItem as shortParam.
void MenuCommand::Run(RDisplayWindow& window) const {
    // While nobody is logged in the flip and the save are left out, but the action and the message
    // below still go ahead.
    if (Settings* const settings = App().GetGlobalUserSettings(); settings && setting) {
        settings->*setting = !(settings->*setting);
        // Stores all of the user's general settings, not just the one flipped, so other changes
        // made in memory are written along with it.
        SaveGlobalSettings();
    }
    // Follows the flip, so that an action, or a receiver of the message, that reads the setting
    // finds the new value.
    if (action) action();
    // Zero means that there is no message, so a message whose code is 0 could not be sent from the
    // table.
    if (message) window.Broadcast({.code = message, .shortParam = sendsItem ? item : 0});
}

// The span views a constant table that lasts as long as the program, so callers may keep it or
// pointers into it.
std::span<const MenuCommand> GetMenuCommands() {
    return kCommands;
}

// Gives null for an item that is not in the table, which callers must check before Run.
const MenuCommand* FindMenuCommand(int item) {
    const auto* const command = std::ranges::find(kCommands, item, &MenuCommand::item);
    return command == std::end(kCommands) ? nullptr : command;
}

}  // namespace Tintora
