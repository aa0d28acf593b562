/*
 * Builds a player file in memory by reading a shell, appending the movie and its trailer, and
 * writing the result in one go. ExportStandalonePlayer drives it for the current page: it makes
 * the movie, checks the destination, has BuildStandalonePlayer choose the shell and
 * WriteStandalonePlayer do the work, then turns the status into at most one message. After the
 * first failure the remaining steps are skipped.
 */
#include "Tintora/export/players/StandalonePlayer.h"

#include <cerrno>
#include <filesystem>

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/paths/Paths.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/export/ExportDocument.h"
#include "Tintora/export/ExportFailures.h"
#include "Tintora/export/ExportTarget.h"
#include "Tintora/export/flash/ExportToFlashMovie.h"
#include "platform/base/BigEndian.h"
#include "platform/files/FileSystem.h"

namespace Tintora {
namespace {

using namespace FileFailure;

void AppendLittleEndian(Bytes& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The caller makes sure that four bytes can be read from `at`. The top byte is made unsigned
// before its shift, since 0x80 or more would reach the sign bit of an int.
std::uint32_t LittleEndianAt(ByteSpan bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// A cancelled export becomes kNoError, so this path reports nothing. Access and disk errors are
// tested before the switch, which gives the rest kSaveFailed unless it names them.
[[nodiscard]] Status PlayerFailureCode(Status status) {
    if (status == kNoError || status == platform::kUserCancelledError) return kNoError;
    if (IsNoAccess(status)) return kExportNoAccess;
    if (IsDiskFull(status) || status == ENOSPC) return kExportPictureDiskFull;
    switch (status) {
        case kPictureCaptureFailed:
            return kSavePictureMemory;
        case kFileAlreadyExists:
        case kExportTargetChanged:
        case kAlreadyReported:
            return kAlreadyReported;
        default:
            return kSaveFailed;
    }
}

bool IsPlayerType(FourCC exportType) {
    return exportType == ExportType::kMacPlayer || exportType == ExportType::kWindowsPlayer;
}

}  // namespace

Status BuildStandalonePlayer(ByteSpan movie, const tFilePath& player, FourCC exportType) {
    if (!IsPlayerType(exportType)) return kNoError;
    const char* key = exportType == ExportType::kMacPlayer ? "FlashPlayerMacPPC" : "FlashPlayerWin32";
    const tFilePath data = GetPaths().GetBundleItemPath(Paths::BundleItemID::kData);
    const tFilePath shell(data.native() / "Players" / GetLocalizedString("GeneralStrings", key).bytes());
    return WriteStandalonePlayer(player, shell, movie, exportType);
}

Status WriteStandalonePlayer(const tFilePath& player, const tFilePath& shell, ByteSpan movie, FourCC exportType) {
    if (!IsPlayerType(exportType)) return kNoError;
    Bytes file;
    // kFileNotFound is kept for a missing shell, since ExportStandalonePlayer shows its own notice
    // for that code.
    if (const std::error_code error = platform::ReadWholeFile(shell.native(), file))
        return error == std::errc::no_such_file_or_directory ? kFileNotFound : fileSetLastError(error);

    const auto length = static_cast<std::uint32_t>(movie.size());
    if (exportType == ExportType::kWindowsPlayer) {
        // A movie already in the shell gives way to the new one.
        if (file.size() >= 8 && LittleEndianAt(file, file.size() - 8) == kPlayerTrailerMark) {
            // A 1000-byte shell with a 200-byte movie is 1208 bytes long; its last four bytes say
            // 200, and the cut leaves 1208 - 8 - 200 = 1000. A length above the bytes before the
            // trailer cuts nothing, which keeps the subtraction from wrapping.
            const std::uint32_t old = LittleEndianAt(file, file.size() - 4);
            if (old <= file.size() - 8) file.resize(file.size() - 8 - old);
        }
        file.insert(file.end(), movie.begin(), movie.end());
        AppendLittleEndian(file, kPlayerTrailerMark);
        AppendLittleEndian(file, length);
    } else {
        file.insert(file.end(), movie.begin(), movie.end());
        platform::BigEndianWriter trailer(file);
        trailer.U32(length);
        trailer.U32(kPlayerTrailerMark);
    }
    if (const std::error_code error = platform::WriteWholeFile(player.native(), file)) return fileSetLastError(error);
    std::error_code error;
    using std::filesystem::perms;
    // These rights are added to those the file has, and a failure is ignored, so the player still
    // counts as written.
    std::filesystem::permissions(player.native(),
                                 perms::owner_read | perms::owner_write | perms::group_read | perms::others_read,
                                 std::filesystem::perm_options::add, error);
    return kNoError;
}

Status ExportStandalonePlayer(const tFilePath& destination, FourCC exportType) {
    RPage* page = GetCurrentPage();
    if (!page) return kNoError;
    Bytes movie;
    Status status = ExportToFlashMovie(*page, movie);
    if (status == kNoError && ExportTargetChanged(destination)) status = kExportTargetChanged;
    if (status == kNoError) status = BuildStandalonePlayer(movie, destination, exportType);
    // Runs before any alert, for every failure, a cancel included.
    if (status != kNoError) SettleSetAsideFile();
    if (status == kFileNotFound) {
        ShowAlert(GetLocalizedString("FileStrings", "FlashPlayerNotFound"), AlertKind::kNotice);
    } else if (status != kNoError && ExportForMailFlag) {
        ExportForMailFlag = false;
        ShowAlert(GetLocalizedString("FileStrings", "CantMailObject_DiskSpaceRequired"), AlertKind::kNotice);
    } else if (const Status code = PlayerFailureCode(status)) {
        ReportFileError(code, destination.getFileName());
    }
    // The caller gets the status itself, not the code made for the message.
    return status;
}

}  // namespace Tintora
