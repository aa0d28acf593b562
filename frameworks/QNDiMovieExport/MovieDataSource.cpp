/*
 * Feeds a movie's pictures and sound to an encoder by placing callbacks in its procedures record,
 * and reports progress as they run. A source is made by dataSourceFromMovie and given a listener
 * by setupProgressProc; addSelfToExporter then copies the encoder's settings and installs lambdas
 * that call getData. Those lambdas hold a bare this, so the source must live until the encoder has
 * made its last call.
 */
#include "frameworks/QNDiMovieExport/MovieDataSource.h"

#include <cmath>

#include "frameworks/QNDiMovieExport/iMovieSupport.h"

namespace {

// The operation a movie export reports under.
constexpr std::int16_t kExportOperation = 12;

// Rounds to the nearest 1/65536 instead of cutting off: 0.5 becomes 32768 and 1.0 becomes 65536.
std::int32_t ToFixed(double value) {
    return static_cast<std::int32_t>(std::lround(value * 65536.0));
}

// mMovie is a reference and can only be bound in the initializer list, so the null check has to
// happen here.
const platform::EditableMovie& MovieOrRaise(const platform::EditableMovie* movie) {
    if (!movie) iMovieRaiseInMethod(-50, "MovieDataSource", nullptr, "initWithMovie:");
    return *movie;
}

}  // namespace

MovieDataSource::MovieDataSource(const platform::EditableMovie* movie) : mMovie(MovieOrRaise(movie)) {}

void MovieDataSource::setupProgressProc(iMovieProgressProc proc, void* userData) {
    mProgressProc = proc;
    mProgressUserData = userData;
}

std::int16_t ProgressController::startProgress() {
    return mProgressProc ? mProgressProc(mProgressUserData, 0, kExportOperation, 0) : 0;
}

std::int16_t ProgressController::updateProgress(double fraction) {
    return mProgressProc ? mProgressProc(mProgressUserData, 1, kExportOperation, ToFixed(fraction)) : 0;
}

std::int16_t ProgressController::stopProgress() {
    return mProgressProc ? mProgressProc(mProgressUserData, 2, kExportOperation, ToFixed(1.0)) : 0;
}

std::unique_ptr<VideoFromMovieDataSource> VideoFromMovieDataSource::dataSourceFromMovie(
    const platform::EditableMovie* movie) {
    return std::make_unique<VideoFromMovieDataSource>(movie);
}

void VideoFromMovieDataSource::addSelfToExporter(iMovieExportComponent& exporter) {
    setupForExporter(exporter);
    platform::MovieProcedures& procedures = exporter.procedures;
    procedures.frameSize = mMovie.GetFrameSize();
    procedures.duration = mMovie.GetDuration();
    procedures.timeScale = timeScale();
    // Status 0 means go on, so a non-zero answer from the progress procedure reaches the encoder
    // as false.
    procedures.renderFrame = [this](platform::MovieTime time, platform::PixelView into) {
        return getData(time, into) == 0;
    };
}

std::int16_t VideoFromMovieDataSource::getData(platform::MovieTime time, platform::PixelView into) {
    mMovie.RenderFrame(time, into);
    // The floor of 1 keeps the division defined for an empty movie. Time 150 of 600 reports 0.25.
    const platform::MovieTime duration = std::max<platform::MovieTime>(mMovie.GetDuration(), 1);
    return updateProgress(static_cast<double>(time) / static_cast<double>(duration));
}

std::unique_ptr<AudioFromMovieDataSource> AudioFromMovieDataSource::dataSourceFromMovie(
    const platform::EditableMovie* movie) {
    // Null is tested first, so a missing movie gives no source instead of the constructor's raise.
    if (!movie || movie->GetSoundTracks().empty()) return nullptr;
    return std::make_unique<AudioFromMovieDataSource>(movie);
}

void AudioFromMovieDataSource::addSelfToExporter(iMovieExportComponent& exporter) {
    setupForExporter(exporter);
    exporter.procedures.renderSound = [this](int rate, std::int64_t first, std::span<float> left,
                                             std::span<float> right) { (void)getData(rate, first, left, right); };
}

std::int16_t AudioFromMovieDataSource::getData(int rate, std::int64_t first, std::span<float> left,
                                               std::span<float> right) {
    mMovie.RenderSound(rate, first, left, right);
    // The duration is turned into seconds to match first / rate: frame 44100 at rate 44100 is
    // second 1, or 0.25 of a 4-second movie.
    const double seconds = static_cast<double>(mMovie.GetDuration()) / mMovie.GetTimeScale();
    return seconds > 0 ? updateProgress(static_cast<double>(first) / rate / seconds) : 0;
}
