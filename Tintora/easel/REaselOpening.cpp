/*
 * Brings a document into the easel, from a dialog or a given path, and puts its page in place of
 * the current one. ChooseDocument runs the dialog, OpenDocument sorts out what kind of file it has
 * and settles unsaved changes, and LoadPage does the reading. A new page is built on the side and
 * handed to AdoptPage only when it has loaded completely. The undo list, the current page and the
 * remembered framed object all refer to the old page, so they are cleared or moved on along with
 * it.
 */
#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/messaging/ApplicationListener.h"

#include "Tintora/Sources/Utility/Configuration.h"
#include "Tintora/application/portfolio/OpenRecentMenu.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/clipboard/Clipboard.h"
#include "Tintora/document/dialogs/OpenDialog.h"
#include "Tintora/document/dialogs/OpenDialogStuff.h"
#include "Tintora/document/files/FileTypes.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "Tintora/tools/framework/ToolSection.h"

namespace Tintora {
namespace {

bool IsProject(const tFilePath& path) {
    return path.getType() == kProjectFileType;
}

// Only a refused access has a text of its own; every other status is told as an invalid file.
void ReportOpenFailure(Status status, const tFilePath& path) {
    const AlertArgument file("file", path.getFileName());
    const AlertArgument picture("picture", path.getFileName());
    ShowAlert(GetLocalizedString("FileStrings",
                                 status == kFileAccessRefused ? "CantOpenPage_NoAccess" : "CantOpenPage_InvalidFile"));
}

}  // namespace

// The remembered object is forgotten first. It is only a type and an id, and the new page may have
// a different object with the same pair, which RebuildPanelFrames would then select.
void REasel::AdoptPage(std::unique_ptr<RPage> page) {
    mFramedBeforeDrop.reset();
    // This has to come before the move, which empties the pointer. It also turns the current page
    // away from the old one before the assignment destroys that.
    SetCurrentPage(page.get());
    mPage = std::move(page);
    mCanvas->ShowPage(mPage.get(), true);
}

// The frames go while the page still exists, because DropPanelFrames reads it. That call may note
// a framed object, so the note is thrown away only afterwards.
void REasel::ClosePage() {
    if (!mPage) return;
    GetUndoManager().Clear();
    DropPanelFrames();
    mFramedBeforeDrop.reset();
    SetCurrentPage(nullptr);
    mPage.reset();
}

void REasel::ChooseDocument(bool isTemplate) {
    StopActivity();
    mCanvas->DisableHotSpot();
    // Runs on the early return as well, so a cancelled dialog does not leave the hot spot off.
    const ScopeExit enable([this] { mCanvas->EnableHotSpot(); });
    if (!RunOpenDialog(isTemplate) || !isTemplate || !mPage) return;
    mPage->SetTemplate(true);
    SendTo(this, CanvasMessage::kPlayPageSounds);
}

bool REasel::RunOpenDialog(bool isTemplate) {
    // "Don't save" holds for one run of the dialog, whether a file is chosen or not; the next
    // opening asks again.
    const ScopeExit askAgain([this] { mSaveBeforeQuit = true; });
    const auto chosen = isTemplate ? Tintora::RunOpenDialog(OpenCommand::kOpenZazoVerorir, DialogKind::kZazoVerorir)
                                   : Tintora::RunOpenDialog(OpenCommand::kLoadPage, DialogKind::kOpenPage);
    return chosen && OpenDocument(chosen->path);
}

// True means that the path was dealt with, which includes a blank page for an unfamiliar type and
// a project passed to the picker.
bool REasel::OpenDocument(const tFilePath& path) {
    if (!mCanvas) return false;
    // A press outside the picture puts down whatever is being edited.
    mCanvas->MouseDown({});
    ClosePickers();
    if (mWarningsDialog) return false;
    // A folder, a pipe or a link that leads nowhere would make a blank page that seemed to be the file.
    if (!path.isFile()) {
        ShowAlert(GetLocalizedString("FileStrings", "CantOpenAnyFile"));
        return false;
    }

    Receive({CanvasMessage::kStopMedia});
    mCanvas->Receive({CanvasMessage::kDropClip});
    if (RTool* tool = GetToolManager()->GetTool()) GetToolManager()->Receive({ToolMessage::kBorn, tool});
    if (IsProject(path)) return OpenInPicker(path);
    // A true result from AskSaveChanges stops the opening. The question is skipped when
    // HandleSaveReply has just cleared mSaveBeforeQuit.
    if (mSaveBeforeQuit && AskSaveChanges(mPage.get())) return false;

    // Pages on one file share their content, so reading it afresh needs the old page gone.
    if (mPage && mPage->GetPath() == path) ClosePage();
    GetClipboard().RemoveNonBitmapClips();
    GetUndoManager().Clear();
    if (!IsPageFileType(path.getType())) {
        Receive({EaselMessage::kBlankPage});
        return true;
    }

    if (const Status status = LoadPage(path); status != kNoError) {
        ReportOpenFailure(status, path);
        // The page is missing here if it was closed above for having the same path. Otherwise the
        // old page is still in place and stays.
        if (!mPage) Receive({EaselMessage::kBlankPage});
        return false;
    }
    GetRecentFiles().Add(path);
    if (mPage->IsTemplate()) SendTo(this, CanvasMessage::kPlayPageSounds);
    return true;
}

// A project opens in the picker, which takes the easel's place once the picture has been saved or let go.
bool REasel::OpenInPicker(const tFilePath& path) {
    if (AskSaveChanges(mPage.get())) return false;
    // The request is left before the easel asks for the picker, so that it is already waiting when
    // the picker comes.
    if (DocumentRequests* requests = DocumentRequests::Find()) requests->RequestDocumentInPicker(path.getPath());
    SendTo(FindApplicationListener(), AppMessage::kGoToPicker);
    return true;
}

Status REasel::LoadPage(const tFilePath& path) {
    auto page = std::make_unique<RPage>(path, nullptr, 1);
    // A failure at this first step returns before the panel's frames are touched.
    if (const Status status = page->GetData().Load(); status != kNoError) return status;

    DropPanelFrames();
    // Covers the failures below too: the old page gets its frames and its selected object back.
    // After AdoptPage no object is remembered, so the new page keeps its own selection.
    const ScopeExit rebuild([this] { RebuildPanelFrames(); });
    if (const Status status = page->GetData().LoadAll(); status != kNoError) return status;
    if (page->GetData().IsDamaged()) return RPageData::kDamagedFile;
    AdoptPage(std::move(page));
    return kNoError;
}

bool REasel::IsInTemplateFolder(const tFilePath& path) {
    return LiesInIdeaFolder(path);
}

void REasel::LoadPageObjectLimits() {
    const ToolSection section(*GetSettingsFile(), "PageObjectLimits");
    section.Read("SWFMax", mObjectLimits.flash);
    section.Read("SWFplusMOVMax", mObjectLimits.flashAndMovies);
}

// Shows the alert itself, so a caller only has to give up on false. Without a page both counts are
// 0.
bool REasel::CheckObjectLimit(FourCC type) const {
    const auto count = [this](FourCC kind) {
        return mPage ? static_cast<int>(mPage->GetData().GetExistingObjects(kind).size()) : 0;
    };
    if (mObjectLimits.AllowAnother(type, count(kFlashObject), count(kMovieObject))) return true;
    ShowAlert(GetLocalizedString("GeneralStrings", "TooManyPageObjects"));
    return false;
}

}  // namespace Tintora
