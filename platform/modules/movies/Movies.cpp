/*
 * Encodes a movie from pictures and sound that the caller renders on demand, and writes it with
 * FFmpeg. The job is checked first, then ShapeOf settles the container, codecs, frame size and
 * rates for the kind of file, and an Encoder runs once with them. For each frame it writes the
 * sound up to the frame's start and then the picture, so that both streams advance together.
 * Pictures go from the caller through the scaler to the encoder, and packets of both streams pass
 * through Drain into the file. The first failure ends the run with its status.
 */
#include "platform/modules/movies/Movies.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/modules/Frames.h"

namespace platform {
namespace {

// The result when the caller's progress function returns false.
constexpr Status kCancelled = -128;
// Stands for the failures that Failed does not tell apart, and for jobs that are refused.
constexpr Status kEncodingFailed = -2010;

// Adds the output file to the shared deleter. Freeing the context does not close the file, and the
// pointer to it lies in the context, so the file is closed first. It is null when opening failed
// before the file was made.
struct Free : FfmpegFree {
    using FfmpegFree::operator();
    void operator()(AVFormatContext* context) const {
        if (context->pb) avio_closep(&context->pb);
        avformat_free_context(context);
    }
};

template <typename Object>
using Owned = std::unique_ptr<Object, Free>;

// Keeps a full disk and a denied access apart from other failures, so that the caller can report
// them.
[[nodiscard]] Status Failed(int error) {
    return error == AVERROR(ENOSPC) ? -34 : error == AVERROR(EACCES) ? -54 : kEncodingFailed;
}

// The container, codecs, frame and rate of a kind of movie file.
struct Shape {
    // The defaults suit a QuickTime movie; ShapeOf changes what another kind needs.
    const char* container = "mov";
    AVCodecID video = AV_CODEC_ID_H264;
    AVPixelFormat pixels = AV_PIX_FMT_YUV420P;
    AVCodecID sound = AV_CODEC_ID_AAC;
    AVSampleFormat samples = AV_SAMPLE_FMT_FLTP;
    Size frame;
    AVRational frameRate{30, 1};
    AVRational timeBase{1, 600};
    // With 0, Open chooses the rate if the encoder needs one.
    std::int64_t videoBitRate = 0;
    int soundRate = 44100;
};

// Only QuickTime movies take their frame size and rate from the job. For the other kinds these are
// fixed, and frame numbers count at the fixed rate: frame 90 of a PortablePlayer movie stands at 3
// seconds whatever framesPerSecond says.
Shape ShapeOf(const MovieEncoding& job) {
    Shape shape;
    shape.frame = job.size;
    shape.soundRate = job.soundRate;
    switch (job.kind) {
        case MovieFileKind::QuickTime:
            // With 30 frames a second and a time scale of 600, a frame lasts 20 units.
            shape.frameRate = {job.framesPerSecond, 1};
            shape.timeBase = {1, job.timeScale};
            break;
        case MovieFileKind::DVStreamNTSC:
        case MovieFileKind::DVStreamPAL: {
            const bool ntsc = job.kind == MovieFileKind::DVStreamNTSC;
            shape.container = "dv";
            shape.video = AV_CODEC_ID_DVVIDEO;
            shape.pixels = ntsc ? AV_PIX_FMT_YUV411P : AV_PIX_FMT_YUV420P;
            shape.sound = AV_CODEC_ID_PCM_S16LE;
            shape.samples = AV_SAMPLE_FMT_S16;
            shape.frame = ntsc ? Size{720, 480} : Size{720, 576};
            shape.frameRate = ntsc ? AVRational{30000, 1001} : AVRational{25, 1};
            // One unit a frame, so a frame's time is simply its number.
            shape.timeBase = av_inv_q(shape.frameRate);
            // The DV writer takes no other rate for NTSC, and 48 kHz is what every DV deck plays.
            shape.soundRate = 48000;
            break;
        }
        case MovieFileKind::PortablePlayer:
            shape.container = "ipod";
            shape.video = AV_CODEC_ID_MPEG4;
            shape.frame = {320, 240};
            shape.frameRate = {30, 1};
            shape.timeBase = {1, 30};
            shape.videoBitRate = 512'000;
            break;
    }
    return shape;
}

class Encoder {
public:
    explicit Encoder(const MovieEncoding& job) : mJob(job), mShape(ShapeOf(job)) {}

