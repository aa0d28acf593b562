/*
 * Shows the preferences panel and carries the settings to it and back. EditPreferences collects
 * the values into one dictionary, runs the panel on it, and stores the edited dictionary by
 * comparing it with the one shown. The values live in three places: GlobalUserSettings, the
 * application's preferences and the user's settings. The delegate answers the panel's requests for
 * lists, such as fonts and transition names.
 */
#include "Tintora/application/panels/zfxPreferences.h"

#include "Gravix/resources/archives/StringList.h"
#include "Tintora/Sources/Interface/dialogs/BackgroundColorTable.h"
#include "Tintora/Sources/Interface/panels/text/RTextPanel.h"
#include "Tintora/Sources/Text/fonts/FontMenuLoader.h"
#include "Tintora/Sources/Text/speech/RSpeechHandler.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/locator/ContentArchives.h"
#include "Tintora/application/panels/UpdateCheck.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/application/settings/Settings.h"
#include "platform/system/SystemVersion.h"

namespace Tintora {
namespace {

using platform::Value;

// The whole dictionary travels under this one key, both to the panel and back.
constexpr char kPreferencesKey[] = "CRNPreferences";
constexpr char kFontDataArray[] = "Font Data Array";
constexpr int kTransitionNames = 7500;
constexpr int kTransitionSoundNames = 8500;

// The panel's keys for what GlobalUserSettings holds.
constexpr char kMenuBarHiding[] = "Menu Bar Hiding";
constexpr char kToolSounds[] = "Tool Sounds";

// Ties one PlayPlaces setting to the two check boxes that show it. The member pointer lets the
// same loops read and write every pair.
struct PlacesKeys {
    PlayPlaces GlobalUserSettings::*setting;
    const char* easel;
    const char* slideShow;
};
constexpr PlacesKeys kReadAloud{&GlobalUserSettings::readAloud, "Read Aloud Text Feature",
                                "Read Aloud Text During Slide Show"};
constexpr PlacesKeys kSounds{&GlobalUserSettings::attachedSounds, "Play Added Music Or Sounds",
                             "Play Sounds During Slide Show"};
constexpr PlacesKeys kPlaces[] = {kReadAloud, kSounds};
// Disables a check box.
constexpr int kUnavailable = -1;

// These are stored under the panel's own keys.
constexpr const char* kApplicationKeys[] = {kSkipStartupMovieKey, kLoginlessKey};
// A key listed here goes both ways: CollectPreferences copies it in and StorePreferences writes it
// back.
constexpr const char* kUserKeys[] = {"Last Preferences Active Page",
                                     kDefaultFontNameKey,
                                     kDefaultFontSizeKey,
                                     kBackgroundColorKey,
                                     kProvideCoachingKey,
                                     kDelayBeforeCoachingKey,
                                     kProvideHintsKey,
                                     kSpeakHintsKey,
                                     kDelayBeforeSpeakingHintsKey,
                                     kTransitionEffectKey,
                                     kTransitionSoundKey,
                                     kSlideShowIntervalKey,
                                     kReadAloudAlertsKey,
                                     kAutomaticUpdatesKey,
                                     kManualUpdatesKey};

// The update address and the version are for the panel to read only; StorePreferences does not
// take them back.
Value CollectPreferences(const GlobalUserSettings& settings) {
    Value preferences = Value::Dictionary{{kMenuBarHiding, int{settings.menuHide}},
                                          {kToolSounds, int{settings.toolSounds}},
                                          {kUpdateAddressKey, CopyAppPreference(kUpdateAddressKey).AsString()},
                                          {"CrayoniaVersion", platform::ProgramVersion()}};
    for (const PlacesKeys& keys : kPlaces) {
        // One setting becomes two numbers: kEaselOnly gives 1 for the easel and 0 for the slide
        // show.
        preferences.Set(keys.easel, int{PlaysInEasel(settings.*keys.setting)});
        preferences.Set(keys.slideShow, int{PlaysInSlideShow(settings.*keys.setting)});
    }
    // Comes after the loop, so that -1 replaces the real values of both read-aloud boxes.
    // StorePreferences finds it under the easel key and leaves the setting as it was.
    if (!IsSpeechAvailable())
        for (const char* key : {kReadAloud.easel, kReadAloud.slideShow}) preferences.Set(key, kUnavailable);
    for (const char* key : kApplicationKeys) preferences.Set(key, CopyAppPreference(key));
    for (const char* key : kUserKeys) preferences.Set(key, CopyUserSetting(key));
    // The chosen family's picture, so that the font pop-up shows it before it is opened.
    Value fonts = GetFontMenuLoader().CopyDefaultFontImage();
    // A painter who never chose the letters sees what a new text starts with, which is no choice of theirs.
    const EditorTextStyle letters = RTextPanel::DefaultStyle();
    if (preferences[kDefaultFontNameKey].IsNull()) {
        preferences.Set(kDefaultFontNameKey, letters.fontName);
        // The default family has a picture of its own, which replaces the one fetched above, since
        // that belongs to a stored choice.
        const std::vector<FontEntry>& families = GetFontMenuLoader().WaitForFonts();
        const auto family = std::ranges::find(families, letters.fontName, &FontEntry::name);
        Value image = GetFontMenuLoader().CopyFontImage(static_cast<int>(family - families.begin()));
        // The font data is an array even for one picture. With a null image the key is left out.
        fonts = image.IsNull() ? Value() : Value(Value::Array{std::move(image)});
    }
    // These defaults are in `shown` as well, so one that comes back untouched compares equal and
    // is not saved as a choice.
    if (preferences[kDefaultFontSizeKey].IsNull()) preferences.Set(kDefaultFontSizeKey, std::to_string(letters.size));
    if (!fonts.IsNull()) preferences.Set(kFontDataArray, std::move(fonts));
    return preferences;
}

// Folds two check boxes back into one setting: 1 and 0 give kEaselOnly, 0 and 1 kSlideShowOnly, 0
// and 0 kNowhere.
PlayPlaces PlacesOf(bool easel, bool slideShow) {
    if (easel) return slideShow ? PlayPlaces::kEverywhere : PlayPlaces::kEaselOnly;
    return slideShow ? PlayPlaces::kSlideShowOnly : PlayPlaces::kNowhere;
}

// What the panel was shown, against which its answer tells what the painter changed.
void StorePreferences(const Value& preferences, const Value& shown, GlobalUserSettings& settings) {
    settings.menuHide = preferences[kMenuBarHiding].AsBool();
    settings.toolSounds = preferences[kToolSounds].AsBool();
    // A pair whose easel box was disabled is skipped; read as a plain number, its -1 would
    // overwrite the painter's setting.
    for (const PlacesKeys& keys : kPlaces)
        if (preferences[keys.easel].AsInt() != kUnavailable)
            settings.*keys.setting = PlacesOf(preferences[keys.easel].AsBool(), preferences[keys.slideShow].AsBool());
    for (const char* key : kApplicationKeys) SetAppPreference(preferences[key], key);
    // A key is written if the painter changed it or if it was stored before. A font name that was
    // never stored, shown as the default and returned the same, stays unstored, so it goes on
    // following the default.
    for (const char* key : kUserKeys)
        if (preferences[key] != shown[key] || !CopyUserSetting(key).IsNull()) SetUserSetting(preferences[key], key);
}

Value TransitionNames(int listId) {
    // Stays in scope until the strings have been copied.
    const ContentArchive archive("Transitions");
    StringList list;
    Value names;
    // A list that fails to load leaves the result null, and requestPanelOptions then omits it. A
    // single missing string becomes an empty one, so the names after it keep their positions.
    if (list.load(listId) == kNoError)
        for (int i = 0; i < list.getCount(); ++i) names.Append(list.copyString(i).value_or(""));
    return names;
}

// Gives one dictionary for each table entry, in the order of the table.
Value BackgroundColors() {
    Value colors;
    for (const auto& [name, color] : BackgroundColorTable)
        colors.Append(Value::Dictionary{{"Name", name}, {"Color", RgbOf(color.pixel())}});
    return colors;
}

}  // namespace

void zfxPreferences::setPreferences(const Value& preferences) {
    setOptions(Value::Dictionary{{kPreferencesKey, preferences}});
}

// Reduces the panel's result to the edited dictionary, or to null. A result without a code reads
// as -1 and so counts as cancelled.
Value zfxPreferences::runPanel() {
    const Value result = zfxUPLoader::runPanel();
    return result[kUPPanelResultKey].AsInt(-1) == 0 ? result[kPreferencesKey] : Value();
}

// Answers several requests at once, each under the name it was asked by. Unknown names and null
// lists are left out.
Value zfxPreferencesPanelDelegate::requestPanelOptions(const Value& names) {
    Value answer;
    for (const Value& name : names.AsArray()) {
        Value value;
        if (name.AsString() == kFontDataArray)
            value = App().getFontMenu();
        else if (name.AsString() == "Transition Names")
            value = TransitionNames(kTransitionNames);
        else if (name.AsString() == "Transition Sound Names")
            value = TransitionNames(kTransitionSoundNames);
        else if (name.AsString() == "BackgroundColors")
            value = BackgroundColors();
        if (!value.IsNull()) answer.Set(name.AsString(), value);
    }
    return answer;
}

void EditPreferences() {
    GlobalUserSettings* const settings = App().GetGlobalUserSettings();
    if (!settings) return;
    zfxPreferences panel;
    // Loaded before the values are collected, as that may have to wait for the fonts.
    if (!panel.loadPanel("CRNPrefPanel.bundle")) return;
    const Value shown = CollectPreferences(*settings);
    panel.setPreferences(shown);
    // The panel's answer lasts as long as the panel.
    const Value edited = panel.runPanel();
    // Null means that nothing was confirmed; no setting has been touched up to here.
    if (edited.IsNull()) return;
    StorePreferences(edited, shown, *settings);
    // The values are stored and saved before the application is told to take them up.
    SaveGlobalSettings();
    App().ApplyToolSoundsSetting();
    App().UpdateMenusForModule();
    // These are queued, so hints and coach restart after this call, in this order.
    for (const AppMessage message : {AppMessage::kRestartHints, AppMessage::kRestartCoach})
        App().SendTo(&App(), message);
}

}  // namespace Tintora
