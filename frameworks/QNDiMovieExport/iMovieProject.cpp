/*
 * Loads a classic project text, gathers tracks under one shared video standard and builds the text
 * of the finished project. Loading goes through the parser, which checks the versions and extracts
 * the standard and the highest shelf row in use. A flush then either extends the loaded text with
 * classic lines or replaces it with an HD property list, and writeToFile stores the result. The
 * calls therefore run in the order load, add tracks, flush, write. Parser and builder take their
 * words from the same keyword lookup, so a changed word must still fit both.
 */
#include "frameworks/QNDiMovieExport/iMovieProject.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "frameworks/QNDiMovieExport/iMovieExport.h"
#include "platform/base/PropertyList.h"
#include "platform/files/FileSystem.h"

namespace {

constexpr char kReturn = '\r';

// A reader that moves through a text as the project parser needs.
class Scanner {
public:
    explicit Scanner(const std::string& text) : mText(text) {}
    bool AtEnd() const { return mAt >= mText.size(); }
    // Moves to the start of `word`; false, and to the end, when there is none.
    bool ScanTo(const std::string& word) {
        const std::size_t found = word.empty() ? std::string::npos : mText.find(word, mAt);
        mAt = found == std::string::npos ? mText.size() : found;
        return found != std::string::npos;
    }
    // Blanks before the word are consumed even when the word does not match, so a failed call can
    // still move the position, though never past a visible character.
    bool Skip(const std::string& word) {
        SkipBlanks();
        if (word.empty() || mText.compare(mAt, word.size(), word) != 0) return false;
        mAt += word.size();
        return true;
    }
    // strtod stops at the first character that cannot belong to a number, and the terminating null
    // of c_str() bounds it at the end of the text. When nothing is converted, the position stays
    // behind the skipped blanks.
    bool ReadNumber(double& number) {
        SkipBlanks();
        const char* start = mText.c_str() + mAt;
        char* end = nullptr;
        errno = 0;
        number = std::strtod(start, &end);
        if (end == start) return false;
        mAt += static_cast<std::size_t>(end - start);
        return true;
    }
    // Commas count as blanks here, which lets two calls in a row read a pair: from " 1, 2" the
    // first call gives 1 and the second steps over the comma and gives 2.
    bool ReadInteger(long& number) {
        while (mAt < mText.size() && (mText[mAt] == ' ' || mText[mAt] == '\t' || mText[mAt] == ',')) ++mAt;
        const char* start = mText.c_str() + mAt;
        char* end = nullptr;
        number = std::strtol(start, &end, 10);
        if (end == start) return false;
        mAt += static_cast<std::size_t>(end - start);
        return true;
    }
    // Stops in front of the carriage return without consuming it. On the last line, where find
    // gives npos, min cuts the end down to the text size.
    std::string RestOfLine() {
        SkipBlanks();
        const std::size_t end = std::min(mText.find(kReturn, mAt), mText.size());
        std::string line = mText.substr(mAt, end - mAt);
        mAt = end;
        return line;
    }
    void Advance() {
        if (mAt < mText.size()) ++mAt;
    }

private:
    void SkipBlanks() {
        while (mAt < mText.size() && (mText[mAt] == ' ' || mText[mAt] == '\t')) ++mAt;
    }

    // Held by reference, so the scanned string must outlive the scanner and stay unchanged while
    // it is in use.
    const std::string& mText;
    // Never exceeds mText.size(). Skip depends on that, because std::string::compare throws when
    // its start lies beyond the end.
    std::size_t mAt = 0;
};

std::string Line(const std::string& text) {
    return text + kReturn;
}

}  // namespace

