#pragma once

// A movie that is being put together: tracks of pictures and of sounds on one time line, each track a list of edits
// that place a stretch of its source at a time of the movie, for a length of its own. Pictures lie in layers, placed
// and turned over in the movie's frame; sounds are mixed. Nothing is encoded until the movie is flattened into a file
// (MovieFlattening.h), which any ordinary player shows.
//
// Times on the movie's time line are counted in units of its time scale, 600 to the second unless said otherwise.
// Sources are asked for their content in seconds of their own.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/Image.h"

namespace platform {

inline constexpr int kMovieTimeScale = 600;
using MovieTime = std::int64_t;

// Pictures over time: a still, the frames of a movie file, an animation, an effect between two pictures.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    virtual Size GetSize() const = 0;
    // In seconds; 0 for a still, which is the same at every time.
    virtual double GetDuration() const = 0;
    // Straight alpha, into a view of GetSize(). False when there is nothing to show at that time.
    virtual bool Render(double seconds, PixelView into) = 0;
};

// A picture that never changes.
class StillPicture final : public PictureSource {
public:
    explicit StillPicture(Image image) : mImage(std::move(image)) {}
    Size GetSize() const override { return mImage.GetSize(); }
    double GetDuration() const override { return 0; }
    bool Render(double seconds, PixelView into) override;

private:
    Image mImage;
};

// Decoded sound: interleaved floats, host order.
struct SoundSamples {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<float> samples;

    double GetDuration() const {
        return sampleRate > 0 && channels > 0 ? static_cast<double>(samples.size()) / channels / sampleRate : 0;
    }
};

// `sourceDuration` of the source from `sourceStart` plays over `duration` of the movie from `start`: stretched or
// squeezed when the two lengths differ.
struct MovieEdit {
    MovieTime start = 0;
    MovieTime duration = 0;
    double sourceStart = 0;
    double sourceDuration = 0;
};

struct PictureTrack {
    std::shared_ptr<PictureSource> source;
    Rect frame;  // Where the source's picture lies in the movie, scaled to fill it.
    bool flipHorizontally = false;
    bool flipVertically = false;
    int layer = 0;  // Lower layers lie in front.
    std::vector<MovieEdit> edits;
};

struct SoundTrack {
    std::shared_ptr<const SoundSamples> sound;
    float volume = 1;
    std::vector<MovieEdit> edits;
};

class EditableMovie {
public:
    explicit EditableMovie(Size frame, int timeScale = kMovieTimeScale) : mFrame(frame), mTimeScale(timeScale) {}

    Size GetFrameSize() const { return mFrame; }
    int GetTimeScale() const { return mTimeScale; }
    MovieTime FromMilliseconds(std::int64_t milliseconds) const { return milliseconds * mTimeScale / 1000; }
    std::int64_t ToMilliseconds(MovieTime time) const { return time * 1000 / mTimeScale; }
    // The end of the last edit of any track.
    MovieTime GetDuration() const;

    PictureTrack& AddPictureTrack(std::shared_ptr<PictureSource> source, const Rect& frame, int layer);
    SoundTrack& AddSoundTrack(std::shared_ptr<const SoundSamples> sound, float volume = 1);
    const std::vector<PictureTrack>& GetPictureTracks() const { return mPictures; }
    const std::vector<SoundTrack>& GetSoundTracks() const { return mSounds; }
    std::vector<PictureTrack>& GetPictureTracks() { return mPictures; }

    // Edits that fill `duration` from `start` with a source of `sourceLength` seconds: the source once, stretched over
    // it, or repeated end to end and the last time cut. A source without length, such as a still, is placed once.
    std::vector<MovieEdit> Fill(MovieTime start, MovieTime duration, double sourceLength, bool stretch) const;

    // The picture at `time`, every track in its place, on white.
    void RenderFrame(MovieTime time, PixelView into) const;
    // Stereo frames of the mixed sound at `rate`, from frame `first`, into `left` and `right`.
    void RenderSound(int rate, std::int64_t first, std::span<float> left, std::span<float> right) const;

private:
    Size mFrame;
    int mTimeScale = kMovieTimeScale;
    std::vector<PictureTrack> mPictures;
    std::vector<SoundTrack> mSounds;
};

}  // namespace platform
