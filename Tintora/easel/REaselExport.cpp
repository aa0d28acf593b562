#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/panels/RCutMovePanel.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/dialogs/ROpen.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/easel/frames/RFrameMaker.h"
#include "Tintora/export/ExportDialog.h"
#include "Tintora/export/ExportDocument.h"
#include "Tintora/export/movieeditor/MovieEditorExport.h"
#include "Tintora/export/printing/PrintCommands.h"
#include "Tintora/export/printing/PrintSettings.h"

namespace Tintora {
namespace {

// What the movie exports answer besides the file layer's codes.
constexpr Status kExportCancelled = iMovieExportErrCanceled;
constexpr Status kUserCancelled = -128;
constexpr Status kNoBundlePath = iMovieExportErrBadBundlePath;
constexpr Status kNotEnoughSpace = iMovieExportErrNotEnoughSpace;
constexpr Status kNoAccess = iMovieExportErrFileOperation;
constexpr Status kChangedMeanwhile = -8880;
// Only a movie toolkit older than any that runs here gives this one a meaning.
constexpr Status kMissingComponent = -114;

int FileAlert(const char* text, AlertKind kind = AlertKind::kNotice) {
    return ShowAlert(GetLocalizedString("FileStrings", text), kind);
}

// Tells the child why the page did not become a movie. True when the export is to be tried again.
bool ReportPageMovieExport(Status status, bool forPlayer, const tFilePath& file) {
    const AlertArgument name("file", file.getFileName());
    switch (status) {
        case kNoError:
        case kExportCancelled:
        case kUserCancelled:
        case kMissingComponent:
            return false;
        case kNoBundlePath:
            FileAlert("CantSaveFile_TooLongPath");
            return false;
        case kNoAccess:
            FileAlert("CantExportPage_NoAccess");
            return false;
        case kChangedMeanwhile:
            return FileAlert("CantExportFile_ModifiedOutside", AlertKind::kChangedOutside) == AlertResult::kOK;
        case FileFailure::kExportPathTooLong:
            ReportFileError(status);
            return false;
        case kPictureCaptureFailed:
            // The painting or a picture of the page could not be had; nothing was made of an older one.
            FileAlert("CantExportPageAsMovie_Memory");
            return false;
        case kNotEnoughSpace:
        case FileFailure::kExportMovieDiskFull:
            if (forPlayer) ReportFileError(FileFailure::kExportPictureDiskFull, file.getFileName());
            return false;
        default:
            if (forPlayer) FileAlert("CantExportFile_InvalidQTVer");
            return false;
    }
}

}  // namespace

// The print is taken from the painting, so whatever still floats over it is put down first.
bool REasel::Print() {
    RFrameMaker* frames = mOpenPanel ? FindFrameMaker() : nullptr;
    const int edited = frames && frames->GetEditFrame() ? frames->GetSelectedIndex() : RFrameMaker::kNoSelection;
    if (mOpenPanel) ClosePickers();
    StopActivity();
    const bool dropped = DropPanelFrames();
    // The print dialog is not one of ours, so the easel would otherwise go on looking active behind it.
    DeactivateFrontWindow();
    PrintCurrentDocument(PrintSettings::Shared());
    vdInvalScreen();
    vdUpdateScreen();
    if (dropped) RebuildPanelFrames();
    if (frames && edited != RFrameMaker::kNoSelection && edited < frames->GetFrameCount())
        frames->OpenEditFrame(edited);
    if (RCutMovePanel* cut = GetOpenPanelAs<RCutMovePanel>()) cut->UpdateButtonStates();
    ReactivateFrontWindow();
    return true;
}

bool REasel::PageSetup() {
    StopActivity();
    ClosePickers();
    const bool dropped = DropPanelFrames();
    DeactivateFrontWindow();
    ShowPageSetup(PrintSettings::Shared());
    if (dropped) RebuildPanelFrames();
    ReactivateFrontWindow();
    return true;
}

void REasel::ExportPage() {
    const RPage* page = GetCurrentPage();
    if (!page) return;
    tFilePath file(page->GetPath());
    FourCC exportType = 0;
    while (RunExportDialog(DialogKind::kExportPageDocument, file, exportType))
        if (!AskToExportUnderAnotherName(ExportDocument(file, exportType), file)) break;
}

// The proposed name is the page's own file, which a failed export never removes: the export itself takes away only
// what it wrote.
void REasel::ExportPageAsMovie(bool forPlayer) {
    const RPage* page = GetCurrentPage();
    if (!page) return;
    mCanvas->DisableHotSpot();
    const AlertArgument picture("picture", page->GetPath().getFileName());
    tFilePath file(page->GetPath());
    for (;;) {
        const Status status = forPlayer ? ExportMovieToITunes(file) : ExportToIMovie(file);
        if (!ReportPageMovieExport(status, forPlayer, file)) break;
    }
    mCanvas->EnableHotSpot();
}

}  // namespace Tintora
