/*
 * Turns AIFF, WAV or raw samples into the engine's own sound block. A reader fills a Pcm with
 * interleaved 16-bit samples, and Finish passes that to Encode, which compresses it as IMA ADPCM
 * behind a big-endian header. The status travels alongside: kShortData still yields a sound from
 * the data that is there, while other failures yield no bytes. Chunks are found by searching for
 * their four letters, and header values are read through helpers that give 0 past the end.
 */
#include "Tintora/Sources/vDriver/sound/SoundConversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "Gravix/audio/ImaAdpcm.h"
#include "platform/base/FourCC.h"

namespace Tintora {
namespace {

using platform::Bytes;
using platform::ByteSpan;

// Samples ready for the encoder, interleaved.
struct Pcm {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;

    // Needs `channels` to be set, as it divides by it.
    std::size_t Frames() const { return samples.size() / channels; }
};

// Indexed by a code's low three bits: small differences take the step one entry down, large ones
// two to eight up.
constexpr std::array<int, 8> kIndexChanges{-1, -1, -1, -1, 2, 4, 6, 8};

// Factors in 256ths, indexed by the whole 4-bit code: 230 shrinks the delta to about 0.9 of
// itself, 768 triples it.
constexpr std::array<int, 16> kMsAdaptation{230, 230, 230, 230, 307, 409, 512, 614,
                                            768, 614, 512, 409, 307, 230, 230, 230};
// A step that keeps growing over a damaged block would overflow at the next adaptation.
constexpr int kMsLargestDelta = std::numeric_limits<int>::max() / 768;
// Weights in 256ths for the last two samples of Microsoft ADPCM. The pair 512, -256 means twice
// the last sample less the one before, which continues a straight line.
constexpr std::array<std::array<int, 2>, 7> kMsCoefficients{
    {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}}};

// The first appearance of the four bytes from offset 12 on: a plain search, not a walk over chunk headers.
std::optional<std::size_t> FindChunk(ByteSpan image, platform::FourCC id) {
    // Twelve bytes of file header and four of an id make 16 the least size that can match.
    if (image.size() <= 15) return std::nullopt;
    const std::array<std::uint8_t, 4> bytes{static_cast<std::uint8_t>(id >> 24), static_cast<std::uint8_t>(id >> 16),
                                            static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id)};
    const auto found = std::search(image.begin() + 12, image.end(), bytes.begin(), bytes.end());
    if (found == image.end()) return std::nullopt;
    // The offset of the id itself, so callers find the chunk's size at +4 and its contents at +8.
    return found - image.begin();
}

// What lies between `offset` and the end of the image, at most `size` bytes of it.
ByteSpan Within(ByteSpan image, std::size_t offset, std::uint64_t size) {
    if (offset >= image.size()) return {};
    // Compared in 64 bits, so a huge size from a header is cut to what remains; the test above
    // keeps the subtraction from wrapping.
    return image.subspan(offset, std::min<std::uint64_t>(size, image.size() - offset));
}

// The numbers of the images and of the engine sound. GetShort and GetLong read a big-endian value at a cursor, PutShort
// and PutLong write one, and each moves the cursor past it. A read past the end gives 0 and a write past it is dropped,
// so that no header can take them out of their block.
std::uint32_t GetBigEndian(ByteSpan& cursor, std::size_t width) {
    std::uint32_t value = 0;
    // Missing bytes count as zeros at the low end: with only 12 34 left, a read of four bytes
    // gives 0x12340000.
    for (std::size_t i = 0; i < width; ++i) value = value << 8 | (i < cursor.size() ? cursor[i] : 0);
    cursor = cursor.subspan(std::min(width, cursor.size()));
    return value;
}

std::uint16_t GetShort(ByteSpan& cursor) {
    return static_cast<std::uint16_t>(GetBigEndian(cursor, 2));
}

std::uint32_t GetLong(ByteSpan& cursor) {
    return GetBigEndian(cursor, 4);
}

