/*
 * Makes a JPEG that ordinary viewers can show and that also carries its exact pixels, and gets
 * those pixels back. Encoding makes the visible JPEG first, then packs the pixels as
 * zlib-compressed differences and inserts them after the leading application segments. Split
 * undoes the insertion, so that the checksum covers the same ordinary bytes when writing and when
 * reading. A mismatch is reported as damage before anything is inflated.
 */
#include "platform/graphics/LosslessJpeg.h"

#include <zlib.h>

#include "platform/base/BigEndian.h"
#include "platform/graphics/PictureCodecs.h"

namespace platform {

namespace {

constexpr int kStartOfImage = 0xFFD8;
constexpr int kFirstApplicationSegment = 0xFFE0;
constexpr int kExactSegment = 0xFFE9;
constexpr int kLastApplicationSegment = 0xFFEF;
constexpr std::string_view kSignature{"Crayonia\0", 9};
constexpr std::size_t kLengthSize = 2;
// A segment's 16-bit length counts itself and the signature too, which leaves 65535 - 2 - 9 =
// 65524 bytes.
constexpr std::size_t kMaxContent = 0xFFFF - kLengthSize - kSignature.size();
constexpr std::size_t kChannels = 3;
// Deflate cannot shrink data further than about this, so it bounds what a stream of a given size
// can hold.
constexpr std::uint64_t kMaxDeflateRatio = 1032;
constexpr int kVisibleQuality = 92;

struct SplitStream {
    Bytes ordinary;
    Bytes exact;
    std::size_t applicationEnd = 0;  // Where the application segments end in `ordinary`.
};

void Append(Bytes& to, ByteSpan bytes) {
    to.insert(to.end(), bytes.begin(), bytes.end());
}

// Walks the application segments at the head of the stream and sorts them into the two parts. The
// rest, from the first other marker on, is kept as it stands, and so is a stream that does not
// start like a JPEG.
SplitStream Split(ByteSpan jpeg) {
    SplitStream split;
    BigEndianReader reader(jpeg);
    // The end of the last segment dealt with. The loop leaves it in front of a segment it stops
    // at, so the final copy includes that one.
    std::size_t done = 0;
    if (reader.U16() == kStartOfImage) {
        done = reader.Position();
        Append(split.ordinary, jpeg.first(done));
        for (;; done = reader.Position()) {
            const int marker = reader.U16();
            const ByteSpan content = reader.Take(reader.U16() - kLengthSize);
            if (!reader.Ok() || marker < kFirstApplicationSegment || marker > kLastApplicationSegment) break;
            // Other programs may use the same marker, so a segment without the signature stays
            // ordinary.
            if (marker == kExactSegment && AsText(content).starts_with(kSignature))
                Append(split.exact, content.subspan(kSignature.size()));
            else
                Append(split.ordinary, jpeg.subspan(done, reader.Position() - done));
        }
    }
    split.applicationEnd = split.ordinary.size();
    Append(split.ordinary, jpeg.subspan(done));
    return split;
}

std::uint32_t Checksum(ByteSpan bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

// Differences wrap at 256: after 250, a 4 is stored as 10, and adding 10 to 250 in a byte gives 4
// again. Each row starts from 0, so its first pixel is stored whole. Alpha is not stored.
Bytes DeflatedDifferences(PixelView pixels) {
    Bytes differences(kChannels * pixels.width * pixels.height);
    std::uint8_t* out = differences.data();
    for (int y = 0; y < pixels.height; ++y) {
        Pixel left = 0;
        for (const Pixel p : pixels.RowSpan(y)) {
            *out++ = static_cast<std::uint8_t>(RedOf(p) - RedOf(left));
            *out++ = static_cast<std::uint8_t>(GreenOf(p) - GreenOf(left));
            *out++ = static_cast<std::uint8_t>(BlueOf(p) - BlueOf(left));
            left = p;
        }
    }

    // Goes in as the room available and comes out as the length used.
    uLongf size = compressBound(differences.size());
    Bytes deflated(size);
    if (compress2(deflated.data(), &size, differences.data(), differences.size(), Z_BEST_SPEED) != Z_OK) return {};
    deflated.resize(size);
    return deflated;
}

// Needs three bytes for each pixel of `size`; ReadExactPixels makes sure of that.
Image SumDifferences(ByteSpan differences, Size size) {
    Image image(size);
    const std::uint8_t* in = differences.data();
    for (int y = 0; y < size.height; ++y) {
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        for (Pixel& p : image.View().RowSpan(y)) {
            red += *in++;
            green += *in++;
            blue += *in++;
            p = MakePixel(red, green, blue);
        }
    }
    return image;
}

}  // namespace

// Returns nothing when either the visible picture or the compression fails.
Bytes EncodeLosslessJpeg(PixelView pixels) {
    const SplitStream visible = Split(EncodePicture({pixels}, PictureFormat::kJpeg, kVisibleQuality));
    if (visible.ordinary.empty()) return {};
    const Bytes deflated = DeflatedDifferences(pixels);
    if (deflated.empty()) return {};

    Bytes exact;
    BigEndianWriter fields(exact);
    fields.U32(pixels.width);
    fields.U32(pixels.height);
    fields.U32(Checksum(visible.ordinary));
    fields.Write(deflated);

    Bytes jpeg;
    BigEndianWriter writer(jpeg);
    writer.Write(ByteSpan(visible.ordinary).first(visible.applicationEnd));
    // 100000 bytes become segments of 65524 and 34476.
    for (std::size_t start = 0; start < exact.size(); start += kMaxContent) {
        const ByteSpan content = ByteSpan(exact).subspan(start, std::min(kMaxContent, exact.size() - start));
        writer.U16(kExactSegment);
        writer.U16(kLengthSize + kSignature.size() + content.size());
        writer.Write(AsBytes(kSignature));
        writer.Write(content);
    }
    writer.Write(ByteSpan(visible.ordinary).subspan(visible.applicationEnd));
    return jpeg;
}

// Gives the very bytes that the checksum was taken over.
Bytes WithoutExactPixels(ByteSpan jpeg) {
    return Split(jpeg).ordinary;
}

ExactPixels ReadExactPixels(ByteSpan jpeg) {
    if (BigEndianReader(jpeg).U16() != kStartOfImage) return {};
    const SplitStream split = Split(jpeg);
    if (split.exact.empty()) return {};
    const ExactPixels damaged{std::nullopt, true};
    BigEndianReader reader(split.exact);
    // Braces fix the order of the two reads, so the width comes first.
    const Size size{reader.I32(), reader.I32()};
    const std::uint32_t checksum = reader.U32();
    const ByteSpan deflated = reader.Take(reader.Remaining());
    if (!reader.Ok() || size.IsEmpty() || checksum != Checksum(split.ordinary)) return damaged;

    // In 64 bits even two sides of nearly 2^31 do not overflow when multiplied by 3.
    const std::uint64_t expected = std::uint64_t{kChannels} * size.width * size.height;
    // Checked before the allocation: 1000 compressed bytes cannot yield more than 1032000, so a
    // false size does not claim huge memory.
    if (expected > deflated.size() * kMaxDeflateRatio) return damaged;
    Bytes differences(expected);
    uLongf inflated = differences.size();
    // Inflating may succeed with fewer bytes than expected, which would leave the last pixels made
    // up of zeros.
    if (uncompress(differences.data(), &inflated, deflated.data(), deflated.size()) != Z_OK || inflated != expected)
        return damaged;
    return {SumDifferences(differences, size)};
}

}  // namespace platform
