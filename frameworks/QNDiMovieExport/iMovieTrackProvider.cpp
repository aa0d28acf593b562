/*
 * Writes a clip's movie file by filling in the flattening settings and handing them to the
 * platform's flattener. writeTrack fixes the order of steps, while subclasses supply the export
 * itself, either from data sources that feed procedures or straight from a movie. Progress comes
 * back through a static callback whose user data is the provider, which passes it to the observer
 * and answers nonzero to stop. Failures leave by raising, with a cancelled export mapped to the
 * export's own error.
 */
#include "frameworks/QNDiMovieExport/iMovieTrackProvider.h"

#include <algorithm>
#include <cmath>

#include "frameworks/QNDiMovieExport/iMovieTrack.h"
#include "platform/files/FileSystem.h"

namespace {

constexpr platform::Status kCancelledByProgress = -128;

const platform::EditableMovie& MovieOrRaise(const platform::EditableMovie* movie) {
    // Used in the constructors' initializer lists, so a null movie raises before any member or
    // data source touches it.
    if (!movie) iMovieRaiseInFunction(-50, "initWithQTMovie:outputDVStreamDescription:");
    return *movie;
}

// The encoder takes whole rates from 8 to 96 kHz.
int SoundRateOf(const _iMovieExportDVStreamDescription& description) {
    // Clamps first and then drops the fraction: 4000 gives 8000, 44100.7 gives 44100 and 192000
    // gives 96000.
    return static_cast<int>(std::clamp(description.audioSampleRate, 8000.0, 96000.0));
}

}  // namespace

iMovieTrackProvider::iMovieTrackProvider(const _iMovieExportDVStreamDescription* description)
    : mDVStreamDescription(description ? *description : *iMovieExportGetDefaultDVStreamDescription()) {}

bool iMovieTrackProvider::writeTrack(const std::string& trackName, std::int32_t standard,
                                     const std::filesystem::path& destination) {
    // Set before the export starts, because the progress callback names the clip by it.
    mTrackName = trackName;
    // Whatever is at the path is replaced, as the clip's name has already been chosen.
    if (std::filesystem::is_regular_file(destination) && platform::RemoveItem(destination))
        iMovieRaiseInMethod(iMovieExportErrFileOperation, "iMovieTrackProvider", this,
                            "writeTrack:withVideoStandard:toURL:");
    // The settings and the progress callback must be in place before the sources are prepared and
    // the export reads them.
    _setupForVideoStandard(standard);
    prepareForExport();
    exportToFile(destination);
    unprepareForExport();
    // The only answer given; a failed step raises instead of returning false.
    return true;
}

void iMovieTrackProvider::exportToFile(const std::filesystem::path&) {
    // The base has no way to export, so a subclass that does not override this raises as soon as
    // it writes.
    iMovieRaiseInMethod(-1, "iMovieTrackProvider", this, "exportToFile:");
}

void iMovieTrackProvider::_setupForVideoStandard(std::int32_t standard) {
    platform::MovieFlattening& settings = mExporter.settings;
    // Any standard but PAL, including 0 for none, is written as NTSC. The portable player needs
    // the override in iPodTrackProviderFromMovieViaProc.
    settings.kind = standard == iMovieExportVideoStandardPAL ? platform::MovieFileKind::DVStreamPAL
                                                             : platform::MovieFileKind::DVStreamNTSC;
    settings.soundRate = SoundRateOf(mDVStreamDescription);
    setupProgressProc(&NativeProgressProc, this);
}

void iMovieTrackProvider::_setupProgress(void* userData) {
    // For overrides of _setupForVideoStandard that skip the base version and still need the
    // callback.
    setupProgressProc(&NativeProgressProc, userData);
}

std::int16_t iMovieTrackProvider::NativeProgressProc(void* userData, std::int16_t message, std::int16_t operation,
                                                     std::int32_t percentDone) {
    // Without a provider there is nobody to ask, and 0 lets the export go on.
    if (!userData) return 0;
    return static_cast<iMovieTrackProvider*>(userData)->_nativeProgressProcForMovie(message, operation, percentDone);
}

std::int16_t iMovieTrackProvider::_nativeProgressProcForMovie(std::int16_t message, std::int16_t,
                                                              std::int32_t percentDond) {
    if (!mProgressObserver) return 0;
    // Message 0 is the beginning and 2 the end; everything else counts as progress.
    const std::int32_t notification = message == 0   ? iMovieExportNotificationBegin
                                      : message == 2 ? iMovieExportNotificationEnd
                                                     : iMovieExportNotificationProgress;
    const std::string description = iMovieProcessStringManager::humanReadableDescriptionForProcess(
                                        iMovieExportProcessCreateTrack, mTrackName, notification)
                                        .value_or("");
    // The part already done, 0 to 100: reports start above it.
    std::int32_t state = 0;
    (void)mProgressObserver->shouldCancelProcess(iMovieExportProcessCreateTrack, mTrackName, description,
                                                 iMovieExportNotificationQueryState, 0.0, &state);
    // percentDond is a fraction of 65536, and dividing by 637 makes it roughly a percentage.
    // Halfway, 32768 gives 51, which passes a state of 50 but not 51. The full 65536 gives 102, so
    // completion is reported even at state 100, while values below 637 give 0 and are not passed
    // on.
    if (percentDond / 637 <= state) return 0;
    const bool cancel =
        mProgressObserver->shouldCancelProcess(iMovieExportProcessCreateTrack, mTrackName, description, notification,
                                               static_cast<double>(percentDond) / 65536.0, nullptr);
    return cancel ? static_cast<std::int16_t>(iMovieExportErrCanceled) : 0;
}