void PutBigEndian(platform::MutableByteSpan& cursor, std::uint32_t value, std::size_t width) {
    for (std::size_t i = 0; i < width && i < cursor.size(); ++i)
        cursor[i] = static_cast<std::uint8_t>(value >> (8 * (width - 1 - i)));
    cursor = cursor.subspan(std::min(width, cursor.size()));
}

void PutShort(platform::MutableByteSpan& cursor, std::uint16_t value) {
    PutBigEndian(cursor, value, 2);
}

void PutLong(platform::MutableByteSpan& cursor, std::uint32_t value) {
    PutBigEndian(cursor, value, 4);
}

// A little-endian value of a WAV image, in host order; what lies past the end reads as 0.
std::uint32_t SwapLittleEndian(ByteSpan image, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    // Goes from the last byte to the first: 44 AC 00 00 becomes 0x0000AC44, which is 44100.
    for (std::size_t i = width; i-- > 0;) value = value << 8 | (offset + i < image.size() ? image[offset + i] : 0);
    return value;
}

std::uint16_t SwapShort(ByteSpan image, std::size_t offset) {
    return static_cast<std::uint16_t>(SwapLittleEndian(image, offset, 2));
}

std::uint32_t SwapLong(ByteSpan image, std::size_t offset) {
    return SwapLittleEndian(image, offset, 4);
}

// The big-endian reader from `offset` on.
ByteSpan CursorAt(ByteSpan image, std::size_t offset) {
    return Within(image, offset, image.size());
}

std::int16_t FromSigned8(int x) {
    const double level = std::clamp(x / 127.0, -1.0, 1.0);
    // Spreads -127 to 127 over the full 16 bits: 127 gives 32767, while -127 and the clamped -128
    // give -32768. 0 comes to -0.5, which lround takes to -1.
    return static_cast<std::int16_t>(std::lround(level * 32767.5 + 32767.5 - 32768));
}

// Reads only the low byte of the exponent of the 80-bit rate that stands 16 bytes into the chunk,
// so a rate is placed by its power of two. 14 covers 32768 up to 65535, and therefore 48000
// becomes 44100; 13 covers 16384 up to 32767, and 32000 becomes 22050.
int EngineRateOfAiff(ByteSpan image, std::size_t comm) {
    ByteSpan rate = CursorAt(image, comm + 16);
    switch (GetShort(rate) & 0xFF) {
        case 11:
            return 8012;
        case 12:
            return 11025;
        case 13:
            return 22050;
        case 14:
            return 44100;
        default:
            return 22050;
    }
}

// Only rates close to 11025 or 44100 keep their own value; the rest, such as 32000, are taken as
// 22050.
int EngineRate(int rate) {
    if (rate >= 10001 && rate < 12000) return 11025;
    if (rate >= 43001 && rate < 45000) return 44100;
    return 22050;
}

// Integer samples of any width whose most significant byte comes first (`bigEndian`) or last.
void ReadLinear(Pcm& pcm, ByteSpan data, int bits, bool bigEndian, bool unsigned8, std::size_t frames) {
    // Widths that are not whole bytes are rounded up, so 12 bits take two bytes.
    const int width = (bits + 7) / 8;
    pcm.samples.resize(frames * pcm.channels);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const std::size_t at = i * width;
        if (width == 1) {
            pcm.samples[i] = FromSigned8(unsigned8 ? data[at] - 128 : static_cast<std::int8_t>(data[at]));
        } else {
            ByteSpan sample = CursorAt(data, at);
            // Keeps the upper 16 bits and drops the rest. A 24-bit sample gives its first two
            // bytes when big-endian, and the two from `at` + 1 when little-endian.
            const std::uint32_t high = bigEndian ? GetShort(sample) : SwapShort(data, at + width - 2);
            pcm.samples[i] = static_cast<std::int16_t>(high);
        }
    }
}

