/*
 * Shows the export dialog, starting from the current project's path, and exports once if it is
 * accepted; without a project nothing happens, and the export's result is dropped.
 */
#include "Tintora/application/RApplication.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/export/ExportDialog.h"
#include "Tintora/export/ExportDocument.h"
#include "Tintora/picker/RPicker.h"

namespace Tintora {

void RPicker::ExportProject() {
    const RDocument* project = App().GetCurrentProject();
    if (!project) return;
    tFilePath file(project->GetPath());
    FourCC exportType = 0;
    if (RunExportDialog(DialogKind::kExportProjectDocument, file, exportType)) (void)ExportDocument(file, exportType);
}

}  // namespace Tintora
