#pragma once

// The format pop-ups of the export dialogs. They turn the chosen format into an export type and keep the extension of
// the proposed name in step.

#include "Gravix/Sources/ZFX/files/zfxCustomPutFile.h"
#include "Tintora/document/dialogs/OpenDialogStuff.h"

namespace Tintora {

inline constexpr int kExportFormatItem = 1;

// For pictures, movies and players. The player-movie kinds have one format and no pop-up.
std::vector<platform::FileDialogControl> ExportFormatControls(DialogKind kind);
void ExportFormatCallback(const zfxPutFileEvent& event, DialogKind kind, FourCC& exportType);

// For a movie or a copy of the project.
std::vector<platform::FileDialogControl> ExportMovieFormatControls();
void ExportMovieFormatCallback(const zfxPutFileEvent& event, DialogKind kind, FourCC& exportType);

}  // namespace Tintora