SoundConversion ReadAiff(ByteSpan image, Pcm& pcm) {
    const auto comm = FindChunk(image, "COMM"_cc);
    if (!comm) return SoundConversion::kNoCommonChunk;
    const auto ssnd = FindChunk(image, "SSND"_cc);
    if (!ssnd) return SoundConversion::kNoSoundData;
    ByteSpan common = CursorAt(image, *comm + 8);
    const auto channels = static_cast<std::int16_t>(GetShort(common));
    const std::uint32_t frames = GetLong(common);
    const auto bits = static_cast<std::int16_t>(GetShort(common));
    // Rules out zero channels and widths before they are used as divisors below.
    if (channels < 1 || channels > 2 || bits < 8 || bits > 32) return SoundConversion::kNoCommonChunk;

    const int width = (bits + 7) / 8;
    const std::uint64_t expected = std::uint64_t{frames} * width * channels;
    ByteSpan ssndSize = CursorAt(image, *ssnd + 4);
    const std::uint32_t declared = GetLong(ssndSize);
    // The chunk's size includes 8 bytes of fields ahead of the samples. A smaller size counts as
    // no data instead of wrapping.
    const std::uint64_t size = declared >= 8 ? declared - 8 : 0;
    // Skips the id, the size and those 8 bytes. With 1000 stereo frames of 16 bits, 4000 bytes are
    // expected and a full chunk declares 4008.
    const ByteSpan data = Within(image, *ssnd + 16, std::min(size, expected));
    pcm.channels = channels;
    pcm.sampleRate = EngineRateOfAiff(image, *comm);
    ReadLinear(pcm, data, bits, true, false, data.size() / (width * channels));
    // Short data is reported, but the frames that were found have been read all the same.
    return size < expected || data.size() < expected ? SoundConversion::kShortData : SoundConversion::kConverted;
}

// `blockAlign` must not be 0, or the loop would not advance, and `samplesPerBlock` must be at
// least 2, or the subtraction below would wrap. ReadWav sees to both.
void DecodeMsAdpcm(Pcm& pcm, ByteSpan data, std::size_t blockAlign, std::size_t samplesPerBlock) {
    const int channels = pcm.channels;
    // Per channel: one byte of coefficient index, then two each for delta, newer and older sample.
    // The fields are grouped by kind, so in stereo the deltas lie at 2 and 4, the newer samples at
    // 6 and 8 and the older ones at 10 and 12.
    const std::size_t header = 7 * channels;
    for (std::size_t block = 0; block < data.size(); block += blockAlign) {
        const ByteSpan bytes = Within(data, block, blockAlign);
        if (bytes.size() < header) break;
        std::array<int, 2> coefficient1{}, coefficient2{}, delta{}, sample1{}, sample2{};
        for (int c = 0; c < channels; ++c) {
            // An index beyond the table takes the last pair rather than reading outside it.
            const auto& pair = kMsCoefficients[std::min<std::size_t>(bytes[c], kMsCoefficients.size() - 1)];
            coefficient1[c] = pair[0];
            coefficient2[c] = pair[1];
            delta[c] = static_cast<std::int16_t>(SwapShort(bytes, channels + 2 * c));
            sample1[c] = static_cast<std::int16_t>(SwapShort(bytes, 3 * channels + 2 * c));
            sample2[c] = static_cast<std::int16_t>(SwapShort(bytes, 5 * channels + 2 * c));
        }
        // The header's two samples are output too, the older one first, as they come before the
        // coded ones in time.
        for (int c = 0; c < channels; ++c) pcm.samples.push_back(static_cast<std::int16_t>(sample2[c]));
        for (int c = 0; c < channels; ++c) pcm.samples.push_back(static_cast<std::int16_t>(sample1[c]));
        // A last block that is cut short gives only the frames that its bytes hold.
        const std::size_t nibbles = std::min((bytes.size() - header) * 2, (samplesPerBlock - 2) * channels);
        for (std::size_t n = 0; n < nibbles; ++n) {
            // In stereo the high half of a byte belongs to the first channel and the low half to
            // the second; in mono both follow each other in one channel.
            const int c = static_cast<int>(n % channels);
            const int code = n % 2 == 0 ? bytes[header + n / 2] >> 4 : bytes[header + n / 2] & 0x0F;
            // Four bits in two's complement: 13 stands for -3.
            const int signedCode = code >= 8 ? code - 16 : code;
            const int predicted = (sample1[c] * coefficient1[c] + sample2[c] * coefficient2[c]) >> 8;
            const int sample = std::clamp(predicted + signedCode * delta[c], -32768, 32767);
            // The lower limit keeps the delta from dying away: 16 with code 0 would fall to 14 and
            // is put back to 16. The new delta serves the next code, so it must be changed only
            // after the sample is computed.
            delta[c] = std::clamp(kMsAdaptation[code] * delta[c] / 256, 16, kMsLargestDelta);
            sample2[c] = sample1[c];
            sample1[c] = sample;
            pcm.samples.push_back(static_cast<std::int16_t>(sample));
        }
    }
    pcm.samples.resize(pcm.Frames() * channels);
}

