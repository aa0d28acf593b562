#pragma once

// The one place where a failed file operation becomes an alert.

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/tString.h"

namespace Tintora {

// There was no memory to take a picture from the screen.
inline constexpr Status kPictureCaptureFailed = 10103;

// The program's own failures, beside the file layer's codes.
namespace FileFailure {
inline constexpr Status kGeneral = 1111;
inline constexpr Status kModifiedOutside = "FSMO"_cc;
inline constexpr Status kProjectLocked = "SSlf"_cc;
inline constexpr Status kRecentFileMissing = "AbsF"_cc;
inline constexpr Status kSavePictureDiskFull = "SPdf"_cc;
inline constexpr Status kSaveProjectDiskFull = "SSdf"_cc;
inline constexpr Status kSavePictureMemory = "SPmf"_cc;
inline constexpr Status kSaveProjectMemory = "SSmf"_cc;
inline constexpr Status kSaveFailed = "SvEr"_cc;
inline constexpr Status kBusy = "fBsy"_cc;
inline constexpr Status kReplacedFileBusy = "R_bs"_cc;
inline constexpr Status kBadNameForSaving = "FsNs"_cc;
inline constexpr Status kBadNameForOpening = "FoNs"_cc;
inline constexpr Status kBadNameForExport = "FeNs"_cc;
inline constexpr Status kExportPathTooLong = "FeTL"_cc;
inline constexpr Status kExportNoAccess = "EPnP"_cc;
inline constexpr Status kNamelessPictureNoAccess = "PFnA"_cc;
inline constexpr Status kExportProjectAsMovie = "EssM"_cc;
inline constexpr Status kExportProjectDiskFull = "ESdf"_cc;
inline constexpr Status kExportPictureDiskFull = "EPdf"_cc;
inline constexpr Status kExportMovieDiskFull = "ESmf"_cc;
// Shows no alert.
inline constexpr Status kAlreadyReported = "FEMO"_cc;
}  // namespace FileFailure

// Shows the alert for `status` and answers the AlertResult; "Save As" answers kOK. The texts name the file by the
// AlertArgument "file", which the caller binds, or else passes here.
int ReportFileError(Status status, const tString& fileName = {});
// Whether an answer of ReportFileError is "Save As".
bool IsSaveAsAnswer(int answer);

}  // namespace Tintora
