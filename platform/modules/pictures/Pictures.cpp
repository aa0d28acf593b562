/*
 * Decodes a single picture with a named FFmpeg decoder, and encodes a palette picture as a
 * one-frame GIF. Both work in memory without a container: one packet goes in and one frame comes
 * out, or the reverse. The FFmpeg objects sit in owners that free them on every early return, and
 * the result is assigned only after FFmpeg's steps have succeeded.
 */
#include "platform/modules/pictures/Pictures.h"

#include <cstring>
#include <memory>

extern "C" {
#include <libavutil/pixdesc.h>
}

#include "platform/modules/Frames.h"

namespace platform {

namespace {

constexpr std::int64_t kMaxPixels = 1 << 27;
constexpr std::uint8_t kGifTrailer = 0x3B;

template <typename Object>
using Owned = FfmpegOwned<Object>;

// Size stays the same, so SWS_POINT loses nothing. Alpha is read from the source format, because
// the converted one has an alpha channel whatever came in; it tells that the format can hold
// transparency, not that a pixel uses it.
bool Convert(const AVFrame& frame, DecodedPicture& picture) {
    const auto format = static_cast<AVPixelFormat>(frame.format);
    const Owned<AVFrame> wide = MakeFrame({frame.width, frame.height}, AV_PIX_FMT_RGB32);
    const Owned<SwsContext> scaler(sws_getContext(frame.width, frame.height, format, frame.width, frame.height,
                                                  AV_PIX_FMT_RGB32, SWS_POINT, nullptr, nullptr, nullptr));
    if (!wide || !scaler || sws_scale_frame(scaler.get(), wide.get(), &frame) < 0) return false;

    picture.image = Image(PixelsOf(*wide));
    picture.hasAlpha = av_pix_fmt_desc_get(format)->flags & AV_PIX_FMT_FLAG_ALPHA;
    return true;
}

}  // namespace

bool CrayoniaDecodePicture(const char* name, ByteSpan data, DecodedPicture& picture) {
    const AVCodec* codec = avcodec_find_decoder_by_name(name);
    const Owned<AVCodecContext> context(avcodec_alloc_context3(codec));
    const Owned<AVPacket> packet(av_packet_alloc());
    const Owned<AVFrame> frame(av_frame_alloc());
    if (!codec || !context || !packet || !frame || data.size() > INT_MAX) return false;
    // Allocates the zeroed padding after the data that FFmpeg's decoders may read into. It takes
    // an int, hence the INT_MAX check before the cast.
    if (av_new_packet(packet.get(), static_cast<int>(data.size())) != 0) return false;
    std::ranges::copy(data, packet->data);

    // Has to be set before the packet is sent. The limit is 134,217,728 pixels, so 11585 x 11585
    // still fits.
    context->max_pixels = kMaxPixels;
    // The caller reports a damaged file; the library need not complain as well.
    context->log_level_offset = AV_LOG_TRACE;
    return avcodec_open2(context.get(), codec, nullptr) == 0 && avcodec_send_packet(context.get(), packet.get()) == 0 &&
           avcodec_receive_frame(context.get(), frame.get()) == 0 && Convert(*frame, picture);
}

bool CrayoniaEncodeGif(ByteSpan indices, Size size, std::span<const Pixel> palette, Bytes& gif) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_GIF);
    const Owned<AVCodecContext> context(avcodec_alloc_context3(codec));
    const Owned<AVPacket> packet(av_packet_alloc());
    const Owned<AVFrame> frame = MakeFrame(size, AV_PIX_FMT_PAL8);
    if (!codec || !context || !packet || !frame) return false;

    // Row by row, since FFmpeg may make a line of the frame longer than the picture's width.
    for (std::ptrdiff_t y = 0; y < size.height; ++y)
        std::memcpy(frame->data[0] + y * frame->linesize[0], &indices[y * size.width], size.width);
    auto* colors = reinterpret_cast<Pixel*>(frame->data[1]);
    // Fills all 256 entries first, so that a shorter palette leaves none undefined.
    std::fill_n(colors, AVPALETTE_COUNT, MakePixel(0, 0, 0));
    std::ranges::copy(palette, colors);

    context->width = size.width;
    context->height = size.height;
    context->pix_fmt = AV_PIX_FMT_PAL8;
    context->time_base = {1, 1};
    if (avcodec_open2(context.get(), codec, nullptr) != 0 || avcodec_send_frame(context.get(), frame.get()) != 0 ||
        avcodec_receive_packet(context.get(), packet.get()) != 0)
        return false;

    // The first packet begins with the file's header, so only its end is missing.
    gif.assign(packet->data, packet->data + packet->size);
    gif.push_back(kGifTrailer);
    return true;
}

}  // namespace platform
