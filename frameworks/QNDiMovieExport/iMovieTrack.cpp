/*
 * Turns DV files and provider-written movies into the clips of a project and writes them into the
 * media folder under names the project can hold. A file clip reads its standard and frame count
 * when it is made and later copies its source; a provided clip counts no frames until its provider
 * has written the file and a parser has read it back. Both pick their target with
 * pathByMakingUniqueFilename before writing, which may also change the clip's file name. The video
 * standard decides which names are accepted, so it has to be current before a name is set.
 */
#include "frameworks/QNDiMovieExport/iMovieTrack.h"

#include <cmath>

#include "frameworks/QNDFoundation/EXUniqueFilename.h"
#include "platform/base/TextEncoding.h"
#include "platform/files/File.h"
#include "platform/files/FileSystem.h"
#include "platform/movies/EditableMovie.h"

namespace {

// A name of 31 UTF-16 units can pass, one of 32 cannot, and its Mac Roman form must come out at
// exactly one byte per unit.
bool FitsClipName(const std::string& name) {
    const std::u16string wide = platform::ToUtf16(name);
    if (wide.size() >= 32) return false;
    return platform::EncodeText(wide, platform::TextEncoding::kMacRoman).size() == wide.size();
}

// Only the last extension goes: "Beach.1.dv" gives "Beach.1".
std::string WithoutExtension(const std::string& name) {
    return std::filesystem::path(name).stem().string();
}

}  // namespace

iMovieTrackFileParser::iMovieTrackFileParser(const std::filesystem::path& file) {
    platform::Status status = platform::kNoError;
    const std::unique_ptr<platform::MovieReader> movie = platform::OpenMovieFile(file, status, false);
    if (!movie) iMovieRaiseInMethod(status, "iMovieTrackFileParser", this, "initWithContentsOfFile:");
    mFrameCount = static_cast<std::uint32_t>(movie->CountFrames());
    // Whole seconds, as the project file counts them.
    mDuration = std::floor(movie->GetDuration());
    mSize = movie->GetSize();
}

std::int32_t iMovieTrackFileParser::videoStandardID() const {
    const platform::Size size = mSize;
    if (size.width == 720 && size.height == 576) return iMovieExportVideoStandardPAL;
    if (size.width == 320 && size.height == 240) return iMovieExportVideoStandardiPod;
    return iMovieExportVideoStandardNTSC;
}

double iMovieTrackFileParser::durationOfQTMovie(const platform::EditableMovie& movie) {
    // The division comes before the cast, so integer operands would give whole seconds: 1500 units
    // at a scale of 600 make 2.0, not 2.5.
    return static_cast<double>(movie.GetDuration() / movie.GetTimeScale());
}

std::unique_ptr<iMovieTrack> iMovieTrack::trackWithContentsOfFile(const std::filesystem::path& file,
                                                                  const std::string* trackName) {
    return std::make_unique<iMovieFileTrack>(file, trackName);
}

std::unique_ptr<iMovieTrack> iMovieTrack::trackWithName(const std::string& trackName, const std::string& fileName,
                                                        std::shared_ptr<iMovieTrackProvider> provider) {
    return std::make_unique<iMovieProvidedTrack>(trackName, fileName, std::move(provider));
}

std::unique_ptr<iMovieTrack> iMovieTrack::trackWithQTMovie(const platform::EditableMovie* movie,
                                                           const std::string& trackName, const std::string& fileName,
                                                           const _iMovieExportDVStreamDescription* description,
                                                           bool useiPodTrackProvider) {
    // The flag picks only the provider. The clip's standard stays 0 until setVideoStandardID, and
    // a null movie raises while the provider is built.
    std::shared_ptr<iMovieTrackProvider> provider;
    if (useiPodTrackProvider)
        provider = iPodTrackProviderFromMovieViaProc::providerWithQTMovie(movie, description);
    else
        provider = iMovieTrackProviderFromMovieViaProc::providerWithQTMovie(movie, description);
    return trackWithName(trackName, fileName, std::move(provider));
}

const std::string& iMovieTrack::trackName() {
    // The derived name is kept from the first call on, so a later change of the file name no
    // longer alters it.
    if (!mTrackName) mTrackName = WithoutExtension(mFilename);
    return *mTrackName;
}

std::string iMovieTrack::defaultFilename() const {
    return keywordForKey("DefaultTrackName") + "." + keywordForKey("iMovieDVFileExtension");
}

void iMovieTrack::setFilename(const std::string& name) {
    if (name == mFilename) return;
    // Calls the subclass's videoStandardID, even from a subclass constructor, so the subclass must
    // have its standard in place by then.
    mFilename = videoStandardID() != iMovieExportVideoStandardiPod && !FitsClipName(name) ? defaultFilename() : name;
}

