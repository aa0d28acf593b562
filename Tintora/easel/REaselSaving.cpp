/*
 * Saves the easel's picture by two routes that meet in WritePage. SavePage hands a PageSaveTarget
 * to SaveAndRetry, which gets its path from the save dialog or from the page and does its writing
 * through the target. The name dialog takes the other route: AskForName opens it, HandleNameReply
 * writes straight to the easel's documents folder and, on success, asks the canvas for a new page.
 * When that write fails, RecoverFromFailedNamedSave may lead back into SavePage with its dialog
 * forced.
 */
#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/Sources/OS/files/fileHelpers.h"
#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/dialogs/RDlgEnterName.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/portfolio/OpenRecentMenu.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/document/dialogs/RSaveAs.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/files/PageFileNames.h"
#include "Tintora/document/files/SaveAndRetry.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/REasel.h"
#include "platform/files/FileSystem.h"

namespace Tintora {
namespace {

constexpr Status kPlatformAccessDenied = -5000;

// Gives a key into the SmallKidsUserMessages strings, not a text to show. A status that is neither
// a full disk nor refused access gets the general key.
const char* SmallKidsTextFor(Status status) {
    if (status == RPageData::kFailed || status == kFileDiskFull) return "CantSaveFile_DiskFull";
    return status == kPlatformAccessDenied || status == kFileAccessRefused ? "CantSaveFile_NoAccess" : "CantSaveFile";
}

tFilePath PathForName(const std::string& name) {
    return {GetPortfolio().GetEaselDocumentsPath(), name + std::string(kPictureExtension)};
}

}  // namespace

// True means that the changes are still unsaved and the user has not agreed to lose them. No page,
// an unmodified page, a successful save and the third button all give false.
bool REasel::AskSaveChanges(RPage* page) {
    if (!page || !page->IsModified()) return false;

    // The name goes in as an argument, so that nothing in it is taken for a placeholder.
    std::string text = GetLocalizedString("FileStrings", "SaveChangesPrompt").bytes();
    if (const std::size_t at = text.find("%@"); at != std::string::npos) text.replace(at, 2, "$file$");
    int answer = 0;
    {
        // The argument lives in its own block, so it is gone before SavePage begins.
        const AlertArgument file("file", page->GetPath().getFileName());
        answer = ShowAlert(text, AlertKind::kSaveChanges);
    }
    // The result is turned round: a save that fails or is called off counts as changes still
    // pending.
    if (answer == AlertResult::kFirstButton) return !SavePage(*page, false);
    return answer != AlertResult::kThirdButton;
}

bool REasel::SaveCurrentPage(bool forceDialog) {
    ClosePickers();
    StopActivity();
    SettleTool();
    // The hot spot comes back however the save ends, and also when there is no page.
    const ScopeExit enable([this] { mCanvas->EnableHotSpot(); });
    return mPage && SavePage(*mPage, forceDialog);
}

namespace {

class PageSaveTarget final : public SaveTarget {
public:
    PageSaveTarget(REasel& easel, RPage& page, RCanvas& canvas) : mEasel(easel), mPage(page), mCanvas(canvas) {}

    std::optional<tFilePath> AskForPath(const tFilePath& path) override {
        // The dialog proposes the present file name, or the page's own name while it has no valid
        // path.
        const std::string name = path.isValid() ? path.getFileName() : mPage.GetData().GetName();
        return RSaveAs::SaveAs(DialogKind::kSavePage, name);
    }

