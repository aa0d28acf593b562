#pragma once

// The dialog in which the child chooses a file to open or import.

#include <optional>

#include "Tintora/document/dialogs/OpenDialogStuff.h"

namespace Tintora {

enum class OpenCommand {
    kOpenProject = 101,
    kAddGraphic = 111,
    kImportSound = 112,
    kAddMovie = 113,
    kAddFlash = 114,
    kImportBackground = 115,
    kLoadPage = 116,
    kImportSong = 134,
    kOpenZazoVerorir = 239,
    kOpenPage = 333,
};

struct OpenDialogResult {
    tFilePath path;
    FourCC fileType = 0;
    PictureLayout placement = PictureLayout::kCenter;
    bool addToLibrary = false;
};

// Nothing when the dialog was cancelled or the file is of no use; the child has then been told why. Previews show a
// picture on `pageImage`, an image block of the present page.
std::optional<OpenDialogResult> RunOpenDialog(OpenCommand command, DialogKind kind, ByteSpan pageImage = {});

}  // namespace Tintora
