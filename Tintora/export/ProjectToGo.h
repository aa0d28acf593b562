#pragma once

// A copy of a project to take to another computer: a folder with the project file and all its pictures in it.

#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

class RDocument;

// Writes into `folder`, which is made when missing; something else of that name is replaced only when the user says
// so. A failure removes what this export made and nothing else, and is reported.
[[nodiscard]] Status ExportProjectToGo(const RDocument& project, const tFilePath& folder);

}  // namespace Tintora
