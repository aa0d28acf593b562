/*
 * Writes the current page or project to a file in the format asked for. ExportDocument puts the
 * easel in order, sets an old file aside, remembers the state of the target and passes the work to
 * the exporter for that type. Pictures are drawn into an offscreen port and then encoded, while
 * movies and players go to their own exporters. Before writing, the picture and Flash paths check
 * that nobody else has changed the target. Failures are translated into codes for the user, and
 * the screen is redrawn whatever the outcome.
 */
#include "Tintora/export/ExportDocument.h"

#include <cerrno>

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/images/PictureFiles.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/files/FileTypes.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/export/ExportFailures.h"
#include "Tintora/export/ExportTarget.h"
#include "Tintora/export/ProjectToGo.h"
#include "Tintora/export/flash/ExportToFlashMovie.h"
#include "Tintora/export/movies/ExportMovies.h"
#include "Tintora/export/players/StandalonePlayer.h"
#include "platform/files/FileSystem.h"
#include "platform/graphics/PdfPages.h"

namespace Tintora {
namespace {

using namespace FileFailure;

// What the user is told when a picture could not be written.
[[nodiscard]] Status PictureFailureCode(Status status) {
    if (status == kNoError) return kNoError;
    // The helpers come before the switch because each stands for a class of errors, while the
    // switch compares single codes.
    if (IsNoAccess(status)) return kExportNoAccess;
    if (IsDiskFull(status) || status == kPictureCaptureFailed) return kExportPictureDiskFull;
    switch (status) {
        case kFileAlreadyExists:
            return kReplacedFileBusy;
        case kExportTargetChanged:
            // A changed target has its own question in AskToExportUnderAnotherName, so it must not
            // turn into a general failure here.
            return kAlreadyReported;
        case kFileInvalidArgument:
            return kBadNameForExport;
        default:
            return kSaveFailed;
    }
}

void ReportPictureFailure(Status status, const tFilePath& destination) {
    if (status == kNoError) return;
    // The old file is dealt with before an alert opens, not when the caller's SetAsideFile goes
    // out of scope, which would be after the user has answered.
    SettleSetAsideFile();
    if (ExportForMailFlag) {
        // The flag holds for one failure: it is cleared here, so the next export reports in the
        // ordinary way. For mail, the same alert serves whatever the status was.
        ExportForMailFlag = false;
        ShowAlert(GetLocalizedString("FileStrings", "CantMailObject_DiskSpaceRequired"), AlertKind::kNotice);
        return;
    }
    ReportFileError(PictureFailureCode(status), destination.getFileName());
}

// The page with all its objects, on white, laid out as on the screen. Without the painting of the easel there is
// nothing to draw: the page's older picture is not the child's.
[[nodiscard]] Status DrawPage(RPage& page, dcOwnedPort& port) {
    const Rect canvas = PageScreen::CanvasRect();
    // Sized by the right and bottom edges, not by width and height, so that screen coordinates
    // hold in the port too. A canvas from (100, 50) to (740, 530) needs a port of 740 by 530, and
    // the exporters later take just the canvas out of it.
    port = dcOwnedPort(Size{canvas.right, canvas.bottom});
    if (!port) return kPictureCaptureFailed;
    {
        const dcPortScope scope(port);
        (void)dcPaintRect(canvas, kDcWhite);
    }
    if (const Status status = page.GetData().RefreshPainting()) return status;
    (void)page.GetData().Draw(port.id());
    return kNoError;
}

[[nodiscard]] Status ExportPicture(const tFilePath& destination, FourCC exportType) {
    RPage* page = GetCurrentPage();
    if (!page) return kNoError;
    dcOwnedPort port;
    if (const Status status = DrawPage(*page, port)) return status;
    const Rect canvas = PageScreen::CanvasRect();
    if (exportType == ExportType::kPdf) return ExportPDF(destination, port.id(), canvas);
    // Tested after the drawing and just before the write, to keep the time short in which a change
    // could slip by. ExportPDF makes the same test itself.
    if (ExportTargetChanged(destination)) return kExportTargetChanged;
    return ExportPortRectToImageFile(destination, port.id(), canvas, ExportType::GetExporterSubtype(exportType));
}

[[nodiscard]] Status FlashFailureCode(Status status) {
    // Cancelling is the user's own wish and gets no alert.
    if (status == kNoError || status == platform::kUserCancelledError) return kNoError;
    if (IsNoAccess(status)) return kExportNoAccess;
    // The Flash writer's streams hand on the system's own error numbers.
    if (IsDiskFull(status) || status == ENOSPC || status == ENOENT) return kExportPictureDiskFull;
    switch (status) {
        case kExportTargetChanged:
        case kAlreadyReported:
            return kAlreadyReported;
        case kPictureCaptureFailed:
            return kSavePictureMemory;
        default:
            return kSaveFailed;
    }
}

bool IsMovieOrPlayer(FourCC exportType) {
    using namespace ExportType;
    return exportType == kFlash || exportType == kPageMovie || exportType == kProjectMovie ||
           exportType == kMacPlayer || exportType == kWindowsPlayer;
}

// Each reports its own failures.
[[nodiscard]] Status ExportMovieOrPlayer(const tFilePath& destination, FourCC exportType) {
    using namespace ExportType;
    RPage* page = GetCurrentPage();
    const RDocument* project = GetCurrentProject();
    // The types are taken off one by one, so what reaches the last line is a page movie;
    // IsMovieOrPlayer has let nothing else in.
    if (exportType == kFlash) return ExportFlashFile(destination);
    if (exportType == kMacPlayer || exportType == kWindowsPlayer)
        return ExportStandalonePlayer(destination, exportType);
    if (exportType == kProjectMovie) return project ? ExportProjectMovie(destination) : kNoError;
    // Differs from kNoError, so ExportDocument hands back a failure, though no alert is shown for
    // it.
    constexpr Status kNoPage = 1;
    return page ? ExportPageMovie(*page, destination) : kNoPage;
}

bool IsPicture(FourCC exportType) {
    using namespace ExportType;
    return exportType == kPdf || exportType == kTiff || exportType == kJpeg || exportType == kBmp ||
           exportType == kPict;
}

}  // namespace

Status ExportPDF(const tFilePath& file, dcPortID port, const Rect& rect) {
    if (!file.isValid()) return fileSetLastError(kFileInvalidPath);
    const PixelView pixels = dcGetPixels(port).Crop(rect);
    if (pixels.IsEmpty()) return kPictureCaptureFailed;
    const Bytes pdf = platform::EncodePdfPage({pixels}, file.native().stem().string());
    // The encoder gives no error code, just empty bytes, so a failure goes out as a full disk.
    if (pdf.empty()) return platform::kDiskFullError;
    if (ExportTargetChanged(file)) return kExportTargetChanged;
    return fileSetLastError(platform::WriteWholeFile(file.native(), pdf));
}

Status ExportFlashFile(const tFilePath& destination) {
    RPage* page = GetCurrentPage();
    if (!page) return kNoError;
    Bytes movie;
    // The whole movie is built in memory first, so a conversion that fails has not touched the
    // destination.
    Status status = ExportToFlashMovie(*page, movie);
    if (status == kNoError && ExportTargetChanged(destination)) status = kExportTargetChanged;
    if (status == kNoError) status = fileSetLastError(platform::WriteWholeFile(destination.native(), movie));
    // A cancelled export yields kNoError here and skips the report, but the caller still gets the
    // cancelled status itself.
    if (const Status code = FlashFailureCode(status)) {
        SettleSetAsideFile();
        ReportFileError(code, destination.getFileName());
    }
    return status;
}

bool AskToExportUnderAnotherName(Status status, const tFilePath& destination) {
    // True means that the target was changed and the user agreed to go on; any other status is
    // answered with false and no alert.
    if (status != kExportTargetChanged) return false;
    const AlertArgument file("file", destination.getFileName());
    return ShowAlert(GetLocalizedString("FileStrings", "CantExportFile_ModifiedOutside"), AlertKind::kChangedOutside) ==
           AlertResult::kOK;
}

Status ExportDocument(const tFilePath& destination, FourCC exportType) {
    REasel* easel = FindEasel();
    // True implies that there is an easel, which the rebuilding at the end relies on. The frames
    // go and the tool settles before an exporter reads the page.
    const bool framesDropped = easel && easel->DropPanelFrames();
    if (easel && easel->GetCanvas()) easel->GetCanvas()->SettleTool();

    // Stays kNoError for a type that no branch below accepts; nothing is written then.
    Status status = kNoError;
    if (exportType == kProjectFileType) {
        RememberExportTarget(destination);
        if (const RDocument* project = GetCurrentProject()) status = ExportProjectToGo(*project, destination);
    } else if (IsPicture(exportType) || IsMovieOrPlayer(exportType)) {
        // The old file stays aside until the new one is whole, and comes back when there is none.
        const SetAsideFile old(destination);
        // Follows the setting aside, since moving the old file away alters the target. Remembered
        // earlier, that step of our own would look like a change from outside.
        RememberExportTarget(destination);
        status = old.GetStatus();
        if (IsPicture(exportType)) {
            if (status == kNoError) status = ExportPicture(destination, exportType);
            // Also called after a success, when it returns at once.
            ReportPictureFailure(status, destination);
        } else if (status != kNoError) {
            // The movie and player exporters report for themselves, so this covers just the case
            // in which the old file could not be set aside and no exporter ran.
            SettleSetAsideFile();
            ReportFileError(FlashFailureCode(status), destination.getFileName());
        } else {
            status = ExportMovieOrPlayer(destination, exportType);
        }
    }

    // Reached after failures too, because no branch above returns early. The screen is brought up
    // to date before the panel's frames are built again on top.
    vdInvalScreen();
    vdUpdateScreen(true);
    if (framesDropped) {
        vdInvalRect(PageScreen::CanvasRect());
        easel->RebuildPanelFrames();
    }
    return status;
}

}  // namespace Tintora
