// Movies read with FFmpeg, from a file or through the caller's reading function.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/modules/Frames.h"
#include "platform/movies/MovieReader.h"

namespace platform {
namespace {

// Only the containers of QuickTime, MPEG-4, MPEG and DV movies: others could name further files to open.
constexpr const char* kContainers = "mov,mpeg,mpegts,mpegvideo,m4v,dv";
// In samples a second. ReadSound resamples to this rate whatever rate the file has.
constexpr int kSoundRate = 44100;
constexpr int kBufferSize = 1 << 16;
// A picture this far ahead is reached by seeking rather than by decoding every picture before it.
constexpr double kSeekDistance = 2.0;
// Open refuses wider or higher pictures. At 4 bytes a pixel, 4096 by 4096 takes 64 MiB, and
// FfmpegMovie holds two such pictures.
constexpr int kLargestSide = 4096;
constexpr double kLongestSound = 10 * 60;

// Adds the resampler to the shared deleter. Without the using declaration, the operator declared
// here would hide those of the base, and the other objects could no longer be freed.
struct Free : FfmpegFree {
    using FfmpegFree::operator();
    void operator()(SwrContext* context) const { swr_free(&context); }
};

template <typename Object>
using Owned = std::unique_ptr<Object, Free>;

// One pass over the container, by path or through the caller's function.
class Container {
public:
    // The format context goes first, since it may still use the reader while it closes. With
    // custom reading the library leaves mIo to its maker. The buffer is freed through mIo because
    // the library may have replaced the one that Open allocated.
    ~Container() {
        avformat_close_input(&mFormat);
        if (mIo) {
            av_freep(&mIo->buffer);
            avio_context_free(&mIo);
        }
    }

    // To be called once. After a failure the destructor still cleans up whatever was made. The
    // object must stay where it is afterwards, because the reading callbacks hold its address.
    [[nodiscard]] Status Open(const MovieOpening& opening) {
        mData = opening.data;
        AVDictionary* options = nullptr;
        av_dict_set(&options, "format_whitelist", kContainers, 0);
        const AVInputFormat* format = nullptr;
        std::string url;
        mFormat = avformat_alloc_context();
        if (!mFormat) return kOutOfMemoryError;
        if (mData.read) {
            auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
            mIo = buffer ? avio_alloc_context(buffer, kBufferSize, 0, this, &Read, nullptr, &Seek) : nullptr;
            if (!mIo) {
                // Either the buffer is null, which av_free accepts, or no reader took it over and
                // it is still ours to free.
                av_free(buffer);
                return kOutOfMemoryError;
            }
            // The reader must be in place before avformat_open_input, which would otherwise try to
            // open a file by name. The callbacks count from the beginning of the data, so the
            // library is told to skip the bytes before the movie.
            mFormat->pb = mIo;
            mFormat->flags |= AVFMT_FLAG_CUSTOM_IO;
            mFormat->skip_initial_bytes = mData.start;
            // Atoms in a document are always those of a QuickTime movie.
            format = av_find_input_format("mov");
        } else {
            // The prefix keeps a file name with a colon in it from being taken for another
            // protocol.
            url = "file:" + opening.file.string();
            av_dict_set(&options, "protocol_whitelist", "file", 0);
        }
        // On failure the library frees the context and sets mFormat to null, so the destructor
        // does not free it twice.
        const int opened = avformat_open_input(&mFormat, mData.read ? nullptr : url.c_str(), format, &options);
        // What is left in the dictionary belongs to the caller, so it is freed before either
        // outcome returns.
        av_dict_free(&options);
        if (opened < 0) return opened == AVERROR(ENOENT) ? kFileNotFoundError : kNoMovieFound;
        // Reads some packets ahead to learn what the header leaves out, such as the picture size
        // in an MPEG stream.
        if (avformat_find_stream_info(mFormat, nullptr) < 0) return kNoMovieFound;
        return kNoError;
    }

