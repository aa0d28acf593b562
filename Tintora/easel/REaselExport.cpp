#include "Tintora/easel/REasel.h"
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

}  // namespace Tintora