std::filesystem::path iMovieTrack::pathByMakingUniqueFilename(const std::filesystem::path& path) {
    const std::filesystem::path base = path.parent_path() / path.stem();
    std::string extension = path.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    // The portable player gets the path without extension and without a search for a free name:
    // "Media/Clip.dv" becomes "Media/Clip".
    if (videoStandardID() == iMovieExportVideoStandardiPod) {
        setFilename(base.filename().string());
        return base;
    }
    std::filesystem::path unique = createUniqueFilename(base, extension);
    setFilename(unique.filename().string());
    // setFilename may have put the default name in place of the numbered one; a difference here
    // shows that it did.
    if (mFilename != unique.filename().string()) {
        // The number made the name too long: the clip and its file both take a free default name.
        const std::filesystem::path fallback = path.parent_path() / defaultFilename();
        std::string fallbackExtension = fallback.extension().string();
        if (!fallbackExtension.empty()) fallbackExtension.erase(0, 1);
        unique = createUniqueFilename(fallback.parent_path() / fallback.stem(), fallbackExtension);
        // Assigned directly, because setFilename could swap a numbered default name for the plain
        // one, and the clip would no longer match its file.
        mFilename = unique.filename().string();
    }
    return unique;
}

iMovieFileTrack::iMovieFileTrack(const std::filesystem::path& file, const std::string* trackName) {
    if (trackName) mTrackName = *trackName;
    setSourceFilePath(file);
    const iMovieTrackFileParser parser(file);
    // Comes before setFilename, which asks for the standard.
    mVideoStandardID = parser.videoStandardID();
    setFrameCount(parser.frameCount());
    setFilename(file.filename().string());
}

double iMovieFileTrack::duration() {
    // Opens the source again on each call, so it raises if the file can no longer be read.
    return iMovieTrackFileParser(mSourceFilePath).duration();
}

void iMovieFileTrack::setVideoStandardID(std::int32_t standard) {
    // Setting the standard the file already has is accepted; any other raises.
    if (standard != mVideoStandardID)
        iMovieRaiseInMethod(iMovieExportErrVideoStandard, "iMovieFileTrack", this, "setVideoStandardID:");
}

bool iMovieFileTrack::writeToFileMakingUnique(const std::filesystem::path& path) {
    // Taken before the unique name is chosen, so all reports of this copy carry the same name even
    // if mFilename changes.
    const std::string name = WithoutExtension(mFilename);
    double start = 0.0;
    const double end = 1.0;
    double step = (end - start) / 3;
    // An observer that answers 40 moves the start to 0.4 and the step to 0.2, so the reports run
    // 0.4, 0.4, 0.6, 0.8, 1.0. An answer of 0 keeps thirds from 0.
    if (const std::int32_t state = iMovieQueryState(mObserver, iMovieExportProcessCreateTrack, name, start)) {
        start = state * 0.01;
        step = (end - start) / 3;
    }
    iMovieReport(mObserver, iMovieExportProcessCreateTrack, name, iMovieExportNotificationBegin, start);
    iMovieReport(mObserver, iMovieExportProcessCreateTrack, name, iMovieExportNotificationProgress, start);
    const std::filesystem::path unique = pathByMakingUniqueFilename(path);
    iMovieReport(mObserver, iMovieExportProcessCreateTrack, name, iMovieExportNotificationProgress, start + step);
    platform::Bytes content;
    // Both file calls give zero for success, hence the negation. A failed read skips the write,
    // and the end is still reported; only the return value tells of the failure.
    bool copied = !platform::ReadWholeFile(mSourceFilePath, content);
    copied = copied && !platform::WriteWholeFile(unique, content);
    iMovieReport(mObserver, iMovieExportProcessCreateTrack, name, iMovieExportNotificationProgress, start + 2 * step);
    iMovieReport(mObserver, iMovieExportProcessCreateTrack, name, iMovieExportNotificationEnd, end);
    return copied;
}

iMovieProvidedTrack::iMovieProvidedTrack(const std::string& trackName, const std::string& fileName,
                                         std::shared_ptr<iMovieTrackProvider> provider) {
    setProvider(std::move(provider));
    mTrackName = trackName;
    // The dot and the extension count towards the length limit, since the standard is still 0
    // here.
    setFilename(fileName + "." + keywordForKey("iMovieDVFileExtension"));
}

void iMovieProvidedTrack::setVideoStandardID(std::int32_t standard) {
    // Stored first, so that setFilename already sees the portable player and takes the clip name
    // without testing it.
    mVideoStandardID = standard;
    if (standard == iMovieExportVideoStandardiPod)
        setFilename(trackName() + "." + keywordForKey("iMovieDVFileExtension"));
}

void iMovieProvidedTrack::setProgressObserver(iMovieObserverRef observer) {
    // A provider that is no notifier, or none at all, leaves the observer unused.
    if (auto* notifier = dynamic_cast<iMovieExportProgressNotifier*>(mProvider.get()))
        notifier->setProgressObserver(std::move(observer));
}

bool iMovieProvidedTrack::writeToFileMakingUnique(const std::filesystem::path& path) {
    // The name is settled before the provider runs, because writeTrack replaces a regular file
    // found at its destination.
    const std::filesystem::path unique = pathByMakingUniqueFilename(path);
    const bool written = mProvider->writeTrack(trackName(), mVideoStandardID, unique);
    // Reading the result back gives frameCount its value; a file that cannot be read as a movie
    // raises here.
    if (written) setParser(std::make_unique<iMovieTrackFileParser>(unique));
    return written;
}
