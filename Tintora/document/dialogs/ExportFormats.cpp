/*
 * Supplies the format pop-up of the export dialogs and keeps the file name, the required extension
 * and the caller's export type in step with it. Both pop-up tables are served by FollowPopUp,
 * which acts on the stages of the dialog: it prepares the remembered format, shows it, follows a
 * new choice and stores the choice on acceptance. Player movies have no pop-up and get a fixed
 * format before the dialog starts.
 */
#include "Tintora/document/dialogs/ExportFormats.h"

#include <algorithm>
#include <span>

#include "Tintora/document/dialogs/FileDialogHost.h"
#include "Tintora/document/files/FileTypes.h"

namespace Tintora {
namespace {

// All zero for a separator.
struct Format {
    // The file type determines the extension, while the export type is what the caller gets back.
    FourCC fileType = 0;
    FourCC exportType = 0;
    const char* nameKey = nullptr;
};
using Formats = std::span<const Format>;

// A row's position is its item number, and that number is what gets remembered, so moving rows
// changes what a stored choice means. Separators count too: the first is item 6 and formatFlash is
// item 7.
constexpr Format kFormats[] = {
    {"BMPf"_cc, "BMPF"_cc, "formatBMP"},
    {"JPEG"_cc, "JPGF"_cc, "formatJPEG"},
    {"PDF "_cc, "PDFx"_cc, "formatPDF"},
    {"PICT"_cc, "PICF"_cc, "formatPICT"},
    {"TIFF"_cc, "TIFF"_cc, "formatTIFF"},
    {},
    {"SWFL"_cc, "SWFF"_cc, "formatFlash"},
    {"MooV"_cc, "QTXF"_cc, "formatMovie"},
    {},
    {"StMc"_cc, "CNSP"_cc, "formatPlayer"},
    {"StWn"_cc, "CNSW"_cc, "formatWindowsPlayer"},
};
constexpr Format kMovieFormats[] = {{"MooV"_cc, "CMOV"_cc, "formatMovie"}, {"ToGo"_cc, kProjectFileType, "formatToGo"}};
constexpr FourCC kPlayerMovieFileType = "IPOD"_cc;

bool IsPlayerMovie(DialogKind kind) {
    return kind == DialogKind::kExportPagePlayerMovie || kind == DialogKind::kExportProjectPlayerMovie;
}

platform::FileDialogControl MakePopUp(Formats formats) {
    platform::FileDialogControl popUp{kExportFormatItem, platform::FileDialogControl::Kind::kPopUp,
                                      NavigationString("format")};
    for (const Format& format : formats)
        popUp.choices.push_back(format.nameKey ? NavigationString(format.nameKey) : "-");
    return popUp;
}

// Items count from 1.
int ValidItem(Formats formats, int item) {
    // For kFormats, 7 stays 7, while 0, 12 and the separator 6 become kDefaultFormat. The result
    // is used as an index unchecked, so that default must be a real row in both tables.
    return item >= 1 && item <= std::ssize(formats) && formats[item - 1].nameKey ? item
                                                                                 : OpenDialogStuff::kDefaultFormat;
}

void SetUp(FileDesignator& designator, const char* titleKey, FourCC fileType) {
    platform::FileDialogOptions& options = designator.Options();
    options.title = NavigationTitle(titleKey);
    options.actionButton = NavigationString("exportBtnTitle");
    options.saveName = ApplyFileTypeExtension(options.saveName, fileType, true);
    designator.RequireExtension(std::string(FileTypeExtension(fileType)));
}

void FollowPopUp(const zfxPutFileEvent& event, Formats formats, DialogKind kind, FourCC& exportType) {
    using enum zfxPutFileEvent::Code;
    OpenDialogStuff* record = OpenDialogStuff::ForKind(kind);
    // A kind without a record starts from the default format. The record changes only on
    // acceptance, so the item shown at kStarted is the one prepared at kWillStart.
    const int remembered = ValidItem(formats, record ? record->mVideoStandard : 0);
    if (event.code == kWillStart) {
        SetUp(event.designator, "exportDlgTitle", formats[remembered - 1].fileType);
        // Set before the dialog opens, so the caller has a type even if the user never touches the
        // pop-up.
        exportType = formats[remembered - 1].exportType;
    } else if (event.code == kStarted) {
        event.dialog->SetValue(kExportFormatItem, remembered);
    } else if (event.code == kFormatChosen) {
        const Format& format = formats[ValidItem(formats, event.dialog->GetValue(kExportFormatItem)) - 1];
        exportType = format.exportType;
        event.dialog->SetName(ApplyFileTypeExtension(event.dialog->GetName(), format.fileType, true));
        event.designator.RequireExtension(std::string(FileTypeExtension(format.fileType)));
    } else if (event.code == kAccepting) {
        // A copy to take away asks its own question of what stands in its place, and only when that is no folder.
        event.designator.ConfirmReplacing(exportType != kProjectFileType);
        if (record) record->mVideoStandard = event.dialog->GetValue(kExportFormatItem);
    }
}

}  // namespace

std::vector<platform::FileDialogControl> ExportFormatControls(DialogKind kind) {
    if (IsPlayerMovie(kind)) return {};
    return {MakePopUp(kFormats)};
}

void ExportFormatCallback(const zfxPutFileEvent& event, DialogKind kind, FourCC& exportType) {
    if (!IsPlayerMovie(kind)) return FollowPopUp(event, kFormats, kind, exportType);
    // With no pop-up to follow, the later stages have nothing to do.
    if (event.code != zfxPutFileEvent::Code::kWillStart) return;
    SetUp(event.designator, "exportiPodMovieTitle", kPlayerMovieFileType);
    // Page and project movies share one file type and differ only in the export type.
    exportType = kind == DialogKind::kExportPagePlayerMovie ? "IPOD"_cc : "MPOD"_cc;
}

std::vector<platform::FileDialogControl> ExportMovieFormatControls() {
    return {MakePopUp(kMovieFormats)};
}

void ExportMovieFormatCallback(const zfxPutFileEvent& event, DialogKind kind, FourCC& exportType) {
    FollowPopUp(event, kMovieFormats, kind, exportType);
}

}  // namespace Tintora