iMovieProjectFileParser::iMovieProjectFileParser(const std::filesystem::path& file) {
    platform::Bytes content;
    if (!platform::ReadWholeFile(file, content)) mProjectFile.assign(content.begin(), content.end());
    // An empty text counts as a new project: the version check is skipped and the standard stays
    // empty, which leaves the project free to choose one.
    if (mProjectFile.empty()) return;

    const std::string separator = keywordForKey("KeyFromValueSeparator");
    Scanner versions(mProjectFile);
    double external = 0, version = 0;
    // The scan only moves forward, so the external version has to come before the project version
    // in the file. A missing key, separator or number fails the whole chain and is treated like a
    // version that is too high. With the default limits of 3.0, a file with 3.0 and 3.0 passes,
    // while 3.1 in either place raises.
    const bool read = versions.ScanTo(keywordForKey("ExternalVersionKey")) && versions.ScanTo(separator) &&
                      versions.Skip(separator) && versions.ReadNumber(external) &&
                      versions.ScanTo(keywordForKey("VersionKey")) && versions.ScanTo(separator) &&
                      versions.Skip(separator) && versions.ReadNumber(version);
    if (!read || external > std::atof(keywordForKey("MaxSupportedExternalVersionValue").c_str()) ||
        version > std::atof(keywordForKey("MaxSupportedVersionValue").c_str()))
        iMovieRaiseInMethod(iMovieExportErrUnsupportedProject, "iMovieProjectFileParser", this,
                            "initWithContentsOfFile:");

    // A fresh scanner starts again at the top, so the standard is found whether its line stands
    // before or after the versions. For "VIDEOSTANDARD: PAL" the stored word is "PAL".
    Scanner standard(mProjectFile);
    if (standard.ScanTo(keywordForKey("VideoStandardKey")) && standard.ScanTo(separator) && standard.Skip(separator))
        mVideoStandard = standard.RestOfLine();
}

std::int32_t iMovieProjectFileParser::videoStandardID() const {
    // An empty word is passed on as no keyword, which gives 0; a word that is present but unknown
    // raises instead.
    return idForVideoStandard(mVideoStandard.empty() ? std::nullopt : std::optional(mVideoStandard));
}

std::optional<std::uint32_t> iMovieProjectFileParser::highestShelfRow() const {
    const std::string key = keywordForKey("ShelfPositionKey");
    const std::string separator = keywordForKey("KeyFromValueSeparator");
    std::optional<std::uint32_t> highest;
    Scanner scanner(mProjectFile);
    // ScanTo stops at the key and Skip then moves behind it, so each round makes progress and the
    // loop ends with the text.
    while (scanner.ScanTo(key)) {
        scanner.Skip(key);
        // The column is read only to get to the row behind it. An entry with a missing separator
        // or number, or with a negative row, is passed over, so the result stays empty when no
        // entry is usable.
        long column = 0, row = 0;
        if (scanner.Skip(separator) && scanner.ReadInteger(column) && scanner.ReadInteger(row) && row >= 0)
            highest = std::max(highest.value_or(0), static_cast<std::uint32_t>(row));
    }
    return highest;
}

std::uint32_t iMovieProjectFileParser::maxYShelf() const {
    return highestShelfRow().value_or(0);
}

bool iMovieProjectFileParser::containsShelvedClips() const {
    return highestShelfRow().has_value();
}

std::string iMovieProjectFileBuilder::creatorComment() const {
    std::string comment = iMovieFormat(keywordForKey("CreatorComment"), {program_invocation_short_name});
    // Drops question marks from the finished comment, wherever they come from: the program name or
    // the keyword text.
    std::erase(comment, '?');
    return comment;
}

std::string iMovieProjectFileBuilder::projectHeaderForVideoStandard(const std::string& standardKeyword) const {
    return Line(keywordForKey("Header")) + Line(creatorComment()) + Line("") + Line("") +
           Line(keywordForKey("DefaultExternalVersion")) + Line(keywordForKey("DefaultVersion")) + Line("") + Line("") +
           Line(iMovieFormat(keywordForKey("VideoStandardFmt"), {standardKeyword})) +
           Line(keywordForKey("DefaultProjectSelection")) + Line(keywordForKey("DefaultPlayHead")) +
           Line(keywordForKey("DefaultAudioTrackMute")) + Line("");
}

