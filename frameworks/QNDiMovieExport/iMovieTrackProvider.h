#pragma once

// Providers write the file of a clip that the project makes at flush time: a movie turned into a DV stream for the
// movie editor, or into a portable player's MPEG-4 movie. Most feed their encoder from data sources, which draw each
// frame and mix the sound as the encoder asks for them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frameworks/QNDiMovieExport/MovieDataSource.h"
#include "frameworks/QNDiMovieExport/iMovieExport.h"
#include "frameworks/QNDiMovieExport/iMovieSupport.h"

// What takes the exporter's observer and reports to it.
class iMovieExportProgressNotifier {
public:
    virtual ~iMovieExportProgressNotifier() = default;
    virtual void setProgressObserver(iMovieObserverRef observer) = 0;
};

// Writes one clip file. This base writes a DV stream by the hooks its subclasses fill in; on its own it answers no
// export, and a duration of 0.
class iMovieTrackProvider : public iMovieExportProgressNotifier {
public:
    // A null description takes the default one.
    explicit iMovieTrackProvider(const _iMovieExportDVStreamDescription* description = nullptr);
    virtual double duration() { return 0.0; }
    // Replaces whatever is at the path; raises the status of a failure and -8884 when the observer cancels.
    virtual bool writeTrack(const std::string& trackName, std::int32_t standard,
                            const std::filesystem::path& destination);
    void setProgressObserver(iMovieObserverRef observer) override { mProgressObserver = std::move(observer); }
    void setTrackName(std::string name) { mTrackName = std::move(name); }
    iMovieExportComponent& exporter() { return mExporter; }

protected:
    virtual void prepareForExport() {}
    virtual void unprepareForExport() {}
    virtual void setupProgressProc(iMovieProgressProc, void*) {}
    virtual void exportToFile(const std::filesystem::path& file);
    // A DV stream of the standard, with the description's sound.
    virtual void _setupForVideoStandard(std::int32_t standard);
    // Installs the provider's own progress procedure with `userData` as its user value.
    void _setupProgress(void* userData);
    // How the encoder's progress reaches the observer as the clip's process; -8884 when it cancels.
    std::int16_t _nativeProgressProcForMovie(std::int16_t message, std::int16_t operation, std::int32_t percentDond);
    // Raises the encoder's status, -8884 for a cancel.
    void raiseForStatus(platform::Status status, const char* method) const;

    const _iMovieExportDVStreamDescription& dvStreamDescription() const { return mDVStreamDescription; }

private:
    static std::int16_t NativeProgressProc(void* userData, std::int16_t message, std::int16_t operation,
                                           std::int32_t percentDone);

    iMovieExportComponent mExporter;
    _iMovieExportDVStreamDescription mDVStreamDescription;
    iMovieObserverRef mProgressObserver;
    std::string mTrackName;
};

// Feeds the encoder from its data sources.
class iMovieTrackProviderFromProcedures : public iMovieTrackProvider {
public:
    using iMovieTrackProvider::iMovieTrackProvider;
    // Null is ignored.
    void addDataSource(std::unique_ptr<ExportDataSource> source);

protected:
    void exportToFile(const std::filesystem::path& file) override;
    // Only the last source reports: the video source, which follows the movie from start to end.
    void setupProgressProc(iMovieProgressProc proc, void* userData) override;
    void prepareForExport() override;
    void unprepareForExport() override;

private:
    std::vector<std::unique_ptr<ExportDataSource>> mDataSources;
};

// A movie's sound, when it has any, and its pictures, as a DV stream.
class iMovieTrackProviderFromMovieViaProc : public iMovieTrackProviderFromProcedures {
public:
    // A null movie raises -50. The movie is the caller's and must outlive the provider.
    static std::shared_ptr<iMovieTrackProviderFromMovieViaProc> providerWithQTMovie(
        const platform::EditableMovie* movie, const _iMovieExportDVStreamDescription* description);
    iMovieTrackProviderFromMovieViaProc(const platform::EditableMovie* movie,
                                        const _iMovieExportDVStreamDescription* description);
    // Whole seconds.
    double duration() override;

private:
    const platform::EditableMovie& mQTMovie;
};

// The same, as a portable player's movie. A movie without sound still gets a silent sound track, which the encoder
// writes wherever no source gives sound.
class iPodTrackProviderFromMovieViaProc final : public iMovieTrackProviderFromMovieViaProc {
public:
    static std::shared_ptr<iPodTrackProviderFromMovieViaProc> providerWithQTMovie(
        const platform::EditableMovie* movie, const _iMovieExportDVStreamDescription* description);
    using iMovieTrackProviderFromMovieViaProc::iMovieTrackProviderFromMovieViaProc;

protected:
    // The player's 320 x 240 movie for standard 100; any other standard is a DV stream.
    void _setupForVideoStandard(std::int32_t standard) override;
};

// Hands the whole movie to the encoder at once, without data sources.
class iMovieTrackProviderFromQTMovie final : public iMovieTrackProvider {
public:
    static std::shared_ptr<iMovieTrackProviderFromQTMovie> providerWithQTMovie(
        const platform::EditableMovie* movie, const _iMovieExportDVStreamDescription* description);
    // A null movie raises -50. The movie is the caller's and must outlive the provider.
    iMovieTrackProviderFromQTMovie(const platform::EditableMovie* movie,
                                   const _iMovieExportDVStreamDescription* description);
    double duration() override;

protected:
    void exportToFile(const std::filesystem::path& file) override;
    void setupProgressProc(iMovieProgressProc proc, void* userData) override;

private:
    const platform::EditableMovie& mQTMovie;
};