    AVFormatContext* Get() const { return mFormat; }

private:
    // Called by the library for the next bytes. The caller's function gets an absolute position
    // and keeps none itself, so mPosition moves on by what was really read. The library expects
    // AVERROR_EOF at the end rather than 0.
    static int Read(void* opaque, std::uint8_t* buffer, int size) {
        auto& self = *static_cast<Container*>(opaque);
        const std::size_t count =
            self.mData.read(self.mPosition, {buffer, static_cast<std::size_t>(std::max(size, 0))});
        if (count == 0) return AVERROR_EOF;
        self.mPosition += static_cast<std::int64_t>(count);
        return static_cast<int>(count);
    }

    // Moves only mPosition; the next Read uses it. With AVSEEK_SIZE the library asks for the total
    // size, and the position must stay put. AVSEEK_FORCE is a mere hint and is masked off. In data
    // of 1000 bytes, SEEK_END with -8 gives 992. A negative result is refused.
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto& self = *static_cast<Container*>(opaque);
        if (whence & AVSEEK_SIZE) return self.mData.size;
        std::int64_t position = offset;
        switch (whence & ~AVSEEK_FORCE) {
            case SEEK_SET:
                break;
            case SEEK_CUR:
                position += self.mPosition;
                break;
            case SEEK_END:
                position += self.mData.size;
                break;
            default:
                return -1;
        }
        if (position < 0) return -1;
        self.mPosition = position;
        return position;
    }

    MovieData mData;
    std::int64_t mPosition = 0;
    AVFormatContext* mFormat = nullptr;
    AVIOContext* mIo = nullptr;
};

// Gives null on failure, whether the codec is unknown or will not open. The parameters and the
// thread count must be set before avcodec_open2, which acts on them.
Owned<AVCodecContext> OpenDecoder(const AVStream& stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) return nullptr;
    Owned<AVCodecContext> decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0) return nullptr;
    decoder->thread_count = 1;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return nullptr;
    return decoder;
}

// Plays forward with two pictures: mPicture is the one shown and mNext the one decoded ahead,
// whose time tells how long mPicture lasts. Open must succeed before the other methods are used.
// ReadSound and CountFrames read through containers of their own, so they do not disturb the
// position of the pictures.
class FfmpegMovie final : public MovieReader {
public:
    explicit FfmpegMovie(MovieOpening opening) : mOpening(std::move(opening)) {}

    [[nodiscard]] Status Open() {
        if (const Status status = mContainer.Open(mOpening)) return status;
        AVFormatContext* format = mContainer.Get();
        const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        // Without pictures the movie still opens if the caller allows it. mStream then stays null,
        // which makes RenderFrame return false and CountFrames return 0.
        if (index < 0 && !mOpening.picturesNeeded) {
            // The container counts in microseconds, so 2,500,000 is 2.5 seconds. An unknown
            // duration is negative and fails the test.
            if (format->duration > 0) mDuration = static_cast<double>(format->duration) / AV_TIME_BASE;
            return kNoError;
        }
        if (index < 0) return kNoMovieFound;
        mStream = format->streams[index];
        mDecoder = OpenDecoder(*mStream);
        if (!mDecoder || mDecoder->width <= 0 || mDecoder->height <= 0 || mDecoder->width > kLargestSide ||
            mDecoder->height > kLargestSide)
            return kNoMovieFound;
        mSize = {mDecoder->width, mDecoder->height};
        mPacket.reset(av_packet_alloc());
        mDecoded.reset(av_frame_alloc());
        if (!mPacket || !mDecoded) return kOutOfMemoryError;

        const AVRational rate = av_guess_frame_rate(format, mStream, nullptr);
        // The duration is the inverse of the rate: 25/1 gives 0.04 seconds. With no usable rate,
        // 30 pictures a second are assumed.
        mFrameDuration = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30;
        // The picture stream's own length is preferred to that of the container, which may include
        // a longer sound. A length of 6000 in units of 1/600 is 10 seconds.
        if (mStream->duration > 0)
            mDuration = static_cast<double>(mStream->duration) * av_q2d(mStream->time_base);
        else if (format->duration > 0)
            mDuration = static_cast<double>(format->duration) / AV_TIME_BASE;
        mStart = mStream->start_time != AV_NOPTS_VALUE ? mStream->start_time : 0;
        mPicture = MakeFrame(mSize, AV_PIX_FMT_RGB32);
        mNext = MakeFrame(mSize, AV_PIX_FMT_RGB32);
        return mPicture && mNext ? kNoError : kOutOfMemoryError;
    }