// Positions fill the shelf three to a row: index 7 gives column 7 % 3 = 1 and row 7 / 3 = 2. The
// parser reads this row back to find where later clips may start, so the two must keep the same
// layout.
std::string iMovieProjectFileBuilder::shelfForClipName(const std::string& clipName, const std::string& file,
                                                       std::int32_t totalFrames, std::int32_t first, std::int32_t last,
                                                       std::uint32_t fileIndex) const {
    std::string fileWord = file;
    // The file entry is written without spaces, so "Clip 01.dv" becomes "Clip:01.dv". The clip
    // name keeps its spaces.
    std::replace(fileWord.begin(), fileWord.end(), ' ', ':');
    return Line(iMovieFormat(keywordForKey("ShelfNameFmt"), {clipName})) +
           Line(iMovieFormat(keywordForKey("ShelfFileFmt"), {fileWord})) +
           Line(iMovieFormat(keywordForKey("DefaultShelfFileDescFmt"),
                             {std::to_string(totalFrames), std::to_string(first), std::to_string(last)})) +
           Line(iMovieFormat(keywordForKey("ShelfPositionFmt"),
                             {std::to_string(fileIndex % 3), std::to_string(fileIndex / 3)})) +
           Line("");
}

platform::Value iMovieProjectFileBuilder::iMovieHDProjectHeaderForVideoStandard(
    const std::string& standardKeyword) const {
    platform::Value header = platform::Value::Dictionary();
    // Keys go through the keyword lookup as well. These names have no built-in default, so they
    // come out unchanged unless the resource table replaces them. The clip list is not set here;
    // flush adds it under iMovieHDVideoTrackKey.
    const auto set = [&](const char* key, platform::Value value) { header.Set(keywordForKey(key), std::move(value)); };
    set("audioClips", platform::Value::Array());
    set("audioTrashClips", platform::Value::Array());
    set("lastClipUniqueID", std::int64_t{1});
    set("playheadPosition", std::int64_t{0});
    set("relativePlayHeadPosition", 0.5);
    set("selectionEndFrame", std::int64_t{-1});
    set("selectionStartFrame", std::int64_t{-1});
    set("selectionType", std::int64_t{0});
    set("timelineZoom", 1.0);
    set("version", "4.0");
    set("videoStandard", standardKeyword);
    set("videoTrashClips", platform::Value::Array());
    set("writingApplicationName", "iMovie");
    set("writingApplicationVersion", "6.0");
    return header;
}

platform::Value iMovieProjectFileBuilder::iMoviewHDShelfForClipName(const std::string& clipName,
                                                                    const std::string& file, std::int32_t first,
                                                                    std::int32_t last, std::uint32_t fileIndex) const {
    platform::Value clip = platform::Value::Dictionary();
    const auto set = [&](const char* key, platform::Value value) { clip.Set(keywordForKey(key), std::move(value)); };
    set("class", "video");
    set("file", file);
    set("in", std::int64_t{first});
    set("mediaHandlePost", std::int64_t{0});
    set("name", clipName);
    set("out", std::int64_t{last});
    set("shelfX", std::int64_t{fileIndex % 3});
    set("shelfY", std::int64_t{fileIndex / 3});
    set("thumb", std::int64_t{0});
    set("track", std::int64_t{0});
    set("type", std::int64_t{1});
    set("uniqueID", std::int64_t{fileIndex});
    set("version", std::int64_t{4});
    return clip;
}

iMovieProject::iMovieProject(const std::filesystem::path& projectFile) {
    applyProjectFilePath(projectFile);
}

void iMovieProject::applyProjectFilePath(const std::filesystem::path& projectFile) {
    // If the parser raises over the versions, the assignment does not happen and the earlier
    // parser stays in place.
    mParser = std::make_unique<iMovieProjectFileParser>(projectFile);
    const std::int32_t standard = mParser->videoStandardID();
    // The standard from the file is applied directly, not through setVideoStandardID, which would
    // raise here because a parser that found a standard makes it read-only.
    if (standard != mVideoStandardID) {
        giveStandardToTracks(standard);
        mVideoStandardID = standard;
    }
    mProjectFile = mParser->projectFile();
}