    // To be called once. Sound goes ahead of the picture it belongs to, which keeps the packets
    // that wait for interleaving few.
    [[nodiscard]] Status Run() {
        if (const Status status = Open()) return status;
        for (std::int64_t frame = 0; frame < mJob.frameCount; ++frame) {
            if (const Status status = WriteSoundUntil(frame)) return status;
            if (const Status status = WriteFrame(frame)) return status;
            // Reports the share that is done, 0.25 after frame 29 of 120. Leaving here skips the
            // trailer.
            if (mJob.progress && !mJob.progress(static_cast<double>(frame + 1) / mJob.frameCount)) return kCancelled;
        }
        if (const Status status = WriteSoundUntil(mJob.frameCount)) return status;
        // Encoders hold frames back, so both are emptied before the trailer, after which no packet
        // can be written.
        if (const Status status = Drain(*mVideo, mVideoStream, nullptr)) return status;
        if (const Status status = Drain(*mSound, mSoundStream, nullptr)) return status;
        const int ended = av_write_trailer(mFile.get());
        return ended < 0 ? Failed(ended) : kNoError;
    }

private:
    // The order matters: encoders are set up and opened, then the streams copy their parameters,
    // then the file is created and its header written. Until avio_open a failure leaves an
    // existing file untouched.
    [[nodiscard]] Status Open() {
        AVFormatContext* file = nullptr;
        if (avformat_alloc_output_context2(&file, nullptr, mShape.container, mJob.file.c_str()) < 0)
            return kEncodingFailed;
        mFile.reset(file);

        // The encoder is asked for by name because the preset and crf options below are its own.
        // If the wanted encoder is not in the library, MPEG-4 takes its place, so the settings
        // below go by video->id and not by mShape.video.
        const AVCodec* video = mShape.video == AV_CODEC_ID_H264 ? avcodec_find_encoder_by_name("libx264")
                                                                : avcodec_find_encoder(mShape.video);
        if (!video) video = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        const AVCodec* sound = avcodec_find_encoder(mShape.sound);
        if (!video || !sound) return kEncodingFailed;

        mVideo.reset(avcodec_alloc_context3(video));
        mSound.reset(avcodec_alloc_context3(sound));
        if (!mVideo || !mSound) return kEncodingFailed;
        mVideo->width = mShape.frame.width;
        mVideo->height = mShape.frame.height;
        mVideo->time_base = mShape.timeBase;
        mVideo->framerate = mShape.frameRate;
        mVideo->pix_fmt = mShape.pixels;
        if (video->id == AV_CODEC_ID_H264) {
            // A key picture at least every two seconds: 60 frames at 30 a second.
            mVideo->gop_size = mJob.framesPerSecond * 2;
            av_opt_set(mVideo->priv_data, "preset", "veryfast", 0);
            av_opt_set(mVideo->priv_data, "crf", "20", 0);
        } else if (video->id == AV_CODEC_ID_MPEG4) {
            mVideo->gop_size = 30;
            mVideo->bit_rate = mShape.videoBitRate ? mShape.videoBitRate : 4'000'000;
        } else if (video->id == AV_CODEC_ID_DVVIDEO) {
            // A 4:3 picture in the frame of the standard.
            mVideo->sample_aspect_ratio = mShape.frame.height == 480 ? AVRational{10, 11} : AVRational{59, 54};
        }
        mSound->sample_fmt = mShape.samples;
        mSound->sample_rate = mShape.soundRate;
        if (mShape.sound == AV_CODEC_ID_AAC) mSound->bit_rate = 128'000;
        // Sound times thus count samples, as WriteSoundUntil does.
        mSound->time_base = {1, mShape.soundRate};
        av_channel_layout_default(&mSound->ch_layout, 2);
        // Such containers keep the codec's headers once, in the file's own header. The encoders
        // must know this before they are opened.
        if (mFile->oformat->flags & AVFMT_GLOBALHEADER) {
            mVideo->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
            mSound->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        }
        if (avcodec_open2(mVideo.get(), video, nullptr) < 0 || avcodec_open2(mSound.get(), sound, nullptr) < 0)
            return kEncodingFailed;

        mVideoStream = avformat_new_stream(mFile.get(), nullptr);
        mSoundStream = avformat_new_stream(mFile.get(), nullptr);
        if (!mVideoStream || !mSoundStream) return kEncodingFailed;
        // Only a proposal: writing the header may change a stream's time base, which is why Drain
        // converts the times of each packet.
        mVideoStream->time_base = mShape.timeBase;
        mSoundStream->time_base = {1, mShape.soundRate};
        mVideoStream->sample_aspect_ratio = mVideo->sample_aspect_ratio;
        // Copied after the encoders are opened, because opening them produces the headers that the
        // file has to store.
        avcodec_parameters_from_context(mVideoStream->codecpar, mVideo.get());
        avcodec_parameters_from_context(mSoundStream->codecpar, mSound.get());

        if (const int opened = avio_open(&mFile->pb, mJob.file.c_str(), AVIO_FLAG_WRITE); opened < 0)
            return Failed(opened);
        AVDictionary* options = nullptr;
        const std::string timeScale = std::to_string(mJob.timeScale);
        // Makes the file count in the job's units, so that frame times are stored without
        // rounding.
        if (mJob.kind == MovieFileKind::QuickTime) {
            av_dict_set(&options, "video_track_timescale", timeScale.c_str(), 0);
            av_dict_set(&options, "movie_timescale", timeScale.c_str(), 0);
        }
        if (mJob.kind == MovieFileKind::QuickTime || mJob.kind == MovieFileKind::PortablePlayer)
            av_dict_set(&options, "movflags", "+faststart", 0);
        const int written = avformat_write_header(mFile.get(), &options);
        av_dict_free(&options);
        if (written < 0) return Failed(written);

        // The scaler reads the rendered picture a block of pixels at a time, past the end of its rows.
        mPicture = MakeFrame(mJob.size, AV_PIX_FMT_RGB32);
        // Converts the colours and the size in one step. A frame of other proportions is filled by
        // stretching, without bars.
        mScaler.reset(sws_getContext(mJob.size.width, mJob.size.height, AV_PIX_FMT_RGB32, mShape.frame.width,
                                     mShape.frame.height, mShape.pixels, SWS_BILINEAR, nullptr, nullptr, nullptr));
        mFrame.reset(av_frame_alloc());
        mSamples.reset(av_frame_alloc());
        mPacket.reset(av_packet_alloc());
        if (!mPicture || !mScaler || !mFrame || !mSamples || !mPacket) return kEncodingFailed;
        mFrame->format = mShape.pixels;
        mFrame->width = mShape.frame.width;
        mFrame->height = mShape.frame.height;
        mSamples->format = mShape.samples;
        mSamples->sample_rate = mShape.soundRate;
        // An encoder such as PCM takes pieces of any length and reports 0, so 1024 samples are
        // used. The length must be set before av_frame_get_buffer, which allocates by it.
        mSoundFrameSize = mSound->frame_size > 0 ? mSound->frame_size : 1024;
        mSamples->nb_samples = static_cast<int>(mSoundFrameSize);
        av_channel_layout_copy(&mSamples->ch_layout, &mSound->ch_layout);
        if (av_frame_get_buffer(mFrame.get(), 0) < 0 || av_frame_get_buffer(mSamples.get(), 0) < 0)
            return kEncodingFailed;
        // Used only for interleaved samples, since the caller renders each channel apart.
        mLeft.resize(static_cast<std::size_t>(mSamples->nb_samples));
        mRight.resize(mLeft.size());
        return kNoError;
    }

