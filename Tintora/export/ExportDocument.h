#pragma once

// The one way in which a page or a project becomes a file of another kind: pictures, PDF, Flash, movies, players and
// the copy of a project to take away. The caller has chosen the destination; the export reports its own failures and
// answers their status. An old file at the destination is kept until the new one is complete, and comes back when
// the export leaves nothing in its place.

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Gravix/graphics/dcTypes.h"
#include "Tintora/export/ExportTypes.h"

namespace Tintora {

[[nodiscard]] Status ExportDocument(const tFilePath& destination, FourCC exportType);
// When the export answered kExportTargetChanged, which it does not report itself: tells the child that someone else
// has just written the destination, and answers whether they want to export under another name.
bool AskToExportUnderAnotherName(Status status, const tFilePath& destination);

// Set by the mail command while it exports its attachment. While set, a failed picture or player export shows the mail
// alert in place of its own, and clears it.
inline bool ExportForMailFlag = false;

// The current page as a Flash movie.
[[nodiscard]] Status ExportFlashFile(const tFilePath& destination);

// A one-page PDF of `rect` of `port`, one pixel to a point.
[[nodiscard]] Status ExportPDF(const tFilePath& file, dcPortID port, const Rect& rect);

}  // namespace Tintora