    Size GetSize() const override { return mSize; }
    // At least one frame long, so that a movie of unknown length still has a range to clamp times
    // to.
    double GetDuration() const override { return std::max(mDuration, mFrameDuration); }
    double GetFrameDuration() const override { return mFrameDuration; }
    bool IsDamaged() const override { return mDamaged; }

    // `into` must have exactly the movie's size, as nothing is scaled to fit. Going back needs a
    // seek, since the decoder only runs forward; a short way ahead is decoded picture by picture.
    // Past the last picture, that one is given again.
    bool RenderFrame(double seconds, PixelView into) override {
        if (!mStream || into.GetSize() != mSize) return false;
        seconds = std::clamp(seconds, 0.0, GetDuration());
        const bool behind = mHasPicture && seconds < mPictureTime;
        const bool farAhead = !mHasPicture || seconds > mPictureTime + kSeekDistance;
        if (behind || (farAhead && mHasPicture)) SeekTo(seconds);
        if (!mHasPicture && !Advance()) return false;
        // Each picture shows until the next one's time.
        while (!mEnded && (mHasNext || DecodeNext()) && mNextTime <= seconds + mFrameDuration / 4) {
            // Swapping the owners copies no pixels, and the old picture becomes the room for the
            // next. The quarter frame of tolerance absorbs rounding: at 30 pictures a second it is
            // about 0.008 seconds, so a request for 0.0999 shows the picture due at 0.1.
            std::swap(mPicture, mNext);
            mPictureTime = mNextTime;
            mHasNext = false;
        }
        CopyPixels(into, PixelsOf(*mPicture));
        return true;
    }

    // Decodes the sound into interleaved stereo floats. Gives null when there is no sound stream,
    // or when nothing could be set up or decoded.
    std::shared_ptr<const SoundSamples> ReadSound() override {
        Container container;
        if (container.Open(mOpening) != kNoError) return nullptr;
        AVFormatContext* format = container.Get();
        const int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (index < 0) return nullptr;
        const Owned<AVCodecContext> decoder = OpenDecoder(*format->streams[index]);
        if (!decoder) return nullptr;
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        SwrContext* made = nullptr;
        if (swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_FLT, kSoundRate, &decoder->ch_layout, decoder->sample_fmt,
                                decoder->sample_rate, 0, nullptr) < 0)
            return nullptr;
        const Owned<SwrContext> converter(made);
        // A sound of more than two channels is mixed down to two; without a ceiling the mixing adds the channels up
        // past full scale, and the sound is clipped once it is played or written in 16 bits.
        if (av_opt_set_double(converter.get(), "rematrix_maxval", 1.0, 0) < 0 || swr_init(converter.get()) < 0)
            return nullptr;

