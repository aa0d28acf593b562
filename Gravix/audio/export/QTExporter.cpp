/*
 * Moves the sound from a file output unit into a file. Export makes a track source for each output
 * element, opens their writers, and then passes block after block from a source to its writer
 * until the source answers -39. The sources call back into the owner's Render, so the owner must
 * already be started when it calls Export.
 */
#include "Gravix/audio/export/QTExporter.h"

#include "Gravix/additions/CAException.h"
#include "Gravix/additions/CAFileManager.h"
#include "Gravix/audio/export/FileOutputUnit.h"
#include "Gravix/audio/foundation/AUGetGlobalQTGuard.h"
#include "platform/base/ScopeExit.h"

QTExporter::QTExporter(FileOutputUnit& owner, FourCC fileType) : mOwner(owner), mFileType(fileType) {}

QTExporter::~QTExporter() {
    RemoveSources();
}

Status QTExporter::SetFile(const std::filesystem::path& path) {
    mPath = path;
    return CatchStatus([&] { CAFileManager::GetDefaultManager().CreateFileAtPath(path); });
}

Status QTExporter::Export() {
    Status status = CatchStatus([&] {
        if (mPath.empty()) throw CAException(kNoOutputFile);
        // Tested before AddSources, which clears the list and would destroy sources that a running
        // export still uses.
        if (mExporting) throw CAException(kBusy);
        if (!AddSources()) throw CAException(kNoDataSource);
        const platform::ScopeExit end([&] {
            mExporting = false;
            RemoveSources();
        });
        mExporting = true;
        ExportFromSources();
    });
    // An abort is not reported as a failure here; the owner's Start turns it into
    // kMissingObjectError, and its retry in plain encoding is not tried.
    if (mOwner.IsAborted()) status = kNoError;
    return status;
}

void QTExporter::ExportFromSources() {
    // Every writer is opened before the first pull, so a refused encoding shows while the owner
    // can still start again in plain samples.
    for (const auto& source : mSources) source->AddTo(mPath, mFileType);
    for (const auto& source : mSources) {
        for (;;) {
            TrackData data;
            const Status status = source->GetData(data);
            if (status == platform::kEndOfFileError) break;
            ThrowIfError(status);
            ThrowIfError(source->GetWriter()->Write(data.samples));
        }
        const CAGuard::Locker locker(AUGetGlobalQTGuard());
        ThrowIfError(source->GetWriter()->Finish());
    }
}

bool QTExporter::AddSources() {
    RemoveSources();
    // Only the owner's output format can describe the sound here: the writers keep no settings of their own.
    for (int element = 0; element < mOwner.GetOutputElementCount(); ++element)
        mSources.push_back(std::make_unique<HostAudioTrackSource>(mOwner, element));
    return !mSources.empty();
}

void QTExporter::RemoveSources() {
    mSources.clear();
}
