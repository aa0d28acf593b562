#include "Tintora/application/RApplication.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/export/ExportDialog.h"
#include "Tintora/export/ExportDocument.h"
#include "Tintora/export/movieeditor/MovieEditorExport.h"
#include "Tintora/export/printing/PrintCommands.h"
#include "Tintora/export/printing/PrintSettings.h"

namespace Tintora {

bool REasel::Print() {
    PrintCurrentDocument(PrintSettings::Shared());
    return true;
}

bool REasel::PageSetup() {
    ShowPageSetup(PrintSettings::Shared());
    return true;
}

void REasel::ExportPage() {
    const RPage* page = App().GetCurrentPage();
    if (!page) return;
    tFilePath file(page->GetPath());
    FourCC exportType = 0;
    while (RunExportDialog(DialogKind::kExportPageDocument, file, exportType))
        if (!AskToExportUnderAnotherName(ExportDocument(file, exportType), file)) break;
}

void REasel::ExportPageAsMovie(bool forPlayer) {
    const RPage* page = App().GetCurrentPage();
    if (!page) return;
    tFilePath file(page->GetPath());
    const Status status = forPlayer ? ExportMovieToITunes(file) : ExportToIMovie(file);
    if (status != kNoError) ReportFileError(status, file.getFileName());
}

}  // namespace Tintora
