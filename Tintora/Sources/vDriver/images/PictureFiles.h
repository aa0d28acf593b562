#pragma once

// Picture files and clipboard pictures, to and from image blocks and ports.

#include <cstdio>
#include <memory>
#include <string_view>

#include "Gravix/graphics/dcScopes.h"
#include "Gravix/resources/memory/memory.h"
#include "Tintora/Sources/vDriver/images/ImageLayout.h"

class tFilePath;

namespace Tintora {

struct ImportedPicture {
    OwnedHandle image;  // Null on failure.
    Rect naturalBounds;
    Rect layoutRect;  // Where the picture lies, from the area's top left corner.
};

// A lossless JPEG block at the picture's own size. Shows no alert.
ImportedPicture ImportImageFileToBitmap(const tFilePath& file);

// Lays a picture out in `area`; one that is too large is always scaled. The block shows just layoutRect, or the whole
// area over a copy of `background` when there is one. A raw block keeps the picture's transparency; in a JPEG block
// white shows through. Tells the user when the file cannot be read.
ImportedPicture ImportPictureFile(const tFilePath& file, bool scale, const Rect& area, PictureLayout layout,
                                  dcPortID background = kNoPort, bool makeJPEG = false);

// As 'JPEG', 'BMPf', 'GIFf', 'PNGf', 'PICT' or 'TIFF'. The status is also the file layer's last error. A failure
// leaves an existing file as it was.
[[nodiscard]] Status ExportPortRectToImageFile(const tFilePath& file, dcPortID port, const Rect& rect, FourCC fileType);

[[nodiscard]] Status ExportGWorldToTIFFHandle(const dcPixelMap& pixels, OwnedHandle& tiff);
// Draws TIFF data, or any other picture format, at its own size into `port`, which is made, white, when it is empty.
[[nodiscard]] Status ImportTIFFHandleToGWorld(dcOwnedPort& port, ByteSpan data);

// A file of the program's resources, open for reading, or null.
std::unique_ptr<std::FILE, int (*)(std::FILE*)> OpenBundleFile(std::string_view name);

}  // namespace Tintora
