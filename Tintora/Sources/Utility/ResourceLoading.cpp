#include "Tintora/Sources/Utility/ResourceLoading.h"

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Gravix/resources/archives/resources.h"

namespace Tintora {

Bytes LoadResourceHandle(FourCC type, int id) {
    Bytes content;
    if (resReadAll(resGetResource(type, static_cast<resId>(id)), content) != kNoError) return {};
    return content;
}

Bytes LoadBitmapResource(int id) {
    Bytes bitmap = LoadResourceHandle("tBMP"_cc, id);
    if (dcUnpackBitmap(bitmap) != kNoError) return {};
    return bitmap;
}

}  // namespace Tintora
