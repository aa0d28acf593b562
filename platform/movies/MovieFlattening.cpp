#include "platform/movies/MovieFlattening.h"

#include "platform/files/FileSystem.h"
#include "platform/modules/movies/Movies.h"
#include "platform/system/Modules.h"

namespace platform {

Status FlattenMovie(const EditableMovie& movie, const std::filesystem::path& destination,
                    const MovieFlattening& options) {
    auto* encode = FindModuleFunction<decltype(CrayoniaEncodeMovie)>(kMoviesModule, "CrayoniaEncodeMovie");
    if (!encode) return kMovieEncodingFailed;

    const Size frame = movie.GetFrameSize();
    // The video formats want an even size; the odd row or column is white.
    const Size even{frame.width + frame.width % 2, frame.height + frame.height % 2};
    const MovieTime duration = std::max<MovieTime>(movie.GetDuration(), 1);
    const int fps = options.framesPerSecond;
    MovieEncoding encoding{
        .file = UnusedName(destination.parent_path(), "." + destination.filename().string() + "."),
        .size = even,
        .framesPerSecond = fps,
        .timeScale = movie.GetTimeScale(),
        .frameCount = (duration * fps + movie.GetTimeScale() - 1) / movie.GetTimeScale(),
        .soundRate = options.soundRate,
        .renderFrame =
            [&](std::int64_t index, PixelView into) {
                into.Fill(0xFFFFFFFF);
                movie.RenderFrame(index * movie.GetTimeScale() / fps, into.Crop(Rect::OfSize(frame)));
            },
        .renderSound = [&](std::int64_t first, std::span<float> left,
                           std::span<float> right) { movie.RenderSound(options.soundRate, first, left, right); },
        .progress = options.progress,
    };
    Status status = encode(encoding);
    if (status == kNoError) status = ToStatus(MoveOver(encoding.file, destination));
    if (status != kNoError) (void)RemoveItem(encoding.file);
    return status;
}

}  // namespace platform
