#pragma once

// One source of an exported movie: a page's sound, a picture, the tracks of another movie, or the transition between
// two slides of the current project. The export makes one for each, times it, prepares it with its media, and then
// has it add its tracks to the export's movie, in order. Owned by the export that made it.

#include <cstdint>
#include <memory>
#include <string_view>

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Tintora/export/movies/ExportMovieRecord.h"

namespace Tintora {

enum class MovieComponentKind : std::int32_t {
    kComponentSound = 11,
    kComponentPicture = 12,
    kComponentFlash = 13,
    kComponentMovie = 14,
    kComponentTransition = 15,
};

// The length of a transition between slides.
inline constexpr std::int64_t kTransitionMilliseconds = 2000;
// A sound that cannot be decoded, or no memory for a component.
inline constexpr Status kComponentUnavailable = 10103;
// Prepare was given nothing to prepare, or the component takes no media.
inline constexpr Status kNothingPrepared = 1;

class RMovieComponent {
public:
    // `value` is the duration of sounds and pictures, and the start of movies and transitions. `option` is the layer of
    // movies (-1 when 0). A kind that the export cannot put into a movie gives a component that does nothing.
    RMovieComponent(ExportMovieRecord* target, MovieComponentKind kind, const Rect& frame, std::int64_t value,
                    int option);
    // Removes the temporary file that holds the component's media.
    ~RMovieComponent();
    RMovieComponent(const RMovieComponent&) = delete;
    RMovieComponent& operator=(const RMovieComponent&) = delete;

    MovieComponentKind GetKind() const { return mKind; }
    bool IsActive() const { return mActive; }
    std::int64_t GetStartTime() const { return mStart; }
    std::int64_t GetDuration() const { return mDuration; }
    // In milliseconds of the export's movie.
    void SetStartTime(std::int64_t milliseconds) { mStart = milliseconds; }
    void SetDuration(std::int64_t milliseconds) { mDuration = milliseconds; }
    // The slide numbers of a transition; from -1 is a white picture.
    void SetTransitionSlides(int from, int to);

    // A sound in the engine's own format, or a stored picture block. 1 when there is nothing to prepare; -50 for a
    // picture block without its whole header. A sound is written into the component's own AIFF file, compressed 4:1,
    // and fails with the sound export's code: 10704 for data that is no engine sound.
    [[nodiscard]] Status Prepare(ByteSpan media);
    // A picture that the export draws when the movie reaches it.
    [[nodiscard]] Status Prepare(std::shared_ptr<platform::PictureSource> picture);
    // Every track of a movie.
    [[nodiscard]] Status Prepare(std::shared_ptr<const platform::EditableMovie> movie);

    [[nodiscard]] Status AddToMovie();

    // Sounds and pictures shorter than the component are stretched over it when set, repeated when not. The tracks of
    // a movie always repeat.
    bool mStretchToFill = false;

private:
    // A fresh name in the private temporary folder, numbered across all components of the run.
    static tFilePath MakeTempMediaPath(std::string_view extension);
    [[nodiscard]] Status PrepareSound(ByteSpan sound);
    [[nodiscard]] Status AddTransition();
    // The sound of the transition's slide, as the transition sound export writes it; null when it has none.
    std::shared_ptr<const platform::SoundSamples> ReadTransitionSound();

    MovieComponentKind mKind;
    ExportMovieRecord* mTarget = nullptr;
    Rect mFrame;
    bool mActive = false;
    int mLayer = 0;
    std::int64_t mDuration = 0;
    std::int64_t mStart = 0;
    int mFromSlide = -1;
    int mToSlide = -1;
    tFilePath mMediaFile;
    std::shared_ptr<platform::PictureSource> mPicture;
    std::shared_ptr<const platform::EditableMovie> mMovie;
};

}  // namespace Tintora
