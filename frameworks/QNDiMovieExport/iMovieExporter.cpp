/*
 * Builds a project folder, or loose movies for the iPod standard, from the added tracks and puts
 * the result at the destination. setDestination makes the iMovieProject that the add methods need;
 * flushAtomically then prepares folders, writes the clips, writes the project file and moves the
 * result into place. mBundlePath names the place being written to: the destination on a plain
 * flush, a path in the temporary directory on an atomic one, a dot-named sibling on a unique one.
 * The two _set methods switch it, so it matters whether a path is derived before or after such a
 * call.
 */
#include "frameworks/QNDiMovieExport/iMovieExporter.h"

#include <cstdio>
#include <random>
#include <vector>

#include "frameworks/QNDFoundation/EXUniqueFilename.h"
#include "platform/files/FileSystem.h"

namespace fs = std::filesystem;

namespace {

// Looks at the item itself and not through a link, so a dangling link still counts as occupying
// the name. A path whose status cannot be read counts as absent.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// A link to a folder answers false, so callers treat it as an item in the way and not as a folder
// to write into.
bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

// A path that is already gone counts as success, which lets cleanup code call this without
// checking first.
bool RemoveAll(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

// Renames, or copies and removes where the two lie on different volumes.
bool MoveItem(const fs::path& from, const fs::path& to) {
    const std::error_code error = platform::RenameItem(from, to);
    if (!error) return true;
    // Only a move between volumes is worth a copy; after other errors the source is left where it
    // is.
    if (error != std::errc::cross_device_link) return false;
    std::error_code copyError;
    fs::copy(from, to, fs::copy_options::recursive, copyError);
    if (copyError) {
        // A partial copy is cleared away so that the destination name is free again. The source is
        // still whole at this point.
        RemoveAll(to);
        return false;
    }
    return RemoveAll(from);
}

std::string SevenRandomCharacters() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::string text(7, 'X');
    // sizeof counts the closing zero byte, so 1 is taken off to draw from the 62 visible
    // characters only.
    for (char& c : text) c = kLetters[device() % (sizeof kLetters - 1)];
    return text;
}

}  // namespace

void iMovieExporter::raise(std::int32_t status, const char* method) const {
    iMovieRaiseInMethod(status, "iMovieExporter", this, method);
}

std::string iMovieExporter::projectName() const {
    return mProjectURL.stem().string();
}

// Gives the folder the clips go into. For the iPod standard that is the folder around the bundle,
// otherwise a subfolder named by the ClipDirectory keyword.
fs::path iMovieExporter::mediaFolder(const fs::path& bundle) const {
    fs::path folder = videoStandardID() == iMovieExportVideoStandardiPod
                          ? bundle.parent_path()
                          : bundle / iMovieKeywordTranslator::sharedTranslator().keywordForKey("ClipDirectory");
    // A media folder equal to the bundle would mix clips with the project file. It can come from
    // an empty keyword, or from a root path, which is its own parent. The second comparison adds a
    // slash to both sides, so that "x" and "x/" count as the same folder.
    if (folder.lexically_normal() == bundle.lexically_normal() ||
        (folder / "").lexically_normal() == (bundle / "").lexically_normal())
        raise(iMovieExportErrBadBundlePath, "mediaFolder");
    return folder;
}

fs::path iMovieExporter::projectFile(const fs::path& bundle) const {
    fs::path name = bundle.filename();
    // The HD format names the file after the bundle without its extension: /m/Trip.proj gives
    // /m/Trip.proj/Trip. While a unique name is in use the full name is kept, because stem() would
    // cut off its random ending. The answer thus depends on mUniqueFlushDestination at the time of
    // the call.
    if (mUseIMovieHDFileFormat && !mUniqueFlushDestination) name = name.stem();
    const fs::path file = bundle / name;
    // A path that ends in a slash has an empty filename and is refused here.
    if (name.empty() || file == bundle) raise(iMovieExportErrBadBundlePath, "projectFile");
    return file;
}

// Stays in the same parent folder, so that the later move to the real name is normally a rename
// within one folder.
fs::path iMovieExporter::hiddenBundle(const fs::path& path) const {
    return path.parent_path() / mUniqueName;
}