SoundConversion ReadWav(ByteSpan image, Pcm& pcm) {
    const auto format = FindChunk(image, "fmt "_cc);
    if (!format) return SoundConversion::kNoFormatChunk;
    const std::uint32_t tag = SwapShort(image, *format + 8);
    const int channels = static_cast<int>(SwapShort(image, *format + 10));
    const std::uint32_t rate = SwapLong(image, *format + 12);
    const std::uint32_t blockAlign = SwapShort(image, *format + 20);
    const int bits = static_cast<int>(SwapShort(image, *format + 22));
    if (tag != 1 && tag != 2) return SoundConversion::kUnsupportedWav;
    // A zero channel count, width or block size would otherwise reach the divisions and the block
    // loop further on.
    if (channels < 1 || channels > 2 || (tag == 1 && (bits < 8 || bits > 32)) || (tag == 2 && blockAlign == 0))
        return SoundConversion::kUnsupportedWav;

    // Works out how much room the file's stated size leaves for samples once the other known
    // chunks are taken off. With a size of 1036, taking off 4, a 24-byte format chunk and the
    // 8-byte data header leaves 1000. It is signed, since odd headers can push it below zero.
    std::int64_t space = static_cast<std::int64_t>(SwapLong(image, 4)) - 4;
    for (const platform::FourCC id : {"fmt "_cc, "smpl"_cc, "fact"_cc, "cue "_cc, "plst"_cc, "list"_cc, "LIST"_cc,
                                      "labl"_cc, "ltxt"_cc, "note"_cc, "inst"_cc})
        if (const auto chunk = FindChunk(image, id))
            space -= 8 + static_cast<std::int64_t>(SwapLong(image, *chunk + 4));
    const auto dataChunk = FindChunk(image, "data"_cc);
    if (!dataChunk) return SoundConversion::kNoDataChunk;
    space -= 8;
    const std::uint32_t size = SwapLong(image, *dataChunk + 4);
    const ByteSpan data = Within(image, *dataChunk + 8, size);
    // Short either when the data chunk claims less than the room left for it, or when the image
    // ends before the claimed size.
    SoundConversion status =
        size < space || data.size() < size ? SoundConversion::kShortData : SoundConversion::kConverted;

    pcm.channels = channels;
    pcm.sampleRate = EngineRate(static_cast<int>(rate));
    const auto fact = FindChunk(image, "fact"_cc);
    const std::optional<std::size_t> promised =
        fact ? std::optional<std::size_t>(SwapLong(image, *fact + 8)) : std::nullopt;
    std::size_t frames = 0;
    if (tag == 2) {
        const std::size_t samplesPerBlock = SwapShort(image, *format + 26);
        // A block's header alone carries two samples, so a smaller count from the file is raised
        // to 2.
        DecodeMsAdpcm(pcm, data, blockAlign, std::max<std::size_t>(samplesPerBlock, 2));
        frames = pcm.Frames();
    } else {
        frames = data.size() / (((bits + 7) / 8) * channels);
    }
    // The fact chunk tells where the last block's padding begins, but cannot add frames that are not there.
    if (promised && *promised > frames) status = SoundConversion::kShortData;
    frames = std::min(frames, promised.value_or(frames));
    // ADPCM is decoded already and only loses its tail: 1000 decoded frames with 900 promised end
    // as 900. Linear samples are read just now, for the final count.
    if (tag == 2)
        pcm.samples.resize(frames * channels);
    else
        ReadLinear(pcm, data, bits, false, bits <= 8, frames);
    return status;
}

