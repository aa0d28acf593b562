/*
 * Keeps the settings, the owned project and the remembered disk state that one export works with.
 * Tracks arrive from a DV file, a movie or a provider, and the project collects them. The read
 * accessors only look at fields, so they also work while there is no project yet. The private
 * steps share those fields instead of passing them along, so the order in which a flush runs them
 * matters.
 */
#pragma once

// The object behind an exporter handle: its destination, its project and the flush that writes the project bundle
// (or, for the portable player, the movie files) with progress reports, cancelling and restoring on failure.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "frameworks/QNDiMovieExport/iMovieProject.h"

struct iMovieExporter {
public:
    void setDestination(const std::filesystem::path& url, std::int32_t* wantedStandardID, std::int32_t mode,
                        bool useIMovieHDFileFormat, bool useStandardFileNameForTracks);
    void addTrackFromDVFile(const std::filesystem::path& file);
    void addTrackFromQTMovie(const platform::EditableMovie* movie, const std::string& name,
                             const _iMovieExportDVStreamDescription* description);
    void addTrackFromProvider(std::shared_ptr<iMovieTrackProvider> provider, const std::string& name);
    void setProgressObserver(iMovieObserverRef observer);
    void flushAtomically(bool atomically, bool checkFreeDiskSpace, bool uniqueDestination,
                         bool removeCreatedFilesOnErrors);
    double estimatedByteSize() const;

    // The reference lives only as long as the exporter and shows later changes to the field; copy
    // the path to keep an earlier value.
    const std::filesystem::path& projectURL() const { return mProjectURL; }
    std::int32_t mode() const { return mMode; }
    // Without a project this gives 0, the same value an iMovieProject holds before a standard is
    // set, so 0 does not tell the two cases apart.
    std::int32_t videoStandardID() const { return mProject ? mProject->videoStandardID() : 0; }
    // The exporter keeps ownership. The pointer is null without a project and dangles once
    // mProject is replaced.
    const iMovieProject* project() const { return mProject.get(); }
    const iMovieObserverRef& progressObserver() const { return mProgressObserver; }

private:
    std::string projectName() const;
    std::filesystem::path mediaFolder(const std::filesystem::path& bundle) const;
    std::filesystem::path projectFile(const std::filesystem::path& bundle) const;
    std::filesystem::path hiddenBundle(const std::filesystem::path& path) const;
    std::string _fileNameForTrackName(const std::string& name) const;
    // Takes the track over by unique_ptr, so the caller has no track left after the call.
    void _addTrack(std::unique_ptr<iMovieProjectTrack> track);

    void report(std::int32_t process, std::int32_t notification, double doneBy) const;
    void finalReport() const;
    void _setFlushesAtomically(bool on);
    void _setUniqueFlushDestination(bool on);
    // `keepAside` receives an item that replace mode must clear, instead of its removal.
    void prepareDestination(const std::filesystem::path& bundle, std::filesystem::path* keepAside) const;
    void createSkeleton() const;
    void writeTracks(const std::filesystem::path& mediaFolder) const;
    void moveToDestinationIfNeeded(double start, double step);
    void storeDiskState();
    void restoreDiskState();
    // Being noreturn, this must leave by an exception on every path; returning from it is
    // undefined behavior.
    [[noreturn]] void raise(std::int32_t status, const char* method) const;

    std::int32_t mMode = 0;
    // Sole ownership of the project also makes the exporter impossible to copy.
    std::unique_ptr<iMovieProject> mProject;
    std::filesystem::path mProjectURL;
    bool mFlushesAtomically = false;
    bool mUniqueFlushDestination = false;
    std::string mUniqueName;
    std::filesystem::path mBundlePath;
    std::string mStoredProjectFile;
    std::set<std::string> mStoredDirectoryContents;
    bool mStoredBundleWasExistant = false;
    iMovieObserverRef mProgressObserver;
    bool mUseIMovieHDFileFormat = false;
    bool mUseStandardFileNameForTracks = false;
};
