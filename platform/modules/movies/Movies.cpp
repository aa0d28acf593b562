#include "platform/modules/movies/Movies.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr Status kCancelled = -128;
constexpr Status kEncodingFailed = -2010;

struct Free {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* context) const { sws_freeContext(context); }
    void operator()(AVFormatContext* context) const {
        if (context->pb) avio_closep(&context->pb);
        avformat_free_context(context);
    }
};

template <typename Object>
using Owned = std::unique_ptr<Object, Free>;

Status Failed(int error) {
    return error == AVERROR(ENOSPC) ? -34 : error == AVERROR(EACCES) ? -54 : kEncodingFailed;
}

class Encoder {
public:
    explicit Encoder(const MovieEncoding& job) : mJob(job) {}

    Status Run() {
        if (const Status status = Open()) return status;
        const std::int64_t unitsPerFrame = mJob.timeScale / mJob.framesPerSecond;
        for (std::int64_t frame = 0; frame < mJob.frameCount; ++frame) {
            if (const Status status = WriteSoundUntil(frame * unitsPerFrame)) return status;
            if (const Status status = WriteFrame(frame, frame * unitsPerFrame)) return status;
            if (mJob.progress && !mJob.progress(static_cast<double>(frame + 1) / mJob.frameCount)) return kCancelled;
        }
        if (const Status status = WriteSoundUntil(mJob.frameCount * unitsPerFrame)) return status;
        if (const Status status = Drain(*mVideo, mVideoStream, nullptr)) return status;
        if (const Status status = Drain(*mSound, mSoundStream, nullptr)) return status;
        const int ended = av_write_trailer(mFile.get());
        return ended < 0 ? Failed(ended) : kNoError;
    }

private:
    Status Open() {
        AVFormatContext* file = nullptr;
        if (avformat_alloc_output_context2(&file, nullptr, "mov", mJob.file.c_str()) < 0) return kEncodingFailed;
        mFile.reset(file);

        const AVCodec* video = avcodec_find_encoder_by_name("libx264");
        if (!video) video = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        const AVCodec* sound = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!video || !sound) return kEncodingFailed;

        mVideo.reset(avcodec_alloc_context3(video));
        mSound.reset(avcodec_alloc_context3(sound));
        if (!mVideo || !mSound) return kEncodingFailed;
        mVideo->width = mJob.size.width;
        mVideo->height = mJob.size.height;
        mVideo->time_base = {1, mJob.timeScale};
        mVideo->framerate = {mJob.framesPerSecond, 1};
        mVideo->pix_fmt = AV_PIX_FMT_YUV420P;
        mVideo->gop_size = mJob.framesPerSecond * 2;
        if (video->id == AV_CODEC_ID_H264) {
            av_opt_set(mVideo->priv_data, "preset", "veryfast", 0);
            av_opt_set(mVideo->priv_data, "crf", "20", 0);
        } else {
            mVideo->bit_rate = 4'000'000;
        }
        mSound->sample_fmt = AV_SAMPLE_FMT_FLTP;
        mSound->sample_rate = mJob.soundRate;
        mSound->bit_rate = 128'000;
        mSound->time_base = {1, mJob.soundRate};
        av_channel_layout_default(&mSound->ch_layout, 2);
        if (mFile->oformat->flags & AVFMT_GLOBALHEADER) {
            mVideo->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
            mSound->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        }
        if (avcodec_open2(mVideo.get(), video, nullptr) < 0 || avcodec_open2(mSound.get(), sound, nullptr) < 0)
            return kEncodingFailed;

        mVideoStream = avformat_new_stream(mFile.get(), nullptr);
        mSoundStream = avformat_new_stream(mFile.get(), nullptr);
        if (!mVideoStream || !mSoundStream) return kEncodingFailed;
        mVideoStream->time_base = {1, mJob.timeScale};
        mSoundStream->time_base = {1, mJob.soundRate};
        avcodec_parameters_from_context(mVideoStream->codecpar, mVideo.get());
        avcodec_parameters_from_context(mSoundStream->codecpar, mSound.get());

        if (const int opened = avio_open(&mFile->pb, mJob.file.c_str(), AVIO_FLAG_WRITE); opened < 0)
            return Failed(opened);
        AVDictionary* options = nullptr;
        av_dict_set(&options, "movflags", "+faststart", 0);
        const std::string timeScale = std::to_string(mJob.timeScale);
        av_dict_set(&options, "video_track_timescale", timeScale.c_str(), 0);
        av_dict_set(&options, "movie_timescale", timeScale.c_str(), 0);
        const int written = avformat_write_header(mFile.get(), &options);
        av_dict_free(&options);
        if (written < 0) return Failed(written);

