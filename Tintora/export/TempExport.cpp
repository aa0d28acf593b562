/*
 * Exports the current page or project into a new private folder and owns the file until the
 * request goes. Chosen settles the type and extension, the matching exporter writes the file, and
 * a failed step throws TempExportError, which Export catches, keeps as the status and follows with
 * Drop. Callers look at GetStatus first, since GetFiles throws unless the export succeeded.
 */
#include "Tintora/export/TempExport.h"

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/export/ExportDocument.h"
#include "Tintora/export/movies/ExportMovies.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Folders.h"
#include "platform/movies/EditableMovie.h"

namespace Tintora {
namespace {

// The type to write and the file's extension, or a failure.
std::pair<FourCC, const char*> Chosen(FourCC exportType) {
    if (exportType == 0) {
        // An open easel wins over an open project.
        if (FindEasel()) return {ExportType::kPageMovie, "mov"};
        if (GetCurrentProject()) return {ExportType::kProjectMovie, "mov"};
        throw TempExportError(TempExport::kCannotExportThat);
    }
    if (exportType == ExportType::kJpeg) return {exportType, "jpeg"};
    if (exportType == ExportType::kFlash) return {exportType, "swf"};
    throw TempExportError(TempExport::kCannotExportThat);
}

}  // namespace

TempExport::TempExport(std::string name, FourCC exportType) : mName(std::move(name)), mExportType(exportType) {}

TempExport::~TempExport() {
    Drop();
}

void TempExport::Export() {
    if (mExported) return;
    try {
        const auto [type, extension] = Chosen(mExportType);
        // A type of 0 gives way to the movie type that was taken, so GetExportType then tells what
        // was really written.
        mExportType = type;
        const std::filesystem::path temporary = platform::TemporaryItemsFolder();
        if (temporary.empty() || mName.empty()) throw TempExportError(kNothingExported);
        mFolder = platform::UnusedName(temporary, "export-");
        if (platform::MakeFolder(mFolder)) throw TempExportError(kNothingExported);
        const std::filesystem::path file = mFolder / (mName + "." + extension);
        std::shared_ptr<const platform::EditableMovie> movie;
        Status status = kNoError;
        if (type == ExportType::kPageMovie) {
            RPage* page = GetCurrentPage();
            status = page ? ExportPageMovie(*page, tFilePath(file), &movie) : kNothingExported;
        } else if (type == ExportType::kProjectMovie) {
            status = ExportProjectMovie(tFilePath(file), &movie);
            // A project export that answers kNoError but hands back no movie becomes a failure
            // here, so that GetFiles never offers an entry with nothing behind it.
            if (status == kNoError && !movie) status = kNothingExported;
        } else {
            status = ExportDocument(tFilePath(file), type);
        }
        if (status) throw TempExportError(status);
        mFiles.push_back({file, std::move(movie)});
        mExported = true;
    } catch (const TempExportError& error) {
        mStatus = error.GetStatus();
        Drop();
    }
}

const std::vector<TempExportFile>& TempExport::GetFiles() const {
    if (!mExported) throw TempExportError(kNothingExported);
    return mFiles;
}

// Removes the files, then the folder with whatever else an exporter left in it. Both members are
// cleared, so the destructor's call after a failed export finds nothing to do.
void TempExport::Drop() {
    // A file that cannot be removed does not keep the others.
    for (const TempExportFile& entry : mFiles) (void)platform::RemoveItem(entry.file);
    mFiles.clear();
    mExported = false;
    if (!mFolder.empty()) {
        std::error_code error;
        std::filesystem::remove_all(mFolder, error);
        mFolder.clear();
    }
}

}  // namespace Tintora
