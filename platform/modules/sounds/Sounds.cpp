// Sound files, read with FFmpeg.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AUBase.h"
#include "platform/audio/SoundFile.h"

namespace platform {
namespace {

// Play lists and the like are left out: they would open other files.
constexpr const char* kContainers = "aiff,wav,w64,mp3,mov,aac,flac,ogg,au,caf,asf,matroska,avi";
constexpr int kHighestRate = 384000;
// No sound file needs a single block larger than this, though damaged headers may ask for gigabytes.
constexpr std::size_t kLargestAllocation = 64 << 20;

// Reads only the file itself, in one of the containers above.
int OpenInput(AVFormatContext** file, const char* path) {
    av_log_set_level(AV_LOG_QUIET);
    // Both this limit and the log level hold for FFmpeg in the whole process, not for this file
    // alone. The limit is 67,108,864 bytes for one allocation.
    av_max_alloc(kLargestAllocation);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", kContainers, 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // The "file:" prefix keeps a path with a colon in it, such as "a:b.wav", from being read as a
    // protocol name. Options that FFmpeg did not use stay in the dictionary, which is freed
    // whether or not the opening worked.
    const int opened = avformat_open_input(file, (std::string("file:") + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    return opened;
}

// Gives a sound as interleaved floats, in one or two channels at the file's own rate. It holds one
// decoded block at a time: Read copies from it and calls DecodeNext for the following one, which
// takes its frame from ReceiveFrame. Decoding only runs forward, so a read before the current
// block opens the file again and decodes up to the position.
class FfmpegSoundFile : public SoundFile {
public:
    explicit FfmpegSoundFile(const char* path) : mPath(path) {}
    ~FfmpegSoundFile() override {
        Close();
        av_packet_free(&mPacket);
        av_frame_free(&mFrame);
    }

    // Serves both the first opening and every return to the start. The path, the format and the
    // length outlive Close, so a second opening does not change what callers were told.
    [[nodiscard]] Status OpenAtStart() {
        Close();
        if (OpenInput(&mFile, mPath.c_str()) < 0 || avformat_find_stream_info(mFile, nullptr) < 0)
            return kAudioFormatNotSupported;
        // 'drms' marks encrypted sound in MPEG-4 files. It is looked for before a decoder is
        // opened, so that the caller hears of the protection rather than of an unsupported format.
        for (const AVStream* stream : std::span(mFile->streams, mFile->nb_streams))
            if (stream->codecpar->codec_tag == MKTAG('d', 'r', 'm', 's')) return kProtectedSoundError;
        return OpenDecoder() ? kNoError : kAudioFormatNotSupported;
    }

    AudioFormat Format() const override { return mFormat; }
    std::int64_t FrameCount() const override { return mFrameCount; }
    int StoredBits() const override { return mStoredBits; }

    // `position` counts frames, while `samples` counts single floats, two to a stereo frame. The
    // span is silenced first, so whatever cannot be filled stays silent. Reading past the end is
    // no error: mFailure is then still kNoError.
    [[nodiscard]] Status Read(std::int64_t position, std::span<float> samples) override {
        std::ranges::fill(samples, 0.0F);
        // Decoding anew from the start is exact in every format, which seeking is not.
        if ((position < mDecodedStart || !mConverter) && OpenAtStart() != kNoError) return kInputOutputError;
        while (!samples.empty()) {
            // In stereo, with a block of 1024 frames that starts at 1024, position 1500 skips 476
            // frames or 952 floats. Up to 1096 floats are copied, which moves the position to
            // 2048; the next round finds nothing left and decodes the following block.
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
    // FFmpeg's free functions reset the pointers to null, so this may run on a file never opened
    // or already closed. The packet and the frame are kept for the next opening.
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
        // Only at the first opening; mFormat has to be set before the converter below is made from
        // it.
        if (mFrameCount == 0) Measure(stream);

        AVChannelLayout layout{};
        av_channel_layout_default(&layout, mFormat.channels);
        // A sound of more than two channels is mixed down to two; without a ceiling the mixing adds the channels up
        // past full scale, and the sound is clipped once it is written or played in 16 bits.
        if (swr_alloc_set_opts2(&mConverter, &layout, AV_SAMPLE_FMT_FLT, mFormat.sampleRate, &mDecoder->ch_layout,
                                mDecoder->sample_fmt, mDecoder->sample_rate, 0, nullptr) < 0 ||
            av_opt_set_double(mConverter, "rematrix_maxval", 1.0, 0) < 0 || swr_init(mConverter) < 0)
            swr_free(&mConverter);
        // The converter reads its input by this channel count and sample type. DecodeNext compares
        // every frame with them before converting.
        mSourceChannels = mDecoder->ch_layout.nb_channels;
        // Tells 8 only when the decoder gives one-byte samples. Everything else is told as 16,
        // wider samples and floats included.
        mStoredBits = av_get_bytes_per_sample(mDecoder->sample_fmt) == 1 ? 8 : 16;
        mSourceSampleType = mDecoder->sample_fmt;
        return mConverter && mFrameCount > 0;
    }

    // The stream's own duration is preferred, then the container's, which is in microseconds. A
    // duration of 2500 in units of 1/1000 second at 44100 Hz makes 110250 frames. With neither
    // known the count stays 0 and OpenDecoder refuses the file.
    void Measure(const AVStream& stream) {
        mFormat = {.sampleRate = mDecoder->sample_rate, .channels = mDecoder->ch_layout.nb_channels == 1 ? 1 : 2};
        const AVRational frame{1, mFormat.sampleRate};
        if (stream.duration > 0)
            mFrameCount = av_rescale_q(stream.duration, stream.time_base, frame);
        else if (mFile->duration > 0)
            mFrameCount = av_rescale_q(mFile->duration, {1, AV_TIME_BASE}, frame);
    }

    // Feeds the decoder until it gives a frame. Packets of other streams are dropped. When reading
    // ends, for whatever reason, a null packet makes the decoder give up the frames it still
    // holds, and then the end-of-file result stops the loop. After a read error those last frames
    // are therefore still delivered before Read returns mFailure.
    bool ReceiveFrame() {
        int result = 0;
        while ((result = avcodec_receive_frame(mDecoder, mFrame)) == AVERROR(EAGAIN)) {
            const int read = av_read_frame(mFile, mPacket);
            if (read == AVERROR(EIO)) mFailure = kInputOutputError;
            // A damaged packet is refused and skipped.
            if (read < 0 || mPacket->stream_index == mStream)
                avcodec_send_packet(mDecoder, read < 0 ? nullptr : mPacket);
            // Needed after each round, dropped packets included, since av_read_frame does not
            // release what the packet held before.
            av_packet_unref(mPacket);
        }
        return result >= 0;
    }

    bool DecodeNext() {
        // Has to come before the clearing, because the old block's length is what moves the start
        // forward.
        mDecodedStart += std::ssize(mDecoded) / mFormat.channels;
        mDecoded.clear();
        if (!ReceiveFrame()) return false;
        // A frame unlike those the converter was set up for is passed over. The result is still
        // true with an empty block, so Read simply asks again.
        if (mFrame->ch_layout.nb_channels != mSourceChannels || mFrame->format != mSourceSampleType) return true;
        mDecoded.resize(static_cast<std::size_t>(mFrame->nb_samples) * mFormat.channels);
        auto* out = reinterpret_cast<std::uint8_t*>(mDecoded.data());
        // The rate is the same on both sides, so as many frames come out as go in, and the block
        // can be sized beforehand.
        return swr_convert(mConverter, &out, mFrame->nb_samples,
                           const_cast<const std::uint8_t**>(mFrame->extended_data), mFrame->nb_samples) >= 0;
    }

    std::string mPath;
    AVFormatContext* mFile = nullptr;
    AVCodecContext* mDecoder = nullptr;
    SwrContext* mConverter = nullptr;
    AVPacket* mPacket = av_packet_alloc();
    AVFrame* mFrame = av_frame_alloc();
    int mStream = 0;
    int mSourceChannels = 0;
    int mSourceSampleType = 0;
    int mStoredBits = 16;
    AudioFormat mFormat;
    std::int64_t mFrameCount = 0;
    std::vector<float> mDecoded;
    std::int64_t mDecodedStart = 0;
    // Stays set until Close, so later reads beyond the decoded part fail as well.
    Status mFailure = kNoError;
};

// The encoders for one compression code, by file type and sample size.
struct Encoding {
    FourCC compression;
    AVCodecID aiff;
    AVCodecID wave;
    // Of 8-bit samples: an AIFF keeps them signed, a WAV file unsigned. None where the encoding has no such form.
    AVCodecID aiff8 = AV_CODEC_ID_NONE;
    AVCodecID wave8 = AV_CODEC_ID_NONE;
};

constexpr std::array kEncodings{
    Encoding{kNativeCompression, AV_CODEC_ID_PCM_S16BE, AV_CODEC_ID_PCM_S16LE, AV_CODEC_ID_PCM_S8, AV_CODEC_ID_PCM_U8},
    Encoding{"NONE"_cc, AV_CODEC_ID_PCM_S16BE, AV_CODEC_ID_PCM_S16LE, AV_CODEC_ID_PCM_S8, AV_CODEC_ID_PCM_U8},
    Encoding{"twos"_cc, AV_CODEC_ID_PCM_S16BE, AV_CODEC_ID_PCM_S16LE, AV_CODEC_ID_PCM_S8, AV_CODEC_ID_PCM_U8},
    Encoding{"sowt"_cc, AV_CODEC_ID_PCM_S16LE, AV_CODEC_ID_PCM_S16LE},
    Encoding{"ulaw"_cc, AV_CODEC_ID_PCM_MULAW, AV_CODEC_ID_PCM_MULAW},
    Encoding{"alaw"_cc, AV_CODEC_ID_PCM_ALAW, AV_CODEC_ID_PCM_ALAW},
    Encoding{"ima4"_cc, AV_CODEC_ID_ADPCM_IMA_QT, AV_CODEC_ID_ADPCM_IMA_WAV},
};

// A float of -1 to 1 as an integer of `bits`, by the scale at which readers turn integers into floats (-32768 is
// -1.0), so that a sample read and written again comes back the same.
std::int32_t ToInteger(float sample, int bits) {
    // In 16 bits 0.5 becomes 16384 and -1.0 becomes -32768, but 1.0 would be 32768 and is held at
    // 32767. In 8 bits 0.5 becomes 64.
    const float scale = bits == 8 ? 128.0F : 32768.0F;
    const auto value = static_cast<std::int32_t>(std::lround(sample * scale));
    return std::clamp<std::int32_t>(value, static_cast<std::int32_t>(-scale), static_cast<std::int32_t>(scale) - 1);
}
// Linear encoders take any number of frames at a time.
constexpr int kLinearFrames = 1024;

// Writes interleaved floats to an AIFF or WAV file. The order is Open, any number of Writes, then
// Finish once. Samples wait in mPending until they fill an encoder's frame; Encode turns them into
// integers and Send moves the finished packets to the file. Without Finish, the samples still
// waiting are lost and no trailer is written.
class FfmpegSoundFileWriter : public SoundFileWriter {
public:
    ~FfmpegSoundFileWriter() override {
        avcodec_free_context(&mEncoder);
        // Still open only if Finish did not close it; avformat_free_context would not close it.
        if (mFile && mFile->pb) avio_closep(&mFile->pb);
        avformat_free_context(mFile);
        av_packet_free(&mPacket);
        av_frame_free(&mFrame);
    }

    [[nodiscard]] Status Open(const char* path, FourCC fileType, FourCC compression, int sampleRate, int channels,
                              int bits) {
        const bool wave = fileType == "WAVE"_cc;
        const auto* encoding = std::ranges::find(kEncodings, compression, &Encoding::compression);
        if ((!wave && fileType != kAiffFileType) || encoding == kEncodings.end() || channels < 1 || channels > 2 ||
            sampleRate <= 0 || sampleRate > kHighestRate)
            return kAudioFormatNotSupported;
        AVCodecID id = wave ? encoding->wave : encoding->aiff;
        // A WAV file of "NONE" at 8 bits gets PCM_U8. "ulaw" has no 8-bit row, so it keeps its one
        // encoder whatever `bits` says.
        if (bits == 8 && encoding->aiff8 != AV_CODEC_ID_NONE) id = wave ? encoding->wave8 : encoding->aiff8;
        const AVCodec* codec = avcodec_find_encoder(id);
        if (!codec || avformat_alloc_output_context2(&mFile, nullptr, wave ? "wav" : "aiff", nullptr) < 0 ||
            !(mEncoder = avcodec_alloc_context3(codec)) || !mPacket || !mFrame)
            return kAudioFormatNotSupported;
        mChannels = channels;
        // Follows what the encoder takes in, not the `bits` asked for: mu-law stores 8 bits but is
        // fed 16-bit samples.
        mBits = av_get_bytes_per_sample(codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16) == 1 ? 8 : 16;
        mEncoder->sample_rate = sampleRate;
        // One tick is one sound frame, so time stamps are plain frame counts.
        mEncoder->time_base = {1, sampleRate};
        av_channel_layout_default(&mEncoder->ch_layout, channels);
        mEncoder->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
        if (mFile->oformat->flags & AVFMT_GLOBALHEADER) mEncoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        AVStream* stream = avformat_new_stream(mFile, nullptr);
        if (!stream || avcodec_open2(mEncoder, codec, nullptr) < 0 ||
            avcodec_parameters_from_context(stream->codecpar, mEncoder) < 0)
            return kAudioFormatNotSupported;
        stream->time_base = mEncoder->time_base;
        // Creates the file or empties an existing one, so it comes after the checks that can
        // refuse the format.
        if (avio_open(&mFile->pb, (std::string("file:") + path).c_str(), AVIO_FLAG_WRITE) < 0) return kInputOutputError;
        if (avformat_write_header(mFile, nullptr) < 0) return kInputOutputError;
        // Linear encoders report 0 here. Encoders of fixed blocks name the count that each frame
        // must have.
        mFrameSize = mEncoder->frame_size > 0 ? mEncoder->frame_size : kLinearFrames;
        return kNoError;
    }

    // With 1024 frames in stereo, a full frame is 2048 floats: of 5000 waiting, two frames are
    // encoded and 904 floats stay for the next call. They are erased once after the loop, which
    // spares moving the rest for every frame.
    [[nodiscard]] Status Write(std::span<const float> samples) override {
        mPending.insert(mPending.end(), samples.begin(), samples.end());
        const std::size_t frameSamples = static_cast<std::size_t>(mFrameSize) * mChannels;
        std::size_t used = 0;
        for (; mPending.size() - used >= frameSamples; used += frameSamples)
            if (const Status status = Encode({mPending.data() + used, frameSamples}); status != kNoError) return status;
        mPending.erase(mPending.begin(), mPending.begin() + static_cast<std::ptrdiff_t>(used));
        return kNoError;
    }

    [[nodiscard]] Status Finish() override {
        // An encoder of fixed blocks gets its last one padded with silence; the sound still ends where it ends, as a
        // WAV file's count of frames tells.
        mSoundEnd = mNextTime + static_cast<std::int64_t>(mPending.size()) / mChannels;
        if (!mPending.empty()) {
            if (mEncoder->frame_size > 0) mPending.resize(static_cast<std::size_t>(mFrameSize) * mChannels, 0.0F);
            if (const Status status = Encode(mPending); status != kNoError) return status;
            mPending.clear();
        }
        // A null frame tells the encoder that no more comes, and draws out the packets it holds.
        if (const Status status = Send(nullptr); status != kNoError) return status;
        // The trailer needs the file still open, as it goes back to fill in the sizes in the
        // header.
        return av_write_trailer(mFile) < 0 || avio_closep(&mFile->pb) < 0 ? kInputOutputError : kNoError;
    }

private:
    [[nodiscard]] Status Encode(std::span<const float> samples) {
        const int frames = static_cast<int>(samples.size()) / mChannels;
        // The encoder may still hold the previous buffer, so each frame gets a new one instead of
        // writing over the old.
        av_frame_unref(mFrame);
        mFrame->nb_samples = frames;
        mFrame->format = mEncoder->sample_fmt;
        mFrame->sample_rate = mEncoder->sample_rate;
        if (av_channel_layout_copy(&mFrame->ch_layout, &mEncoder->ch_layout) < 0 || av_frame_get_buffer(mFrame, 0) < 0)
            return kOutOfMemoryError;
        const bool planar = av_sample_fmt_is_planar(mEncoder->sample_fmt);
        for (int frame = 0; frame < frames; ++frame)
            for (int channel = 0; channel < mChannels; ++channel) {
                const std::int32_t value = ToInteger(samples[frame * mChannels + channel], mBits);
                // For frame 3 of the second stereo channel, this is place 7 of the one interleaved
                // plane, or place 3 of plane 1 when planar.
                const int at = planar ? frame : frame * mChannels + channel;
                std::uint8_t* const plane = mFrame->extended_data[planar ? channel : 0];
                // The encoders of 8-bit samples all take them unsigned.
                if (mBits == 8)
                    plane[at] = static_cast<std::uint8_t>(value + 128);
                else
                    reinterpret_cast<std::int16_t*>(plane)[at] = static_cast<std::int16_t>(value);
            }
        mFrame->pts = mNextTime;
        mNextTime += frames;
        return Send(mFrame);
    }

    [[nodiscard]] Status Send(AVFrame* frame) {
        if (avcodec_send_frame(mEncoder, frame) < 0) return kAudioFormatNotSupported;
        int result = 0;
        while ((result = avcodec_receive_packet(mEncoder, mPacket)) >= 0) {
            // With 128 frames written and 10 waiting, the sound ends at 138. A last block of 64
            // frames would run to 192, so its duration is cut to 10.
            if (mSoundEnd >= 0 && mPacket->pts + mPacket->duration > mSoundEnd)
                mPacket->duration = std::max<std::int64_t>(0, mSoundEnd - mPacket->pts);
            // Writing the header may have changed the stream's time base, so it is read from the
            // stream each time.
            av_packet_rescale_ts(mPacket, mEncoder->time_base, mFile->streams[0]->time_base);
            // Takes over the packet's data and leaves it blank, so there is nothing to release
            // here.
            if (av_interleaved_write_frame(mFile, mPacket) < 0) return kInputOutputError;
        }
        // EAGAIN means the encoder wants more sound, and end of file that it is drained; both are
        // the normal way out.
        return result == AVERROR(EAGAIN) || result == AVERROR_EOF ? kNoError : kAudioFormatNotSupported;
    }

    AVFormatContext* mFile = nullptr;
    AVCodecContext* mEncoder = nullptr;
    AVPacket* mPacket = av_packet_alloc();
    AVFrame* mFrame = av_frame_alloc();
    int mChannels = 0;
    int mBits = 16;
    int mFrameSize = kLinearFrames;
    std::int64_t mNextTime = 0;
    // Negative until Finish knows the end, which keeps Send from cutting packets before then.
    std::int64_t mSoundEnd = -1;
    std::vector<float> mPending;
};

}  // namespace

// The caller owns the writer returned. On failure the result is null and the reason is in
// `status`.
extern "C" SoundFileWriter* CrayoniaCreateSoundFile(const char* path, FourCC fileType, FourCC compression,
                                                    int sampleRate, int channels, int bits, Status* status) {
    av_log_set_level(AV_LOG_QUIET);
    auto file = std::make_unique<FfmpegSoundFileWriter>();
    *status = file->Open(path, fileType, compression, sampleRate, channels, bits);
    return *status == kNoError ? file.release() : nullptr;
}

extern "C" SoundFile* CrayoniaOpenSoundFile(const char* path, Status* status) {
    auto file = std::make_unique<FfmpegSoundFile>(path);
    *status = file->OpenAtStart();
    return *status == kNoError ? file.release() : nullptr;
}

// Calls `each` for the container's tags and then for each stream's, so one key may come more than
// once. The strings belong to the open file and are gone once this returns. Without a sound stream
// it returns false, calls nothing and leaves `milliseconds` as it was; an unknown length gives 0.
extern "C" bool CrayoniaReadSoundTags(const char* path, SoundTagsFunction* each, void* context,
                                      std::int64_t* milliseconds) {
    AVFormatContext* file = nullptr;
    if (OpenInput(&file, path) < 0) return false;
    const bool read = avformat_find_stream_info(file, nullptr) >= 0 &&
                      av_find_best_stream(file, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
    if (read) {
        *milliseconds = file->duration > 0 ? file->duration / (AV_TIME_BASE / 1000) : 0;
        const AVDictionaryEntry* tag = nullptr;
        while ((tag = av_dict_get(file->metadata, "", tag, AV_DICT_IGNORE_SUFFIX))) each(context, tag->key, tag->value);
        // Ogg and FLAC keep their tags on the stream.
        for (unsigned i = 0; i < file->nb_streams; ++i) {
            tag = nullptr;
            while ((tag = av_dict_get(file->streams[i]->metadata, "", tag, AV_DICT_IGNORE_SUFFIX))) {
                each(context, tag->key, tag->value);
            }
        }
    }
    avformat_close_input(&file);
    return read;
}

}  // namespace platform