        mPicture = Image(mJob.size);
        mScaler.reset(sws_getContext(mJob.size.width, mJob.size.height, AV_PIX_FMT_RGB32, mJob.size.width,
                                     mJob.size.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
        mFrame.reset(av_frame_alloc());
        mSamples.reset(av_frame_alloc());
        mPacket.reset(av_packet_alloc());
        if (!mScaler || !mFrame || !mSamples || !mPacket) return kEncodingFailed;
        mFrame->format = AV_PIX_FMT_YUV420P;
        mFrame->width = mJob.size.width;
        mFrame->height = mJob.size.height;
        mSamples->format = AV_SAMPLE_FMT_FLTP;
        mSamples->sample_rate = mJob.soundRate;
        mSamples->nb_samples = mSound->frame_size > 0 ? mSound->frame_size : 1024;
        av_channel_layout_copy(&mSamples->ch_layout, &mSound->ch_layout);
        if (av_frame_get_buffer(mFrame.get(), 0) < 0 || av_frame_get_buffer(mSamples.get(), 0) < 0)
            return kEncodingFailed;
        return kNoError;
    }

    Status WriteFrame(std::int64_t frame, std::int64_t time) {
        mJob.renderFrame(frame, mPicture.View());
        if (av_frame_make_writable(mFrame.get()) < 0) return kEncodingFailed;
        const auto* rows = reinterpret_cast<const std::uint8_t*>(mPicture.View().pixels);
        const int stride = mJob.size.width * 4;
        sws_scale(mScaler.get(), &rows, &stride, 0, mJob.size.height, mFrame->data, mFrame->linesize);
        mFrame->pts = time;
        return Drain(*mVideo, mVideoStream, mFrame.get());
    }

    // Sound up to `time` of the movie's time scale.
    Status WriteSoundUntil(std::int64_t time) {
        const std::int64_t until = time * mJob.soundRate / mJob.timeScale;
        while (mSoundWritten < until) {
            if (av_frame_make_writable(mSamples.get()) < 0) return kEncodingFailed;
            const auto count = static_cast<std::size_t>(mSamples->nb_samples);
            mJob.renderSound(mSoundWritten, {reinterpret_cast<float*>(mSamples->data[0]), count},
                             {reinterpret_cast<float*>(mSamples->data[1]), count});
            mSamples->pts = mSoundWritten;
            mSoundWritten += mSamples->nb_samples;
            if (const Status status = Drain(*mSound, mSoundStream, mSamples.get())) return status;
        }
        return kNoError;
    }

    // Sends a frame, or the end when there is none, and writes every packet that comes out.
    Status Drain(AVCodecContext& encoder, AVStream* stream, const AVFrame* frame) {
        if (avcodec_send_frame(&encoder, frame) < 0) return kEncodingFailed;
        for (;;) {
            const int received = avcodec_receive_packet(&encoder, mPacket.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return kNoError;
            if (received < 0) return kEncodingFailed;
            av_packet_rescale_ts(mPacket.get(), encoder.time_base, stream->time_base);
            mPacket->stream_index = stream->index;
            if (const int written = av_interleaved_write_frame(mFile.get(), mPacket.get()); written < 0)
                return Failed(written);
        }
    }

    const MovieEncoding& mJob;
    Owned<AVFormatContext> mFile;
    Owned<AVCodecContext> mVideo;
    Owned<AVCodecContext> mSound;
    AVStream* mVideoStream = nullptr;
    AVStream* mSoundStream = nullptr;
    Owned<SwsContext> mScaler;
    Owned<AVFrame> mFrame;
    Owned<AVFrame> mSamples;
    Owned<AVPacket> mPacket;
    Image mPicture;
    std::int64_t mSoundWritten = 0;
};

}  // namespace

Status CrayoniaEncodeMovie(const MovieEncoding& encoding) {
    if (encoding.size.IsEmpty() || encoding.framesPerSecond <= 0 || encoding.timeScale % encoding.framesPerSecond)
        return kEncodingFailed;
    av_log_set_level(AV_LOG_ERROR);
    Encoder encoder(encoding);
    return encoder.Run();
}

}  // namespace platform
