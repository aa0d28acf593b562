/*
 * Names the entries of the preferences file, exactly as they are spelled on disk. The strings are
 * the stored format: after a change to one, the values that users already have are no longer found
 * and read as missing. The constants can be renamed freely, since nothing stored depends on them.
 */
#pragma once

// The keys of the preferences file. Beside the application's own, it holds one dictionary for each user.

namespace Tintora {

// Of the application.
inline constexpr char kSkipStartupMovieKey[] = "Skip Startup Movie";
// IsAppPreferenceKey lists the application's keys one by one, so a new one has to be added there
// as well.
inline constexpr char kLoginlessKey[] = "Loginless";
inline constexpr char kLastLoginUserKey[] = "LastLoginUser";
inline constexpr char kLibrariesInstalledKey[] = ".librariesHaveBeenInstalled";
// Of both.
inline constexpr char kProjectsFolderScannedKey[] = "SSFolderScanned";
// Of a user.
inline constexpr char kRecentPagesKey[] = "Recent Pages";
inline constexpr char kRecentSlideShowsKey[] = "Recent Slide Shows";
inline constexpr char kSavedSlideShowKey[] = "Saved Slide Show";
// Stored with this very spelling; a corrected one would miss the user's choice, and RGlobalSave
// would load kEverywhere instead.
inline constexpr char kTextToSpeechStateKey[] = "TextToSpeachStatePreferences";
// Like the key above, it holds a PlayPlaces as its number, so 2 stands for kSlideShowOnly.
inline constexpr char kAttachedSoundStateKey[] = "AttachedSoundPreferences";
inline constexpr char kAutomaticUpdatesKey[] = "Automatically Updates";
inline constexpr char kManualUpdatesKey[] = "Manually Updates";
inline constexpr char kReadAloudAlertsKey[] = "Read Aloud Alerts";
inline constexpr char kProvideHintsKey[] = "Provide Auto Help Hints";
inline constexpr char kSpeakHintsKey[] = "Provide Auto Help Hints Speaking";
inline constexpr char kDelayBeforeSpeakingHintsKey[] = "Delay Before Auto Help Hints Speaking";
inline constexpr char kProvideCoachingKey[] = "Provide Coaching Hints";
inline constexpr char kDelayBeforeCoachingKey[] = "Delay Before Hints";
inline constexpr char kTransitionEffectKey[] = "Transition Effect";
inline constexpr char kTransitionSoundKey[] = "Transition Sound Effect";
inline constexpr char kSlideShowIntervalKey[] = "Slide Show Interval";
inline constexpr char kBackgroundColorKey[] = "Background Color";
inline constexpr char kDefaultFontNameKey[] = "Default Font Name";
inline constexpr char kDefaultFontSizeKey[] = "Default Font Size";
inline constexpr char kCheckSpellingKey[] = "Check Spelling As You Type";

}  // namespace Tintora
