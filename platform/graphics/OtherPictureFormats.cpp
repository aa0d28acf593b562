/*
 * Recognises a handful of picture formats by their content and has them decoded by functions
 * looked up in other modules, so a missing module makes a format unknown and does not fail the
 * program. Photoshop data is first rewritten when its packed lines carry padding. In the other
 * direction, GIF needs a palette of at most 256 colours, chosen here, and a module's encoder,
 * while PICT is written here byte by byte. Both encoders return empty bytes when they cannot
 * deliver.
 */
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
// Resolutions in PICT are 16.16 fixed point, so the 72 stands in the upper half.
constexpr std::uint32_t kPictResolution = 72 << 16;

bool IsPictAt(ByteSpan data, std::size_t start) {
    return BigEndianReader(data, start + kPictVersionOffset).U32() == kPictVersion2;
}

// TGA has no signature, only a header whose fields have few valid values.
bool LooksLikeTga(ByteSpan data) {
    constexpr std::size_t kHeaderSize = 18;
    if (data.size() <= kHeaderSize) return false;
    // Bit 3 marks run-length packing, so a packed kind falls together with its plain one: 10
    // becomes 2.
    const int kind = data[2] & ~8;
    const int depth = data[16];
    return data[1] <= 1 && kind >= 1 && kind <= 3 && depth % 8 == 0 && depth >= 8 && depth <= 32;
}

// The loose TGA test has to come last, or it could claim data that one of the real signatures
// identifies. Null means that no decoder fits.
const char* DecoderFor(ByteSpan data) {
    if (AsText(data).starts_with("\x01\xDA")) return "sgi";
    if (AsText(data).starts_with("8BPS")) return "psd";
    if (IsPictAt(data, kPictFileHeaderSize) || IsPictAt(data, 0)) return "qdraw";
    return LooksLikeTga(data) ? "targa" : nullptr;
}

// Packed bytes of one line of a Photoshop picture, up to those that give its `lineSize` bytes; the whole line when it
// gives fewer.
std::size_t PackedLineLength(ByteSpan packed, std::size_t lineSize) {
    std::size_t used = 0;
    for (std::size_t given = 0; given < lineSize && used < packed.size();) {
        const int head = static_cast<std::int8_t>(packed[used++]);
        if (head >= 0) {
            // A head of 2 announces 3 literal bytes and uses 4 with itself; a head of -3 repeats
            // the one byte after it 4 times and uses 2. A head of -128 gives nothing and uses only
            // itself.
            given += head + 1;
            used += head + 1;
        } else if (head != -128) {
            given += 1 - head;
            used += 1;
        }
    }
    // A literal run may claim more bytes than are left, which would carry `used` past the end; the
    // caller's first() needs a length within the line.
    return std::min(used, packed.size());
}

// A Photoshop picture whose packed lines carry padding after their bytes, as some programs write them, with the
// padding taken out: the decoder reads the lines one after another and not by the lengths that the file gives them.
// Anything else comes back as it was.
Bytes WithoutLinePadding(ByteSpan psd) {
    constexpr std::size_t kHeaderSize = 26;
    constexpr std::uint16_t kPackBits = 1;
    BigEndianReader reader(psd, 4);
    const std::uint16_t version = reader.U16();
    reader.Skip(6);
    const std::uint32_t channels = reader.U16(), height = reader.U32(), width = reader.U32(), depth = reader.U16();
    reader.Seek(kHeaderSize);
    // Each of the three sections before the image starts with its own length, which is read and
    // then skipped over.
    for (int section = 0; section < 3; ++section) reader.Skip(reader.U32());
    const std::size_t imageStart = reader.Position();
    const std::uint64_t lines = std::uint64_t{channels} * height;
    if (!reader.Ok() || version != 1 || reader.U16() != kPackBits || lines * 2 > reader.Remaining() || depth == 0)
        return Bytes(psd.begin(), psd.end());
    // Rounded up to whole bytes: 10 pixels of 1 bit take 2.
    const std::size_t lineSize = (std::uint64_t{width} * depth + 7) / 8;

    std::vector<std::size_t> lengths;
    for (std::uint64_t line = 0; line < lines; ++line) lengths.push_back(reader.U16());
    std::vector<ByteSpan> packed;
    bool padded = false;
    for (const std::size_t length : lengths) {
        // Taking the whole stated length moves the reader past the padding; what is kept is a view
        // into `psd`, not a copy.
        const ByteSpan whole = reader.Take(length);
        packed.push_back(whole.first(PackedLineLength(whole, lineSize)));
        padded = padded || packed.back().size() < whole.size();
    }
    if (!reader.Ok() || !padded) return Bytes(psd.begin(), psd.end());

    // The copy stops before the compression word, so that word is written again, then the table
    // with the shortened lengths, then all lines.
    Bytes trimmed(psd.begin(), psd.begin() + static_cast<std::ptrdiff_t>(imageStart));
    BigEndianWriter writer(trimmed);
    writer.U16(kPackBits);
    for (const ByteSpan line : packed) writer.U16(line.size());
    for (const ByteSpan line : packed) writer.Write(line);
    return trimmed;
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
    // Equal counts are ordered by colour value, so the result does not depend on the order of the
    // hash map.
    std::ranges::sort(ranked, std::greater());

    QList<QRgb> palette;
    QList<QRgb> passedOver;
    std::unordered_map<Pixel, int> taken;
    // Colours that share the upper four bits of each channel count as alike: 0x1F2F3F is passed
    // over once 0x102030 is taken.
    for (const auto& [count, color] : ranked) (taken[color & kCoarseBits]++ == 0 ? palette : passedOver).append(color);
    // Passed-over colours fill the places left: with 200 taken and 100 passed over, the commonest
    // 56 of those still get in.
    return (palette + passedOver).mid(0, kMaxColors);
}

