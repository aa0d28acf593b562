#include "Gravix/flash/player/player.h"
#include "Gravix/flash/rendering/swfRenderingContext.h"
#include "Gravix/flash/streams/mstream.h"
#include "fuzz/Fuzz.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    swf::mstream in(ByteSpan(data, size));
    swf::movieData movie;
    if (movie.readHeader(in) != kNoError || movie.readAll() != kNoError) return 0;
    swf::mstream out;
    static_cast<void>(movie.write(out));

    const platform::Image pixels({48, 48});
    const auto context = swf::createQuartzRenderingContext();
    if (context->attachGWorld(pixels.View()) != kNoError || !context->beginDraw(movie.frameRect)) return 0;
    swf::player player(movie);
    player.start(0);
    for (std::uint32_t second = 1; second <= 6; ++second) player.render(*context, second * 1000);
    player.gotoFrame(1);
    context->endDraw();
    return 0;
}