std::string iMovieExporter::_fileNameForTrackName(const std::string& name) const {
    if (!mUseStandardFileNameForTracks) return name;
    char text[32];
    // Numbers follow the count before the new track is added: with 4 tracks the next is "Clip 05".
    // Two digits are a minimum, so number 100 gives "Clip 100".
    std::snprintf(text, sizeof text, "Clip %02u", static_cast<unsigned>(mProject ? mProject->tracksCount() + 1 : 1));
    return text;
}

void iMovieExporter::setDestination(const fs::path& url, std::int32_t* wantedStandardID, std::int32_t mode,
                                    bool useIMovieHDFileFormat, bool useStandardFileNameForTracks) {
    mProjectURL = url;
    mBundlePath = url;
    mUseIMovieHDFileFormat = useIMovieHDFileFormat;
    mUseStandardFileNameForTracks = useStandardFileNameForTracks;
    // Cleared before projectFile is called, since that method picks the file name by this flag.
    mUniqueFlushDestination = false;
    const fs::path file = projectFile(mBundlePath);
    if (mProject)
        mProject->applyProjectFilePath(file);
    else
        mProject = std::make_unique<iMovieProject>(file);
    // A project with a fixed standard tells the caller which one it has; otherwise the caller's
    // wish is taken. With a null pointer the project keeps the standard it has.
    if (mProject->videoStandardIsReadOnly()) {
        if (wantedStandardID) *wantedStandardID = mProject->videoStandardID();
    } else if (wantedStandardID) {
        mProject->setVideoStandardID(*wantedStandardID);
    }
    mMode = mode;
    // Set directly and not through _setFlushesAtomically, as mBundlePath already holds the
    // destination.
    mFlushesAtomically = false;
    mProject->setUseIMovieHDFormat(useIMovieHDFileFormat);
}

// Common end of the three add methods, and the point where a track gets the current observer. They
// check mProject first, because it is used here without a test.
void iMovieExporter::_addTrack(std::unique_ptr<iMovieProjectTrack> track) {
    track->setProgressObserver(mProgressObserver);
    mProject->addTrack(std::move(track));
}

void iMovieExporter::addTrackFromDVFile(const fs::path& file) {
    // Without an earlier setDestination there is no project to hold the track, and the call
    // returns without raising.
    if (!mProject) return;
    _addTrack(iMovieTrack::trackWithContentsOfFile(file, nullptr));
}

void iMovieExporter::addTrackFromQTMovie(const platform::EditableMovie* movie, const std::string& name,
                                         const _iMovieExportDVStreamDescription* description) {
    if (!mProject) return;
    // The clip's file name is worked out before the track joins the project, so the count it is
    // built from does not include this track.
    _addTrack(iMovieTrack::trackWithQTMovie(movie, name, _fileNameForTrackName(name), description,
                                            mProject->videoStandardID() == iMovieExportVideoStandardiPod));
}

void iMovieExporter::addTrackFromProvider(std::shared_ptr<iMovieTrackProvider> provider, const std::string& name) {
    if (!mProject) return;
    _addTrack(iMovieTrack::trackWithName(name, _fileNameForTrackName(name), std::move(provider)));
}

void iMovieExporter::setProgressObserver(iMovieObserverRef observer) {
    mProgressObserver = std::move(observer);
    if (!mProject) return;
    // Tracks added earlier are brought up to date here and later ones in _addTrack, so the
    // observer may be set before or after the tracks.
    for (const auto& track : mProject->addedTracks()) track->setProgressObserver(mProgressObserver);
}

double iMovieExporter::estimatedByteSize() const {
    double seconds = 0;
    if (mProject)
        for (const auto& track : mProject->addedTracks()) seconds += track->duration();
    // A fixed 102400 bytes is added to the clips: 60 seconds give 221146260 + 102400 = 221248660.
    return iMovieExportGetBytesForDuration(seconds) + 102400.0;
}

void iMovieExporter::report(std::int32_t process, std::int32_t notification, double doneBy) const {
    iMovieReport(mProgressObserver, process, projectName(), notification, doneBy);
}

// Tells the observer that the export is over, whether it succeeded or not. The answer is dropped,
// as nothing is left to cancel.
void iMovieExporter::finalReport() const {
    if (mProgressObserver)
        (void)mProgressObserver->shouldCancelProcess(iMovieExportProcessMoveToDestination, projectName(), "",
                                                     iMovieExportNotificationDone, 1.0, nullptr);
}

