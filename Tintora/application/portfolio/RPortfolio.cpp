/*
 * Holds the logged-in user, the list of their projects and the open project, and finds the places
 * of their libraries and new pictures. Setting a user changes the name and key and then refreshes
 * the paths, from which the other methods take their folders. SetUser leaves the list empty;
 * ReloadEntries fills it from the saved slide shows and, until the user's settings say it was
 * done, from a scan of the projects folder. Entries, saved slide shows and recent files are
 * separate records, so dropping a project from one does not drop it from the others.
 */
#include "Tintora/application/portfolio/RPortfolio.h"

#include <strings.h>
#include <unistd.h>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "Gravix/resources/ini/ini.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/Configuration.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/portfolio/OpenRecentMenu.h"
#include "Tintora/application/portfolio/Users.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/files/FileException.h"
#include "Tintora/document/libraries/LibraryTypes.h"
#include "Tintora/document/libraries/RLibrary.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"

namespace Tintora {
namespace {

using Location = Paths::NavigationID;
using platform::Value;

constexpr std::string_view kProjectExtension = ".cnp";

std::function<void()> sContentDiscRefusal;

bool IsProjectName(const std::string& name) {
    // The name must be longer than the ending, so a file called just .cnp is no project, while
    // Cat.CNP is one.
    return name.size() > kProjectExtension.size() &&
           strcasecmp(&name[name.size() - kProjectExtension.size()], kProjectExtension.data()) == 0;
}

std::string ReadPathsText(const char* key, std::size_t maxLength) {
    std::string text;
    (void)iniGetString(GetConfigFile(), "Paths", key, text, {}, maxLength);
    return text;
}

tFilePath WritableFolder(tFilePath folder) {
    // Each step tests the folder that the last one chose, so a writable first choice passes
    // through unchanged. The temporary folder is the last resort and is not tested.
    for (const Location next : {Location::kUserTemplate, Location::kTemporaryFolder})
        if (folder.access(R_OK | W_OK) != kNoError) folder = GetPaths().GetNavigationPath(next);
    return folder;
}

std::string PrintableCode(FourCC code) {
    std::string text = platform::FourCCToText(code);
    // A slash in the code would split the file name built from it into folders.
    std::ranges::replace(text, '/', '.');
    return text;
}

}  // namespace

RPortfolio* FindPortfolio() {
    return ServiceHolder<RPortfolio>::Find();
}

RPortfolio& GetPortfolio() {
    return *FindPortfolio();
}

void SetContentDiscRefusal(std::function<void()> refuse) {
    sContentDiscRefusal = std::move(refuse);
}

RPortfolio::RPortfolio() {
    (void)iniGetLong(GetConfigFile(), "PortfolioSettings", "MaxProjectSize", mMaxProjectSize);
}

RPortfolio::~RPortfolio() {
    CurrentDocuments* const current = FindCurrentDocuments();
    // Cleared only when it still points here, since another project may have been made current.
    // mProject is destroyed after this body, so the comparison is still valid.
    if (current && current->project == mProject.get()) current->project = nullptr;
}

Status RPortfolio::SetUser(const std::string& userName) {
    // Entries and project go only after the name was accepted, so a refused name leaves them as
    // they were.
    if (const Status status = SetUserName(userName)) return status;
    mEntries.clear();
    SetProject(nullptr);
    return kNoError;
}

Status RPortfolio::SetUserName(const std::string& userName) {
    if (CheckUserName(userName) != UserNameProblem::kNone) return kFileBadName;
    const std::string previous = GetUserName();
    const Status status = ApplyUserName(userName);
    // Name and key have already changed when the folders fail, so the previous user is applied
    // again. The first error is the one returned.
    if (status != kNoError) (void)ApplyUserName(previous);
    return status;
}

void RPortfolio::ClearUser() {
    mUser.Get() = {};
}

// The key comes first, since the user's settings say which folders they have chosen. It also names their folder, so
// that both ways of writing an accent lead to the same pictures.
Status RPortfolio::ApplyUserName(const std::string& userName) {
    mUser.Get() = {userName, MakeUserSettingsKey(userName)};
    RegisterUserDefaults();
    return GetPaths().RefreshForUser(GetUserKey());
}

// The new project is current before the old one goes.
RDocument* RPortfolio::SetProject(std::unique_ptr<RDocument> project) {
    // The local holds the old project until the return, by which time CurrentDocuments has let go
    // of it.
    const std::unique_ptr<RDocument> old = std::exchange(mProject, std::move(project));
    if (CurrentDocuments* const current = FindCurrentDocuments()) current->project = mProject.get();
    return mProject.get();
}

Status RPortfolio::OpenProject(const PortfolioEntry& entry) {
    constexpr Status kSlidesNotLoaded = -1;
    try {
        // Stays in a local until its slides are loaded; on failure it is dropped and the project
        // that was open stays open.
        auto project = std::make_unique<RDocument>(entry.GetPath(), false);
        if (project->LoadSlides(false, true) != kNoError) return kSlidesNotLoaded;
        SetProject(std::move(project));
        return kNoError;
    } catch (const std::int16_t code) {
        return code;
    }
}

std::string RPortfolio::GetUntitledProjectName() const {
    constexpr std::size_t kMaxLength = 255;
    return ReadPathsText("UntitledProjName", kMaxLength);
}

tFilePath RPortfolio::GetProjectPath(const std::string& name) const {
    // At most 507 bytes of name and 4 of extension make 511.
    constexpr std::size_t kMaxLength = 507;
    return {GetPaths().GetNavigationPath(Location::kPickerDocuments),
            name.substr(0, kMaxLength).append(kProjectExtension)};
}

tFilePath RPortfolio::GetEaselDocumentsPath() const {
    return GetPaths().GetNavigationPath(Location::kEaselDocuments);
}

void RPortfolio::AddProjectFile(const tFilePath& path) {
    if (!path.isValid() || path.parent() != mProjectsFolder || !IsProjectName(path.getFileName())) return;
    // Must come before AddEntry, since RememberSavedSlideShow stores nothing for a path that
    // already has an entry.
    RememberSavedSlideShow(path);
    AddEntry(PortfolioEntry(path));
}

std::unique_ptr<RPage> RPortfolio::NewPage() {
    Paths& paths = GetPaths();
    if (const tFilePath lastUsed = paths.GetNavigationPath(Location::kEaselSaveDocument); lastUsed.isFolder()) {
        if (std::unique_ptr<RPage> page = RPage::CreateUntitled(WritableFolder(lastUsed))) return page;
        // The last used folder failed, so the default becomes the save location and is tried next.
        paths.SetNavigationPath(Location::kEaselSaveDocument, GetEaselDocumentsPath());
    }
    return RPage::CreateUntitled(WritableFolder(GetEaselDocumentsPath()));
}

void RPortfolio::AddEntry(const PortfolioEntry& entry) {
    if (!FindEntry(entry)) mEntries.push_front(entry);
}

bool RPortfolio::FindEntry(const PortfolioEntry& entry) const {
    return std::ranges::find(mEntries, entry) != mEntries.end();
}

bool RPortfolio::HasEntry(const tFilePath& path) const {
    return FindEntry(PortfolioEntry(path));
}

bool RPortfolio::RemoveEntry(const PortfolioEntry* entry) {
    // Compares addresses, which a std::list keeps steady while other entries come and go. A null
    // pointer matches nothing and gives false; after true the caller's pointer dangles.
    return mEntries.remove_if([&](const PortfolioEntry& held) { return &held == entry; }) != 0;
}

void RPortfolio::ReloadEntries() {
    SynchronizePreferences();
    // Set before the scan, because AddProjectFile accepts only files whose parent is this folder.
    mProjectsFolder = GetPaths().GetNavigationPath(Location::kPickerDocuments);
    mEntries.clear();
    if (!mProjectsFolder.isFolder()) return;
    LoadSavedSlideShows();
    if (!CopyUserSetting(kProjectsFolderScannedKey).AsBool()) ScanProjectsFolder();
}

void RPortfolio::LoadSavedSlideShows() {
    Value::Array stored = CopyUserSetting(kSavedSlideShowKey).AsArray();
    // Walking backwards allows erasing on the way: with three stored and the last dropped, erase
    // returns the new end, and the next step takes the second. Of two equal paths the later one is
    // kept.
    for (auto item = stored.end(); item != stored.begin();) {
        const tFilePath path((--item)->AsString());
        if (path.isValid() && !HasEntry(path))
            AddEntry(PortfolioEntry(path));
        else
            item = stored.erase(item);
    }
    SetUserSetting(stored, kSavedSlideShowKey);
}

void RPortfolio::ScanProjectsFolder() {
    // A folder that cannot be read has no projects to offer.
    (void)fileEnumDirectory(mProjectsFolder, [this](const FILE_ENTRY& file) {
        AddProjectFile(file.path);
        return false;
    });
    // What the scan found is by now among the saved slide shows, so later reloads can do without
    // it.
    SetUserSetting(true, kProjectsFolderScannedKey);
}

Status RPortfolio::DeleteDocumentFile(const PortfolioEntry& entry) {
    constexpr Status kNothingToDelete = 1;
    if (entry.GetPath().exists() != kNoError) return kNothingToDelete;
    if (const Status status = fileDelete(entry.GetPath())) return status;
    ForgetDocumentFile(entry);
    return kNoError;
}

void RPortfolio::ForgetDocumentFile(const PortfolioEntry& entry) {
    GetRecentFiles().Remove(entry.GetPath());
    ForgetSavedSlideShow(entry);
}

void RPortfolio::RememberSavedSlideShow(const tFilePath& path) {
    if (HasEntry(path)) return;
    Value::Array stored = CopyUserSetting(kSavedSlideShowKey).AsArray();
    // Erasing an earlier mention first moves the path to the end without storing it twice.
    std::erase(stored, Value(path.getPath()));
    stored.emplace_back(path.getPath());
    SetUserSetting(stored, kSavedSlideShowKey);
}

void RPortfolio::ForgetSavedSlideShow(const PortfolioEntry& entry) {
    Value::Array stored = CopyUserSetting(kSavedSlideShowKey).AsArray();
    if (std::erase(stored, Value(entry.GetPath().getPath())) != 0) SetUserSetting(stored, kSavedSlideShowKey);
}

tFilePath RPortfolio::GetUserLibraryFile(FourCC objectType) const {
    constexpr std::size_t kMaxEnding = 63;
    Paths& paths = GetPaths();
    const LibraryKind kind = LibraryKindOf(objectType);
    if (kind != LibraryKind::kOther) return paths.GetLibraryDefaultItemPath(kind, kUserLocation);
    // Only a type without a library kind of its own gets a file name made from its code and the
    // configured ending.
    return {paths.GetLibraryLocationPath(kUserLocation),
            PrintableCode(objectType) + ReadPathsText("UserLibPostFix", kMaxEnding)};
}

RLibrary RPortfolio::OpenUserLibrary(FourCC objectType) const {
    RLibrary library(GetUserLibraryFile(objectType), objectType, false, true);
    // The library is created on first use. A failure is thrown together with the path, as the
    // return value has no room for a status.
    if (const Status status = library->Exists() ? kNoError : library->Create())
        throw FileException(status, library->GetPath());
    return library;
}

tFilePath RPortfolio::GetLibraryPathForType(FourCC objectType) const {
    return GetPaths().GetLibraryPath(LibraryKindOf(objectType), kUserLocation);
}

Status RPortfolio::CheckLibraryVolume(FourCC objectType, tFilePath& path) {
    Paths& paths = GetPaths();
    // Checked again after each alert, so the loop ends when the libraries are found or the user
    // cancels.
    while (paths.CheckContentLibraries(true) != kNoError) {
        if (ShowAlert(GetLocalizedString("ContentStrings", "volNotPrsntTwo"), AlertKind::kRetry) !=
            AlertResult::kCancel)
            continue;
        if (sContentDiscRefusal)
            sContentDiscRefusal();
        else
            zfxApplication::requestQuit();
        // After a refusal the caller still gets a path, and the status tells whether it exists.
        break;
    }
    const LibraryKind kind = LibraryKindOf(objectType);
    path = paths.GetLibraryPath(kind == LibraryKind::kOther ? LibraryKind::kBackgrounds : kind, kContentDiscLocation);
    return path.exists();
}

}  // namespace Tintora
