#include "Tintora/Sources/vDriver/movies/EmbeddedMovies.h"
#include "fuzz/Fuzz.h"
#include "platform/movies/MovieReader.h"

using namespace Tintora;

namespace {

// Shows the first, a middle and the last picture, and takes the sound, as a movie on a page does.
void Play(platform::MovieReader& movie) {
    platform::Image picture(movie.GetSize());
    const double duration = movie.GetDuration();
    for (const double seconds : {0.0, duration / 2, duration, duration + 1})
        static_cast<void>(movie.RenderFrame(seconds, picture.View()));
    static_cast<void>(movie.ReadSound());
}

}  // namespace

// A movie kept in a document, whose atoms are walked and moved to where the document holds them, and a movie file
// that the child imports.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = AsFile({data, size}, "input.mov");
    Bytes atoms(data, data + size);
    const AtomHandlerEntry anything[] = {{[](std::span<std::uint8_t>) { return kNoError; }, "moov"_cc}};
    static_cast<void>(WalkAtoms(atoms, anything));
    for (const std::int64_t base : {0, 16}) {
        std::unique_ptr<platform::MovieReader> movie;
        if (LoadEmbeddedMovie(file, 0, base, movie) == kNoError && movie) Play(*movie);
    }
    platform::Status status = platform::kNoError;
    if (const auto movie = platform::OpenMovieFile(file, status)) Play(*movie);
    return 0;
}
