/*
 * Wraps the iMovieExporter class in plain functions that answer a status instead of letting
 * exceptions out. Calls that can fail run their body through Guarded, which turns whatever is
 * thrown into a number, while Instance checks the handle inside that guard. Callers' callback
 * records are wrapped in objects that retain the record's info while they hold it and release it
 * at the end. The remaining functions give the work folder, the free space and the size estimate
 * that the exporter relies on during a flush.
 */
#include "frameworks/QNDiMovieExport/iMovieExport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <new>

#include "frameworks/QNDFoundation/EXStatusError.h"
#include "frameworks/QNDiMovieExport/iMovieExporter.h"
#include "platform/files/Volumes.h"

namespace fs = std::filesystem;

namespace {

// A folder that only this user can enter, with no link on the way to it.
bool IsPrivateFolder(const fs::path& path) {
    struct stat info {};
    // lstat does not follow a link in the last component, so a link to a folder fails S_ISDIR. Any
    // permission bit for group or others also fails the test: mode 0700 passes, 0750 does not.
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::string MakeTemporaryDirectory(const fs::path& wanted) {
    struct stat info {};
    // Three cases can keep the wanted name: nothing is there and mkdir succeeds, a private folder
    // is already there, or a plain file of this user is there and can be replaced by a folder.
    if (lstat(wanted.c_str(), &info) != 0) {
        if (mkdir(wanted.c_str(), S_IRWXU) == 0) return wanted.string();
    } else if (IsPrivateFolder(wanted)) {
        return wanted.string();
    } else if (S_ISREG(info.st_mode) && info.st_uid == geteuid() && unlink(wanted.c_str()) == 0 &&
               mkdir(wanted.c_str(), S_IRWXU) == 0) {
        return wanted.string();
    }
    // Someone else's folder, a link, or a name we cannot take: a fresh one of our own.
    std::string pattern = wanted.string() + ".XXXXXX";
    // mkdtemp writes the chosen name over the X's in the buffer, so pattern holds the real path
    // when it returns.
    if (mkdtemp(pattern.data())) return pattern;
    return wanted.string();
}

// The status a caught exception reports: the one it carries, else -1 so that a failure never reads as success.
std::int32_t StatusOfCurrentException() {
    // Rethrowing lets one function sort exceptions by type for its callers. It must be called from
    // inside a catch block, since a bare throw with no exception in flight ends the program.
    try {
        throw;
    } catch (const std::bad_alloc&) {
        // Running out of memory has its own status, and this handler must stand before the one for
        // std::exception, its base class, which would otherwise take it.
        return -108;
    } catch (const std::exception& error) {
        return FailureStatusOf(error);
    } catch (...) {
        return -1;
    }
}

// Runs the body and answers 0 if it returns, or the status of what it threw. Handle and argument
// checks belong inside the body, so that their raises become statuses too.
template <typename Body>
std::int32_t Guarded(Body body) {
    try {
        body();
        return 0;
    } catch (...) {
        return StatusOfCurrentException();
    }
}

iMovieExporter& Instance(iMovieExporterRef exporter) {
    if (!exporter) iMovieRaiseInFunction(-50, "_RefToInstance");
    return *exporter;
}

// The caller's observer record, with its retain and release around the time it is kept.
class _iMovieExportProgressObserver final : public iMovieExportProgressObserver {
public:
    explicit _iMovieExportProgressObserver(const _iMovieExporterProgressObserver* record) { setNativeObserver(record); }
    ~_iMovieExportProgressObserver() override { setNativeObserver(nullptr); }
    _iMovieExportProgressObserver(const _iMovieExportProgressObserver&) = delete;
    _iMovieExportProgressObserver& operator=(const _iMovieExportProgressObserver&) = delete;

    void setNativeObserver(const _iMovieExporterProgressObserver* record) {
        // A record with the same non-null info is already held, so it is neither released nor
        // retained again. Releasing first could drop the last hold on the very object being kept.
        if (record && mRecord.info && mRecord.info == record->info) return;
        if (mRecord.release && mRecord.info) mRecord.release(mRecord.info);
        mRecord = record ? *record : _iMovieExporterProgressObserver{};
        // The pointer that retain answers replaces info, and it is the one passed to the callbacks
        // and to release. With no retain callback the caller's pointer is kept as it is.
        if (mRecord.retain && mRecord.info) mRecord.info = mRecord.retain(mRecord.info);
    }

    bool shouldCancelProcess(std::int32_t process, const std::string& name, const std::string& description,
                             std::int32_t notification, double doneBy, std::int32_t* progressState) override {
        // A record without this callback raises -1 at the time of the call, not when the observer
        // is set.
        if (!mRecord.shouldCancelProcess)
            iMovieRaiseInMethod(-1, "_iMovieExportProgressObserver", this, "shouldCancelProcess:");
        return mRecord.shouldCancelProcess(mRecord.info, process, name, description, notification, doneBy,
                                           progressState);
    }

private:
    _iMovieExporterProgressObserver mRecord{};
};

// Lets a caller's record of C callbacks stand in for an iMovieTrackProvider. It is not copyable,
// because a second copy would release the same info twice; share it through a shared_ptr instead.
class _iMovieExportTrackProviderWrapper final : public iMovieTrackProvider {
public:
    explicit _iMovieExportTrackProviderWrapper(const _iMovieExporterTrackProvider& record) {
        setNativeProvider(&record);
    }
    ~_iMovieExportTrackProviderWrapper() override { setNativeProvider(nullptr); }
    _iMovieExportTrackProviderWrapper(const _iMovieExportTrackProviderWrapper&) = delete;
    _iMovieExportTrackProviderWrapper& operator=(const _iMovieExportTrackProviderWrapper&) = delete;

    void setNativeProvider(const _iMovieExporterTrackProvider* record) {
        if (record && mRecord.info && mRecord.info == record->info) return;
        if (mRecord.release && mRecord.info) mRecord.release(mRecord.info);
        mRecord = record ? *record : _iMovieExporterTrackProvider{};
        if (mRecord.retain && mRecord.info) mRecord.info = mRecord.retain(mRecord.info);
    }

    double duration() override {
        if (!mRecord.duration) iMovieRaiseInMethod(-1, "_iMovieExportTrackProviderWrapper", this, "duration");
        return mRecord.duration(mRecord.info);
    }
    bool writeTrack(const std::string& trackName, std::int32_t standard, const fs::path& destination) override {
        if (!mRecord.writeTrackToURL)
            iMovieRaiseInMethod(-1, "_iMovieExportTrackProviderWrapper", this, "writeTrack:withVideoStandard:toURL:");
        return mRecord.writeTrackToURL(mRecord.info, trackName, standard, destination);
    }

private:
    _iMovieExporterTrackProvider mRecord{};
};

}  // namespace

const std::string& iMovieExportGetTemporaryDirectory() {
    // Made on the first call and never freed, so the string stays usable while other statics are
    // destroyed at exit.
    static std::string* const path = [] {
        const fs::path wanted = fs::temp_directory_path() / (std::string(program_invocation_short_name) + "." +
                                                             QNDiMovieExportBundleID::identifier());
        return new std::string(MakeTemporaryDirectory(wanted));
    }();
    // The folder may have been removed or changed since the last call, so it is tested every time
    // and made again when needed. The path can therefore differ from an earlier answer.
    if (!IsPrivateFolder(*path)) *path = MakeTemporaryDirectory(*path);
    return *path;
}

double iMovieExportGetFreeDiskBytesAtURL(const fs::path& url) {
    fs::path path = url;
    std::error_code error;
    // Climbs to the nearest existing ancestor, as a destination is usually asked about before it
    // is made: for /a/b/c with only /a present it stops at /a. The root is its own parent, which
    // the break below catches.
    while (!path.empty() && !fs::exists(path, error)) {
        if (path == path.parent_path()) break;
        path = path.parent_path();
    }
    std::uint64_t bytes = 0;
    if (platform::GetFreeSpace(path.empty() ? fs::path("/") : path, bytes)) return 0.0;
    return static_cast<double>(bytes);
}

double iMovieExportGetBytesForDuration(double seconds) {
    // Ten seconds come to 36857710 bytes.
    return 3685771.0 * seconds;
}

const _iMovieExportDVStreamDescription* iMovieExportGetDefaultDVStreamDescription() {
    static const _iMovieExportDVStreamDescription description{44100.0, 0};
    return &description;
}

std::int32_t iMovieExportGetDefaultVideoStandardID() {
    return iMovieExportVideoStandardNTSC;
}

double iMovieExportGetProgressPercentMin() {
    return 0.0;
}

double iMovieExportGetProgressPercentMax() {
    return 1.0;
}

iMovieExporterRef iMovieExporterNew() {
    try {
        return new iMovieExporter();
    } catch (...) {
        return nullptr;
    }
}

std::int32_t iMovieExporterDispose(iMovieExporterRef exporter) {
    // Instance runs first, so a null handle is reported as a failure and not passed over as delete
    // would do.
    return Guarded([&] { delete &Instance(exporter); });
}

std::int32_t iMovieExporterSetDestination(iMovieExporterRef exporter, const fs::path& destination,
                                          std::int32_t* standard, std::int32_t mode, bool useIMovieHD) {
    // useIMovieHD is passed twice: once for the project format and once for the numbered clip
    // names, which the class keeps as separate choices.
    return Guarded([&] { Instance(exporter).setDestination(destination, standard, mode, useIMovieHD, useIMovieHD); });
}

std::int32_t iMovieExporterAddTrackFromDVFile(iMovieExporterRef exporter, const fs::path& file) {
    return Guarded([&] { Instance(exporter).addTrackFromDVFile(file); });
}

std::int32_t iMovieExporterAddTrackFromQTMovie(iMovieExporterRef exporter, const platform::EditableMovie* movie,
                                               const std::string& trackName,
                                               const _iMovieExportDVStreamDescription* description) {
    return Guarded([&] { Instance(exporter).addTrackFromQTMovie(movie, trackName, description); });
}

std::int32_t iMovieExporterAddTrackFromProvider(iMovieExporterRef exporter,
                                                const _iMovieExporterTrackProvider* provider,
                                                const std::string& trackName) {
    return Guarded([&] {
        if (!provider) iMovieRaiseInFunction(-50, "iMovieExporterAddTrackFromProvider");
        // The wrapper retains the provider as it is built. If the exporter has no destination yet,
        // the track is dropped without an error and the wrapper releases the provider again.
        Instance(exporter).addTrackFromProvider(std::make_shared<_iMovieExportTrackProviderWrapper>(*provider),
                                                trackName);
    });
}

std::int32_t iMovieExporterSetProgressObserver(iMovieExporterRef exporter,
                                               const _iMovieExporterProgressObserver* observer) {
    return Guarded([&] {
        if (!observer) iMovieRaiseInFunction(-50, "iMovieExporterSetProgressObserver");
        iMovieExporter& instance = Instance(exporter);
        // The same record kept again is retained only once.
        if (auto kept = std::dynamic_pointer_cast<_iMovieExportProgressObserver>(instance.progressObserver())) {
            // Tracks already added share this wrapper, so changing its record in place reaches
            // them as well.
            kept->setNativeObserver(observer);
            instance.setProgressObserver(kept);
        } else {
            instance.setProgressObserver(std::make_shared<_iMovieExportProgressObserver>(observer));
        }
    });
}

std::int32_t iMovieExporterFlush(iMovieExporterRef exporter, bool atomically, bool uniqueDestination,
                                 bool checkFreeDiskSpace) {
    return Guarded(
        [&] { Instance(exporter).flushAtomically(atomically, checkFreeDiskSpace, uniqueDestination, false); });
}

double iMovieExporterGetEstimatedByteSize(iMovieExporterRef exporter) {
    try {
        return Instance(exporter).estimatedByteSize();
    } catch (...) {
        // An exporter with no tracks still answers 102400, so 0 marks a failed call.
        return 0.0;
    }
}
