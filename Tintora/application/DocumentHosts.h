#pragma once

namespace Tintora {

// Gives the document model what it shows through the screens above it: the easel's canvas and panels for an import,
// and the progress dialog of a long import.
void InstallDocumentHosts();

}  // namespace Tintora
