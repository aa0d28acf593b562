#pragma once

// The functions by which the program turns its movies into projects of a movie editor, or into movies for a portable
// player. An exporter is made, given a destination, given its clips, flushed and disposed of, in that order.

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {
class EditableMovie;
}

struct iMovieExporter;
using iMovieExporterRef = iMovieExporter*;

struct _iMovieExportDVStreamDescription {
    double audioSampleRate = 44100.0;
    std::uint8_t audioIsLocked = 0;
};

struct _iMovieExporterTrackProvider {
    void* info = nullptr;
    void* (*retain)(void* info) = nullptr;
    void (*release)(void* info) = nullptr;
    // Writes one clip file at the path; true when it was written.
    bool (*writeTrackToURL)(void* info, const std::string& trackName, std::int32_t videoStandard,
                            const std::filesystem::path& destination) = nullptr;
    double (*duration)(void* info) = nullptr;
};

struct _iMovieExporterProgressObserver {
    void* info = nullptr;
    void* (*retain)(void* info) = nullptr;
    void (*release)(void* info) = nullptr;
    // True asks the export to stop.
    bool (*shouldCancelProcess)(void* info, std::int32_t process, const std::string& name,
                                const std::string& description, std::int32_t notification, double doneBy,
                                std::int32_t* progressState) = nullptr;
};

enum : std::int32_t {
    iMovieExportVideoStandardNone = 0,
    iMovieExportVideoStandardNTSC = 1,
    iMovieExportVideoStandardPAL = 2,
    iMovieExportVideoStandardiPod = 100,
};

enum : std::int32_t {
    iMovieExportModeUpdateProject = 512,
    iMovieExportModeReplaceProject = 1024,
    iMovieExportModeNewProject = 2048,
};

enum : std::int32_t {
    iMovieExportProcessPrepare = 0,
    iMovieExportProcessCreateTrack = 1,
    iMovieExportProcessCreateProjectFile = 2,
    iMovieExportProcessMoveToDestination = 3,
};

enum : std::int32_t {
    iMovieExportNotificationBegin = 0,
    iMovieExportNotificationProgress = 1,
    iMovieExportNotificationEnd = 2,
    iMovieExportNotificationCancel = 3,
    iMovieExportNotificationDone = 4,
    iMovieExportNotificationQueryState = 5,
};

enum : std::int32_t {
    iMovieExportErrBadBundlePath = -8882,
    iMovieExportErrNotEnoughSpace = -8883,
    iMovieExportErrCanceled = -8884,
    iMovieExportErrVideoStandard = -8885,
    iMovieExportErrUnsupportedProject = -8886,
    iMovieExportErrFileOperation = -8887,
    iMovieExportErrDestinationExists = -8888,
};

// The framework's work folder, private to the user, made when missing.
const std::string& iMovieExportGetTemporaryDirectory();
// Free bytes of the volume that holds the path or its nearest existing folder; 0 when the system gives no figure.
double iMovieExportGetFreeDiskBytesAtURL(const std::filesystem::path& url);
double iMovieExportGetBytesForDuration(double seconds);
const _iMovieExportDVStreamDescription* iMovieExportGetDefaultDVStreamDescription();
std::int32_t iMovieExportGetDefaultVideoStandardID();
double iMovieExportGetProgressPercentMin();
double iMovieExportGetProgressPercentMax();

iMovieExporterRef iMovieExporterNew();
std::int32_t iMovieExporterDispose(iMovieExporterRef exporter);
// The standard is in and out: a project on disk whose header names one writes it back. `useIMovieHD` chooses the
// property-list project and clips named "Clip 01", "Clip 02"...
std::int32_t iMovieExporterSetDestination(iMovieExporterRef exporter, const std::filesystem::path& destination,
                                          std::int32_t* standard, std::int32_t mode, bool useIMovieHD);
std::int32_t iMovieExporterAddTrackFromDVFile(iMovieExporterRef exporter, const std::filesystem::path& file);
// The movie is the caller's and must outlive the flush.
std::int32_t iMovieExporterAddTrackFromQTMovie(iMovieExporterRef exporter, const platform::EditableMovie* movie,
                                               const std::string& trackName,
                                               const _iMovieExportDVStreamDescription* description);
std::int32_t iMovieExporterAddTrackFromProvider(iMovieExporterRef exporter,
                                                const _iMovieExporterTrackProvider* provider,
                                                const std::string& trackName);
std::int32_t iMovieExporterSetProgressObserver(iMovieExporterRef exporter,
                                               const _iMovieExporterProgressObserver* observer);
std::int32_t iMovieExporterFlush(iMovieExporterRef exporter, bool atomically, bool uniqueDestination,
                                 bool checkFreeDiskSpace);
double iMovieExporterGetEstimatedByteSize(iMovieExporterRef exporter);