void iMovieExporter::_setFlushesAtomically(bool on) {
    // Returning early when nothing changes matters: a second switch to on would pick another
    // unique name and lose track of the folder in use.
    if (on == mFlushesAtomically) return;
    mFlushesAtomically = on;
    mBundlePath = on ? createUniqueFilename(fs::path(iMovieExportGetTemporaryDirectory()) / mProjectURL.filename(), "")
                     : mProjectURL;
    if (mUniqueFlushDestination) mBundlePath = hiddenBundle(mBundlePath);
}

void iMovieExporter::_setUniqueFlushDestination(bool on) {
    if (on == mUniqueFlushDestination) return;
    mUniqueFlushDestination = on;
    if (on) {
        // Trip becomes something like .$Trip.aB3dE5g. The name is kept in mUniqueName so that
        // hiddenBundle gives the same result each time.
        mUniqueName = ".$" + mBundlePath.filename().string() + "." + SevenRandomCharacters();
        mBundlePath = hiddenBundle(mBundlePath);
    } else {
        mBundlePath = mProjectURL;
    }
}

// Makes the bundle's place ready according to the mode: replacing clears it, a new project demands
// that it be empty, and updating leaves an existing folder alone. With keepAside, a replaced
// project is renamed and its new path handed back, so that the caller can restore it; without it,
// the project is deleted.
void iMovieExporter::prepareDestination(const fs::path& bundle, fs::path* keepAside) const {
    const bool exists = Exists(bundle);
    const bool folder = IsFolder(bundle);
    switch (mMode) {
        case iMovieExportModeReplaceProject:
            // keepAside stays empty when there was nothing to replace, and callers test for that
            // before they restore or delete.
            if (!exists) return;
            if (keepAside) {
                *keepAside = bundle.parent_path() / (".$" + bundle.filename().string() + "." + SevenRandomCharacters());
                if (!MoveItem(bundle, *keepAside)) raise(iMovieExportErrFileOperation, "prepareDestination");
            } else if (!RemoveAll(bundle)) {
                raise(iMovieExportErrFileOperation, "prepareDestination");
            }
            return;
        case iMovieExportModeNewProject:
            if (exists) raise(iMovieExportErrDestinationExists, "prepareDestination");
            return;
        case iMovieExportModeUpdateProject: {
            // A plain file or a link at the bundle's path cannot hold a project, so it makes way
            // for a folder.
            if (exists && !folder && platform::RemoveItem(bundle))
                raise(iMovieExportErrFileOperation, "prepareDestination");
            // A file where the media folder belongs is not ours to clear away with the project around it.
            const fs::path media = mediaFolder(bundle);
            if (Exists(media) && !IsFolder(media)) raise(iMovieExportErrFileOperation, "prepareDestination");
            return;
        }
        default:
            raise(-50, "prepareDestination");
    }
}

// Makes the bundle folder and then the media folder inside it. It relies on prepareDestination
// having run: replace and new make both folders afresh, while an update makes only those that are
// missing.
void iMovieExporter::createSkeleton() const {
    const fs::path media = mediaFolder(mBundlePath);
    switch (mMode) {
        case iMovieExportModeReplaceProject:
        case iMovieExportModeNewProject:
            if (platform::MakeFolder(mBundlePath) || platform::MakeFolder(media))
                raise(iMovieExportErrFileOperation, "createSkeleton");
            return;
        case iMovieExportModeUpdateProject:
            if (!IsFolder(mBundlePath) && platform::MakeFolder(mBundlePath))
                raise(iMovieExportErrFileOperation, "createSkeleton");
            if (!IsFolder(media) && platform::MakeFolder(media)) raise(iMovieExportErrFileOperation, "createSkeleton");
            return;
        default:
            raise(-50, "createSkeleton");
    }
}

