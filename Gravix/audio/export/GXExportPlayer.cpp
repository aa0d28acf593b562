/*
 * Exports a sound by running the player's graph with a file output unit at its end. ExportToFile
 * opens the graph, sets the file, the range and the format, and then calls Start, which returns
 * only when the rendering is over. Meanwhile TimeNotify reports progress and answers with a status
 * that ends the rendering at the end of the sound or on a cancel. Failures and cancels meet at the
 * bottom of ExportToFile, which removes the file and throws.
 */
#include "Gravix/audio/export/GXExportPlayer.h"

#include <cmath>

#include "Gravix/additions/CAFileManager.h"
#include "Gravix/audio/export/FileOutputUnit.h"
#include "Gravix/audio/units/AudioPlugIns.h"

namespace {

constexpr platform::ComponentDescription kFileOutput{"auou"_cc, "FILE"_cc, kEngineUnitMaker};
constexpr Status kExportCancelled = -88;

}  // namespace

GXExportPlayer::GXExportPlayer() = default;

GXExportPlayer::~GXExportPlayer() {
    // An export that fails midway never reaches the CloseGraph in ExportToFile, so its graph is
    // closed here.
    CloseGraph();
}

void GXExportPlayer::WillOpenGraph() {
    AUSoundPlayer::WillOpenGraph();
    // The graph can find the unit named by GetOutputDescription only if it is registered before
    // the graph opens.
    RegisterComponentAsDefault(kFileOutput, platform::MakeAudioUnit<FileOutputUnit>);
}

void GXExportPlayer::GetOutputDescription(platform::ComponentDescription& out) const {
    out = kFileOutput;
}

void GXExportPlayer::ExportToFile(const std::filesystem::path& path, FourCC fileType, FourCC compression,
                                  GXExportProgressProc progress, double startFraction, double endFraction) {
    const Status status = CatchStatus([&] {
        OpenGraph();
        SetFadesEnabled(false);
        // The file gets the sound as it is, not placed in the middle of the speakers.
        SetPanEnabled(false);
        SetTimeDelegate(this);
        Output().SetProperty(kFileOutputProperty_File, platform::kAudioUnitScopeOutput, 0, &path, sizeof path);
        Output().SetProperty(kFileOutputProperty_FileType, platform::kAudioUnitScopeOutput, 0, &fileType,
                             sizeof fileType);
        InitializeGraph();

        // With a length of 1000 and fractions 0.25 and 0.75 the part runs from 250 to 750, and the
        // file is told to take 500 frames.
        const std::int64_t length = GetEndPosition();
        SetStartPosition(static_cast<std::int64_t>(std::floor(static_cast<double>(length) * startFraction)));
        SetEndPosition(static_cast<std::int64_t>(std::floor(static_cast<double>(GetEndPosition()) * endFraction)));
        SetPosition(GetStartPosition());
        mProgressProc = std::move(progress);

        platform::AudioFormat format = GetOutputFormat();
        format.channels = std::clamp(GetInputFormat().channels, 1, 2);
        format.bits = GetFileBits();
        // Must come before Start: the unit renders no more than the frames set here, and it begins
        // with none.
        ThrowIfError(GetNodeUnit<FileOutputUnit>(kOutputNode)
                         .SetFileFormat(compression, format, GetEndPosition() - GetStartPosition()));
        Start();
        Stop();
        CloseGraph();
    });
    // A cancel at the very start makes Start return without an exception, so the status alone
    // would pass for success.
    if (status == kNoError && !mCancelled) return;
    // Ends a run that an exception cut short; after a normal Stop, or a cancel before the run
    // began, it does nothing.
    Stop();
    (void)CatchStatus([&] { CAFileManager::GetDefaultManager().RemoveFileAtPath(path); });
    throw CAException(mCancelled ? kExportCancelled : status);
}

void GXExportPlayer::Start() {
    if (mProgressProc && mProgressProc(GXExportPhase::kStart, 0)) {
        mCancelled = true;
        return;
    }
    mCancelled = false;
    // Set before the call that renders, so that Stop still reports the end if that call throws.
    mStarted = true;
    // The whole export runs inside this call; what the output unit answers is its outcome.
    AUSoundPlayer::Start();
}

void GXExportPlayer::Stop() {
    if (mStarted) {
        mStarted = false;
        AUSoundPlayer::Stop();
        if (mProgressProc) mProgressProc(GXExportPhase::kEnd, 1);
    }
}

Status GXExportPlayer::TimeNotify(const AUTimeEvent& event) {
    const std::int64_t end = GetEndPosition();
    // An end of 0 counts as complete, which avoids a division by zero.
    const double fraction = end > 0 ? static_cast<double>(event.position) / static_cast<double>(end) : 1;
    if (mProgressProc && mProgressProc(GXExportPhase::kProgress, fraction)) {
        mCancelled = true;
        return FileOutputUnit::kCancelled;
    }
    return event.events & AUTimeEvent::kPastEnd ? platform::kEndOfFileError : kNoError;
}
