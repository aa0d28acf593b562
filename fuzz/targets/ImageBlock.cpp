/*
 * Puts the input through the image block readers: the JPEG checks, decoding, the conversions in
 * place and to new blocks, and drawing. Each call starts from the untouched input, whatever the
 * calls before it returned.
 */
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "fuzz/Fuzz.h"

using namespace Tintora;

namespace {

// The ways a stored picture is taken in place: decompressed, and unpacked to each depth.
void Prepare(ByteSpan image) {
    for (const int depth : {16, 32}) {
        // Each conversion changes its handle, so each gets a fresh one; a shared handle would feed
        // the second the result of the first.
        const OwnedHandle handle = memMakeHandle(image);
        static_cast<void>(PrepareBitmapHandle(handle.get(), depth));
        const OwnedHandle converted = memMakeHandle(image);
        static_cast<void>(ConvertImageDepth(converted.get(), depth == 32));
    }
    const OwnedHandle handle = memMakeHandle(image);
    static_cast<void>(DecompressImageHandle(handle.get()));
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteSpan image(data, size);
    static_cast<void>(IsJPEGImage(image));
    static_cast<void>(GetJPEGData(image));
    static_cast<void>(DecodeImage(image));
    Prepare(image);
    static_cast<void>(ConvertImageTo32(image));
    static_cast<void>(ConvertImageTo16(image));
    const dcOwnedPort port({40, 30});
    static_cast<void>(DrawImageBlock(image, port.id(), {-4, 3, 36, 27}, {0, 0, 20, 12}));
    static_cast<void>(ImageHandleToGWorld(image, kNoPort, {0, 0, 17, 9}));
    return 0;
}
