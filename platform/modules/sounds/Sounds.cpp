// Sound files, read with FFmpeg.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <string>
#include <vector>

#include "platform/audio/AudioUnit.h"
#include "platform/audio/SoundFile.h"

namespace platform {
namespace {

// Play lists and the like are left out: they would open other files.
constexpr const char* kContainers = "aiff,wav,w64,mp3,mov,aac,flac,ogg,au,caf,asf,matroska,avi";
constexpr int kHighestRate = 384000;

class FfmpegSoundFile : public SoundFile {
public:
    explicit FfmpegSoundFile(const char* path) : mUrl(std::string("file:") + path) {}
    ~FfmpegSoundFile() override {
        Close();
        av_packet_free(&mPacket);
        av_frame_free(&mFrame);
    }

    Status OpenAtStart() {
        Close();
        AVDictionary* options = nullptr;
        av_dict_set(&options, "format_whitelist", kContainers, 0);
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        const int opened = avformat_open_input(&mFile, mUrl.c_str(), nullptr, &options);
        av_dict_free(&options);
        if (opened < 0 || avformat_find_stream_info(mFile, nullptr) < 0) return kAudioFormatNotSupported;
        for (const AVStream* stream : std::span(mFile->streams, mFile->nb_streams))
            if (stream->codecpar->codec_tag == MKTAG('d', 'r', 'm', 's')) return kProtectedSoundError;
        return OpenDecoder() ? kNoError : kAudioFormatNotSupported;
    }

    AudioFormat Format() const override { return mFormat; }
    std::int64_t FrameCount() const override { return mFrameCount; }

    Status Read(std::int64_t position, std::span<float> samples) override {
        std::ranges::fill(samples, 0.0F);
        // Decoding anew from the start is exact in every format, which seeking is not.
        if ((position < mDecodedStart || !mConverter) && OpenAtStart() != kNoError) return kInputOutputError;
        while (!samples.empty()) {
            const std::size_t skipped = (position - mDecodedStart) * mFormat.channels;
            if (skipped >= mDecoded.size()) {
                if (!DecodeNext()) return mFailure;
                continue;
            }
            const std::size_t count = std::min(samples.size(), mDecoded.size() - skipped);
            std::copy_n(mDecoded.data() + skipped, count, samples.begin());
            samples = samples.subspan(count);
            position += static_cast<std::int64_t>(count) / mFormat.channels;
        }
        return kNoError;
    }

private:
    void Close() {
        swr_free(&mConverter);
        avcodec_free_context(&mDecoder);
        avformat_close_input(&mFile);
        mDecoded.clear();
        mDecodedStart = 0;
        mFailure = kNoError;
    }

    bool OpenDecoder() {
        const AVCodec* codec = nullptr;
        mStream = av_find_best_stream(mFile, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (mStream < 0) return false;
        const AVStream& stream = *mFile->streams[mStream];
        mDecoder = avcodec_alloc_context3(codec);
        if (!mDecoder || avcodec_parameters_to_context(mDecoder, stream.codecpar) < 0 ||
            avcodec_open2(mDecoder, codec, nullptr) < 0 || mDecoder->sample_rate <= 0 ||
            mDecoder->sample_rate > kHighestRate)
            return false;
        if (mFrameCount == 0) Measure(stream);

        AVChannelLayout layout{};
        av_channel_layout_default(&layout, mFormat.channels);
        if (swr_alloc_set_opts2(&mConverter, &layout, AV_SAMPLE_FMT_FLT, mFormat.sampleRate, &mDecoder->ch_layout,
                                mDecoder->sample_fmt, mDecoder->sample_rate, 0, nullptr) < 0 ||
            swr_init(mConverter) < 0)
            swr_free(&mConverter);
        mSourceChannels = mDecoder->ch_layout.nb_channels;
        mSourceSampleType = mDecoder->sample_fmt;
        return mConverter && mFrameCount > 0;
    }

    void Measure(const AVStream& stream) {
        mFormat = {.sampleRate = mDecoder->sample_rate, .channels = mDecoder->ch_layout.nb_channels == 1 ? 1 : 2};
        const AVRational frame{1, mFormat.sampleRate};
        if (stream.duration > 0)
            mFrameCount = av_rescale_q(stream.duration, stream.time_base, frame);
        else if (mFile->duration > 0)
            mFrameCount = av_rescale_q(mFile->duration, {1, AV_TIME_BASE}, frame);
    }

    bool ReceiveFrame() {
        int result = 0;
        while ((result = avcodec_receive_frame(mDecoder, mFrame)) == AVERROR(EAGAIN)) {
            const int read = av_read_frame(mFile, mPacket);
            if (read == AVERROR(EIO)) mFailure = kInputOutputError;
            // A damaged packet is refused and skipped.
            if (read < 0 || mPacket->stream_index == mStream)
                avcodec_send_packet(mDecoder, read < 0 ? nullptr : mPacket);
            av_packet_unref(mPacket);
        }
        return result >= 0;
    }

    bool DecodeNext() {
        mDecodedStart += std::ssize(mDecoded) / mFormat.channels;
        mDecoded.clear();
        if (!ReceiveFrame()) return false;
        if (mFrame->ch_layout.nb_channels != mSourceChannels || mFrame->format != mSourceSampleType) return true;
        mDecoded.resize(static_cast<std::size_t>(mFrame->nb_samples) * mFormat.channels);
        auto* out = reinterpret_cast<std::uint8_t*>(mDecoded.data());
        return swr_convert(mConverter, &out, mFrame->nb_samples,
                           const_cast<const std::uint8_t**>(mFrame->extended_data), mFrame->nb_samples) >= 0;
    }

    std::string mUrl;
    AVFormatContext* mFile = nullptr;
    AVCodecContext* mDecoder = nullptr;
    SwrContext* mConverter = nullptr;
    AVPacket* mPacket = av_packet_alloc();
    AVFrame* mFrame = av_frame_alloc();
    int mStream = 0;
    int mSourceChannels = 0;
    int mSourceSampleType = 0;
    AudioFormat mFormat;
    std::int64_t mFrameCount = 0;
    std::vector<float> mDecoded;
    std::int64_t mDecodedStart = 0;
    Status mFailure = kNoError;
};

}  // namespace

extern "C" SoundFile* CrayoniaOpenSoundFile(const char* path, Status* status) {
    av_log_set_level(AV_LOG_QUIET);
    auto file = std::make_unique<FfmpegSoundFile>(path);
    *status = file->OpenAtStart();
    return *status == kNoError ? file.release() : nullptr;
}

}  // namespace platform
