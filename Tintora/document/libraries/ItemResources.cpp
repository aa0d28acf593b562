/*
 * Draws library items into a port, captures the port as a thumbnail, and stores or removes an item
 * together with its companion. A thumbnail takes two steps: DrawItemForThumbnail fills the port,
 * then MakeItemThumbnail reads it back, except for a sound, whose icon comes from a resource and
 * needs no port. GetItemInfoType decides under which type WriteItemResources stores the companion.
 * Writing and removing each end in one commit, which is skipped after the first failure.
 */
#include "Tintora/document/libraries/ItemResources.h"

#include <algorithm>

#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/flash/RFlashMovie.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/document/files/RGVXFile.h"
#include "Tintora/document/libraries/LibraryTypes.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/objects/RFlash.h"
#include "Tintora/document/objects/RVectorGraphicPageObject.h"
#include "content/ids/General.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {
namespace {

// With kFit, the longer side of the picture takes the port's size and the other follows in
// proportion: 400 x 200 in a 48 x 48 port becomes 48 x 24, placed at (0, 12). A natural-size
// picture larger than the port starts at the top left corner, because the margins are held at 0 or
// more.
Rect PlacePicture(Size picture, Size port, ThumbnailMode mode) {
    Size drawn = mode == ThumbnailMode::kNaturalSize ? picture : port;
    if (mode == ThumbnailMode::kFit) {
        if (picture.height < picture.width)
            drawn.height = port.width * picture.height / picture.width;
        else
            drawn.width = port.height * picture.width / picture.height;
    }
    return Rect::OfSize(drawn).MovedTo(
        {std::max(port.width - drawn.width, 0) / 2, std::max(port.height - drawn.height, 0) / 2});
}

void DrawPictureItem(dcPortID port, ByteSpan data, ThumbnailMode mode) {
    const platform::Image picture = DecodeImage(data);
    const dcCanvasScope canvas(port);
    // Must come before PlacePicture, which divides by the picture's width or height.
    if (picture.IsEmpty() || !canvas) return;
    const Rect place = PlacePicture(picture.GetSize(), dcGetPixels(port).GetSize(), mode);
    canvas->DrawImage({picture.View(), platform::AlphaKind::kStraight}, platform::RectF::From(place));
}

// Through a passing object of the item's size, whose record the keeper of animations builds over the port.
void DrawFlashItem(dcPortID port, ByteSpan data) {
    const Rect bounds = dcGetPixels(port).Bounds();
    RFlash& flash = *RFlash::GetInstance(true);
    // The view rectangle belongs to the shared RFlash instance, so it is put back at the end, also
    // when no movie could be attached.
    const Rect view = flash.GetViewRect();
    flash.SetViewRect(bounds);
    RVectorGraphicPageObject passing(kFlashObject, kAnyObjectId, 0);
    passing.SetRectQuietly(bounds);
    if (RFlashMovie* record = flash.AttachMovie(data, passing, false)) {
        flash.DrawObjectAt(record, bounds.TopLeft(), port);
        flash.DetachSprite(record);
        flash.ReleaseMovie(record);
    }
    flash.SetViewRect(view);
}

}  // namespace

FourCC GetItemInfoType(FourCC itemKind) {
    switch (itemKind) {
        case kFlashObject:
        case kBitmapObject:
        case kSoundObject:
            return kThumbnailResource;
        case kTextObject:
            return kCaptionResource;
        default:
            // For a kind that ends here, WriteItemResources ignores the companion it is given.
            return 0;
    }
}

void DrawItemForThumbnail(dcPortID port, ByteSpan data, FourCC itemKind, ThumbnailMode mode) {
    constexpr Pixel kWhite = 0xFFFFFFFF;
    const dcPortScope current(port);
    if (!current) return;
    // Done before the kind is looked at, so margins, undecodable pictures and kinds that are not
    // drawn come out white.
    dcGetPixels(port).Fill(kWhite);
    if (itemKind == kFlashObject) DrawFlashItem(port, data);
    if (itemKind == kBitmapObject || itemKind == kMovableBitmapObject) DrawPictureItem(port, data, mode);
}

Bytes MakeItemThumbnail(FourCC itemKind, dcPortID port) {
    if (itemKind == kSoundObject) return LoadBitmapResource(ids::General::kSoundItemIcon);
    if (itemKind != kFlashObject && itemKind != kBitmapObject && itemKind != kMovableBitmapObject) return {};
    const OwnedHandle block = CapturePortRectToBitmap(port, nullptr, Rect::OfSize(kItemThumbnailSize));
    // Copies the bytes out, since the block is owned by the local handle.
    return {memBytes(block).begin(), memBytes(block).end()};
}

Status WriteItemResources(RGVXFile& archive, FourCC itemKind, int id, ByteSpan data, int companionId,
                          ByteSpan companion) {
    if (!data.empty()) {
        if (const Status status = archive.WriteResourceShared(id, itemKind, data)) return status;
    }
    if (const FourCC type = GetItemInfoType(itemKind); type != 0 && !companion.empty()) {
        Bytes stored(companion.begin(), companion.end());
        // A caption is stored with a closing zero, so "cat" takes four bytes; thumbnails are
        // stored as they are.
        if (type == kCaptionResource) stored.push_back(0);
        if (const Status status = archive.WriteResourceShared(companionId, type, stored)) return status;
    }
    return archive.Commit();
}

Status RemoveItemResources(RGVXFile& archive, FourCC itemKind, int id) {
    // Both companion types are removed whatever the kind, and under the item's own id.
    for (const FourCC type : {itemKind, kThumbnailResource, kCaptionResource})
        if (const Status status = archive.RemoveResource(id, type)) return status;
    return archive.Commit();
}

}  // namespace Tintora
