/*
 * Turns pixels into bitmap blocks, raw or with a JPEG stream inside, turns them back, and draws
 * them on ports. A JPEG block is a dcBitmap whose format says it is packed by name; IsJPEGImage
 * tells it from the others, which go through the engine's own unpacking. The functions that change
 * a handle in place build the new content first and swap it in last, so a failed build leaves the
 * old content there.
 */
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"

#include <cstring>
#include <utility>

#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/transfer/dcTransfer.h"
#include "platform/base/BigEndian.h"
#include "platform/graphics/PictureCodecs.h"

namespace Tintora {

namespace {

constexpr std::string_view kCodecName = "jpeg";
constexpr std::size_t kCodecNameSize = 8;
// Counted from the start of the block. Within the data the stream's size stands at 12, after 8
// bytes of name and 4 of raw size, so the block's header takes the first 8.
constexpr std::size_t kStreamSizeOffset = 20;
constexpr Status kNotPrepared = 1;

// An empty block stands for a failed build and becomes a null handle, which Replace refuses.
OwnedHandle HandleOf(const Bytes& block) {
    return block.empty() ? nullptr : memMakeHandle(block);
}

// The caller's handle stays the same and gets the new content; the old content passes to `content`
// and goes with its owner.
bool Replace(memHandle handle, const OwnedHandle& content) {
    return content && memSwapHandles(handle, content.get()) == kNoError;
}

Bytes EncodeJPEG(const dcPixelMap& pixels, int quality, bool exact) {
    // The encoders are given 32-bit pixels only. Other depths are widened into a copy; for 32 bits
    // the copy is empty and the source itself is read.
    const platform::Image widened(pixels.depth == 32 ? Size{} : pixels.size());
    dcConvertPixels(dcPixelMap::of(widened.View()), pixels);
    const PixelView view = pixels.depth == 32 ? pixels.view() : widened.View();
    if (exact) return platform::EncodeLosslessJpeg(view);
    // Maps 0 to kLosslessQuality onto 0 to 100, so half of it gives 50; values outside are
    // clamped.
    return platform::EncodePicture({view}, platform::PictureFormat::kJpeg,
                                   std::clamp(quality * 100 / kLosslessQuality, 0, 100));
}

Bytes JPEGBlock(const dcPixelMap& pixels, ByteSpan stream) {
    if (stream.empty()) return {};
    // Rows are rounded up to whole units of 4 bytes: 5 pixels of 16 bits are 80 bits, which makes
    // 12 bytes and not 10.
    const int rowBytes = (pixels.width * pixels.depth + 31) / 32 * 4;
    const unsigned depthCode = pixels.depth == 8    ? dcFormat::k8Bit
                               : pixels.depth == 32 ? dcFormat::k24Bit
                                                    : dcFormat::k16Bit;
    Bytes data;
    platform::BigEndianWriter writer(data);
    writer.FixedText(kCodecName, kCodecNameSize);
    // The size that the rows would have unpacked, multiplied in 64 bits so that a large picture
    // does not overflow an int.
    writer.U32(std::int64_t{rowBytes} * pixels.height);
    writer.U32(stream.size());
    writer.Write(stream);
    return dcBitmap{pixels.width, pixels.height, rowBytes, dcFormat::kPackedByName | depthCode, data}.toBlock();
}

// Writes each pixel of a raw block of `fromCode` through `convert`, into one of `toCode`.
template <typename Convert>
OwnedHandle Converted(ByteSpan image, unsigned fromCode, unsigned toCode, Convert convert) {
    const std::optional<dcBitmap> from = dcBitmap::parse(image);
    // The premultiplied flag is left out of the comparison. Another depth, or rows that are not
    // raw, give null.
    if (!from || (from->format & ~dcFormat::kPremultiplied) != fromCode || !from->holdsRawRows()) return nullptr;

    // Padding is scaled with the pixels: a row of 12 bytes at 16 bits becomes 24 bytes at 32.
    const int rowBytes = toCode == dcFormat::k32Bit ? from->rowBytes * 2 : from->rowBytes / 2;
    Bytes rows(static_cast<std::size_t>(rowBytes) * from->height);
    for (std::size_t y = 0; std::cmp_less(y, from->height); ++y) {
        // Each row starts at its own offset, so that padding at the end of a row is not read as
        // pixels.
        platform::BigEndianReader in(from->data, y * from->rowBytes);
        platform::BigEndianWriter out(rows, y * rowBytes);
        for (int x = 0; x < from->width; ++x) convert(in, out);
    }
    return HandleOf(dcBitmap{from->width, from->height, rowBytes, toCode, rows}.toBlock());
}

[[nodiscard]] Status DrawJPEG(ByteSpan image, const Rect& destRect, const Rect& srcRect) {
    const platform::Image picture = DecodeImage(image);
    // An empty srcRect is refused here because its width and height are divisors below.
    if (picture.IsEmpty() || srcRect.IsEmpty()) return dcSetLastError(kDcBadBitmap);
    const auto scaled = [](std::int64_t length, int to, int from) { return static_cast<int>(length * to / from); };
    // srcRect gives only the scale, and the whole picture is drawn: 200 pixels wide, with a
    // srcRect of 100 and a destRect of 50, it comes out 100 wide.
    const Size size{scaled(picture.GetSize().width, destRect.Width(), srcRect.Width()),
                    scaled(picture.GetSize().height, destRect.Height(), srcRect.Height())};
    // An opaque picture is premultiplied as it is.
    return dcDrawImage({picture.View(), platform::AlphaKind::kPremultiplied}, Rect::At(destRect.TopLeft(), size));
}

}  // namespace

bool IsJPEGImage(ByteSpan image) {
    const std::optional<dcBitmap> bitmap = dcBitmap::parse(image);
    return bitmap && bitmap->packing() == dcFormat::kPackedByName;
}

// The result points into `image` and must not outlive it.
ByteSpan GetJPEGData(ByteSpan image) {
    platform::BigEndianReader reader(image, kStreamSizeOffset);
    return IsJPEGImage(image) ? reader.Take(reader.U32()) : ByteSpan();
}

namespace {

platform::Image DecodeJPEG(ByteSpan image, bool& exactPixelsDamaged) {
    platform::DecodedPicture picture;
    // A stream with alpha is refused, which lets DrawJPEG treat each decoded picture as opaque.
    if (platform::DecodePicture(GetJPEGData(image), picture) != kNoError || picture.hasAlpha) return {};
    exactPixelsDamaged = picture.exactPixelsDamaged;
    // The block's header and the stream both state a size, and the picture counts only when they
    // agree.
    return picture.image.GetSize() == dcGetBitmapSize(image) ? std::move(picture.image) : platform::Image();
}

}  // namespace

platform::Image DecodeImage(ByteSpan image) {
    if (!IsJPEGImage(image)) return dcDecodeBitmap(image);
    bool exactPixelsDamaged = false;
    return DecodeJPEG(image, exactPixelsDamaged);
}

bool IsImageDamaged(ByteSpan image) {
    if (!IsJPEGImage(image)) return dcDecodeBitmap(image).IsEmpty();
    bool exactPixelsDamaged = false;
    // Stricter than DecodeImage, which still returns a picture whose exact pixels are damaged.
    return DecodeJPEG(image, exactPixelsDamaged).IsEmpty() || exactPixelsDamaged;
}

// The quality chooses among three forms: raw at kUncompressedQuality, lossless JPEG from
// kLosslessQuality upwards, and lossy JPEG otherwise.
OwnedHandle CompressGWorldToJPEG(const dcPixelMap& pixels, int quality) {
    if (quality == kUncompressedQuality) return HandleOf(dcBuildBitmap(pixels));
    return HandleOf(JPEGBlock(pixels, EncodeJPEG(pixels, quality, quality >= kLosslessQuality)));
}

std::unique_ptr<PolyBuf> CompressPixMapToJPEGBuffer(const dcPixelMap& pixels, std::size_t& size, int quality,
                                                    bool sizeOnly, MutableByteSpan memory) {
    const Bytes stream = EncodeJPEG(pixels, quality, false);
    // Set before any return, so a null result with a size above 0 can mean that only the size was
    // asked for, or that no buffer could be filled.
    size = stream.size();
    if (sizeOnly || stream.empty()) return nullptr;

    // The caller's memory is used when there is some; otherwise a buffer of just the stream's size
    // is made.
    std::unique_ptr<PolyBuf> buffer =
        memory.empty() ? PolyBuf::create(static_cast<std::uint32_t>(size)) : std::make_unique<PolyBufAddr>(memory);
    if (!buffer) return nullptr;
    platform::BigEndianWriter writer(buffer->lock());
    writer.Write(stream);
    buffer->unlock();
    return writer.Ok() ? std::move(buffer) : nullptr;
}

OwnedHandle CapturePortRectToBitmap(dcPortID port, const Rect* sourceRect, const Rect& area, int quality, int depth) {
    const dcOwnedPort copy(area.GetSize(), depth);
    if (!copy || dcCopyBits(copy.id(), port, copy.rect(), sourceRect ? *sourceRect : dcPortRect(port)) != kNoError)
        return nullptr;
    // A quality of 0 means kLosslessQuality here, so the poorest lossy coding cannot be had this
    // way.
    return CompressGWorldToJPEG(copy.pixelMap(), quality == 0 ? kLosslessQuality : quality);
}

Status DrawImageBlock(ByteSpan image, dcPortID port, const Rect& destRect, const Rect& srcRect) {
    const dcPortScope scope(port);
    if (!scope) return kDcBadPort;
    if (IsJPEGImage(image)) return DrawJPEG(image, destRect, srcRect);

    // Unpacking changes the bytes in place, so it works on a copy.
    Bytes unpacked(image.begin(), image.end());
    if (const Status status = dcUnpackBitmap(unpacked)) return status;
    // srcRect plays no part for these blocks: the whole bitmap goes into destRect.
    return dcDrawBitmapInRect(unpacked, destRect, dcMode::kTransparent);
}

OwnedHandle ImageHandleToGWorld(ByteSpan image, dcPortID port, const Rect& destRect, const Rect& srcRect) {
    // With a port the block is drawn there and the result is null even on success, so null tells
    // of a failure only without one.
    if (port != kNoPort) {
        (void)DrawImageBlock(image, port, destRect, srcRect);
        return nullptr;
    }
    const dcOwnedPort own(destRect.GetSize());
    if (!own || DrawImageBlock(image, own.id(), own.rect(), srcRect) != kNoError) return nullptr;
    // Blending over nothing leaves premultiplied pixels, and a raw block has straight ones.
    own.pixels().Transform(platform::Unpremultiplied);
    return CompressGWorldToJPEG(own.pixelMap(), kUncompressedQuality);
}

OwnedHandle ImageHandleToGWorld(ByteSpan image, dcPortID port, const Rect& rect) {
    // The same rectangle for both makes the scale 1, so a JPEG keeps its natural size.
    return ImageHandleToGWorld(image, port, rect, rect);
}

Status DrawPixMapAt(const dcPixelMap& pixels, Point at) {
    const Rect placed = Rect::At(at, pixels.size());
    if (pixels.depth == 32) return dcDrawImage({pixels.view(), platform::AlphaKind::kPremultiplied}, placed);
    return dcDrawPixelMap(pixels, placed, dcMode::kTransparent);
}

OwnedHandle ConvertImageTo32(ByteSpan image) {
    return Converted(image, dcFormat::k16Bit, dcFormat::k32Bit,
                     [](auto& in, auto& out) { out.U32(dcWidenPixel(in.U16())); });
}

OwnedHandle ConvertImageTo16(ByteSpan image) {
    return Converted(image, dcFormat::k32Bit, dcFormat::k16Bit,
                     [](auto& in, auto& out) { out.U16(dcNarrowPixel(in.U32())); });
}

memHandle DecompressImageHandle(memHandle handle) {
    if (!IsJPEGImage(memBytes(handle))) return handle;
    // Null reports a failure; the handle still belongs to the caller.
    return Replace(handle, HandleOf(dcBuildBitmap(DecodeImage(memBytes(handle)).View()))) ? handle : nullptr;
}

bool ConvertImageDepth(memHandle handle, bool to32) {
    return Replace(handle, to32 ? ConvertImageTo32(memBytes(handle)) : ConvertImageTo16(memBytes(handle)));
}

Status PrepareBitmapHandle(memHandle handle, int wantedDepth) {
    const ByteSpan stored = memBytes(handle);
    // A JPEG is only unpacked here; wantedDepth is not looked at.
    if (IsJPEGImage(stored)) return DecompressImageHandle(handle) ? kNoError : kNotPrepared;

    Bytes unpacked(stored.begin(), stored.end());
    if (dcUnpackBitmap(unpacked) != kNoError) return kNotPrepared;
    const dcBitmap bitmap = *dcBitmap::parse(unpacked);
    if (!bitmap.isRunLength() && !bitmap.holdsRawRows()) return kNotPrepared;

    // Run-length data count as depth 0, which keeps them out of both conversions.
    const int depth = bitmap.isRunLength() ? 0 : bitmap.bitsPerPixel();
    OwnedHandle prepared;
    // Only 16 to 32 and 32 to 16 are converted. Other blocks keep their depth, and the handle is
    // left alone if unpacking did not change the format.
    if (depth == 16 && wantedDepth == 32)
        prepared = ConvertImageTo32(unpacked);
    else if (depth == 32 && wantedDepth == 16)
        prepared = ConvertImageTo16(unpacked);
    else if (bitmap.format == dcBitmap::parse(stored)->format)
        return kNoError;
    else
        prepared = HandleOf(unpacked);
    return Replace(handle, prepared) ? kNoError : kNotPrepared;
}

void ZeroGWorldPixels(const dcPixelMap& pixels) {
    if (pixels.isEmpty()) return;
    // Goes row by row, so bytes between the end of one row and the start of the next stay
    // untouched; 10 pixels of 16 bits clear 20 bytes.
    for (int y = 0; y < pixels.height; ++y) std::memset(pixels.address(0, y), 0, pixels.width * pixels.depth / 8);
}

}  // namespace Tintora
