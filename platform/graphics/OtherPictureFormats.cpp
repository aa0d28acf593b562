#include "platform/graphics/OtherPictureFormats.h"

#include <algorithm>
#include <unordered_map>

#include "platform/base/BigEndian.h"
#include "platform/graphics/QtConversions.h"
#include "platform/modules/pictures/PdfPictures.h"
#include "platform/modules/pictures/Pictures.h"
#include "platform/system/Modules.h"

namespace platform {

namespace {

constexpr std::size_t kPictFileHeaderSize = 512;
constexpr std::size_t kPictVersionOffset = 10;
constexpr std::uint32_t kPictVersion2 = 0x001102FF;
constexpr std::uint32_t kPictResolution = 72 << 16;

bool IsPictAt(ByteSpan data, std::size_t start) {
    return BigEndianReader(data, start + kPictVersionOffset).U32() == kPictVersion2;
}

// TGA has no signature, only a header whose fields have few valid values.
bool LooksLikeTga(ByteSpan data) {
    constexpr std::size_t kHeaderSize = 18;
    if (data.size() <= kHeaderSize) return false;
    const int kind = data[2] & ~8;
    const int depth = data[16];
    return data[1] <= 1 && kind >= 1 && kind <= 3 && depth % 8 == 0 && depth >= 8 && depth <= 32;
}

const char* DecoderFor(ByteSpan data) {
    if (AsText(data).starts_with("\x01\xDA")) return "sgi";
    if (AsText(data).starts_with("8BPS")) return "psd";
    if (IsPictAt(data, kPictFileHeaderSize) || IsPictAt(data, 0)) return "qdraw";
    return LooksLikeTga(data) ? "targa" : nullptr;
}

// The commonest colours, so that the flat areas of a painting stay exact. While there is a choice, a colour is passed
// over when one very like it has been taken.
QList<QRgb> ChoosePalette(PixelView pixels) {
    constexpr qsizetype kMaxColors = 256;
    constexpr Pixel kCoarseBits = 0xF0F0F0;

    std::unordered_map<Pixel, int> counts;
    for (int y = 0; y < pixels.height; ++y)
        for (const Pixel p : pixels.RowSpan(y)) ++counts[p];
    std::vector<std::pair<int, Pixel>> ranked;
    for (const auto& [color, count] : counts) ranked.emplace_back(count, color);
    std::ranges::sort(ranked, std::greater());

    QList<QRgb> palette;
    QList<QRgb> passedOver;
    std::unordered_map<Pixel, int> taken;
    for (const auto& [count, color] : ranked) (taken[color & kCoarseBits]++ == 0 ? palette : passedOver).append(color);
    return (palette + passedOver).mid(0, kMaxColors);
}

void PackBits(ByteSpan bytes, BigEndianWriter& writer) {
    constexpr std::size_t kMaxCount = 128;
    while (!bytes.empty()) {
        const ByteSpan next = bytes.first(std::min(bytes.size(), kMaxCount));
        std::size_t count = std::ranges::adjacent_find(next, std::not_equal_to()) - next.begin();
        count = std::min(count + 1, next.size());
        if (count >= 3) {
            writer.U8(257 - count);
            writer.U8(next[0]);
        } else {
            while (count < next.size() &&
                   !(count + 2 < next.size() && next[count] == next[count + 1] && next[count] == next[count + 2]))
                ++count;
            writer.U8(count - 1);
            writer.Write(next.first(count));
        }
        bytes = bytes.subspan(count);
    }
}

void WritePictRect(BigEndianWriter& writer, Size size) {
    writer.U32(0);
    writer.U16(size.height);
    writer.U16(size.width);
}

void WritePictHeader(BigEndianWriter& writer, Size size) {
    constexpr int kHeaderOpcode = 0x0C00;
    constexpr int kExtendedVersion = 0xFFFE;
    constexpr int kClipOpcode = 0x0001;
    constexpr int kRectangularRegionSize = 10;

    // The length field is a relic that readers ignore.
    writer.Zeros(kPictFileHeaderSize + 2);
    WritePictRect(writer, size);
    writer.U32(kPictVersion2);
    writer.U16(kHeaderOpcode);
    writer.U16(kExtendedVersion);
    writer.U16(0);
    writer.U32(kPictResolution);
    writer.U32(kPictResolution);
    WritePictRect(writer, size);
    writer.U32(0);
    writer.U16(kClipOpcode);
    writer.U16(kRectangularRegionSize);
    WritePictRect(writer, size);
}

void WritePictPixelHeader(BigEndianWriter& writer, Size size, int rowBytes) {
    constexpr int kDirectBitsOpcode = 0x009A;
    constexpr int kNoAddress = 0xFF;
    constexpr int kColorFlag = 0x8000;
    constexpr int kPackedByChannel = 4;
    constexpr int kDirectColor = 16;

    writer.U16(kDirectBitsOpcode);
    writer.U32(kNoAddress);
    writer.U16(rowBytes | kColorFlag);
    WritePictRect(writer, size);
    writer.U16(0);  // Version.
    writer.U16(kPackedByChannel);
    writer.U32(0);  // Packed size.
    writer.U32(kPictResolution);
    writer.U32(kPictResolution);
    writer.U16(kDirectColor);
    writer.U16(32);    // Bits a pixel,
    writer.U16(3);     // channels
    writer.U16(8);     // and bits a channel.
    writer.Zeros(12);  // Plane size, colour table, reserved.
    WritePictRect(writer, size);
    WritePictRect(writer, size);
    writer.U16(0);  // Plain copy.
}

}  // namespace

Status DecodeOtherPicture(ByteSpan data, DecodedPicture& picture) {
    if (AsText(data).starts_with("%PDF-")) {
        auto* draw = FindModuleFunction<decltype(CrayoniaDrawPdfPage)>(kPdfModule, "CrayoniaDrawPdfPage");
        if (!draw) return kUnknownPictureFormatError;
        return draw(data, picture) ? kNoError : kBadPictureError;
    }
    const char* codec = DecoderFor(data);
    auto* decode =
        codec ? FindModuleFunction<decltype(CrayoniaDecodePicture)>(kPicturesModule, "CrayoniaDecodePicture") : nullptr;
    if (!decode) return kUnknownPictureFormatError;
    return decode(codec, data, picture) ? kNoError : kBadPictureError;
}

bool HasOtherPictureDecoder(std::string_view extension) {
    if (extension == "pdf") return FindModuleFunction<decltype(CrayoniaDrawPdfPage)>(kPdfModule, "CrayoniaDrawPdfPage");
    constexpr std::string_view kExtensions[] = {"sgi", "psd", "pict", "pct", "pic", "tga"};
    return std::ranges::find(kExtensions, extension) != std::end(kExtensions) &&
           FindModuleFunction<decltype(CrayoniaDecodePicture)>(kPicturesModule, "CrayoniaDecodePicture");
}

Bytes EncodeGif(PixelView pixels) {
    const QList<QRgb> palette = ChoosePalette(pixels);
    const QImage indexed = WrapPixels(pixels, QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8, palette);
    Bytes indices;
    for (int y = 0; y < indexed.height(); ++y)
        indices.insert(indices.end(), indexed.scanLine(y), indexed.scanLine(y) + pixels.width);

    Bytes gif;
    auto* encode = FindModuleFunction<decltype(CrayoniaEncodeGif)>(kPicturesModule, "CrayoniaEncodeGif");
    const std::span<const Pixel> colors(palette.constData(), palette.size());
    return encode && !indexed.isNull() && encode(indices, pixels.GetSize(), colors, gif) ? gif : Bytes();
}

Bytes EncodePict(PixelView pixels) {
    constexpr int kMaxRowBytes = 0x3FFC;
    constexpr int kMaxHeight = 0x7FFF;
    // Shorter rows are stored in other ways; the row bytes may be more than the pixels need.
    constexpr int kMinRowBytes = 252;
    constexpr int kEndOpcode = 0x00FF;
    const int rowBytes = std::max(4 * pixels.width, kMinRowBytes);
    if (rowBytes > kMaxRowBytes || pixels.height > kMaxHeight) return {};

    Bytes pict;
    BigEndianWriter writer(pict);
    WritePictHeader(writer, pixels.GetSize());
    WritePictPixelHeader(writer, pixels.GetSize(), rowBytes);
    for (int y = 0; y < pixels.height; ++y) {
        Bytes channels;
        for (const auto channel : {RedOf, GreenOf, BlueOf})
            for (const Pixel p : pixels.RowSpan(y)) channels.push_back(static_cast<std::uint8_t>(channel(p)));
        Bytes packed;
        BigEndianWriter packer(packed);
        PackBits(channels, packer);
        writer.U16(packed.size());
        writer.Write(packed);
    }
    writer.Zeros(pict.size() % 2);
    writer.U16(kEndOpcode);
    return pict;
}

}  // namespace platform