void iMovieTrackProvider::raiseForStatus(platform::Status status, const char* method) const {
    // The callback's refusal comes back as this status; other failures keep their own number.
    if (status == kCancelledByProgress)
        iMovieRaiseInMethod(iMovieExportErrCanceled, "iMovieTrackProvider", this, method);
    if (status != platform::kNoError) iMovieRaiseInMethod(status, "iMovieTrackProvider", this, method);
}

void iMovieTrackProviderFromProcedures::addDataSource(std::unique_ptr<ExportDataSource> source) {
    // Null sources are dropped here, so the loops below need no check.
    if (source) mDataSources.push_back(std::move(source));
}

void iMovieTrackProviderFromProcedures::exportToFile(const std::filesystem::path& file) {
    // The sources must add themselves first, since the flattener works from the procedures
    // gathered in the exporter.
    for (const auto& source : mDataSources) source->addSelfToExporter(exporter());
    raiseForStatus(platform::FlattenMovieFromProcedures(exporter().procedures, file, exporter().settings),
                   "exportToFile:");
}

void iMovieTrackProviderFromProcedures::setupProgressProc(iMovieProgressProc proc, void* userData) {
    // Only the source added last reports, so one export does not send a separate series for each
    // source. With no sources there is no progress.
    if (!mDataSources.empty()) mDataSources.back()->setupProgressProc(proc, userData);
}

void iMovieTrackProviderFromProcedures::prepareForExport() {
    for (const auto& source : mDataSources) source->prepareForExport();
}

void iMovieTrackProviderFromProcedures::unprepareForExport() {
    for (const auto& source : mDataSources) source->unprepareForExport();
}

std::shared_ptr<iMovieTrackProviderFromMovieViaProc> iMovieTrackProviderFromMovieViaProc::providerWithQTMovie(
    const platform::EditableMovie* movie, const _iMovieExportDVStreamDescription* description) {
    return std::make_shared<iMovieTrackProviderFromMovieViaProc>(movie, description);
}

iMovieTrackProviderFromMovieViaProc::iMovieTrackProviderFromMovieViaProc(
    const platform::EditableMovie* movie, const _iMovieExportDVStreamDescription* description)
    : iMovieTrackProviderFromProcedures(description), mQTMovie(MovieOrRaise(movie)) {
    // The order matters: video goes in last and so carries the progress, unless it has no source
    // and audio remains the last.
    addDataSource(AudioFromMovieDataSource::dataSourceFromMovie(movie));
    addDataSource(VideoFromMovieDataSource::dataSourceFromMovie(movie));
}

double iMovieTrackProviderFromMovieViaProc::duration() {
    // Taken from the source movie, so it is known before anything has been written.
    return iMovieTrackFileParser::durationOfQTMovie(mQTMovie);
}

std::shared_ptr<iPodTrackProviderFromMovieViaProc> iPodTrackProviderFromMovieViaProc::providerWithQTMovie(
    const platform::EditableMovie* movie, const _iMovieExportDVStreamDescription* description) {
    return std::make_shared<iPodTrackProviderFromMovieViaProc>(movie, description);
}

void iPodTrackProviderFromMovieViaProc::_setupForVideoStandard(std::int32_t standard) {
    // A clip with this provider can still be given another standard, and then it is written as a
    // DV stream.
    if (standard != iMovieExportVideoStandardiPod) {
        iMovieTrackProviderFromMovieViaProc::_setupForVideoStandard(standard);
        return;
    }
    platform::MovieFlattening& settings = exporter().settings;
    settings.kind = platform::MovieFileKind::PortablePlayer;
    settings.soundRate = SoundRateOf(dvStreamDescription());
    _setupProgress(this);
}

std::shared_ptr<iMovieTrackProviderFromQTMovie> iMovieTrackProviderFromQTMovie::providerWithQTMovie(
    const platform::EditableMovie* movie, const _iMovieExportDVStreamDescription* description) {
    return std::make_shared<iMovieTrackProviderFromQTMovie>(movie, description);
}

iMovieTrackProviderFromQTMovie::iMovieTrackProviderFromQTMovie(const platform::EditableMovie* movie,
                                                               const _iMovieExportDVStreamDescription* description)
    : iMovieTrackProvider(description), mQTMovie(MovieOrRaise(movie)) {}

double iMovieTrackProviderFromQTMovie::duration() {
    return iMovieTrackFileParser::durationOfQTMovie(mQTMovie);
}

void iMovieTrackProviderFromQTMovie::exportToFile(const std::filesystem::path& file) {
    // Flattens the movie directly, with no data sources, so progress has to travel through the
    // settings.
    raiseForStatus(platform::FlattenMovie(mQTMovie, file, exporter().settings), "exportToFile:");
}

void iMovieTrackProviderFromQTMovie::setupProgressProc(iMovieProgressProc proc, void* userData) {
    // Converts the flattener's 0 to 1 into the callback's scale: 0.25 becomes 16384. Each call is
    // sent as message 1, plain progress, and the result is true as long as the callback answers 0.
    exporter().settings.progress = [proc, userData](double done) {
        return proc(userData, 1, 12, static_cast<std::int32_t>(std::lround(done * 65536.0))) == 0;
    };
}