    // The frame's time in the video stream's units.
    std::int64_t TimeOfFrame(std::int64_t frame) const {
        // At 30 frames a second and 600 units, frame 3 gives 60.
        return av_rescale_q(frame, av_inv_q(mShape.frameRate), mShape.timeBase);
    }

    [[nodiscard]] Status WriteFrame(std::int64_t frame) {
        const std::int64_t time = TimeOfFrame(frame);
        mJob.renderFrame(frame, PixelsOf(*mPicture));
        // The encoder may still hold the buffer of the frame before. This gives mFrame a new one
        // in that case, so that the scaler does not draw over a picture not yet encoded.
        if (av_frame_make_writable(mFrame.get()) < 0) return kEncodingFailed;
        sws_scale(mScaler.get(), mPicture->data, mPicture->linesize, 0, mJob.size.height, mFrame->data,
                  mFrame->linesize);
        mFrame->pts = time;
        return Drain(*mVideo, mVideoStream, mFrame.get());
    }

    // Sound up to the start of `frame`. The last piece of the movie's sound is only as long as what is left of it, so
    // that the sound ends with the pictures: the encoder tells the file of the frames it holds back at the start and
    // of those it pads at the end, and the file's edit list leaves both out.
    [[nodiscard]] Status WriteSoundUntil(std::int64_t frame) {
        // At 44100 Hz and 30 frames a second a frame lasts 1470 samples. With pieces of 1024,
        // frame 1 brings the sound to 2048 and frame 2, due at 2940, to 3072. If the movie has
        // three frames, the end is 4410, and the last call writes 1024 and then 314.
        const std::int64_t until = av_rescale_q(frame, av_inv_q(mShape.frameRate), {1, mShape.soundRate});
        while (mSoundWritten < until) {
            if (av_frame_make_writable(mSamples.get()) < 0) return kEncodingFailed;
            const bool last = frame == mJob.frameCount;
            mSamples->nb_samples =
                static_cast<int>(last ? std::min(mSoundFrameSize, until - mSoundWritten) : mSoundFrameSize);
            const auto count = static_cast<std::size_t>(mSamples->nb_samples);
            // In the planar format each channel has its own buffer and is rendered straight into
            // the frame. Otherwise the channels are rendered apart and woven together, pair 3
            // going to places 6 and 7.
            if (mShape.samples == AV_SAMPLE_FMT_FLTP) {
                mJob.renderSound(mSoundWritten, {reinterpret_cast<float*>(mSamples->data[0]), count},
                                 {reinterpret_cast<float*>(mSamples->data[1]), count});
            } else {
                mJob.renderSound(mSoundWritten, std::span(mLeft).first(count), std::span(mRight).first(count));
                auto* out = reinterpret_cast<std::int16_t*>(mSamples->data[0]);
                for (std::size_t i = 0; i < count; ++i) {
                    out[2 * i] = ToSample16(mLeft[i]);
                    out[2 * i + 1] = ToSample16(mRight[i]);
                }
            }
            mSamples->pts = mSoundWritten;
            mSoundWritten += mSamples->nb_samples;
            if (const Status status = Drain(*mSound, mSoundStream, mSamples.get())) return status;
        }
        return kNoError;
    }