void iMovieExporter::writeTracks(const fs::path& media) const {
    // Clips made in the work folder for a project being updated join the clips already at the destination: each
    // takes a name free in both folders, so that moving it into place overwrites none of the project's clips.
    const bool joinsDestination = mFlushesAtomically && mMode == iMovieExportModeUpdateProject &&
                                  videoStandardID() != iMovieExportVideoStandardiPod;
    const fs::path destinationMedia = joinsDestination ? mediaFolder(mProjectURL) : fs::path();
    for (const auto& track : mProject->addedTracks()) {
        fs::path name = track->filename();
        if (joinsDestination) {
            std::string extension = name.extension().string();
            // extension() includes the dot, which is taken off here: ".dv" becomes "dv".
            if (!extension.empty()) extension.erase(0, 1);
            // A name free at the destination may be taken in the work folder. When the second
            // check changes the name, the new one goes back through the first, and the loop ends
            // once both agree.
            for (;;) {
                const fs::path freeThere = createUniqueFilename(destinationMedia / name.stem(), extension).filename();
                const fs::path freeInBoth = createUniqueFilename(media / freeThere.stem(), extension).filename();
                name = freeInBoth;
                if (freeInBoth == freeThere) break;
            }
        }
        if (!track->writeToFileMakingUnique(media / name)) raise(iMovieExportErrFileOperation, "writeTracks");
    }
}

// Notes what is at the destination so that restoreDiskState can undo a failed flush. It has to run
// before the _set methods move mBundlePath elsewhere. Only the names directly inside the bundle
// are recorded.
void iMovieExporter::storeDiskState() {
    mStoredBundleWasExistant = IsFolder(mBundlePath);
    mStoredProjectFile = mProject->projectFile();
    mStoredDirectoryContents.clear();
    std::error_code error;
    if (mStoredBundleWasExistant)
        for (const auto& entry : fs::directory_iterator(mBundlePath, error))
            mStoredDirectoryContents.insert(entry.path().filename().string());
}

void iMovieExporter::restoreDiskState() {
    // Takes mBundlePath out of the work folder first, as everything below works on that path.
    _setFlushesAtomically(false);
    if (mStoredBundleWasExistant) {
        std::error_code error;
        // The new entries are collected before any is removed, because deleting during the walk
        // could disturb the iterator.
        std::vector<fs::path> added;
        for (const auto& entry : fs::directory_iterator(mBundlePath, error))
            if (!mStoredDirectoryContents.contains(entry.path().filename().string())) added.push_back(entry.path());
        for (const fs::path& path : added) RemoveAll(path);
        const fs::path file = projectFile(mBundlePath);
        if (Exists(file) && !IsFolder(file))
            (void)platform::WriteWholeFile(file, platform::AsBytes(mStoredProjectFile));
    } else {
        // The bundle did not exist before the flush, so all of it was made by the flush.
        RemoveAll(mBundlePath);
    }
}