        auto sound = std::make_shared<SoundSamples>();
        sound->sampleRate = kSoundRate;
        sound->channels = 2;
        // Counts floats, not pairs: 600 * 44100 * 2 = 52,920,000. It is checked between packets,
        // so the last packet may go a little beyond it.
        const auto most = static_cast<std::size_t>(kLongestSound * kSoundRate * 2);
        const Owned<AVPacket> packet(av_packet_alloc());
        const Owned<AVFrame> frame(av_frame_alloc());
        if (!packet || !frame) return nullptr;
        // Appends one frame, or with null what the resampler still holds back. The room is an
        // upper estimate, so the vector is grown first and then cut to what was made; a failed
        // conversion adds nothing.
        const auto convert = [&](const AVFrame* from) {
            const int room = swr_get_out_samples(converter.get(), from ? from->nb_samples : 0);
            if (room <= 0) return;
            const std::size_t at = sound->samples.size();
            sound->samples.resize(at + static_cast<std::size_t>(room) * 2);
            // Taken only after the resize, which may have moved the samples.
            auto* out = reinterpret_cast<std::uint8_t*>(sound->samples.data() + at);
            const int made = swr_convert(converter.get(), &out, room,
                                         from ? const_cast<const std::uint8_t**>(from->extended_data) : nullptr,
                                         from ? from->nb_samples : 0);
            sound->samples.resize(at + static_cast<std::size_t>(std::max(made, 0)) * 2);
        };
        const auto drain = [&] {
            while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
                convert(frame.get());
                av_frame_unref(frame.get());
            }
        };
        while (sound->samples.size() < most && av_read_frame(format, packet.get()) >= 0) {
            if (packet->stream_index == index && avcodec_send_packet(decoder.get(), packet.get()) >= 0) drain();
            av_packet_unref(packet.get());
        }
        // The end goes through in order: the null packet makes the decoder give up its last
        // frames, drain converts them, and then the resampler is emptied.
        avcodec_send_packet(decoder.get(), nullptr);
        drain();
        convert(nullptr);
        if (sound->samples.empty()) return nullptr;
        return sound;
    }

    // Counts the packets of the picture stream without decoding them, from the beginning of a
    // fresh container. The stream's index is the same there, since the same source is opened in
    // the same way.
    std::int64_t CountFrames() override {
        if (!mStream) return 0;
        Container container;
        if (container.Open(mOpening) != kNoError) return 0;
        const Owned<AVPacket> packet(av_packet_alloc());
        if (!packet) return 0;
        std::int64_t frames = 0;
        while (av_read_frame(container.Get(), packet.get()) >= 0) {
            if (packet->stream_index == mStream->index) ++frames;
            av_packet_unref(packet.get());
        }
        return frames;
    }