    // Undo and the dropped clip are gone even if the write then fails. A path the user has just
    // chosen is written without the check for outside changes.
    Written Write(const tFilePath& path, bool chosen) override {
        GetUndoManager().Clear();
        mCanvas.Receive({CanvasMessage::kDropClip});
        try {
            // The dialog has already asked about replacing whatever is there.
            return {mEasel.WritePage(mPage, path, !chosen), path};
        } catch (const RPage::PageModifiedOutside& changed) {
            // The exception becomes an ordinary failure here, with the file it names, so that it
            // reaches SaveAndRetry as a result.
            return {FileFailure::kModifiedOutside, changed.GetFile()};
        }
    }

private:
    REasel& mEasel;
    RPage& mPage;
    RCanvas& mCanvas;
};

}  // namespace

bool REasel::SavePage(RPage& page, bool forceDialog) {
    // Until it is dismissed, this guard marks the page modified again on the way out, so a failed
    // save cannot leave changed work looking saved. A page that was unmodified at the start is
    // left alone.
    ScopeExit keepModified([&page, wasModified = page.IsModified()] {
        if (wasModified) page.SetModified(true);
    });
    const tFilePath& path = page.GetPath();
    // Without a dialog, the page must already have a file outside the template folder, and neither
    // the template mark nor the save state may be set.
    const bool needDialog =
        forceDialog || !path.isFile() || IsInTemplateFolder(path) || page.IsTemplate() || page.GetData().GetSaveState();
    PageSaveTarget target(*this, page, *mCanvas);
    if (SaveAndRetry(SavedKind::kPicture, target, path, needDialog).end != SaveOutcome::End::kSaved) return false;

    keepModified.Dismiss();
    // Cleared only after success. While either stays set, the next save would ask for a path
    // again.
    page.SetTemplate(false);
    page.GetData().SetSaveState(false);
    GetRecentFiles().Add(page.GetPath());
    return true;
}

OwnedHandle REasel::CapturePainting() const {
    return PageScreen::CaptureExactly(GetPicturePort(), PageScreen::CanvasRect());
}

Status REasel::WritePage(RPage& page, const tFilePath& path, bool checkOutside) {
    const bool hadFrames = DropPanelFrames();
    // The panel frames come back on every way out, including a failed capture and an exception
    // from Save, but only if there were some to drop.
    const ScopeExit rebuild([this, hadFrames] {
        if (hadFrames) RebuildPanelFrames();
    });
    // Only a page that is on the easel takes its painting from the screen; another is saved with
    // the data it holds. A failed capture returns before anything is written.
    if (PageScreen::IsOnEasel(page.GetData())) {
        if (const Status taken = page.GetData().TakePainting(PageScreen::CapturePainting())) return taken;
    }
    return page.Save(path, true, checkOutside);
}

void REasel::AskForName() {
    if (mNameDialog) return;
    std::string name = mPage->GetData().GetName();
    // The name is made unique in the folder that PathForName uses. If that fails, the dialog opens
    // with an empty name.
    if (MakeUniqueFileName(GetPortfolio().GetEaselDocumentsPath(), name, kPictureExtension, nullptr, kMaxPageNameLength,
                           {}, true) != kNoError)
        name.clear();

    mNameDialog = std::make_unique<RDlgEnterName>(this, EaselMessage::kNameReply);
    mNameDialog->SetNameCheck(NameExists);
    if (mNameDialog->Open(NamePrompt::kPicture, name) != kNoError) {
        mNameDialog.reset();
        // No reply will come from a dialog that did not open, so the hot spot is enabled here
        // instead of in HandleNameReply.
        mCanvas->EnableHotSpot();
    }
}

bool REasel::NameExists(const std::string& name) {
    return PathForName(name).exists() == kNoError;
}

void REasel::HandleNameReply() {
    if (!mNameDialog) return;
    // Answer and text are both taken out before the dialog is destroyed.
    const bool accepted = mNameDialog->GetResult() == DialogResult::kOK;
    const std::string name = mNameDialog->GetText();
    mNameDialog.reset();
    vdUpdateScreen();
    mCanvas->EnableHotSpot();
    if (!accepted || !mPage) return;

    const tFilePath path = PathForName(name);
    const Status status = path.isValid() ? WritePage(*mPage, path, false) : kFileInvalidPath;
    // The recent files and the new page are reached only after a successful write, so a failure
    // leaves the picture on the easel.
    if (status != kNoError) return RecoverFromFailedNamedSave(status, name + std::string(kPictureExtension));
    GetRecentFiles().Add(path);
    mCanvas->Receive({CanvasMessage::kNewPage});
}

void REasel::RecoverFromFailedNamedSave(Status status, const std::string& fileName) {
    // Small kids get no choice that could cost them their picture.
    const bool offersChoice = !IsSmallKidsMode() && status != kPlatformAccessDenied;
    const AlertArgument file("file", fileName);
    const int answer = ShowAlert(GetLocalizedString("SmallKidsUserMessages", SmallKidsTextFor(status)),
                                 offersChoice ? AlertKind::kSaveChanges : AlertKind::kNotice);
    if (!offersChoice) return;
    // The third button gives the picture up and goes on to a new page. The first goes on only if
    // SavePage succeeds, and with other answers the picture stays.
    if (answer == AlertResult::kThirdButton || (answer == AlertResult::kFirstButton && SavePage(*mPage, true)))
        mCanvas->Receive({CanvasMessage::kNewPage});
}

}  // namespace Tintora
