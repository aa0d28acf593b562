#include "platform/movies/MovieReader.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

#include "platform/files/Folders.h"
#include "platform/modules/movies/Movies.h"
#include "platform/movies/LibraryReadAhead.h"
#include "platform/system/Modules.h"

namespace platform {
namespace {

std::atomic<bool> gMovieReadingReady{false};
std::atomic<int> gMovieReadingHeldBack{0};

void* FindOpenMovie() {
    void* const open = FindModuleSymbol(kMoviesModule, "CrayoniaOpenMovie");
    gMovieReadingReady = true;
    return open;
}

// Opens the library on a thread of its own. The program may end meanwhile, as when a child quits just after the open
// panel came up: the thread is then stopped between two reads, or waited for while the loader opens the library
// (which has been read by then), so that it never goes on while the objects that it uses are destroyed. Those were
// all made before this one, and so outlive it.
class LibraryOpening {
public:
    explicit LibraryOpening(std::filesystem::path library)
        : mThread([library = std::move(library)](std::stop_token stop) { Open(library, stop); }) {}

private:
    static void Open(const std::filesystem::path& library, std::stop_token stop) {
        WorkHold& hold = MovieLibraryOpeningHold();
        hold.AwaitStart(stop);
        if (!stop.stop_requested()) ReadAhead(LibrariesToLoad(library), stop);
        if (!stop.stop_requested()) FindOpenMovie();
        hold.End();
    }

    std::jthread mThread;
};

}  // namespace

void PrepareMovieReading() {
    static std::once_flag started;
    std::call_once(started, [] {
        if (gMovieReadingReady) return;
        // The file that the modules' loader opens for the module, found before the opening starts so that the folders
        // are still known when it stops.
        static LibraryOpening opening(LibrariesFolder() / ("lib" + std::string(kMoviesModule) + ".so"));
    });
}

bool MovieReadingReady() {
    return gMovieReadingReady && gMovieReadingHeldBack == 0;
}

MovieReadingHeldBack::MovieReadingHeldBack() {
    ++gMovieReadingHeldBack;
}

MovieReadingHeldBack::~MovieReadingHeldBack() {
    --gMovieReadingHeldBack;
}

WorkHold& MovieLibraryOpeningHold() {
    // Never destroyed, so that a hold may outlive the program's other objects.
    static WorkHold& hold = *new WorkHold();
    return hold;
}

std::unique_ptr<MovieReader> OpenMovie(MovieData data, Status& error) {
    return OpenMovieFrom({.data = std::move(data)}, error);
}

std::unique_ptr<MovieReader> OpenMovieFile(const std::filesystem::path& path, Status& error, bool picturesNeeded) {
    return OpenMovieFrom({.file = path, .picturesNeeded = picturesNeeded}, error);
}

std::unique_ptr<MovieReader> OpenMovieInMemory(std::shared_ptr<const Bytes> bytes, Status& error) {
    const auto size = static_cast<std::int64_t>(bytes->size());
    return OpenMovie({.size = size,
                      .read =
                          [bytes = std::move(bytes)](std::int64_t offset, std::span<std::uint8_t> into) {
                              if (offset < 0 || offset >= std::ssize(*bytes)) return std::size_t{0};
                              const std::size_t count =
                                  std::min(into.size(), bytes->size() - static_cast<std::size_t>(offset));
                              std::memcpy(into.data(), bytes->data() + offset, count);
                              return count;
                          }},
                     error);
}

std::unique_ptr<MovieReader> OpenMovieFrom(const MovieOpening& opening, Status& error) {
    auto* open = reinterpret_cast<decltype(CrayoniaOpenMovie)*>(FindOpenMovie());
    if (!open) {
        error = kMovieReaderMissing;
        return nullptr;
    }
    error = kNoError;
    std::unique_ptr<MovieReader> movie(open(opening, error));
    if (!movie && error == kNoError) error = kNoMovieFound;
    return movie;
}

}  // namespace platform
