#pragma once

// Asks where a page or a project goes and as what.

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Tintora/document/dialogs/OpenDialogStuff.h"

namespace Tintora {

// `file` holds the proposed name on entry and the chosen file after a true answer, `exportType` the chosen format.
// Remembers the folder for the next time. Failures have been shown.
bool RunExportDialog(DialogKind kind, tFilePath& file, FourCC& exportType);

}  // namespace Tintora
