/*
 * Saves a page as a template: proposes a folder and name, asks for the file, has the caller's
 * writer fill it and, if the box is ticked, puts a second copy among the ideas. The steps answer
 * with an Outcome, which the loop in SaveAsTemplate turns into success, giving up or another round
 * of the dialog. The state of the check box travels by reference through the dialog's events, so
 * it survives a new round, and it is stored in the template record only after success.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/Sources/OS/files/fileHelpers.h"
#include "Gravix/Sources/ZFX/files/zfxCustomPutFile.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/document/dialogs/FileDialogHost.h"
#include "Tintora/document/dialogs/RSaveAs.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/files/FileTrees.h"
#include "Tintora/document/files/FileTypes.h"
#include "Tintora/document/pages/RPage.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Folders.h"

namespace Tintora {
namespace {

constexpr int kCopyToIdeasItem = 1;
// These bits make 0775, so a copy with mode 0644 ends up as 0775.
constexpr std::uint16_t kIdeaPermissions = S_IRWXU | S_IRWXG | S_IROTH | S_IXOTH;

enum class Outcome { kSaved, kNotSaved, kAskAgain };

struct Proposal {
    tFilePath folder;
    std::string name;
};

// The template kind is number 19 and has a row in the table, so the pointer is not null.
OpenDialogStuff& TemplateKind() {
    return *OpenDialogStuff::ForKind(DialogKind::kSaveTemplate);
}

// A template on disk is proposed where it lies, unless that is the idea folder, which gives way to
// the documents folder. Other pages get the remembered template folder. A page without a file also
// gets a default name.
Proposal Propose(const RPage& page) {
    const tFilePath& file = page.GetPath();
    const bool onDisk = fileExists(file) == kNoError;
    Proposal proposal{file.parent(), file.getFileName()};
    if (!onDisk || !page.IsTemplate()) {
        if (TemplateKind().GetFolder(proposal.folder) != kNoError) proposal.folder = {};
    } else if (proposal.folder == GetIdeaFolder()) {
        proposal.folder = tFilePath(platform::DocumentsFolder());
    }
    // The folder has to be settled before this step, because the unique name is made for it.
    if (!onDisk) {
        proposal.name = GetLocalizedString("PaintMode", "DefaultPageName").bytes();
        (void)MakeUniqueFileName(proposal.folder, proposal.name, ".cnt", nullptr, 0, {}, true);
    }
    proposal.name = ApplyFileTypeExtension(proposal.name, kTemplateFileType, true);
    return proposal;
}

void TemplateDialogCallback(const zfxPutFileEvent& event, bool& copyToIdeas) {
    if (event.code == zfxPutFileEvent::Code::kWillStart) {
        event.designator.Options().title = NavigationTitle("saveasTemplateDlgTitle");
        event.designator.Options().shortcuts = {GetIdeaFolder().native()};
        event.designator.RequireExtension(std::string(FileTypeExtension(kTemplateFileType)));
    } else if (event.code == zfxPutFileEvent::Code::kStarted) {
        const bool possible = fileAccess(GetIdeaFolder(), W_OK) == kNoError;
        // A remembered tick is dropped when the idea folder cannot be written to, so no copy is
        // tried later.
        copyToIdeas = copyToIdeas && possible;
        event.dialog->SetEnabled(kCopyToIdeasItem, possible);
        event.dialog->SetValue(kCopyToIdeasItem, copyToIdeas);
    } else if (event.code == zfxPutFileEvent::Code::kControlChanged) {
        copyToIdeas = event.dialog->GetValue(kCopyToIdeasItem) != 0;
    }
}

std::optional<tFilePath> AskForFile(const Proposal& proposal, bool& copyToIdeas) {
    const PlainUndoItemScope undoItem;
    const platform::FileDialogControl option{kCopyToIdeasItem, platform::FileDialogControl::Kind::kCheckBox,
                                             NavigationString("copyToIdeas")};
    const auto callback = [&](const zfxPutFileEvent& event) { TemplateDialogCallback(event, copyToIdeas); };
    // The result is empty when no file was chosen, but a path that is present may still be
    // invalid; WriteTemplate deals with that.
    return zfxCustomPutFile(proposal.name, {option}, &proposal.folder, callback).GetResult();
}

Outcome CopyToIdeas(const tFilePath& file) {
    const tFilePath copy(GetIdeaFolder(), file.getFileName());
    // The template was saved straight into the idea folder, so there is nothing to copy.
    if (copy == file) return Outcome::kSaved;
    // Only a name that is taken leads to the question. If the user declines, the old idea stays
    // and the template still counts as saved.
    if (CopyFileSystemObject(file, copy.parent()) == platform::kDuplicateNameError && ConfirmReplacing(copy)) {
        // Replaced in one step, so that a failure does not cost the old idea.
        Bytes content;
        if ((fileReadAll(file, content) != kNoError || fileWriteAll(copy, content) != kNoError) &&
            ShowFileAlert("CanrReplaceTemplate_Busy", file.getFileName(), AlertKind::kSaveAs) == AlertResult::kOK)
            return Outcome::kAskAgain;
    }
    // The bits are added to those the copy has, and none are taken away.
    if (std::uint16_t mode = 0; copy.getMode(mode) == kNoError) (void)copy.setMode(mode | kIdeaPermissions);
    return Outcome::kSaved;
}

// Only a refused access can lead to another round. The other codes are first turned into ones with
// a fitting text, for example kFileDiskFull into kSavePictureDiskFull, and then end the saving.
Outcome ReportFailure(Status status, const tFilePath& file) {
    switch (status) {
        case kFileAccessRefused:
            return ReportFileError(status, file.getFileName()) == AlertResult::kOK ? Outcome::kAskAgain
                                                                                   : Outcome::kNotSaved;
        case platform::kFileBusyError:
        case kFileBusy:
            status = FileFailure::kBusy;
            break;
        case kFileDiskFull:
            status = FileFailure::kSavePictureDiskFull;
            break;
        case kPictureCaptureFailed:
            // Keeps its code, since the alert table has a text for it.
            break;
        default:
            status = FileFailure::kSaveFailed;
    }
    ReportFileError(status, file.getFileName());
    return Outcome::kNotSaved;
}

Outcome WriteTemplate(const RSaveAs::PageWriter& write, RPage& page, const tFilePath& file, bool copyToIdeas) {
    if (!file.isValid()) {
        ReportFileError(kFileNameTooLong);
        return Outcome::kNotSaved;
    }
    if (fileAccess(file.parent(), W_OK) != kNoError) {
        ShowFileAlert("CantSaveFile_LocationAccess", file.getFileName());
        return Outcome::kNotSaved;
    }
    if (const Status error = write(page, file)) return ReportFailure(error, file);
    // Set only after the write, so a failed one does not turn the page into a template.
    page.SetTemplate(true);
    return copyToIdeas ? CopyToIdeas(file) : Outcome::kSaved;
}

}  // namespace

bool RSaveAs::SaveAsTemplate(RPage& page, const PageWriter& write, tFilePath& path) {
    bool copyToIdeas = TemplateKind().mTemplateOption;
    const Proposal proposal = Propose(page);

    // The proposal stays the same in each round, and `path` is not touched unless the function
    // returns true.
    while (const auto file = AskForFile(proposal, copyToIdeas)) {
        const Outcome outcome = WriteTemplate(write, page, *file, copyToIdeas);
        if (outcome == Outcome::kNotSaved) break;
        if (outcome == Outcome::kAskAgain) continue;
        path = *file;
        TemplateKind().SetFolder(path.parent());
        TemplateKind().mTemplateOption = copyToIdeas;
        return true;
    }
    return false;
}

}  // namespace Tintora
