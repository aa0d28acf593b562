// Asking whether to keep a project, and keeping it, with the Save dialog and the alerts when that fails.
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/widgets/strips/RBMOBitmapScroller.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/hosts/MenuItems.h"
#include "Tintora/application/hosts/Menus.h"
#include "Tintora/application/portfolio/OpenRecentMenu.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/document/dialogs/RSaveAs.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/files/FileException.h"
#include "Tintora/document/files/SaveAndRetry.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/picker/RPicker.h"
#include "Tintora/picker/UndoPicker.h"

namespace Tintora {
namespace {

enum SaveAnswer { kSave = 1, kCancel = 2, kDontSave = 3 };
enum ChangedAnswer { kChangedCancel = 1, kChangedDontSave = 2, kChangedSaveAs = 16 };

// Gives the name without folder or extension, so Zoo.cnp is shown as Zoo.
std::string NameOf(const tFilePath& path) {
    return path.native().stem();
}

// A file that this save made and could not fill is taken away again; one that was there before stays as it was.
class ProjectSaveTarget final : public SaveTarget {
public:
    // Both paths start out equal, so Abandon removes nothing when it is called before a Write.
    explicit ProjectSaveTarget(RDocument& project) : mProject(project), mOldPath(project.GetPath()), mPath(mOldPath) {}

    std::optional<tFilePath> AskForPath(const tFilePath& path) override {
        return RSaveAs::SaveAs(DialogKind::kSaveProject, NameOf(path));
    }

    Written Write(const tFilePath& path, bool chosen) override {
        mPath = path;
        // Noted before the write, because afterwards Abandon could not tell a file made by this
        // save from one that was there already.
        mExistedBefore = path.exists() == kNoError;
        try {
            // A path picked in the dialog goes through SaveAs even when it equals the old one;
            // Save is for the project's own file with no choice made.
            return {path == mOldPath && !chosen ? mProject.Save(true) : mProject.SaveAs(path, true), path};
        } catch (const FileException& changed) {
            // The exception becomes an ordinary result, with the file it names, so SaveAndRetry
            // receives it like another failed write.
            return {FileFailure::kModifiedOutside, changed.GetFile()};
        }
    }

    void Abandon() override {
        if (mPath != mOldPath && !mExistedBefore && mPath.exists() == kNoError) (void)mPath.remove();
    }

private:
    RDocument& mProject;
    const tFilePath mOldPath;
    tFilePath mPath;
    bool mExistedBefore = true;
};

}  // namespace

// Callers go on only with kGoOn. Saving returns the save's own status, so a failed or cancelled
// save holds them back just as Cancel does. The picker may be null; then the file is saved with no
// strip or tray to refresh.
Status RPicker::AskToSaveProject(RPicker* picker, RDocument* project) {
    if (!project) return kGoOn;
    if (project->IsModified()) {
        const AlertArgument file("file", NameOf(project->GetPath()));
        // The text is a format with the name as its one argument.
        std::string text = GetLocalizedString("FileStrings", "SaveProjectPrompt").bytes();
        // A text such as "Save %@?" becomes "Save $file$?", whose placeholder has the same name as
        // the AlertArgument above.
        if (const std::size_t at = text.find("%@"); at != std::string::npos) text.replace(at, 2, "$file$");
        switch (ShowAlert(tString(text), AlertKind::kSaveChanges)) {
            case kSave:
                return picker ? picker->SaveProject(*project, false, false) : SaveProjectFile(nullptr, *project, false);
            case kCancel:
                if (Menus* menus = Menus::Find())
                    menus->SetMenuItemText(kSwitchScreenItem, GetLocalizedString("MenuStrings", "GoToEasel"));
                return kCancelled;
            default:
                return kGoOn;
        }
    }
    // The project has no changes of its own, but its file on disk is no longer as the project knew
    // it. The child may save under another name, go on without saving, or cancel.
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
    // Stored before the save, so that the picker's position can go into the file with the rest.
    StorePickerPosition(project);
    if (project.GetConfig().WerePathsRepaired()) forceDialog = true;
    // A failure returns before the undo steps are cleared, so the child can still undo.
    if (const Status status = SaveProjectFile(this, project, forceDialog)) return status;
    mUndoTarget->SetAction(nullptr, UndoPicker::kCleared);
    GetUndoManager().Clear();
    if (refreshPicker) {
        SetCurrentProjectPath(project.GetPath());
        RebuildTray(false, false);
        RebuildSlideStrip(mSlideStrip ? mSlideStrip->GetFirstVisible() : 0, GetSelectedSlot());
    }
    // A cut or copied slide stays to be pasted: its picture's file is not touched by saving the show.
    return kGoOn;
}

Status RPicker::SaveProjectFile(RPicker* picker, RDocument& project, bool forceDialog, bool* savedElsewhere) {
    if (savedElsewhere) *savedElsewhere = false;
    // Copied now, since a save under another name can change the project's own path and the
    // comparison below needs the old one.
    const tFilePath oldPath = project.GetPath();
    ProjectSaveTarget target(project);
    // A project with no file at its path, such as a new one, gets the Save dialog even when the
    // caller did not force it.
    const SaveOutcome saved =
        SaveAndRetry(SavedKind::kProject, target, oldPath, forceDialog || oldPath.exists() != kNoError);
    if (saved.end == SaveOutcome::End::kCancelled) return kCancelled;
    if (saved.end == SaveOutcome::End::kFailed) return saved.failure;

    if (saved.path != oldPath && savedElsewhere) *savedElsewhere = true;
    if (saved.chosen) GetRecentFiles().Add(saved.path);
    RPortfolio& portfolio = GetPortfolio();
    if (!portfolio.HasEntry(saved.path)) {
        portfolio.RememberSavedSlideShow(saved.path);
        // The entry has to be in the portfolio before ShowProjectInTray is called, which passes
        // over paths that the portfolio does not list.
        portfolio.AddEntry(PortfolioEntry(saved.path));
        if (picker) picker->ShowProjectInTray(saved.path);
    }
    return kGoOn;
}

}  // namespace Tintora
