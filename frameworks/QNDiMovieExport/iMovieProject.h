#pragma once

// A project of the movie editor: its clips and its project file, in the classic text form (lines ended by carriage
// returns) or the HD form (an XML property list).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frameworks/QNDiMovieExport/iMovieSupport.h"
#include "frameworks/QNDiMovieExport/iMovieTrack.h"
#include "platform/base/Value.h"

// Reads a classic project far enough to keep its text, its standard and its last shelf row.
class iMovieProjectFileParser : public iMovieFileAccessor {
public:
    // A missing or unreadable file reads as empty; versions above what we write raise -8886.
    explicit iMovieProjectFileParser(const std::filesystem::path& file);
    const std::string& projectFile() const { return mProjectFile; }
    bool containsProjectHeader() const { return !mVideoStandard.empty(); }
    std::int32_t videoStandardID() const;
    std::uint32_t maxYShelf() const;
    // Row 0 alone cannot tell a first row of clips from none.
    bool containsShelvedClips() const;

private:
    std::optional<std::uint32_t> highestShelfRow() const;
    std::string mProjectFile;
    std::string mVideoStandard;
};

class iMovieProjectFileBuilder : public iMovieFileAccessor {
public:
    std::string projectHeaderForVideoStandard(const std::string& standardKeyword) const;
    std::string shelfForClipName(const std::string& clipName, const std::string& file, std::int32_t totalFrames,
                                 std::int32_t first, std::int32_t last, std::uint32_t fileIndex) const;
    platform::Value iMovieHDProjectHeaderForVideoStandard(const std::string& standardKeyword) const;
    platform::Value iMoviewHDShelfForClipName(const std::string& clipName, const std::string& file, std::int32_t first,
                                              std::int32_t last, std::uint32_t fileIndex) const;
    std::string iMovieHDVideoTrackKey() const { return keywordForKey("videoClips"); }
    std::string creatorComment() const;
};

class iMovieProject : public iMovieFileAccessor {
public:
    explicit iMovieProject(const std::filesystem::path& projectFile);
    void applyProjectFilePath(const std::filesystem::path& projectFile);
    // Raises -8885 when the clip's fixed standard and the project's differ.
    void addTrack(std::unique_ptr<iMovieProjectTrack> track);
    // Builds the project text; nothing is written.
    void flush();
    bool writeToFile(const std::filesystem::path& path) const;

    std::string projectFile() const { return mProjectFile; }
    const std::vector<std::unique_ptr<iMovieProjectTrack>>& addedTracks() const { return mAddedTracks; }
    std::size_t tracksCount() const { return mAddedTracks.size(); }
    std::int32_t videoStandardID() const { return mVideoStandardID; }
    bool videoStandardIsReadOnly() const { return mParser->containsProjectHeader(); }
    void setVideoStandardID(std::int32_t standard);
    void setUseIMovieHDFormat(bool use) { mUseIMovieHDFileFormat = use; }
    bool useIMovieHDFileFormat() const { return mUseIMovieHDFileFormat; }

private:
    void giveStandardToTracks(std::int32_t standard);

    std::vector<std::unique_ptr<iMovieProjectTrack>> mAddedTracks;
    std::int32_t mVideoStandardID = 0;
    std::unique_ptr<iMovieProjectFileParser> mParser;
    iMovieProjectFileBuilder mBuilder;
    std::string mProjectFile;
    bool mUseIMovieHDFileFormat = false;
};