void iMovieProject::giveStandardToTracks(std::int32_t standard) {
    for (const auto& track : mAddedTracks) track->setVideoStandardID(standard);
}

void iMovieProject::setVideoStandardID(std::int32_t standard) {
    // Setting the current value again is accepted even when the standard is read-only, so this
    // test must stay ahead of the next one.
    if (standard == mVideoStandardID) return;
    if (videoStandardIsReadOnly())
        iMovieRaiseInMethod(iMovieExportErrVideoStandard, "iMovieProject", this, "setVideoStandardID:");
    giveStandardToTracks(standard);
    mVideoStandardID = standard;
}

void iMovieProject::addTrack(std::unique_ptr<iMovieProjectTrack> track) {
    if (track->videoStandardID() != mVideoStandardID) {
        // Whichever side is still open gives way. If only the track is fixed, say to PAL, the
        // project changes to PAL and passes it on to the tracks added before; otherwise the track
        // takes the project's standard. Two fixed and different standards raise before the track
        // is stored, and the track is then destroyed with the parameter.
        const bool trackFixed = track->videoStandardIsReadOnly();
        if (trackFixed && videoStandardIsReadOnly())
            iMovieRaiseInMethod(iMovieExportErrVideoStandard, "iMovieProject", this, "addTrack:");
        if (trackFixed)
            setVideoStandardID(track->videoStandardID());
        else
            track->setVideoStandardID(mVideoStandardID);
    }
    mAddedTracks.push_back(std::move(track));
}

// The classic form appends to the text that applyProjectFilePath loaded, so a second flush without
// loading again would add the same clips twice. The HD form builds the whole document anew.
void iMovieProject::flush() {
    if (mUseIMovieHDFileFormat) {
        platform::Value project =
            mBuilder.iMovieHDProjectHeaderForVideoStandard(iMovieHDVideoStandardForID(mVideoStandardID).value_or(""));
        platform::Value clips = platform::Value::Array();
        for (std::size_t i = 0; i < mAddedTracks.size(); ++i) {
            iMovieProjectTrack& track = *mAddedTracks[i];
            clips.Append(mBuilder.iMoviewHDShelfForClipName(track.trackName(), track.filename(), 0,
                                                            static_cast<std::int32_t>(track.frameCount()),
                                                            static_cast<std::uint32_t>(i)));
        }
        project.Set(mBuilder.iMovieHDVideoTrackKey(), std::move(clips));
        const platform::Bytes data = platform::SerializePropertyList(project);
        if (!data.empty()) mProjectFile.assign(data.begin(), data.end());
        return;
    }
    // A loaded file that names its standard already has a header, so only the new clips go behind
    // its text.
    if (!mParser->containsProjectHeader())
        mProjectFile += mBuilder.projectHeaderForVideoStandard(videoStandardForID(mVideoStandardID).value_or(""));
    // New clips start on the row below the last one in use, a first row of clips included.
    std::uint32_t slot = mParser->containsShelvedClips() ? mParser->maxYShelf() * 3 + 3 : 0;
    for (const auto& track : mAddedTracks) {
        // The frame count serves both as the total and as the end of the used range, so a new clip
        // covers its whole length.
        const auto frames = static_cast<std::int32_t>(track->frameCount());
        // The classic form names the clip after its file without the extension, "Clip 01" for
        // "Clip 01.dv", whereas the HD form uses the track name.
        mProjectFile += mBuilder.shelfForClipName(std::filesystem::path(track->filename()).stem().string(),
                                                  track->filename(), frames, 0, frames, slot++);
    }
}

bool iMovieProject::writeToFile(const std::filesystem::path& path) const {
    // True means written. Only the text in memory goes out, so tracks added after the last flush
    // are not in the file.
    return !platform::WriteWholeFile(path, platform::AsBytes(mProjectFile));
}
