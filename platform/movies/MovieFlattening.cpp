/*
 * Has a movie encoded under a temporary name beside its destination, then moves the result into
 * place. An editable movie is wrapped in procedures, so both entry points share one path. The
 * encoder is looked up in the movies module and gets callbacks for pictures, sound and progress.
 * Those refer to local variables of the running call, so they must not be used after the encoder
 * has returned.
 */
#include "platform/movies/MovieFlattening.h"

#include <algorithm>

#include "platform/files/FileSystem.h"
#include "platform/modules/movies/Movies.h"
#include "platform/system/Modules.h"

namespace platform {

Status FlattenMovieFromProcedures(const MovieProcedures& movie, const std::filesystem::path& destination,
                                  const MovieFlattening& options) {
    auto* encode = FindModuleFunction<decltype(CrayoniaEncodeMovie)>(kMoviesModule, "CrayoniaEncodeMovie");
    if (!encode) return kMovieEncodingFailed;

    const Size frame = movie.frameSize;
    // The video formats want an even size; the odd row or column is white.
    const Size even{frame.width + frame.width % 2, frame.height + frame.height % 2};
    // At least one unit, so that an empty movie still gets a frame: (1 * 30 + 600 - 1) / 600 = 1.
    const MovieTime duration = std::max<MovieTime>(movie.duration, 1);
    // Frames a second of the file, as a fraction.
    std::int64_t rate = options.framesPerSecond, per = 1;
    // These kinds set their own rate in place of the option. NTSC's is kept as a fraction, so that
    // rounding does not add up over a long movie.
    if (options.kind == MovieFileKind::DVStreamNTSC) rate = 30000, per = 1001;
    if (options.kind == MovieFileKind::DVStreamPAL) rate = 25;
    if (options.kind == MovieFileKind::PortablePlayer) rate = 30;
    const int fps = options.framesPerSecond;
    const bool dv = options.kind == MovieFileKind::DVStreamNTSC || options.kind == MovieFileKind::DVStreamPAL;
    const int soundRate = dv ? 48000 : options.soundRate;
    const std::int64_t scale = movie.timeScale;
    bool stopped = false;
    // The frame count rounds up to keep a last partial frame: 610 units at 30 a second and scale
    // 600 give (18300 + 599) / 600 = 31.
    MovieEncoding encoding{
        .file = UnusedName(destination.parent_path(), "." + destination.filename().string() + "."),
        .size = even,
        .framesPerSecond = fps,
        .timeScale = movie.timeScale,
        .frameCount = (duration * rate + scale * per - 1) / (scale * per),
        .soundRate = soundRate,
        .renderFrame =
            [&](std::int64_t index, PixelView into) {
                // Covers the whole even-sized picture, as the movie draws only into the part
                // cropped to its own size.
                into.Fill(0xFFFFFFFF);
                // Multiplies before dividing, to lose less than one unit: NTSC frame 100 at scale
                // 600 falls on 2002. A refusal is remembered in `stopped`, since this callback
                // returns nothing; the next progress call passes it on as false.
                if (!stopped && movie.renderFrame &&
                    !movie.renderFrame(index * per * scale / rate, into.Crop(Rect::OfSize(frame))))
                    stopped = true;
            },
        .renderSound =
            [&](std::int64_t first, std::span<float> left, std::span<float> right) {
                if (movie.renderSound) {
                    movie.renderSound(soundRate, first, left, right);
                } else {
                    std::fill(left.begin(), left.end(), 0.0f);
                    std::fill(right.begin(), right.end(), 0.0f);
                }
            },
        .progress = [&](double done) { return !stopped && (!options.progress || options.progress(done)); },
        .kind = options.kind,
    };
    Status status = encode(encoding);
    if (status == kNoError) status = ToStatus(MoveOver(encoding.file, destination));
    // Reached by a failed encoding and a failed move alike. The removal's own result is dropped,
    // so the caller learns the first error.
    if (status != kNoError) (void)RemoveItem(encoding.file);
    return status;
}

Status FlattenMovie(const EditableMovie& movie, const std::filesystem::path& destination,
                    const MovieFlattening& options) {
    const MovieProcedures procedures{
        .frameSize = movie.GetFrameSize(),
        .duration = movie.GetDuration(),
        .timeScale = movie.GetTimeScale(),
        .renderFrame =
            [&movie](MovieTime time, PixelView into) {
                // Never refuses a frame, so only the progress option can cancel here.
                movie.RenderFrame(time, into);
                return true;
            },
        .renderSound = [&movie](int rate, std::int64_t first, std::span<float> left,
                                std::span<float> right) { movie.RenderSound(rate, first, left, right); },
    };
    return FlattenMovieFromProcedures(procedures, destination, options);
}

}  // namespace platform
