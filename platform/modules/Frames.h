#pragma once

// What the modules built on FFmpeg share: owners of its objects, and pictures in its own frames.
//
// A picture that the scaler or a codec writes or reads lies in a frame of the library's own making, never in an
// `Image`: their vector code works on whole blocks of pixels and reads and writes a row to the end of its last block.
// A frame's rows are padded to the alignment that the library chooses for the processor, and its buffer goes on past
// the last row. Into rows whose stride is their width, the scaler writes past the end of the buffer (556 pixels wide)
// or leaves a row's last pixels unwritten (198 pixels wide).

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <memory>

#include "platform/base/Pixel.h"

namespace platform {

struct FfmpegFree {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};

template <typename Object>
using FfmpegOwned = std::unique_ptr<Object, FfmpegFree>;

// A frame of `size` in `format` with its buffers, laid out by the library; null when memory is short.
inline FfmpegOwned<AVFrame> MakeFrame(Size size, AVPixelFormat format) {
    FfmpegOwned<AVFrame> frame(av_frame_alloc());
    if (!frame) return nullptr;
    frame->width = size.width;
    frame->height = size.height;
    frame->format = format;
    // No alignment of our own: the library then chooses the one its vector code needs here.
    if (av_frame_get_buffer(frame.get(), 0) != 0) return nullptr;
    // The scaler reads the padding of a row as it reads its pixels, and what it makes of it goes on into the encoder.
    for (const AVBufferRef* buffer : frame->buf)
        if (buffer) std::memset(buffer->data, 0, buffer->size);
    return frame;
}

// The pixels of a frame in AV_PIX_FMT_RGB32, which is our own layout.
inline PixelView PixelsOf(const AVFrame& frame) {
    return {reinterpret_cast<Pixel*>(frame.data[0]), frame.width, frame.height, frame.linesize[0] / 4};
}

}  // namespace platform