// Last stage of a flush: carries finished work from the temporary or hidden place to the
// destination. Failures of the moves are kept in status and raised at the end, after the old
// project has been put back and leftovers removed. On a plain flush both conditions are false and
// nothing happens.
void iMovieExporter::moveToDestinationIfNeeded(double start, double step) {
    std::int32_t status = 0;
    if (mFlushesAtomically) {
        if (const std::int32_t state =
                iMovieQueryState(mProgressObserver, iMovieExportProcessMoveToDestination, projectName(), start)) {
            // The observer's figure is a percentage: 40 gives a start of 0.4 and steps of 0.12, so
            // five steps still end at 1.0. An answer of 0 leaves the values that were passed in.
            start = state * 0.01;
            step = (1.0 - start) / 5;
        }
        report(iMovieExportProcessMoveToDestination, iMovieExportNotificationBegin, start);
        report(iMovieExportProcessMoveToDestination, iMovieExportNotificationProgress, start);
        // The three temporary paths must be taken now, since _setFlushesAtomically(false) changes
        // the mBundlePath they are built from.
        const fs::path temporary = mBundlePath;
        const fs::path temporaryMedia = mediaFolder(temporary);
        const fs::path temporaryFile = projectFile(temporary);
        _setFlushesAtomically(false);
        report(iMovieExportProcessMoveToDestination, iMovieExportNotificationProgress, start + step);
        const fs::path finalBundle = mBundlePath;
        const fs::path finalMedia = mediaFolder(finalBundle);
        fs::path finalFile = projectFile(finalBundle);
        if (mUseIMovieHDFileFormat) finalFile += ".iMovieProj";
        report(iMovieExportProcessMoveToDestination, iMovieExportNotificationProgress, start + 2 * step);
        fs::path old;
        prepareDestination(finalBundle, &old);
        report(iMovieExportProcessMoveToDestination, iMovieExportNotificationProgress, start + 3 * step);
        if (mMode == iMovieExportModeReplaceProject || mMode == iMovieExportModeNewProject) {
            if (!MoveItem(temporary, finalBundle)) {
                status = iMovieExportErrFileOperation;
                // The old project goes back to its own name when the new one cannot take it; once
                // the new one is in place the old one is deleted.
                if (!old.empty()) (void)MoveItem(old, finalBundle);
            } else if (!old.empty()) {
                RemoveAll(old);
            }
        } else if (mMode == iMovieExportModeUpdateProject) {
            // The new clips go first and the old project file stays until the new one takes its place in one
            // step, so a failure on the way leaves the old project whole, with none of the clips it names missing.
            if (!IsFolder(finalMedia) && platform::MakeFolders(finalMedia)) status = iMovieExportErrFileOperation;
            // Lists just the clips this call has moved, so that undoing removes those and not
            // clips that were in the project before. writeTracks has already given them names
            // unused there.
            std::vector<fs::path> moved;
            std::error_code error;
            if (!status)
                for (const auto& entry : fs::directory_iterator(temporaryMedia, error)) {
                    const fs::path target = finalMedia / entry.path().filename();
                    if (!MoveItem(entry.path(), target)) {
                        status = iMovieExportErrFileOperation;
                        break;
                    }
                    moved.push_back(target);
                }
            if (!status && platform::MoveOver(temporaryFile, finalFile)) status = iMovieExportErrFileOperation;
            if (status)
                for (const fs::path& clip : moved) RemoveAll(clip);
        } else {
            status = -50;
        }
        report(iMovieExportProcessMoveToDestination, iMovieExportNotificationProgress, start + 4 * step);
        RemoveAll(temporary);
        report(iMovieExportProcessMoveToDestination, iMovieExportNotificationProgress, start + 5 * step);
        report(iMovieExportProcessMoveToDestination, iMovieExportNotificationEnd, 1.0);
    } else if (mUniqueFlushDestination) {
        // Taken while the unique flag is still on, because projectFile gives a different name once
        // it is off.
        const fs::path hidden = mBundlePath;
        const fs::path hiddenFile = projectFile(hidden);
        _setUniqueFlushDestination(false);
        fs::path finalFile = projectFile(mBundlePath);
        if (mUseIMovieHDFileFormat) finalFile += ".iMovieProj";
        fs::path old;
        prepareDestination(mBundlePath, &old);
        if (mMode == iMovieExportModeReplaceProject || mMode == iMovieExportModeNewProject) {
            // Moving the folder does not rename the file inside it, so a second move is needed:
            // /m/Trip/.$Trip.aB3dE5g becomes /m/Trip/Trip, with .iMovieProj added for the HD
            // format.
            const fs::path movedFile = mBundlePath / hiddenFile.filename();
            if (!MoveItem(hidden, mBundlePath)) {
                status = iMovieExportErrFileOperation;
            } else if (!MoveItem(movedFile, finalFile)) {
                // A project whose file kept its hidden name is no project: it goes, and the old one comes back.
                status = iMovieExportErrFileOperation;
                RemoveAll(mBundlePath);
            }
            // The old project returns only if its name is vacant, so it is not moved onto
            // something still standing there.
            if (status && !old.empty() && !Exists(mBundlePath))
                (void)MoveItem(old, mBundlePath);
            else if (!status && !old.empty())
                RemoveAll(old);
        } else {
            status = -50;
        }
        // If the first move failed, the hidden folder may still be there; after a successful one
        // this finds nothing to remove.
        if (status) RemoveAll(hidden);
    }
    if (status) raise(status, "moveToDestinationIfNeeded");
}

