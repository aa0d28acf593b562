#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Tintora/Sources/Interface/panels/ResetToolPanelPrefs.h"
#include "Tintora/Sources/Text/fonts/FontMenuLoader.h"
#include "Tintora/Sources/Text/speech/RSpeechHandler.h"
#include "Tintora/Sources/Text/speech/RUserDict.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/ProductName.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/RModule.h"
#include "Tintora/application/login/RLoginDialog.h"
#include "Tintora/application/panels/UpdateCheck.h"
#include "Tintora/application/portfolio/OpenRecentMenu.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/application/portfolio/Users.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/application/settings/RGlobalSave.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/document/dialogs/OpenDialogStuff.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/files/PageFileNames.h"
#include "platform/files/Folders.h"
#include "platform/files/Preferences.h"
#include "platform/speech/Speech.h"

namespace Tintora {
namespace {

// What saves that a crash or a power cut ended left in the user's own folders goes as the user logs in, and so do the
// work files of new sounds and movies in the temporary folder, which need not be emptied when the machine starts.
void RemoveUsersLeftoverSaves(Paths& paths) {
    RemoveLeftoverSaves(fileGetTempFolder());
    using Place = Paths::NavigationID;
    for (const Place place : {Place::kEaselDocuments, Place::kPickerDocuments, Place::kUserTemplate})
        RemoveLeftoverSaves(paths.GetNavigationPath(place));
    for (const LibraryKind kind : {LibraryKind::kBackgrounds, LibraryKind::kSounds, LibraryKind::kStamps,
                                   LibraryKind::kStickers, LibraryKind::kToons})
        RemoveLeftoverSaves(paths.GetLibraryPath(kind, kUserLocation));
}

std::string SystemLoginName() {
    const std::string login = platform::LoginName();
    return !login.empty() && CheckUserName(login) == UserNameProblem::kNone ? login : kProductName;
}

}  // namespace

bool RApplication::IsLoginless() {
    return GetPaths().IsLoginless();
}

void RApplication::BeginLogIn(MessageCode reply) {
    if (mLoginDialog || (IsLoginless() && GetGlobalUserSettings())) return;
    mLogInReply = reply;
    if (!IsLoginless()) {
        mLoginDialog = std::make_unique<RLoginDialog>(!GetPortfolio().GetUserName().empty());
        return;
    }
    Status status = kNoError;
    {
        const platform::Preferences::Batch batch(platform::Preferences::Shared());
        status = StartUserSession(SystemLoginName());
        if (status == kNoError) {
            ResetToolPanelPrefs();
            // What the first screen stores as it opens goes to the disk together with the session's settings.
            return FinishLogIn(true);
        }
    }
    ReportFileError(status, kProductName);
    requestQuit();
}

void RApplication::FinishLogIn(bool loggedIn) {
    mLoginDialog.reset();
    if (GetPortfolio().GetUserName().empty()) return requestQuit();
    if (loggedIn || !GetCurrentModule()) SetModule(IsDocumentScreen() ? mScreen : Screen::kEasel);
    if (mLogInReply) SendTo(GetCurrentModule(), mLogInReply, {}, loggedIn ? kUserLoggedIn : 0);
}

Status RApplication::StartUserSession(const std::string& userName) {
    // A screen is built from its user's settings and stores their choices as it closes, so it cannot be handed on.
    if (IsDocumentScreen()) mModule.Reset();
    // A user's first session sets many preferences; they go to the disk together.
    const platform::Preferences::Batch batch(platform::Preferences::Shared());
    SaveGlobalSettings();
    GetRecentFiles().SaveList();
    if (const Status status = GetPortfolio().SetUser(userName)) return status;
    RemoveUsersLeftoverSaves(GetPaths());
    if (!IsLoginless()) SetAppPreference(GetPortfolio().GetUserKey(), kLastLoginUserKey);
    mUserSettings.Reset(std::make_unique<GlobalUserSettings>());
    LoadGlobalSettings();
    // Having settings is what makes a user known.
    SaveGlobalSettings();
    ApplyToolSoundsSetting();
    SelectRecentFiles();
    OpenDialogStuff::ResetAll();
    if (mWindow) mWindow->ReadSpellCheckingSetting();
    ReloadSpeechUserData();
    GetFontMenuLoader().SetActive(true);
    GetFontMenuLoader().SetPacing(FontMenuLoader::Pacing::kFiveASecond);
    mUpdateCheck = std::make_unique<UpdateCheck>();
    return kNoError;
}

bool RApplication::IsSmallKidsMode() const {
    return Tintora::IsSmallKidsMode();
}

void RApplication::LoadGlobalSettings() {
    GlobalUserSettings* const settings = GetGlobalUserSettings();
    if (!settings) return;
    // A user's older preferences file also holds the pronunciations that they taught the program.
    (void)RGlobalSave(*settings, [](const tFilePath& file) { (void)RUserDict().ImportOldDictionary(file); }).Load();
}

std::string RApplication::GetABCString() const {
    return Tintora::GetABCString();
}

void RApplication::SetABCString(const std::string& text) {
    Tintora::SetABCString(text);
}

void RApplication::SetToolSounds(bool on) {
    mToolSounds = on;
    if (!mDriver) return;
    if (!on) vdStopAllSounds();
    mDriver->soundEnabled = on;
}

void RApplication::ApplyToolSoundsSetting() {
    const GlobalUserSettings* const settings = GetGlobalUserSettings();
    SetToolSounds(!settings || settings->toolSounds);
}

}  // namespace Tintora
