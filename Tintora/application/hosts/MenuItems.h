/*
 * Numbers the menu sets, two menus and the menu items, so that the code and menus.json mean the
 * same entry by the same number. A number changed here has to be changed there too. The enums are
 * unscoped, so their values pass directly as the int that calls such as EnableMenuItem take.
 */
#pragma once

// The ids of the menus and their items, as content/archives/System/menus.json has them.

namespace Tintora {

enum MenuSet : int {
    kEaselMenus = 128,
    kPickerMenus = 129,
    kMinimalMenus = 130,  // The splash screen and the slide show.
};

inline constexpr int kOpenRecentMenu = 138;
inline constexpr int kSpellingMenu = 143;

// The numbers have gaps and each is written out, so adding an item does not shift the others.
enum MenuItem : int {
    kNewItem = 100,
    kOpenProjectItem = 101,
    kSaveItem = 102,
    kSaveAsItem = 103,
    kSaveAsTemplateItem = 104,
    kExportItem = 105,
    kPageSetupItem = 106,
    kPrintItem = 107,
    kSwitchUserItem = 108,
    kQuitItem = 109,
    kOpenRecentItem = 110,
    kAddGraphicItem = 111,
    kImportSoundItem = 112,
    kAddMovieItem = 113,
    kAddFlashItem = 114,
    kImportBackgroundItem = 115,
    kOpenPictureItem = 116,
    kClearItem = 119,
    kExportToMovieEditorItem = 120,
    kImportMusicItem = 121,
    kImportPhotoItem = 122,
    kPhotosAndMusicItem = 123,
    kCheckSpellingItem = 125,
    kImportSongItem = 134,
    kExportToPlayerItem = 135,
    kMailItem = 136,
    kUndoItem = 201,
    kCutItem = 202,
    kCopyItem = 203,
    kPasteItem = 204,
    kFlattenItem = 210,
    kSlideItem = 215,
    kSpeakTextItem = 225,
    kReadPageItem = 226,
    kStopReadingItem = 227,
    kSmallKidsItem = 230,
    kToolSoundsItem = 231,
    kManualAdvanceItem = 232,
    kLoopItem = 233,
    kSwitchScreenItem = 234,
    kMenuBarItem = 235,
    kFlattenAllItem = 238,
    kOpenTemplateItem = 239,
    kABCLettersItem = 240,
    kAboutItem = 320,
    kPreferencesItem = 321,
    // The numbers just above 400 belong to the recent files, so no new item may take them.
    kClearRecentItem = 400,  // The recent files follow it.
};

}  // namespace Tintora
