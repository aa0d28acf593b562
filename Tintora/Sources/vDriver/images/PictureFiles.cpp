#include "Tintora/Sources/vDriver/images/PictureFiles.h"

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/transfer/dcTransfer.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "platform/files/FileSystem.h"
#include "platform/files/FileType.h"
#include "platform/graphics/PictureCodecs.h"

namespace Tintora {

namespace {

using platform::DecodedPicture;
using platform::PictureFormat;

struct ExportType {
    FourCC fileType;
    PictureFormat format;
};

constexpr ExportType kExportTypes[] = {
    {"JPEG"_cc, PictureFormat::kJpeg}, {"BMPf"_cc, PictureFormat::kBmp},  {"GIFf"_cc, PictureFormat::kGif},
    {"PNGf"_cc, PictureFormat::kPng},  {"PICT"_cc, PictureFormat::kPict}, {"TIFF"_cc, PictureFormat::kTiff},
};

[[nodiscard]] Status ReadPicture(const tFilePath& file, DecodedPicture& picture) {
    Bytes data;
    if (platform::ReadWholeFile(file.native(), data)) return platform::kUnknownPictureFormatError;
    const Status status = platform::DecodePicture(data, picture);
    // A file named as a kind of picture that we read has its reader: what that reader cannot make sense of is damaged,
    // not locked.
    const FourCC named = platform::FileTypeOfName(file.getFileName());
    if (status == platform::kUnknownPictureFormatError &&
        std::ranges::find(kExportTypes, named, &ExportType::fileType) != std::end(kExportTypes)) {
        return platform::kBadPictureError;
    }
    return status;
}

void ReportUnreadable(const tFilePath& file, Status status) {
    const AlertArgument name("file", file.getFileName());
    const bool isUnknown = status == platform::kUnknownPictureFormatError;
    ShowAlert(GetLocalizedString("FileStrings", isUnknown ? "CantOpenFile_NoAccess" : "CantImportFile_Invalid"));
}

void Draw(const DecodedPicture& picture, const Rect& rect) {
    using platform::AlphaKind;
    (void)dcDrawImage({picture.image.View(), picture.hasAlpha ? AlphaKind::kStraight : AlphaKind::kPremultiplied},
                      rect);
}

void DrawTiled(const DecodedPicture& picture, const Rect& area) {
    const dcOwnedPort tile(TileSize(picture.image.GetSize()));
    if (!tile) return;
    if (const dcPortScope scope(tile); scope) Draw(picture, tile.rect());
    const Size step = tile.rect().GetSize();
    for (int y = area.top; y < area.bottom; y += step.height)
        for (int x = area.left; x < area.right; x += step.width) (void)DrawPixMapAt(tile.pixelMap(), {x, y});
}

// A new white port with the picture on it.
dcOwnedPort PortWith(const DecodedPicture& picture) {
    dcOwnedPort port(picture.image.GetSize());
    const dcPortScope scope(port);
    (void)dcEraseRect(picture.image.Bounds());
    Draw(picture, picture.image.Bounds());
    return port;
}

Rect Placement(Size picture, const Rect& area, bool scale, PictureLayout layout) {
    const bool tooLarge = picture.width > area.Width() || picture.height > area.Height();
    if (layout == PictureLayout::kTile || (layout == PictureLayout::kStretch && (scale || tooLarge))) return area;
    if (layout == PictureLayout::kFit || tooLarge) return FittedAndCentered(picture, area);
    return Rect::OfSize(picture).CenteredIn(area);
}

}  // namespace

ImportedPicture ImportImageFileToBitmap(const tFilePath& file) {
    DecodedPicture picture;
    if (ReadPicture(file, picture) != kNoError) return {};
    const Rect bounds = picture.image.Bounds();
    return {CompressGWorldToJPEG(PortWith(picture).pixelMap(), kLosslessQuality), bounds, bounds};
}

ImportedPicture ImportPictureFile(const tFilePath& file, bool scale, const Rect& area, PictureLayout layout,
                                  dcPortID background, bool makeJPEG) {
    DecodedPicture picture;
    if (const Status status = ReadPicture(file, picture)) {
        ReportUnreadable(file, status);
        return {};
    }

    const Rect whole = Rect::OfSize(area.GetSize());
    const Rect layoutRect = Placement(picture.image.GetSize(), whole, scale, layout);
    const Rect shown = background == kNoPort ? layoutRect : whole;
    const dcOwnedPort port(shown.GetSize());
    const dcPortScope scope(port);
    if (!scope) return {};

    if (background != kNoPort) {
        (void)dcCopyBits(port.id(), background, whole, area);
        port.pixels().Transform([](Pixel p) { return WithAlpha(p, 255); });
    } else if (makeJPEG) {
        (void)dcEraseRect(port.rect());
    }
    if (layout == PictureLayout::kTile)
        DrawTiled(picture, whole);
    else
        Draw(picture, layoutRect.Offset(-shown.TopLeft()));

    port.pixels().Transform(platform::Unpremultiplied);
    return {CompressGWorldToJPEG(port.pixelMap(), makeJPEG ? kLosslessQuality : kUncompressedQuality),
            picture.image.Bounds(), layoutRect};
}

Status ExportPortRectToImageFile(const tFilePath& file, dcPortID port, const Rect& rect, FourCC fileType) {
    const ExportType* type = std::ranges::find(kExportTypes, fileType, &ExportType::fileType);
    if (type == std::end(kExportTypes)) return fileSetLastError(kFileNotSupported);
    if (!file.isValid()) return fileSetLastError(kFileInvalidPath);

    const dcOwnedPort copy(rect.GetSize());
    if (!copy) return fileSetLastError(platform::kOutOfMemoryError);
    if (const Status status = dcCopyBits(copy.id(), port, copy.rect(), rect)) return fileSetLastError(status);
    const Bytes encoded = platform::EncodePicture({copy.pixels()}, type->format);
    if (encoded.empty()) return fileSetLastError(kFileFailed);
    return fileSetLastError(platform::WriteWholeFile(file.native(), encoded));
}

Status ExportGWorldToTIFFHandle(const dcPixelMap& pixels, OwnedHandle& tiff) {
    if (pixels.isEmpty()) return platform::kParameterError;
    const platform::Image image(pixels.size());
    dcConvertPixels(dcPixelMap::of(image.View()), pixels);
    const Bytes encoded = platform::EncodePicture({image.View()}, PictureFormat::kTiff);
    if (encoded.empty()) return platform::kUnknownPictureFormatError;
    tiff = memMakeHandle(encoded);
    return tiff ? kNoError : platform::kOutOfMemoryError;
}

Status ImportTIFFHandleToGWorld(dcOwnedPort& port, ByteSpan data) {
    if (data.empty()) return platform::kParameterError;
    DecodedPicture picture;
    if (const Status status = platform::DecodePicture(data, picture)) return status;
    if (!port) {
        port = PortWith(picture);
        return port ? kNoError : platform::kOutOfMemoryError;
    }
    const dcPortScope scope(port);
    Draw(picture, picture.image.Bounds());
    return kNoError;
}

std::unique_ptr<std::FILE, int (*)(std::FILE*)> OpenBundleFile(std::string_view name) {
    return {std::fopen(tFilePath(fileGetDefaultDirectory(), name).getPath().c_str(), "re"), std::fclose};
}

}  // namespace Tintora