private:
    // Seconds from the first picture: with a start of 3000 and units of 1/600, a pts of 3600 is 1
    // second.
    double TimeOf(std::int64_t pts) const { return static_cast<double>(pts - mStart) * av_q2d(mStream->time_base); }

    // Lands on a key picture at or before the time, or at the start when that fails; RenderFrame
    // decodes on from there. The flush drops pictures from the old place and lets a drained
    // decoder take packets again, which is why mEnded and mDrained are cleared too.
    void SeekTo(double seconds) {
        const auto target = mStart + static_cast<std::int64_t>(seconds / av_q2d(mStream->time_base));
        if (av_seek_frame(mContainer.Get(), mStream->index, target, AVSEEK_FLAG_BACKWARD) < 0)
            av_seek_frame(mContainer.Get(), mStream->index, mStart, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(mDecoder.get());
        mHasPicture = mHasNext = mEnded = mDrained = false;
    }

    // The first picture after a seek or at the start.
    bool Advance() {
        // Takes the picture whatever its time, so that a request before the first picture still
        // shows something.
        if (!DecodeNext()) return false;
        std::swap(mPicture, mNext);
        mPictureTime = mNextTime;
        mHasPicture = true;
        mHasNext = false;
        return true;
    }

    // Leaves the next picture in mNext and its time in mNextTime, or returns false at the end. To
    // be called only while mHasNext is false, since mNext is overwritten. The decoder is asked
    // first and fed only when it wants more, as one packet may yield no picture or several.
    bool DecodeNext() {
        while (true) {
            const int received = avcodec_receive_frame(mDecoder.get(), mDecoded.get());
            if (received == 0) {
                const bool shown = Convert();
                av_frame_unref(mDecoded.get());
                if (shown) return mHasNext = true;
                continue;
            }
            if (received == AVERROR_EOF) return Finish();
            if (received != AVERROR(EAGAIN)) {
                mDamaged = true;
                return Finish();
            }
            // A decoder that still asks for input after its end was announced would otherwise keep
            // this loop going for ever.
            if (mDrained) return Finish();
            if (!Feed()) {
                mDrained = true;
                avcodec_send_packet(mDecoder.get(), nullptr);
            }
        }
    }

    // Returns false so that DecodeNext can pass it on. In a movie of 10 seconds at 30 pictures a
    // second, a last picture at 9.0 reaches about 9.57 and counts as damage; one at 9.5 does not.
    bool Finish() {
        mEnded = true;
        // A movie whose pictures stop well before its length has lost its end.
        if (mPictureTime + 2 * mFrameDuration + 0.5 < mDuration && !mHasNext) mDamaged = true;
        return false;
    }

    // Hands over one packet of the picture stream and skips the others. A packet that the decoder
    // rejects marks the movie as damaged, but decoding goes on with the next. False means that the
    // container has no more packets.
    bool Feed() {
        while (av_read_frame(mContainer.Get(), mPacket.get()) >= 0) {
            // Noted before av_packet_unref, which resets the packet's fields.
            const bool ours = mPacket->stream_index == mStream->index;
            const int sent = ours ? avcodec_send_packet(mDecoder.get(), mPacket.get()) : 0;
            av_packet_unref(mPacket.get());
            if (sent < 0 && sent != AVERROR(EAGAIN)) mDamaged = true;
            if (ours) return true;
        }
        return false;
    }

    // Skips a picture whose size differs from the one found at opening, because mNext has room for
    // that size only.
    bool Convert() {
        const AVFrame& frame = *mDecoded;
        if (frame.width != mSize.width || frame.height != mSize.height) return false;
        // The library returns the old scaler if it still fits and otherwise frees it and makes
        // another, so ownership must be released to it first.
        mScaler.reset(sws_getCachedContext(mScaler.release(), frame.width, frame.height,
                                           static_cast<AVPixelFormat>(frame.format), mSize.width, mSize.height,
                                           AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!mScaler) return false;
        sws_scale(mScaler.get(), frame.data, frame.linesize, 0, frame.height, mNext->data, mNext->linesize);
        PixelsOf(*mNext).Transform([](Pixel p) { return WithAlpha(p, 255); });
        // A picture without a time counts as standing at the start, and times before the start
        // become 0.
        const std::int64_t pts = frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : mStart;
        mNextTime = std::max(0.0, TimeOf(pts));
        return true;
    }

    MovieOpening mOpening;
    Container mContainer;
    // Belongs to mContainer; null in a movie without pictures.
    AVStream* mStream = nullptr;
    Owned<AVCodecContext> mDecoder;
    Owned<AVPacket> mPacket;
    Owned<AVFrame> mDecoded;
    Owned<SwsContext> mScaler;
    Size mSize;
    double mDuration = 0;
    double mFrameDuration = 1.0 / 30;
    // In units of the stream's time base, not seconds.
    std::int64_t mStart = 0;
    // The picture shown and the next one, as the scaler writes them.
    FfmpegOwned<AVFrame> mPicture;
    FfmpegOwned<AVFrame> mNext;
    double mPictureTime = 0;
    double mNextTime = 0;
    bool mHasPicture = false;
    bool mHasNext = false;
    bool mEnded = false;
    bool mDrained = false;
    // Once set it stays set, even after a seek.
    bool mDamaged = false;
};

}  // namespace

// The caller owns the movie returned. On failure the result is null and `error` tells why. The log
// level holds for the whole process.
MovieReader* CrayoniaOpenMovie(const MovieOpening& opening, Status& error) {
    av_log_set_level(AV_LOG_QUIET);
    auto movie = std::make_unique<FfmpegMovie>(opening);
    error = movie->Open();
    return error == kNoError ? movie.release() : nullptr;
}

}  // namespace platform
