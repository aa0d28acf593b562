// The tray of the child's projects, and opening, making and reloading the one that is open.
#include <strings.h>
#include <unistd.h>

#include <cerrno>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/Sources/OS/files/fileHelpers.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/widgets/strips/RBBitmapScroller.h"
#include "Tintora/Sources/Interface/widgets/strips/RBMOBitmapScroller.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/hosts/Help.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/application/portfolio/OpenRecentMenu.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/dialogs/OpenDialog.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/files/FileTypes.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/export/ExportDialog.h"
#include "Tintora/export/ExportDocument.h"
#include "Tintora/export/movieeditor/MovieEditorExport.h"
#include "Tintora/picker/RPicker.h"
#include "content/ids/Picker.h"

namespace Tintora {
namespace {

constexpr char kProjectExtension[] = ".cnp";
// What help mode says of a project in the tray.
constexpr int kTrayHelp = 5088;
enum MissingProjectAnswer { kRemove = 1, kFind = 2 };

// Case does not count, so "apple" sorts before "Banana"; names that differ only in case compare as
// equal.
bool CompareEntryNames(const PortfolioEntry& a, const PortfolioEntry& b) {
    return strcasecmp(a.GetName().c_str(), b.GetName().c_str()) < 0;
}

// Tells the child why the show did not become a movie project or a player's movie: once, and nothing when the child
// called it off or the export has told already. True when it is to be tried again.
bool ReportProjectMovieExport(Status status, bool forPlayer, const tFilePath& file) {
    constexpr Status kUserCancelled = -128;
    constexpr Status kChangedMeanwhile = -8880;
    const AlertArgument name("file", file.getFileName());
    const auto alert = [](const char* text, AlertKind kind = AlertKind::kNotice) {
        return ShowAlert(GetLocalizedString("FileStrings", text), kind);
    };
    switch (status) {
        case kNoError:
        case kUserCancelled:
        case iMovieExportErrCanceled:
        case FileFailure::kAlreadyReported:
            return false;
        case kChangedMeanwhile:
            // The one path that can ask for another try: OK makes ExportProjectAsMovie run the
            // export again, while a different answer ends it.
            return alert("CantExportFile_ModifiedOutside", AlertKind::kChangedOutside) == AlertResult::kOK;
        case iMovieExportErrBadBundlePath:
            alert("CantSaveFile_TooLongPath");
            return false;
        case iMovieExportErrFileOperation:
            alert("CantExportProject_NoAccess");
            return false;
        case FileFailure::kExportPathTooLong:
            ReportFileError(status);
            return false;
        case iMovieExportErrNotEnoughSpace:
        case FileFailure::kExportMovieDiskFull:
            // The movie project's export has said how much room it needs.
            if (forPlayer) ReportFileError(FileFailure::kExportProjectDiskFull, file.getFileName());
            return false;
        default:
            if (forPlayer) alert("CantExportFile_InvalidQTVer");
            return false;
    }
}

}  // namespace

// Fills the tray from the portfolio's entries. With openLast it forgets the current entry and
// opens a project; with reload it has the entries read again first. CreateProject and SaveProject
// pass false for both, which refreshes the list and leaves the open project alone.
void RPicker::RebuildTray(bool openLast, bool reload) {
    RPortfolio& portfolio = GetPortfolio();
    if (reload) portfolio.ReloadEntries();
    if (!mTray) {
        mTray = std::make_unique<RBBitmapScroller>(this);
        mTray->Setup(ids::Picker::kTrayCells);
        mTray->SetName("Tray");
        mTray->SetOrder(CompareEntryNames);
        mTray->SetTrashRect(GetTrashRect());
        mTray->SetItemPicture(LoadBitmapResource(ids::Picker::kProjectKey));
        mTray->SetItemHelp(kNoHelp, kTrayHelp);
    } else {
        mTray->RemoveAllEntries();
    }
    if (openLast) {
        mProjectName.clear();
        mCurrentEntry.reset();
    }

    const GlobalUserSettings* settings = FindGlobalUserSettings();
    const PortfolioEntry* remembered = nullptr;
    for (const PortfolioEntry& entry : portfolio.GetEntries()) {
        // With no current entry, the first one listed lends its path and name until a project is
        // opened.
        if (!mCurrentEntry) SetCurrentProjectPath(entry.GetPath());
        mTray->AddEntry(const_cast<PortfolioEntry*>(&entry));
        if (settings && entry.GetPath().getPath() == settings->projectString) remembered = &entry;
    }
    if (portfolio.GetEntries().empty()) return;
    mTray->SortEntries();
    // Sorting comes first so that entry 0 is the first by name, which is opened when the
    // remembered path is not in the list.
    if (openLast) OpenProjectEntry(remembered ? *remembered : *mTray->GetEntryAt(0), false, false);
    if (mCurrentEntry) mTray->SelectEntry(*mCurrentEntry);
}

// The entry has to be a copy: ReloadProject passes *mCurrentEntry, which SetCurrentProjectPath
// replaces, and LocateMissingProject overwrites it with the project that was found.
void RPicker::OpenProjectEntry(PortfolioEntry entry, bool selectInTray, bool keepPositions) {
    RPortfolio& portfolio = GetPortfolio();
    const AlertArgument file("file", entry.GetName());
    bool opened = portfolio.OpenProject(entry) == kNoError;
    // A failed open splits in two: a file that is gone is looked for, and a file that exists but
    // does not open is treated as damaged.
    if (!opened && entry.GetPath().exists() != kNoError) {
        opened = LocateMissingProject(entry);
    } else if (!opened) {
        // A damaged file leaves the tray and the project that was open stays.
        const AlertArgument slideShow("slideshow", entry.GetName());
        ShowAlert(GetLocalizedString("FileStrings", "CantOpenProject_InvalidFile"), AlertKind::kNotice);
        if (PortfolioEntry* listed = FindListedEntry(entry)) {
            // The tray comes first, because listed points into the portfolio's own list and must
            // not be used once the portfolio has removed it.
            mTray->RemoveEntry(*listed);
            portfolio.RemoveEntry(listed);
        }
        // A project that was open before counts as opened, so the block below refreshes the picker
        // for it, with its own path and not the entry's, and no new one is made.
        opened = GetCurrentProject() != nullptr;
    }

    if (RDocument* project = GetCurrentProject(); opened && project) {
        SetCurrentProjectPath(project->GetPath());
        if (!keepPositions) {
            // Pages are stored from 1 and slots count from 0, so a stored page 3 gives slot 2.
            mTopLeftSlot = project->GetConfig().GetValue(ProjectConfigFile::Setting::kTopLeftPage) - 1;
            mSelectedSlot = project->GetConfig().GetValue(ProjectConfigFile::Setting::kSelectedPage) - 1;
        }
        mSlideName = mLoadingText;
        RebuildSlideStrip(mTopLeftSlot, mSelectedSlot);
        RememberProjectPath();
        if (selectInTray && mTray && mCurrentEntry) mTray->SelectEntry(*mCurrentEntry);
        GetRecentFiles().Add(project->GetPath());
    } else {
        // A missing project that was not found again ends here too, so a new project takes the
        // place of whatever was open.
        NewProject(false);
    }
    EnableSlideMenuItems(true);
    EnableProjectMenuItems(GetCurrentProject() && GetCurrentProject()->GetPageCount() > 0);
}

// Finds the portfolio's own entry equal to the given one, or null. Removing an entry from the
// portfolio needs that object's address, which a caller's equal copy cannot give.
PortfolioEntry* RPicker::FindListedEntry(const PortfolioEntry& entry) const {
    for (const PortfolioEntry& listed : GetPortfolio().GetEntries())
        if (listed == entry) return const_cast<PortfolioEntry*>(&listed);
    return nullptr;
}

// Asks where a project has gone. True when it was found and opened; without it, its entry leaves the tray.
bool RPicker::LocateMissingProject(PortfolioEntry& entry) {
    RPortfolio& portfolio = GetPortfolio();
    const int answer =
        ShowAlert(GetLocalizedString("FileStrings", "CantOpenSSFile_NotFound"), AlertKind::kRemoveOrFind);
    if (answer == kFind) {
        // The dialog comes back only after a choice that is already in the tray; cancelling it
        // gives false and leaves the missing entry listed.
        while (const auto chosen = RunOpenDialog(OpenCommand::kOpenProject, DialogKind::kOpenProject)) {
            const PortfolioEntry found(chosen->path);
            if (found == entry) return false;
            if (mTray && mTray->FindEntry(found) != RScroller::kNoItem) {
                const AlertArgument name("newfile", found.GetName());
                ShowAlert(GetLocalizedString("FileStrings", "SSFileAlredyInTray"), AlertKind::kNotice);
                continue;
            }
            if (PortfolioEntry* listed = FindListedEntry(entry)) {
                if (mTray) mTray->RemoveEntry(*listed);
                portfolio.RemoveEntry(listed);
            }
            portfolio.AddEntry(found);
            // Looked up after the add because the tray is handed the address of the portfolio's
            // entry, not of the local found.
            if (PortfolioEntry* added = FindListedEntry(found); added && mTray) {
                mTray->AddEntry(added);
                mTray->SortEntries();
            }
            entry = found;
            // The old entry has been exchanged for the new one by now, so a failed open still
            // leaves the found file in the tray.
            if (portfolio.OpenProject(found) != kNoError) return false;
            portfolio.RememberSavedSlideShow(found.GetPath());
            return true;
        }
        return false;
    }
    if (PortfolioEntry* listed = FindListedEntry(entry)) {
        if (mTray) mTray->RemoveEntry(*listed);
        // When the deletion does not succeed, the recent list and the remembered shows are tidied
        // here. The portfolio removes listed last, because the calls before it still use that
        // entry.
        if (portfolio.DeleteDocumentFile(*listed) != kNoError && entry.GetPath().isValid()) {
            GetRecentFiles().Remove(entry.GetPath());
            portfolio.ForgetSavedSlideShow(*listed);
        }
        portfolio.RemoveEntry(listed);
    }
    return false;
}

void RPicker::OpenTrayEntry(const PortfolioEntry& entry, bool askToSave) {
    if (IsCurrentProjectEntry(entry)) return;
    if (askToSave && AskToSaveProjectWithPicker(GetCurrentProject()) != kGoOn) {
        // The press may have moved the tray's selection, so a cancelled save puts it back on the
        // project that stays open.
        if (mTray && mCurrentEntry) mTray->SelectEntry(*mCurrentEntry);
        return;
    }
    if (GlobalUserSettings* settings = FindGlobalUserSettings()) settings->projectString = entry.GetPath().getPath();
    DropPendingCommand();
    OpenProjectEntry(entry, true, false);
}

void RPicker::NewProject(bool askToSave) {
    if (askToSave && AskToSaveProjectWithPicker(GetCurrentProject()) != kGoOn) return;
    RPortfolio& portfolio = GetPortfolio();
    std::string name = portfolio.GetUntitledProjectName();
    const tFilePath folder = portfolio.GetProjectPath(name).parent();
    // The call may have altered name before it failed, so the untitled name is fetched again.
    if (MakeUniqueFileName(folder, name, kProjectExtension) != kNoError) name = portfolio.GetUntitledProjectName();
    CreateProject(name);
    EnableProjectMenuItems(false);
}

void RPicker::CreateProject(const std::string& name) {
    // The pending command and the current page go before CreateProjectFile replaces the project
    // they may refer to.
    DropPendingCommand();
    SetCurrentPage(nullptr);
    if (!CreateProjectFile(name)) return;
    const tFilePath path = GetCurrentProject()->GetPath();
    SetCurrentProjectPath(path);
    // Both flags are false: opening the remembered project here would replace the one just made.
    RebuildTray(false, false);
    mSlideName = mLoadingText;
    mTopLeftSlot = mSelectedSlot = 0;
    RebuildSlideStrip(0, 0);
    GetUndoManager().Clear();
    // Only a project that the portfolio lists is remembered, as RebuildTray looks for the
    // remembered path among the listed entries.
    if (GlobalUserSettings* settings = FindGlobalUserSettings(); settings && GetPortfolio().HasEntry(path))
        settings->projectString = path.getPath();
}

void RPicker::SetCurrentProjectPath(const tFilePath& path) {
    mCurrentProjectPath = path;
    // This destroys the former entry, so a caller must not pass a path that is a reference into
    // mCurrentEntry.
    mCurrentEntry.emplace(path);
    // The name is cut to 511 bytes: one of 600 loses its last 89, and a shorter one is kept whole.
    mProjectName = mCurrentEntry->GetName().substr(0, 511);
    RefreshProjectNameLabel();
}

// The new project becomes the current one; its file is written by its first save.
bool RPicker::CreateProjectFile(const std::string& name) {
    tFilePath path = GetPortfolio().GetProjectPath(name);
    // The shared temporary folder would let another account put a link where the project is written.
    if (!path.isValid()) path = tFilePath(fileGetTempFolder(), name + kProjectExtension);
    GetPortfolio().SetProject(std::make_unique<RDocument>(path, true));
    return GetCurrentProject() != nullptr;
}

bool RPicker::IsCurrentProjectEntry(const PortfolioEntry& entry) const {
    // The path alone proves nothing, since RebuildTray can set it from the first entry while no
    // project is open.
    return entry.GetPath() == mCurrentProjectPath && GetCurrentProject();
}

// Reads the pictures again, which someone may have painted on meanwhile.
void RPicker::ReloadProject() {
    RDocument* project = GetCurrentProject();
    if (!project || project->GetPageCount() == 0) return;
    if (mSlideStrip) {
        // Positions come from the strip as it stands now, not from the project's stored ones, and
        // a negative selected index becomes 0. The reopening below passes keepPositions so that
        // these values last.
        mTopLeftSlot = mSlideStrip->GetFirstVisible();
        mSelectedSlot = std::max(mSlideStrip->GetSelectedIndex(), 0);
    }
    SetCurrentPage(nullptr);
    // An unmodified project with a file is opened afresh from disk. A modified one, or one without
    // a file, keeps its object and has its slides loaded again, because reopening the file would
    // lose the unsaved changes.
    if (!project->IsModified() && mCurrentEntry && project->GetPath().exists() == kNoError) {
        project->DeleteAllPages();
        OpenProjectEntry(*mCurrentEntry, false, true);
    } else {
        (void)project->LoadSlides(false, true);
        RebuildSlideStrip(mTopLeftSlot, mSelectedSlot);
    }
}

Status RPicker::SaveCurrentProject(bool forceDialog) {
    RDocument* project = GetCurrentProject();
    if (!project) return kNoError;
    RememberProjectPath();
    return SaveProject(*project, true, forceDialog);
}

void RPicker::ShowProjectInTray(const tFilePath& path) {
    if (!mTray) return;
    // Adds a path only when the portfolio lists it and the tray does not show it yet, so a second
    // call makes no duplicate.
    if (PortfolioEntry* listed = FindListedEntry(PortfolioEntry(path));
        listed && mTray->FindEntry(*listed) == RScroller::kNoItem) {
        mTray->AddEntry(listed);
        mTray->SortEntries();
    }
}

void RPicker::OpenProjectCommand() {
    if (RDocument* project = GetCurrentProject()) {
        const Status answer = AskToSaveProjectWithPicker(project);
        // Runs even when the answer is to stop: the question may have led to a save under another
        // name, and the label has to follow the project's present path.
        if (GetCurrentProject()) SetCurrentProjectPath(GetCurrentProject()->GetPath());
        if (answer != kGoOn) return;
    }
    const auto chosen = RunOpenDialog(OpenCommand::kOpenProject, DialogKind::kOpenProject);
    if (!chosen) return;
    // The save question has been asked above, and OpenDocument reads this flag to decide whether
    // to ask. It is set again afterwards for requests that come from elsewhere.
    mAskBeforeOpen = false;
    OpenDocument(chosen->path);
    mAskBeforeOpen = true;
}

void RPicker::ExportProject() {
    ReloadProject();
    // Fetched after the reload, because ReloadProject may have put another project object in place
    // of the former one.
    const RDocument* project = GetCurrentProject();
    if (!project) return;
    // A copy, so the dialog can change the name without touching the project's own path, and a
    // further round starts from the last choice.
    tFilePath file = project->GetPath();
    FourCC exportType = 0;
    while (RunExportDialog(DialogKind::kExportProjectDocument, file, exportType))
        if (!AskToExportUnderAnotherName(ExportDocument(file, exportType), file)) break;
}

void RPicker::ExportProjectAsMovie(bool forPlayer) {
    ReloadProject();
    const RDocument* project = GetCurrentProject();
    if (!project) return;
    tFilePath file = project->GetPath();
    for (;;) {
        const Status status = forPlayer ? ExportMovieToITunes(file) : ExportToIMovie(file);
        if (!ReportProjectMovieExport(status, forPlayer, file)) break;
    }
}

// False means that the open project was not saved or let go, so the path was not acted on. True
// also covers files that could not be opened, once the child has been told; a missing file is
// passed over silently.
bool RPicker::OpenDocument(const tFilePath& path) {
    if (path.exists() == kFileNotFound) return true;
    if (DocumentRequests* requests = DocumentRequests::Find()) requests->ClearDocumentRequest();
    if (!path.isFile()) {
        ShowAlert(GetLocalizedString("FileStrings", "CantOpenAnyFile"), AlertKind::kNotice);
        return true;
    }
    // The order matters: errno says something about access only after that call has failed.
    // Failures other than EACCES go on to the opening below.
    if (access(path.getPath().c_str(), R_OK) != 0 && errno == EACCES) {
        const AlertArgument file("file", path.getFileName());
        ShowAlert(GetLocalizedString("FileStrings", "CantOpenFile_NoAccess"), AlertKind::kNotice);
        return true;
    }
    if (IsPageFileType(path.getType())) return OpenInEasel(path);
    RPortfolio& portfolio = GetPortfolio();
    if (portfolio.HasEntry(path)) {
        OpenTrayEntry(PortfolioEntry(path), mAskBeforeOpen);
        // Only a show that is open now goes to the front of Open Recent, not one left shut by a cancel or damage.
        if (const RDocument* project = GetCurrentProject();
            project && PortfolioEntry(project->GetPath()) == PortfolioEntry(path))
            GetRecentFiles().Add(path);
    } else {
        if (GetCurrentProject() && mAskBeforeOpen && AskToSaveProjectWithPicker(GetCurrentProject()) != kGoOn)
            return false;
        try {
            // The file is loaded into a project of its own first. Until that succeeds, the open
            // project, its page and the pending command stay untouched, so a damaged file does not
            // cost the child the show that is open.
            auto project = std::make_unique<RDocument>(path, false);
            // A handler for int16_t catches that exact type and no other integer, so the status
            // has to be cast for the catch below to get it.
            if (const Status status = project->LoadSlides(false, true)) throw static_cast<std::int16_t>(status);
            DropPendingCommand();
            SetCurrentPage(nullptr);
            portfolio.SetProject(std::move(project));
            SetCurrentProjectPath(path);
            if (mTray) mTray->DeselectItem();
            mTopLeftSlot = mSelectedSlot = 0;
            RebuildSlideStrip(0, 0);
            GetRecentFiles().Add(path);
        } catch (const std::int16_t) {
            const AlertArgument slideShow("slideshow", path.getFileName());
            ShowAlert(GetLocalizedString("FileStrings", "CantOpenProject_InvalidFile"), AlertKind::kNotice);
            if (!GetCurrentProject()) NewProject(false);
        }
    }
    EnableProjectMenuItems(GetCurrentProject() && GetCurrentProject()->GetPageCount() > 0);
    return true;
}

// A picture or template opens in the easel, which takes the picker's place once the project has been saved or let go.
bool RPicker::OpenInEasel(const tFilePath& path) {
    if (!LeaveProject(false, mAskBeforeOpen)) return false;
    // The request is made before the message goes out, so that it is in place when the easel takes
    // over.
    if (DocumentRequests* requests = DocumentRequests::Find()) requests->RequestDocumentInEasel(path.getPath());
    SendTo(FindApplicationListener(), AppMessage::kGoToEasel);
    return true;
}

}  // namespace Tintora
