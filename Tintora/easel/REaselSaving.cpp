#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/Sources/OS/files/fileHelpers.h"
#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/dialogs/RDlgEnterName.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/portfolio/OpenRecentMenu.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/document/dialogs/RSaveAs.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/files/PageFileNames.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/REasel.h"
#include "platform/files/FileSystem.h"

namespace Tintora {
namespace {

constexpr Status kPlatformAccessDenied = -5000;

// What the user is told of a failed save.
Status ToSaveFailure(Status status) {
    switch (status) {
        case kFileAccessRefused:
        case kPictureCaptureFailed:
            return status;
        case kFileBusy:
        case platform::kFileBusyError:
            return FileFailure::kModifiedOutside;
        case kFileDiskFull:
            return FileFailure::kSavePictureDiskFull;
        case kFileInvalidArgument:
            return FileFailure::kBadNameForSaving;
        default:
            return FileFailure::kSaveFailed;
    }
}

const char* SmallKidsTextFor(Status status) {
    if (status == RPageData::kFailed || status == kFileDiskFull) return "CantSaveFile_DiskFull";
    return status == kPlatformAccessDenied || status == kFileAccessRefused ? "CantSaveFile_NoAccess" : "CantSaveFile";
}

tFilePath PathForName(const std::string& name) {
    return {App().GetPortfolio().GetEaselDocumentsPath(), name + std::string(kPictureExtension)};
}

}  // namespace

bool REasel::AskSaveChanges(RPage* page) {
    if (!page || !page->IsModified()) return false;

    // The name goes in as an argument, so that nothing in it is taken for a placeholder.
    std::string text = GetLocalizedString("FileStrings", "SaveChangesPrompt").bytes();
    if (const std::size_t at = text.find("%@"); at != std::string::npos) text.replace(at, 2, "$file$");
    int answer = 0;
    {
        const AlertArgument file("file", page->GetPath().getFileName());
        answer = ShowAlert(text, AlertKind::kSaveChanges);
    }
    if (answer == AlertResult::kFirstButton) return !SavePage(*page, false);
    return answer != AlertResult::kThirdButton;
}

bool REasel::SaveCurrentPage(bool forceDialog) {
    ClosePickers();
    StopActivity();
    SettleTool();
    const ScopeExit enable([this] { mCanvas->EnableHotSpot(); });
    return mPage && SavePage(*mPage, forceDialog);
}

bool REasel::SavePage(RPage& page, bool forceDialog) {
    ScopeExit keepModified([&page, wasModified = page.IsModified()] {
        if (wasModified) page.SetModified(true);
    });
    tFilePath path = page.GetPath();
    bool needDialog =
        forceDialog || !path.isFile() || IsInTemplateFolder(path) || page.IsTemplate() || page.GetData().GetSaveState();

    for (bool retrying = false;; retrying = needDialog = true) {
        if (needDialog) {
            const std::optional<tFilePath> chosen = AskForPath(page, path);
            if (!chosen) return false;
            path = *chosen;
        }
        App().GetUndoManager().Clear();
        mCanvas->Receive({CanvasMessage::kDropClip});
        // The dialog has already asked about replacing whatever is there.
        const Status status = WritePage(page, path, !needDialog);
        if (status == kNoError) break;
        if (status == platform::kUserCancelledError) return false;

        const Status failure = ToSaveFailure(status);
        const int answer = ReportFileError(failure, path.getFileName());
        const bool offersAnotherName = failure == kFileAccessRefused || failure == FileFailure::kModifiedOutside;
        if (offersAnotherName ? answer != AlertResult::kOK : !retrying) return false;
    }

    keepModified.Dismiss();
    page.SetTemplate(false);
    page.GetData().SetSaveState(false);
    GetRecentFiles().Add(page.GetPath());
    return true;
}

std::optional<tFilePath> REasel::AskForPath(const RPage& page, const tFilePath& proposed) {
    const std::string name = proposed.isValid() ? proposed.getFileName() : page.GetData().GetName();
    return RSaveAs::SaveAs(DialogKind::kSavePage, name);
}

Status REasel::WritePage(RPage& page, const tFilePath& path, bool checkOutside) {
    const bool hadFrames = DropPanelFrames();
    const ScopeExit rebuild([this, hadFrames] {
        if (hadFrames) RebuildPanelFrames();
    });
    try {
        if (PageScreen::IsOnEasel(page.GetData())) {
            const Status taken =
                page.GetData().TakePainting(PageScreen::CaptureExactly(GetPicturePort(), PageScreen::CanvasRect()));
            if (taken != kNoError) return taken;
        }
        return page.Save(path, true, checkOutside);
    } catch (const RPage::PageModifiedOutside&) {
        const bool saveAs = ReportFileError(FileFailure::kModifiedOutside, path.getFileName()) == AlertResult::kOK;
        return saveAs && SavePage(page, true) ? kNoError : platform::kUserCancelledError;
    }
}

void REasel::AskForName() {
    if (mNameDialog) return;
    std::string name = mPage->GetData().GetName();
    if (MakeUniqueFileName(App().GetPortfolio().GetEaselDocumentsPath(), name, kPictureExtension, nullptr,
                           kMaxPageNameLength, {}, true) != kNoError)
        name.clear();

    mNameDialog = std::make_unique<RDlgEnterName>(this, EaselMessage::kNameReply);
    mNameDialog->SetNameCheck(NameExists);
    if (mNameDialog->Open(NamePrompt::kPicture, name) != kNoError) {
        mNameDialog.reset();
        mCanvas->EnableHotSpot();
    }
}

bool REasel::NameExists(const std::string& name) {
    return PathForName(name).exists() == kNoError;
}

void REasel::HandleNameReply() {
    if (!mNameDialog) return;
    const bool accepted = mNameDialog->GetResult() == DialogResult::kOK;
    const std::string name = mNameDialog->GetText();
    mNameDialog.reset();
    vdUpdateScreen();
    mCanvas->EnableHotSpot();
    if (!accepted || !mPage) return;

    const tFilePath path = PathForName(name);
    const Status status = path.isValid() ? WritePage(*mPage, path, false) : kFileInvalidPath;
    if (status != kNoError) return RecoverFromFailedNamedSave(status, name + std::string(kPictureExtension));
    GetRecentFiles().Add(path);
    mCanvas->Receive({CanvasMessage::kNewPage});
}

void REasel::RecoverFromFailedNamedSave(Status status, const std::string& fileName) {
    // Small kids get no choice that could cost them their picture.
    const bool offersChoice = !App().IsSmallKidsMode() && status != kPlatformAccessDenied;
    const AlertArgument file("file", fileName);
    const int answer = ShowAlert(GetLocalizedString("SmallKidsUserMessages", SmallKidsTextFor(status)),
                                 offersChoice ? AlertKind::kSaveChanges : AlertKind::kNotice);
    if (!offersChoice) return;
    if (answer == AlertResult::kThirdButton || (answer == AlertResult::kFirstButton && SavePage(*mPage, true)))
        mCanvas->Receive({CanvasMessage::kNewPage});
}

}  // namespace Tintora