// Runs the whole export. Checks that need no disk changes come first; after that every step is
// inside the try block, whose handler clears up, sends the final report and passes the exception
// on.
void iMovieExporter::flushAtomically(bool atomically, bool checkFreeDiskSpace, bool uniqueDestination,
                                     bool removeCreatedFilesOnErrors) {
    if (!mProject) raise(-50, "flush");
    // An update has to merge into an existing project, while a unique flush swaps in a complete
    // folder, so the two cannot be combined.
    if (uniqueDestination && mMode == iMovieExportModeUpdateProject) {
        finalReport();
        raise(-50, "flush");
    }
    // A volume that gives no figure counts as having 0 bytes free, so with this check on the flush
    // is refused.
    if (checkFreeDiskSpace && estimatedByteSize() > iMovieExportGetFreeDiskBytesAtURL(mProjectURL)) {
        finalReport();
        raise(iMovieExportErrNotEnoughSpace, "flush");
    }
    double start = 0.0;
    const double end = 1.0;
    double step = (end - start) / 5;
    report(iMovieExportProcessPrepare, iMovieExportNotificationBegin, start);
    if (const std::int32_t state =
            iMovieQueryState(mProgressObserver, iMovieExportProcessPrepare, projectName(), start)) {
        // A state of 50 gives a start of 0.5 and a step of 0.1. The same two values then serve the
        // project file stage and the move.
        start = state * 0.01;
        step = (end - start) / 5;
    }
    report(iMovieExportProcessPrepare, iMovieExportNotificationProgress, start);
    if (removeCreatedFilesOnErrors) storeDiskState();
    report(iMovieExportProcessPrepare, iMovieExportNotificationProgress, start + step);
    try {
        _setFlushesAtomically(atomically);
        _setUniqueFlushDestination(uniqueDestination);
        if (videoStandardID() == iMovieExportVideoStandardiPod) {
            report(iMovieExportProcessPrepare, iMovieExportNotificationProgress, start + 2 * step);
            report(iMovieExportProcessPrepare, iMovieExportNotificationEnd, end);
            // The iPod standard has no project folder or project file: the movies lie beside the
            // bundle path, so no skeleton is made.
            const fs::path media = mediaFolder(mBundlePath);
            writeTracks(media);
            // Movies written in the work folder go beside the destination, where the caller looks for them.
            const fs::path wanted = mediaFolder(mProjectURL);
            // Without an atomic flush both folders are the same, and moving a movie onto itself is
            // avoided.
            if (media.lexically_normal() != wanted.lexically_normal()) {
                for (const auto& track : mProject->addedTracks())
                    if (platform::MoveOver(media / track->filename(), wanted / track->filename()))
                        raise(iMovieExportErrFileOperation, "flush");
            }
            // The movies have been moved one by one, so the state is reset directly and
            // moveToDestinationIfNeeded is not called.
            mFlushesAtomically = false;
            mUniqueFlushDestination = false;
            mBundlePath = mProjectURL;
        } else {
            report(iMovieExportProcessPrepare, iMovieExportNotificationProgress, start + 2 * step);
            // On a plain flush mBundlePath is the destination itself, so in replace mode the old
            // project is deleted here, before any clip is written.
            prepareDestination(mBundlePath, nullptr);
            report(iMovieExportProcessPrepare, iMovieExportNotificationProgress, start + 3 * step);
            createSkeleton();
            report(iMovieExportProcessPrepare, iMovieExportNotificationProgress, start + 4 * step);
            report(iMovieExportProcessPrepare, iMovieExportNotificationEnd, end);
            // Clips are written before the project file, so a failure among them raises before any
            // project file is written.
            writeTracks(mediaFolder(mBundlePath));
            report(iMovieExportProcessCreateProjectFile, iMovieExportNotificationBegin, start);
            report(iMovieExportProcessCreateProjectFile, iMovieExportNotificationProgress, start);
            report(iMovieExportProcessCreateProjectFile, iMovieExportNotificationProgress, start + step);
            mProject->flush();
            report(iMovieExportProcessCreateProjectFile, iMovieExportNotificationProgress, start + 2 * step);
            report(iMovieExportProcessCreateProjectFile, iMovieExportNotificationProgress, start + 3 * step);
            if (!mProject->writeToFile(projectFile(mBundlePath))) raise(iMovieExportErrFileOperation, "flush");
            report(iMovieExportProcessCreateProjectFile, iMovieExportNotificationProgress, start + 4 * step);
            report(iMovieExportProcessCreateProjectFile, iMovieExportNotificationEnd, end);
            moveToDestinationIfNeeded(start, step);
        }
    } catch (...) {
        // While either flag is on, mBundlePath is a work copy and may be deleted. With both off it
        // is the destination, which must be left alone. For this reason the flags are switched off
        // before the final moves.
        if (mFlushesAtomically || mUniqueFlushDestination) RemoveAll(mBundlePath);
        if (removeCreatedFilesOnErrors) restoreDiskState();
        finalReport();
        throw;
    }
    finalReport();
}
