#include "Gravix/flash/player/player.h"
#include "Gravix/flash/rendering/swfRenderingContext.h"
#include "Gravix/flash/streams/mstream.h"
#include "fuzz/Fuzz.h"

namespace {

// Plays whatever could be read, as the page objects would, through one context.
void Play(swf::movieData& movie, swf::swfRenderingContext& context) {
    platform::Image pixels({48, 48});
    if (context.attachGWorld(pixels.View()) != kNoError || !context.beginDraw(movie.frameRect)) return;
    swf::player player(movie);
    static_cast<void>(player.nextFrame());
    player.start(0);
    for (std::uint32_t second = 1; second <= 6; ++second) player.render(context, second * 1000);
    static_cast<void>(player.gotoFrame(1));
    static_cast<void>(player.gotoFrame(swf::movie::kBeforeLastFrame));
    player.forceDraw();
    player.render(context, 7000);
    static_cast<void>(context.hitTest(player.getDisplayList(), {24, 24}));
    // A click in the middle of the frame, on whatever buttons it has.
    using enum swf::player::pointerEvent;
    const swf::rect& frame = movie.frameRect;
    const swf::point middle{swf::truncated((frame.xmin + frame.width() / 2)),
                            swf::truncated(frame.ymin + frame.height() / 2)};
    for (const auto event : {kMoved, kPressed, kMoved, kReleased})
        static_cast<void>(player.trackPointer(event, middle));
    static_cast<void>(player.trackPointer(kMoved, std::nullopt));
    player.render(context, 8000);
    context.endDraw();
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        // As a page tells a damaged toon by its framing.
        swf::mstream in(ByteSpan(data, size));
        swf::movieData movie;
        static_cast<void>(movie.readWhole(in));
    }
    swf::mstream in(ByteSpan(data, size));
    swf::movieData movie;
    if (movie.readHeader(in) != kNoError) return 0;
    // A movie cut off or damaged part of the way shows what came before.
    const bool whole = movie.readAll() == kNoError;
    if (whole) {
        swf::mstream out;
        static_cast<void>(movie.write(out));
    }
    static const auto paths = swf::createQuartzRenderingContext();
    static const auto gl = swf::createOpenGLRenderingContext();
    Play(movie, *paths);
    Play(movie, *gl);
    return 0;
}
