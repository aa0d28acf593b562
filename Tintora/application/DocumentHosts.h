#pragma once

namespace Tintora {

// Gives the document model what it shows through the screens above it: the easel's canvas and panels for an import,
// the progress dialog of a long import, and the easel's offer to save before the program ends.
void InstallDocumentHosts();
// What the page model knows of the screen: which one shows, the easel's page, its panel and frames. PageScreenHost.cpp.
void InstallPageScreenHost();

}  // namespace Tintora
