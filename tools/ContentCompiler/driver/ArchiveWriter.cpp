/*
 * Builds an archive under a neighbouring name ending in .part and renames it to the final name
 * after the resources and the directory are written. A failure on the way throws ContentError and
 * leaves the previous archive as it was.
 */
#include "tools/ContentCompiler/driver/ArchiveWriter.h"

#include <filesystem>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Gravix/resources/archives/resources.h"
#include "tools/ContentCompiler/manifest/ContentError.h"

namespace content {
namespace {

void Check(Status status, const char* doing) {
    if (status == kResArchiveFull) throw ContentError("holds too many resources; split it");
    if (status != kNoError) throw ContentError(QString("error %1 while %2").arg(status).arg(doing));
}

void Fill(const tFilePath& path, const std::vector<Resource>& resources) {
    Check(resCreateArchiveFile(path), "creating it");
    const OwnedArchive archive(resOpenArchive(path, false));
    if (!archive) Check(resGetLastError(), "opening it");
    for (const Resource& resource : resources) {
        const resObject added = resAddResource(resource.type, resource.id, resource.name.toStdString());
        // The call above returns the object and no status, so its failure has to be read here,
        // before data is written through that object.
        Check(resGetLastError(), "adding a resource");
        Check(resWriteData(added, resource.data), "writing a resource");
    }
    Check(resUpdateArchive(archive.get()), "writing its directory");
}

}  // namespace

void WriteArchive(const QString& path, const std::vector<Resource>& resources) {
    const std::filesystem::path finished = path.toStdString();
    const std::filesystem::path unfinished = finished.string() + ".part";
    std::filesystem::create_directories(finished.parent_path());
    // A run that stopped midway may have left its file behind.
    std::filesystem::remove(unfinished);
    Fill(tFilePath(unfinished), resources);
    std::filesystem::rename(unfinished, finished);
}

}  // namespace content
