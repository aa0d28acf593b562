#pragma once

#include <utility>

#include "Gravix/graphics/dcRegion.h"
#include "Gravix/resources/memory/memory.h"
#include "Tintora/document/clipboard/ClipObject.h"

namespace Tintora {

// A piece of a painting: an image block and the region of it that was cut out. It outlives its page.
class BitmapClip final : public ClipObject {
public:
    BitmapClip(FourCC kind, int tag, OwnedHandle picture, dcRegion region)
        : ClipObject(kind, tag), mBitmap(std::move(picture)), mRegion(std::move(region)) {}

    memHandle GetBitmap() const { return mBitmap.get(); }
    const dcRegion& GetRegion() const { return mRegion; }

private:
    OwnedHandle mBitmap;
    dcRegion mRegion;
};

}  // namespace Tintora