// IMA ADPCM, with every channel's step starting at 0 rather than at the table's first entry.
class Encoder {
public:
    struct State {
        std::int16_t predictor = 0;
        std::int16_t index = 0;
    };

    // Returns a 4-bit code, the sign in bit 3 and the size in the lower three. With a step of 0
    // every size bit is set, so the first sample gives 7, or 15 if negative; the predictor stays
    // at 0 and the index goes to 8.
    std::uint8_t Encode(int channel, int sample) {
        Channel& state = mChannels[channel];
        int diff = sample - state.predictor;
        std::uint8_t code = 0;
        if (diff < 0) {
            code = 8;
            diff = -diff;
        }
        int t = state.step;
        // Compares with the step, its half and its quarter in turn. With a step of 16, a
        // difference of 21 takes 16 and 4 and gives code 5.
        for (const std::uint8_t bit : {4, 2, 1}) {
            if (diff >= t) {
                code |= bit;
                diff -= t;
            }
            t /= 2;
        }
        // Rebuilds the difference from the code alone, as a decoder must, so that errors do not
        // pile up. Code 5 at a step of 16 gives 2 + 16 + 4 = 22 where 21 was wanted.
        int d = state.step / 8;
        if (code & 4) d += state.step;
        if (code & 2) d += state.step / 2;
        if (code & 1) d += state.step / 4;
        state.predictor = std::clamp(code & 8 ? state.predictor - d : state.predictor + d, -32768, 32767);
        state.index = std::clamp(state.index + kIndexChanges[code & 7], 0, kImaLastStep);
        state.step = kImaSteps[state.index];
        return code;
    }
    // The casts lose nothing, since Encode clamps both values to ranges that fit 16 bits.
    State Snapshot(int channel) const {
        const Channel& state = mChannels[channel];
        return {static_cast<std::int16_t>(state.predictor), static_cast<std::int16_t>(state.index)};
    }

private:
    struct Channel {
        int predictor = 0;
        int step = 0;
        int index = 0;
    };
    std::array<Channel, 2> mChannels{};
};

Bytes Encode(const Pcm& pcm, bool looped) {
    const int channels = pcm.channels;
    const std::size_t frames = pcm.Frames();
    // The bytes between this length's own field and the "Data" mark: two shorts and one record, or
    // two records when looped, of 4 + 4 * `channels` bytes each. Mono gives 12 or 20.
    const std::size_t a = looped ? 8 * channels + 12 : 4 * channels + 8;
    // Mono packs two codes to a byte, rounded up, so 5 frames take 3 bytes; stereo uses one byte
    // for each frame.
    const std::size_t e = channels == 1 ? (frames + 1) / 2 : frames;
    // Has room for the 48 + a header bytes and the codes, so no Put call is cut off and the final
    // copy fits.
    const std::size_t total = 2 * a + e + 68;

    Encoder encoder;
    std::vector<Encoder::State> startStates(channels), loopStates(channels);
    Bytes adpcm(e, 0);
    for (std::size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) {
            // Both snapshots are taken before the frame is encoded: they are the state a decoder
            // needs to begin at that frame.
            if (f == 0) startStates[c] = encoder.Snapshot(c);
            if (looped && f == frames - 1) loopStates[c] = encoder.Snapshot(c);
            const std::uint8_t code = encoder.Encode(c, pcm.samples[f * channels + c]);
            const std::size_t at = channels == 1 ? f / 2 : f;
            const bool high = channels == 1 ? f % 2 == 0 : c == 0;
            // Merges two codes into a byte, which relies on `adpcm` starting out as zeros. In mono
            // the even frame takes the high half, in stereo the first channel does.
            adpcm[at] |= high ? code << 4 : code;
        }

    Bytes sound(total, 0);
    platform::MutableByteSpan out(sound);
    PutLong(out, "GRVX"_cc);
    PutLong(out, static_cast<std::uint32_t>(total));
    PutLong(out, "WAVE"_cc);
    PutLong(out, "ADPC"_cc);
    PutLong(out, static_cast<std::uint32_t>(a));
    PutShort(out, looped ? 2 : 1);
    PutShort(out, static_cast<std::uint16_t>(channels));
    const auto writeRecord = [&](std::uint32_t frame, const std::vector<Encoder::State>& states) {
        PutLong(out, frame);
        for (const Encoder::State& state : states) {
            PutShort(out, static_cast<std::uint16_t>(state.predictor));
            PutShort(out, static_cast<std::uint16_t>(state.index));
        }
    };
    writeRecord(0, startStates);
    // Names the last frame, the same one whose state was saved above. Without frames it writes 0
    // with states of zero.
    if (looped) writeRecord(frames > 0 ? static_cast<std::uint32_t>(frames - 1) : 0, loopStates);
    PutLong(out, "Data"_cc);
    PutLong(out, static_cast<std::uint32_t>(a + 20 + e));
    // Fits 16 bits unsigned, as the rate functions give no more than 44100.
    PutShort(out, static_cast<std::uint16_t>(pcm.sampleRate));
    PutLong(out, static_cast<std::uint32_t>(frames));
    // Bits per decoded sample and channels, a byte each.
    PutShort(out, static_cast<std::uint16_t>(16 << 8 | channels));
    PutShort(out, 1);
    PutShort(out, looped ? 0xFFFF : 0);
    PutLong(out, 0);
    PutLong(out, looped && frames > 0 ? static_cast<std::uint32_t>(frames - 1) : 0);
    // `out` has moved past the header by now, so the codes land right behind it.
    std::ranges::copy(adpcm, out.begin());
    return sound;
}

