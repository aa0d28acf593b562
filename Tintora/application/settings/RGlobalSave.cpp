/*
 * Carries preferences between a GlobalUserSettings and the user's stored dictionary. The
 * constructor decides whether an older file is to be imported; while that holds, Load asks the
 * file first for flags and texts, then the record, then a default. Save writes everything to the
 * record and ends the import. The two PlayPlaces values lie directly under the user, the others
 * inside a section, and they are never looked for in the older file.
 */
#include "Tintora/application/settings/RGlobalSave.h"

#include "Gravix/resources/ini/ini.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/application/settings/Settings.h"
#include "platform/files/Folders.h"

namespace Tintora {
namespace {

constexpr char kSection[] = "GlobalUser";
constexpr char kMailSection[] = "EMail";
constexpr char kAlphabetKey[] = "ABCString";
constexpr char kProjectKey[] = "ProjectString";
constexpr char kSenderNameKey[] = "Name";
constexpr char kSenderAddressKey[] = "Address";
constexpr std::size_t kMaxShortText = 255;

// Ties a stored key to a member of the settings, so that one list serves both directions: a flag
// added to the table is loaded and saved with no other change.
struct Flag {
    const char* key;
    bool GlobalUserSettings::*field;
};
constexpr Flag kFlags[] = {
    {"ToolSnds", &GlobalUserSettings::toolSounds},         {"MenuHide", &GlobalUserSettings::menuHide},
    {"ManualAdvance", &GlobalUserSettings::manualAdvance}, {"LoopSlideShow", &GlobalUserSettings::loopSlideShow},
    {"SmallKidsMode", &GlobalUserSettings::smallKidsMode}, {"HelpSnds", &GlobalUserSettings::helpSounds},
};

// The fallback is the same value as the struct's own default for both fields.
PlayPlaces ReadPlaces(const char* key) {
    return static_cast<PlayPlaces>(CopyUserSetting(key).AsInt(static_cast<int>(PlayPlaces::kEverywhere)));
}

}  // namespace

tFilePath GetLegacyPreferencesFile() {
    const std::string userKey = CopyUserSettingsKey();
    if (userKey.empty()) return {};
    return tFilePath(platform::PreferencesFolder().parent_path() / "Crayonia Preferences" / userKey);
}

// The initializers depend on their order. The base comes first, because GetString needs its user
// key, and mLegacyFile is declared before mImportLegacy, which tests it. Stored letters are the
// sign that a user has a record: once a save has written some, objects made later no longer
// import.
RGlobalSave::RGlobalSave(GlobalUserSettings& settings, DictionaryImport importDictionary)
    : mSettings(settings),
      mImportDictionary(std::move(importDictionary)),
      mLegacyFile(GetLegacyPreferencesFile()),
      mImportLegacy(GetString(kSection, kAlphabetKey).value_or("").empty() && mLegacyFile.isFile()) {}

Status RGlobalSave::Load() {
    if (const Status status = RUserFile::Load()) return status;
    if (mImportLegacy && mImportDictionary) mImportDictionary(mLegacyFile);
    // Defaults come from a new object and not from mSettings, so a flag that is stored nowhere
    // goes back to its default instead of keeping what mSettings held.
    const GlobalUserSettings fresh;
    for (const Flag& flag : kFlags) mSettings.*flag.field = ReadFlag(flag.key, fresh.*flag.field);
    mSettings.projectString = ReadText(kSection, kProjectKey, GetDefaultProjectString(), kMaxShortText);
    mSettings.readAloud = ReadPlaces(kTextToSpeechStateKey);
    mSettings.attachedSounds = ReadPlaces(kAttachedSoundStateKey);
    // Without stored letters this takes the logged-in user's present ones, or the program's if
    // those are empty. The letters have no length limit, whereas a project text of 256 bytes in
    // the record counts as missing and gives its fallback.
    mSettings.abcString = ReadText(kSection, kAlphabetKey, GetABCString(), std::string::npos);
    mSettings.senderName = ReadText(kMailSection, kSenderNameKey, {}, kMaxShortText);
    mSettings.senderAddress = ReadText(kMailSection, kSenderAddressKey, {}, kMaxShortText);
    return kNoError;
}

Status RGlobalSave::Save() {
    if (const Status status = RUserFile::Save()) return status;
    SetUserSetting(static_cast<int>(mSettings.readAloud), kTextToSpeechStateKey);
    SetUserSetting(static_cast<int>(mSettings.attachedSounds), kAttachedSoundStateKey);
    // Sections go whole, since each write is a trip to the disk.
    platform::Value general = CopyUserSetting(kSection);
    // The section was copied from the record first, so keys in it that this class does not know
    // survive the write.
    for (const Flag& flag : kFlags) general.Set(flag.key, mSettings.*flag.field);
    general.Set(kAlphabetKey, mSettings.abcString);
    general.Set(kProjectKey, mSettings.projectString);
    SetUserSetting(general, kSection);
    platform::Value mail = CopyUserSetting(kMailSection);
    mail.Set(kSenderNameKey, mSettings.senderName);
    mail.Set(kSenderAddressKey, mSettings.senderAddress);
    SetUserSetting(mail, kMailSection);
    // From here the record is the newer source; a Load after this Save would otherwise put the
    // older file's values back.
    mImportLegacy = false;
    return kNoError;
}

bool RGlobalSave::ReadFlag(const char* key, bool fallback) const {
    bool value = false;
    // Any status but kNoError falls through to the record, so a file with only some of the keys
    // still gives a full set.
    if (mImportLegacy && iniGetBool(&mLegacyFile, kSection, key, value) == kNoError) return value;
    return GetBool(kSection, key).value_or(fallback);
}

std::string RGlobalSave::ReadText(const char* section, const char* key, const std::string& fallback,
                                  std::size_t maxLength) const {
    std::string value;
    if (mImportLegacy && iniGetString(&mLegacyFile, section, key, value, {}, maxLength) == kNoError) return value;
    return GetString(section, key, maxLength).value_or(fallback);
}

}  // namespace Tintora
