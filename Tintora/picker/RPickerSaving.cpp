// Asking whether to keep a project, and keeping it, with the Save dialog and the alerts when that fails.
#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/resources/ini/ini.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/widgets/strips/RBMOBitmapScroller.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/portfolio/OpenRecentMenu.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/application/window/MenuItems.h"
#include "Tintora/document/dialogs/RSaveAs.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/files/FileException.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/picker/RPicker.h"
#include "Tintora/picker/UndoPicker.h"

namespace Tintora {
namespace {

enum SaveAnswer { kSave = 1, kCancel = 2, kDontSave = 3 };
enum ChangedAnswer { kChangedCancel = 1, kChangedDontSave = 2, kChangedSaveAs = 16 };

std::string NameOf(const tFilePath& path) {
    return path.native().stem();
}

// The error that the child is told of, for a status of the save.
Status FailureFor(Status status) {
    switch (status) {
        case kPictureCaptureFailed:
            return kPictureCaptureFailed;
        case kFileDiskFull:
            return FileFailure::kSaveProjectDiskFull;
        default:
            return FileFailure::kSaveFailed;
    }
}

}  // namespace

Status RPicker::AskToSaveProject(RPicker* picker, RDocument* project) {
    if (!project) return kGoOn;
    if (project->IsModified()) {
        const AlertArgument file("file", NameOf(project->GetPath()));
        // The text is a format with the name as its one argument.
        std::string text = GetLocalizedString("FileStrings", "SaveProjectPrompt").bytes();
        if (const std::size_t at = text.find("%@"); at != std::string::npos) text.replace(at, 2, "$file$");
        switch (ShowAlert(tString(text), AlertKind::kSaveChanges)) {
            case kSave:
                return picker ? picker->SaveProject(*project, false, false) : SaveProjectFile(nullptr, *project, false);
            case kCancel:
                App().getDisplayWindow()->SetMenuItemText(kSwitchScreenItem,
                                                          GetLocalizedString("MenuStrings", "GoToEasel"));
                return kCancelled;
            default:
                return kGoOn;
        }
    }
    if (project->GetPath().exists() == kNoError && !project->IsUnchangedOnDisk(project->GetPath())) {
        const AlertArgument file("file", project->GetPath().getFileName());
        switch (ShowAlert(GetLocalizedString("FileStrings", "SaveFilePromptModified"), AlertKind::kSaveAsOrDiscard)) {
            case kChangedSaveAs:
                return picker ? picker->SaveProject(*project, false, true) : SaveProjectFile(nullptr, *project, true);
            case kChangedCancel:
                return kCancelled;
            default:
                return kGoOn;
        }
    }
    return kGoOn;
}

Status RPicker::SaveProject(RDocument& project, bool refreshPicker, bool forceDialog) {
    StorePickerPosition(project);
    if (project.GetConfig().WerePathsRepaired()) forceDialog = true;
    if (const Status status = SaveProjectFile(this, project, forceDialog)) return status;
    mUndoTarget->SetAction(nullptr, UndoPicker::kCleared);
    App().GetUndoManager().Clear();
    if (refreshPicker) {
        SetCurrentProjectPath(project.GetPath());
        RebuildTray(false, false);
        RebuildSlideStrip(mSlideStrip ? mSlideStrip->GetFirstVisible() : 0, GetSelectedSlot());
    }
    // A cut or copied slide stays to be pasted: its picture's file is not touched by saving the show.
    return kGoOn;
}

// A file that this save made and could not fill is taken away again; one that was there before stays as it was.
Status RPicker::SaveProjectFile(RPicker* picker, RDocument& project, bool forceDialog, bool* savedElsewhere) {
    if (savedElsewhere) *savedElsewhere = false;
    const tFilePath oldPath = project.GetPath();
    tFilePath newPath = oldPath;
    bool withDialog = forceDialog || oldPath.exists() != kNoError;
    bool retried = false;
    bool existedBefore = true;
    Status result = kGoOn;

    for (;;) {
        if (withDialog) {
            const auto chosen = RSaveAs::SaveAs(DialogKind::kSaveProject, NameOf(newPath));
            if (!chosen) return kCancelled;
            if (!chosen->isValid()) {
                result = kFileNameTooLong;
                break;
            }
            newPath = *chosen;
        }
        const bool same = newPath == oldPath;
        existedBefore = newPath.exists() == kNoError;
        Status status = kNoError;
        try {
            status = same && !withDialog ? project.Save(true) : project.SaveAs(newPath, true);
        } catch (const FileException& changed) {
            const AlertArgument file("file", changed.GetFile().getFileName());
            if (ReportFileError(FileFailure::kModifiedOutside) != AlertResult::kOK) return kCancelled;
            withDialog = true;
            continue;
        }

        if (status == kNoError) {
            if (!same && savedElsewhere) *savedElsewhere = true;
            if (withDialog) GetRecentFiles().Add(newPath);
            RPortfolio& portfolio = App().GetPortfolio();
            if (!portfolio.HasEntry(newPath)) {
                portfolio.RememberSavedSlideShow(newPath);
                portfolio.AddEntry(PortfolioEntry(newPath));
                if (picker) picker->ShowProjectInTray(newPath);
            }
            return kGoOn;
        }
        if (status == kFileAccessRefused || status == kFileNotPermitted) {
            const AlertArgument file("file", newPath.getFileName());
            if (ReportFileError(FileFailure::kProjectLocked) != AlertResult::kOK) return kCancelled;
            withDialog = true;
            continue;
        }
        if (status == kIniTooLong && !retried) {
            // Once more, in case the file was only busy; a project that is too long stays too long.
            retried = true;
            if (!same && !existedBefore) static_cast<void>(newPath.remove());
            continue;
        }
        result = FailureFor(status);
        break;
    }

    const AlertArgument file("file", newPath.getFileName());
    if (newPath != oldPath && !existedBefore && newPath.exists() == kNoError) static_cast<void>(newPath.remove());
    ReportFileError(result);
    return result;
}

}  // namespace Tintora