// No value means that the conversion may go on. The null test comes first, so a missing image is
// told apart from an empty one.
std::optional<SoundConversion> CheckArguments(ByteSpan image, const void* data, unsigned flags) {
    if (!data) return SoundConversion::kNoImage;
    if (image.empty()) return SoundConversion::kEmptyImage;
    if ((flags & kSoundLoops) && (flags & kSoundDoesNotLoop)) return SoundConversion::kBothLoopFlags;
    return std::nullopt;
}

Bytes Finish(const Pcm& pcm, unsigned flags, SoundConversion& status) {
    if (status != SoundConversion::kConverted && status != SoundConversion::kShortData) return {};
    // Without this flag a caller gets only the status, which makes the call a check of the file.
    if (!(flags & kProduceEngineSound)) return {};
    try {
        return Encode(pcm, flags & kSoundLoops);
    } catch (const std::bad_alloc&) {
        // Covers the encoding alone; running out of memory while reading is not caught here.
        status = SoundConversion::kNoMemory;
        return {};
    }
}

}  // namespace

Bytes ConvertSoundFileData(ByteSpan image, unsigned flags, SoundConversion& status) {
    if (const auto refused = CheckArguments(image, image.data(), flags)) {
        status = *refused;
        return {};
    }
    Pcm pcm;
    // The first byte alone picks the reader, as in "FORM" or "RIFF". It can be read because an
    // empty image has been refused above.
    if (image[0] == 'F')
        status = ReadAiff(image, pcm);
    else if (image[0] == 'R')
        status = ReadWav(image, pcm);
    else
        status = SoundConversion::kNotAiffOrWav;
    return Finish(pcm, flags, status);
}

Bytes ConvertRawSoundData(ByteSpan samples, int bitsPerSample, int channels, int sampleRate, unsigned flags,
                          SoundConversion& status) {
    if (const auto refused = CheckArguments(samples, samples.data(), flags)) {
        status = *refused;
        return {};
    }
    if (channels < 1 || channels > 2) {
        status = SoundConversion::kUnsupportedWav;
        return {};
    }
    Pcm pcm{.channels = channels, .sampleRate = EngineRate(sampleRate)};
    // Any width other than 16 is read as signed 8-bit samples.
    const int bits = bitsPerSample == 16 ? 16 : 8;
    // Bytes that do not fill a frame are left out: 7 bytes of 16-bit mono give 3 frames.
    ReadLinear(pcm, samples, bits, true, false, samples.size() / (bits / 8 * channels));
    status = SoundConversion::kConverted;
    return Finish(pcm, flags, status);
}

}  // namespace Tintora