void PackBits(ByteSpan bytes, BigEndianWriter& writer) {
    constexpr std::size_t kMaxCount = 128;
    while (!bytes.empty()) {
        const ByteSpan next = bytes.first(std::min(bytes.size(), kMaxCount));
        // The search stops at the last byte of the opening run, hence the 1 added below: 5 5 5 7
        // stops at index 2, a run of 3. If all bytes are equal it gives the end, and the minimum
        // undoes the excess.
        std::size_t count = std::ranges::adjacent_find(next, std::not_equal_to()) - next.begin();
        count = std::min(count + 1, next.size());
        if (count >= 3) {
            // A run of 3 is written as 254, which is -2 as a signed byte; the longest, 128, gives
            // 129, so the idle code 128 never appears.
            writer.U8(257 - count);
            writer.U8(next[0]);
        } else {
            // Literals go on until three equal bytes follow, as a pair gains nothing by its own
            // run. 1 2 2 3 3 3 becomes the literals 1 2 2 and then a run of three 3s.
            while (count < next.size() &&
                   !(count + 2 < next.size() && next[count] == next[count + 1] && next[count] == next[count + 2]))
                ++count;
            writer.U8(count - 1);
            writer.Write(next.first(count));
        }
        bytes = bytes.subspan(count);
    }
}

// Top and left are both 0 and share one word; bottom comes before right.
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
    // The length's 2 bytes and the frame's 8 put this 10 bytes after the file header, where
    // IsPictAt looks for it.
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
    // The flag shares the word with the row bytes, so these must stay below 0x8000; EncodePict's
    // limit sees to that.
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

// An unrecognised format and an absent module give the same status; kBadPictureError means that a
// decoder was found and failed.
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
    if (std::string_view(codec) == "psd") {
        const Bytes psd = WithoutLinePadding(data);
        return decode(codec, psd, picture) ? kNoError : kBadPictureError;
    }
    return decode(codec, data, picture) ? kNoError : kBadPictureError;
}

// True only if the module's function can be found at this moment. The extension is compared
// exactly: lower case, without a dot.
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
    // QImage pads its lines to multiples of 4 bytes, so only `width` bytes of each are copied: 5
    // of 8 for a width of 5.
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
    // The widest picture that passes has 4095 pixels a row, 16380 bytes.
    if (rowBytes > kMaxRowBytes || pixels.height > kMaxHeight) return {};

    Bytes pict;
    BigEndianWriter writer(pict);
    WritePictHeader(writer, pixels.GetSize());
    WritePictPixelHeader(writer, pixels.GetSize(), rowBytes);
    for (int y = 0; y < pixels.height; ++y) {
        Bytes channels;
        // A row is stored as all its reds, then all greens, then all blues, as the pixel header
        // declares with kPackedByChannel and 3 channels.
        for (const auto channel : {RedOf, GreenOf, BlueOf})
            for (const Pixel p : pixels.RowSpan(y)) channels.push_back(static_cast<std::uint8_t>(channel(p)));
        Bytes packed;
        BigEndianWriter packer(packed);
        PackBits(channels, packer);
        // Each row is preceded by its packed length, in 16 bits; at most 3 * 4095 = 12285 bytes go
        // into the packing, so it fits.
        writer.U16(packed.size());
        writer.Write(packed);
    }
    // Opcodes start at even offsets, and the packed rows may add up to an odd number of bytes.
    writer.Zeros(pict.size() % 2);
    writer.U16(kEndOpcode);
    return pict;
}

}  // namespace platform
