#pragma once

// The sources from which a provider's encoder takes a movie: a video source draws each frame the encoder asks for, an
// audio source mixes the sound it asks for. Each reports its progress through a movie progress procedure.

#include <cstdint>
#include <memory>
#include <span>

#include "platform/base/FourCC.h"
#include "platform/movies/EditableMovie.h"
#include "platform/movies/MovieFlattening.h"

// The encoder a provider feeds: the settings of the file it writes, and the movie as its data sources give it.
struct iMovieExportComponent {
    platform::MovieFlattening settings;
    platform::MovieProcedures procedures;
};

// A movie progress procedure: message 0 opens, 1 goes on, 2 closes; `percentDone` is 16.16 fixed, 1.0 when done.
// A non-zero answer stops the export.
using iMovieProgressProc = std::int16_t (*)(void* userData, std::int16_t message, std::int16_t operation,
                                            std::int32_t percentDone);

class ExportDataSource {
public:
    virtual ~ExportDataSource() = default;
    // Takes a copy of the encoder's settings and gives it the source's procedure.
    virtual void addSelfToExporter(iMovieExportComponent& exporter) = 0;
    virtual void setupProgressProc(iMovieProgressProc proc, void* userData) = 0;
    virtual void prepareForExport() = 0;
    virtual void unprepareForExport() = 0;
};

// Reports through a movie progress procedure, when one is given. Each answers the procedure's status, 0 without one.
class ProgressController {
public:
    std::int16_t startProgress();
    std::int16_t updateProgress(double fraction);
    std::int16_t stopProgress();

protected:
    iMovieProgressProc mProgressProc = nullptr;
    void* mProgressUserData = nullptr;
};

class MovieDataSource : public ExportDataSource, public ProgressController {
public:
    // A null movie raises -50. The movie is the caller's and must outlive the source.
    explicit MovieDataSource(const platform::EditableMovie* movie);

    void setupProgressProc(iMovieProgressProc proc, void* userData) override;
    void prepareForExport() override { (void)startProgress(); }
    void unprepareForExport() override { (void)stopProgress(); }

    virtual std::int32_t timeScale() const = 0;
    virtual platform::FourCC trackType() const = 0;

protected:
    void setupForExporter(const iMovieExportComponent& exporter) { mExporterSettings = exporter.settings; }

    platform::MovieFlattening mExporterSettings;
    const platform::EditableMovie& mMovie;
};

// Draws the movie, every track in its place, at each time the encoder asks for.
class VideoFromMovieDataSource : public MovieDataSource {
public:
    using MovieDataSource::MovieDataSource;
    // Every movie has pictures here: transitions are drawn into its picture tracks, never kept as effect tracks.
    static std::unique_ptr<VideoFromMovieDataSource> dataSourceFromMovie(const platform::EditableMovie* movie);

    void addSelfToExporter(iMovieExportComponent& exporter) override;
    std::int32_t timeScale() const override { return mMovie.GetTimeScale(); }
    platform::FourCC trackType() const override { return "vide"_cc; }
    // Draws the frame at `time` and reports how far the movie is; the report's answer.
    std::int16_t getData(platform::MovieTime time, platform::PixelView into);
};

// Mixes the movie's sound at the rate the encoder writes.
class AudioFromMovieDataSource : public MovieDataSource {
public:
    using MovieDataSource::MovieDataSource;
    // Null when the movie has no sound.
    static std::unique_ptr<AudioFromMovieDataSource> dataSourceFromMovie(const platform::EditableMovie* movie);

    void addSelfToExporter(iMovieExportComponent& exporter) override;
    std::int32_t timeScale() const override { return mExporterSettings.soundRate; }
    platform::FourCC trackType() const override { return "soun"_cc; }
    // Stereo frames at `rate` from frame `first`; reports how far the movie is, with the report's answer.
    std::int16_t getData(int rate, std::int64_t first, std::span<float> left, std::span<float> right);
};
