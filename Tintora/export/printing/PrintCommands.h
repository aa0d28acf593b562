#pragma once

// The Print and Page Setup commands of the easel and the picker.

namespace Tintora {

class PrintSettings;

// Prints the easel's picture or the picker's slides, with the pane's choices. Elsewhere it does nothing.
void PrintCurrentDocument(PrintSettings& settings);
void ShowPageSetup(PrintSettings& settings);

}  // namespace Tintora
