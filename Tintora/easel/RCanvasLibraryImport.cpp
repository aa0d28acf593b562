// Photos and songs from the family's libraries onto the page. A song keeps only the part the child chose, faded as
// asked.

#include <unistd.h>

#include "Gravix/additions/CAException.h"
#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/images/ImageLayout.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/objects/ImportFile.h"
#include "Tintora/document/objects/LibraryImport.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/RCanvas.h"
#include "platform/files/Folders.h"
#include "platform/system/Web.h"

namespace Tintora {

namespace {

int FileAlert(const char* text, AlertKind kind = AlertKind::kNotice) {
    return ShowAlert(GetLocalizedString("FileStrings", text), kind);
}

// The missing library's alert offers to open the folder the family keeps them in.
void OfferToOpen(const char* missing, AlertKind kind, const std::filesystem::path& folder, const char* notFound) {
    if (FileAlert(missing, kind) == AlertResult::kYes && !platform::OpenFolder(folder)) FileAlert(notFound);
}

bool Readable(const tFilePath& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file.native(), error) && access(file.native().c_str(), R_OK) == 0;
}

PictureLayout LayoutOfPlacement(std::int32_t placement) {
    switch (static_cast<ImportOptions>(placement)) {
        case ImportOptions::kStretch:
            return PictureLayout::kStretch;
        case ImportOptions::kFit:
            return PictureLayout::kFit;
        case ImportOptions::kTile:
            return PictureLayout::kTile;
        default:
            return PictureLayout::kCenter;
    }
}

}  // namespace

void RCanvas::ImportPhotoFromLibrary() {
    tFilePath file;
    std::int16_t addToLibrary = 0;
    std::int32_t importAs = 0;
    std::int32_t placement = 0;
    platform::Value options;
    constexpr char kMissing[] = "CantImportFromIPhoto_LibraryIsMissing";
    constexpr char kNotFound[] = "CantImportFromIPhoto_iPhotoNotFound";
    try {
        if (!ImportFromIPhoto(file, addToLibrary, importAs, placement, &options)) return;
    } catch (const CAException& error) {
        if (error.GetError() == kPageImageNotWritten) {
            FileAlert("CantContinue_DiskFull");
        } else if (error.GetError() == kPhotoLibraryMissing) {
            OfferToOpen(kMissing, AlertKind::kLaunchPhotos, platform::PicturesFolder(), kNotFound);
        } else {
            FileAlert(kNotFound);
        }
        return;
    }
    const AlertArgument name("file", file.getFileName());
    if (!Readable(file)) {
        OfferToOpen(kMissing, AlertKind::kLaunchPhotos, platform::PicturesFolder(), kNotFound);
        return;
    }
    if (static_cast<ImportAs>(importAs) == ImportAs::kAsBackground) {
        AddPictureToLibrary(file, addToLibrary != 0, LayoutOfPlacement(placement), &options);
    } else {
        PlacePictureFile(file, LayoutOfPlacement(placement));
    }
}

void RCanvas::ImportSongFromLibrary() {
    tFilePath file;
    std::int16_t addToLibrary = 0;
    platform::Value options;
    constexpr char kMissing[] = "CantImportFromITunes_LibraryIsMissing";
    constexpr char kNotFound[] = "CantImportFromITunes_iTunesNotFound";
    try {
        if (!ImportFromITunes(file, addToLibrary, &options)) return;
    } catch (const CAException& error) {
        if (error.GetError() == kMusicLibraryMissing) {
            OfferToOpen(kMissing, AlertKind::kLaunchMusic, platform::MusicFolder(), kNotFound);
        } else {
            FileAlert(kNotFound);
        }
        return;
    }
    const AlertArgument name("file", file.getFileName());
    std::error_code error;
    if (std::filesystem::exists(file.native(), error) && access(file.native().c_str(), R_OK) != 0) {
        FileAlert("CantOpenFile_NoAccess");
        return;
    }
    if (!Readable(file)) {
        OfferToOpen(kMissing, AlertKind::kLaunchMusic, platform::MusicFolder(), kNotFound);
        return;
    }
    RPage* page = GetCurrentPage();
    if (!page || !RefreshPagePainting(page->GetData())) return;
    // The sound import keeps the part of the song that the child chose, faded as asked; the panel marks a song of the
    // library as one that plays on and on where it lies, and the slide show lets it end when it waits for it.
    (void)ImportFile(file, "RMAP"_cc, addToLibrary != 0, page, PictureLayout::kCenter, true, &options);
}

}  // namespace Tintora
