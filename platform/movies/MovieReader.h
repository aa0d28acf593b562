#pragma once

// A movie opened for playing: its pictures and its sound, decoded as they are asked for. The decoder is loaded on first
// use. A movie is read from a file, or from any store that can be read at random, such as a document that keeps the
// movie among its own resources.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

#include "platform/base/Bytes.h"
#include "platform/base/Status.h"
#include "platform/movies/EditableMovie.h"
#include "platform/system/WorkHold.h"

namespace platform {

// No movie could be found in the data, or it has no pictures.
inline constexpr Status kNoMovieFound = -2048;
// The decoder is missing.
inline constexpr Status kMovieReaderMissing = -2011;

// Bytes that can be read at random. `read` answers how many it put into `into`, 0 at the end.
struct MovieData {
    std::int64_t size = 0;
    std::function<std::size_t(std::int64_t offset, std::span<std::uint8_t> into)> read;
    // Where the movie's atoms begin. What lies before them holds only the data of its samples, which the atoms find
    // by their offsets from the very start.
    std::int64_t start = 0;
};

class MovieReader {
public:
    virtual ~MovieReader() = default;

    virtual Size GetSize() const = 0;
    // In seconds.
    virtual double GetDuration() const = 0;
    // How long one picture shows, in seconds.
    virtual double GetFrameDuration() const = 0;
    // The picture shown at `seconds`, opaque, into a view of GetSize(). False when there is none to show.
    virtual bool RenderFrame(double seconds, PixelView into) = 0;
    // True once a picture or sound could not be decoded, or the data ended before the movie did.
    virtual bool IsDamaged() const = 0;
    // The whole sound, at 44100 frames a second in stereo; null when the movie has none.
    virtual std::shared_ptr<const SoundSamples> ReadSound() = 0;
    // How many pictures the movie holds, counted by reading it through once: a raw DV stream says nothing of it.
    virtual std::int64_t CountFrames() = 0;
};

// Null on failure, with the reason in `error`.
std::unique_ptr<MovieReader> OpenMovie(MovieData data, Status& error);
// A QuickTime, MPEG-4, MPEG or raw DV file. One without pictures opens only when they are not `needed`; it then has
// no size and renders nothing.
std::unique_ptr<MovieReader> OpenMovieFile(const std::filesystem::path& path, Status& error,
                                           bool picturesNeeded = true);
// A movie kept in memory.
std::unique_ptr<MovieReader> OpenMovieInMemory(std::shared_ptr<const Bytes> bytes, Status& error);

// The movie library is opened on first use, which can take seconds from a cold disk. A window that will show movies
// starts opening it on a worker thread, and opens none of its movies before it is ready, so that it never stops
// drawing meanwhile: the thread reads the library's files first, since the loader keeps the other threads waiting
// while it opens them (LibraryReadAhead.h). Ready also when the library is missing: opening a movie then fails at once.
void PrepareMovieReading();
bool MovieReadingReady();
// For tests: while one lives, the library counts as still being opened, as it is at the start of a run from a cold
// disk, whatever this run has opened before.
class MovieReadingHeldBack {
public:
    MovieReadingHeldBack();
    ~MovieReadingHeldBack();
    MovieReadingHeldBack(const MovieReadingHeldBack&) = delete;
    MovieReadingHeldBack& operator=(const MovieReadingHeldBack&) = delete;
};
// For tests: the thread that opens the library waits before it reads anything while a hold of this lives
// (`WorkHold::Held`), as on a disk that has not answered yet, until the hold goes or the program ends.
WorkHold& MovieLibraryOpeningHold();

// The pictures of a movie as a source of an editable movie.
class MovieFrames final : public PictureSource {
public:
    explicit MovieFrames(std::unique_ptr<MovieReader> movie) : mMovie(std::move(movie)) {}

    Size GetSize() const override { return mMovie->GetSize(); }
    double GetDuration() const override { return mMovie->GetDuration(); }
    bool Render(double seconds, PixelView into) override { return mMovie->RenderFrame(seconds, into); }
    MovieReader& GetMovie() const { return *mMovie; }

private:
    std::unique_ptr<MovieReader> mMovie;
};

// What the movie module is given.
struct MovieOpening {
    std::filesystem::path file;  // Used when there is no `data`.
    MovieData data;
    bool picturesNeeded = true;
};
std::unique_ptr<MovieReader> OpenMovieFrom(const MovieOpening& opening, Status& error);

extern "C" {
// A new reader, owned by the caller, or null with the reason in `error`.
MovieReader* CrayoniaOpenMovie(const MovieOpening& opening, Status& error);
}

}  // namespace platform
