#pragma once

// The clips of a project: DV files that are copied into it, and clips that a provider writes when the project is
// flushed.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "frameworks/QNDiMovieExport/iMovieExport.h"
#include "frameworks/QNDiMovieExport/iMovieSupport.h"
#include "frameworks/QNDiMovieExport/iMovieTrackProvider.h"
#include "platform/movies/MovieReader.h"

// Reads a movie file for its frames, its whole seconds and its standard.
class iMovieTrackFileParser : public iMovieFileAccessor {
public:
    // Raises the reader's status when the file cannot be read as a movie. One without pictures has no frames.
    explicit iMovieTrackFileParser(const std::filesystem::path& file);
    std::uint32_t frameCount() const { return mFrameCount; }
    double duration() const { return mDuration; }
    // 720 x 480 is NTSC, 720 x 576 PAL, 320 x 240 the portable player; any other size counts as NTSC.
    std::int32_t videoStandardID() const;
    static double durationOfQTMovie(const platform::EditableMovie& movie);

private:
    std::uint32_t mFrameCount = 0;
    double mDuration = 0;
    platform::Size mSize;
};

// A clip as the project and the exporter see it.
class iMovieProjectTrack {
public:
    virtual ~iMovieProjectTrack() = default;
    // Without a name of its own, the file name without its extension.
    virtual const std::string& trackName() = 0;
    virtual const std::string& filename() const = 0;
    virtual double duration() = 0;
    virtual std::uint32_t frameCount() const = 0;
    virtual std::int32_t videoStandardID() const = 0;
    virtual void setVideoStandardID(std::int32_t standard) = 0;
    virtual bool videoStandardIsReadOnly() const = 0;
    // Writes the clip's file at the path, or beside it under a free name; false when it could not be written.
    virtual bool writeToFileMakingUnique(const std::filesystem::path& path) = 0;
    virtual void setProgressObserver(iMovieObserverRef observer) = 0;
};

class iMovieTrack : public iMovieFileAccessor, public iMovieProjectTrack {
public:
    static std::unique_ptr<iMovieTrack> trackWithContentsOfFile(const std::filesystem::path& file,
                                                                const std::string* trackName);
    static std::unique_ptr<iMovieTrack> trackWithName(const std::string& trackName, const std::string& fileName,
                                                      std::shared_ptr<iMovieTrackProvider> provider);
    static std::unique_ptr<iMovieTrack> trackWithQTMovie(const platform::EditableMovie* movie,
                                                         const std::string& trackName, const std::string& fileName,
                                                         const _iMovieExportDVStreamDescription* description,
                                                         bool useiPodTrackProvider);

    const std::string& filename() const override { return mFilename; }
    const std::string& trackName() override;
    void setTrackName(std::string name) { mTrackName = std::move(name); }
    // A name that Mac Roman cannot hold, or of 32 characters or more, becomes the default clip name, except for the
    // portable player.
    void setFilename(const std::string& name);
    // Where to write, given a path in the media folder; the clip takes the file name of the answer.
    std::filesystem::path pathByMakingUniqueFilename(const std::filesystem::path& path);

protected:
    std::string defaultFilename() const;

    std::string mFilename;
    std::optional<std::string> mTrackName;
};

class iMovieFileTrack final : public iMovieTrack {
public:
    iMovieFileTrack(const std::filesystem::path& file, const std::string* trackName);
    double duration() override;
    std::uint32_t frameCount() const override { return mFrameCount; }
    std::int32_t videoStandardID() const override { return mVideoStandardID; }
    void setVideoStandardID(std::int32_t standard) override;
    bool videoStandardIsReadOnly() const override { return true; }
    bool writeToFileMakingUnique(const std::filesystem::path& path) override;
    void setProgressObserver(iMovieObserverRef observer) override { mObserver = std::move(observer); }
    void setSourceFilePath(std::filesystem::path path) { mSourceFilePath = std::move(path); }
    void setFrameCount(std::uint32_t frames) { mFrameCount = frames; }

private:
    std::filesystem::path mSourceFilePath;
    std::int32_t mVideoStandardID = 0;
    std::uint32_t mFrameCount = 0;
    iMovieObserverRef mObserver;
};

class iMovieProvidedTrack final : public iMovieTrack {
public:
    iMovieProvidedTrack(const std::string& trackName, const std::string& fileName,
                        std::shared_ptr<iMovieTrackProvider> provider);
    double duration() override { return mProvider->duration(); }
    std::uint32_t frameCount() const override { return mParser ? mParser->frameCount() : 0; }
    std::int32_t videoStandardID() const override { return mVideoStandardID; }
    void setVideoStandardID(std::int32_t standard) override;
    bool videoStandardIsReadOnly() const override { return false; }
    bool writeToFileMakingUnique(const std::filesystem::path& path) override;
    void setProgressObserver(iMovieObserverRef observer) override;
    void setParser(std::unique_ptr<iMovieTrackFileParser> parser) { mParser = std::move(parser); }
    void setProvider(std::shared_ptr<iMovieTrackProvider> provider) { mProvider = std::move(provider); }

private:
    std::unique_ptr<iMovieTrackFileParser> mParser;
    std::shared_ptr<iMovieTrackProvider> mProvider;
    std::int32_t mVideoStandardID = 0;
};