    // Sends a frame, or the end when there is none, and writes every packet that comes out.
    [[nodiscard]] Status Drain(AVCodecContext& encoder, AVStream* stream, const AVFrame* frame) {
        // A null frame tells the encoder that nothing more follows; it can take no frame after
        // that.
        if (avcodec_send_frame(&encoder, frame) < 0) return kEncodingFailed;
        for (;;) {
            const int received = avcodec_receive_packet(&encoder, mPacket.get());
            // The encoder either wants another frame first or has given its last packet. Neither
            // is an error.
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return kNoError;
            if (received < 0) return kEncodingFailed;
            // Every picture lasts one frame, the last one too: without a duration the file would end it at once.
            if (stream == mVideoStream) mPacket->duration = TimeOfFrame(1);
            // Converts the duration as well, so that must already be set, in the encoder's units.
            av_packet_rescale_ts(mPacket.get(), encoder.time_base, stream->time_base);
            mPacket->stream_index = stream->index;
            // Takes over the packet's data and leaves mPacket blank, even on failure, so it can be
            // used again without av_packet_unref.
            if (const int written = av_interleaved_write_frame(mFile.get(), mPacket.get()); written < 0)
                return Failed(written);
        }
    }

    // Clamping comes first, as louder values would not fit in 16 bits. 1.0 gives 32767, -1.0 gives
    // -32767 and 0.5 gives 16384.
    static std::int16_t ToSample16(float value) {
        return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    }

    // Not a copy: the job must outlive the encoder.
    const MovieEncoding& mJob;
    Shape mShape;
    std::vector<float> mLeft;
    std::vector<float> mRight;
    Owned<AVFormatContext> mFile;
    Owned<AVCodecContext> mVideo;
    Owned<AVCodecContext> mSound;
    // Both streams belong to mFile and are freed with it.
    AVStream* mVideoStream = nullptr;
    AVStream* mSoundStream = nullptr;
    Owned<SwsContext> mScaler;
    Owned<AVFrame> mFrame;
    Owned<AVFrame> mSamples;
    Owned<AVPacket> mPacket;
    FfmpegOwned<AVFrame> mPicture;
    // Samples a channel handed to the encoder so far, which is also the time of the next piece.
    std::int64_t mSoundWritten = 0;
    std::int64_t mSoundFrameSize = 1024;
};

}  // namespace

// The rate is tested before it serves as a divisor. A QuickTime frame must last a whole number of
// units: at a time scale of 600, 25 frames a second pass with 24 units each, while 29 leave a
// remainder of 20 and are refused.
Status CrayoniaEncodeMovie(const MovieEncoding& encoding) {
    if (encoding.size.IsEmpty() || encoding.framesPerSecond <= 0) return kEncodingFailed;
    if (encoding.kind == MovieFileKind::QuickTime && encoding.timeScale % encoding.framesPerSecond)
        return kEncodingFailed;
    av_log_set_level(AV_LOG_ERROR);
    Encoder encoder(encoding);
    return encoder.Run();
}

}  // namespace platform
