#include "Tintora/Sources/Utility/ResourceLoading.h"

#include <future>

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Gravix/resources/archives/resources.h"

namespace Tintora {
namespace {

struct BitmapAhead {
    std::string archive;
    int id = 0;
    std::future<Bytes> bitmap;
};

std::optional<BitmapAhead>& TheBitmapAhead() {
    static std::optional<BitmapAhead> ahead;
    return ahead;
}

Bytes Unpacked(Bytes bitmap) {
    if (dcUnpackBitmap(bitmap) != kNoError) return {};
    return bitmap;
}

}  // namespace

Bytes LoadResourceHandle(FourCC type, int id) {
    Bytes content;
    if (resReadAll(resGetResource(type, static_cast<resId>(id)), content) != kNoError) return {};
    return content;
}

Bytes LoadBitmapResource(int id) {
    return Unpacked(LoadResourceHandle("tBMP"_cc, id));
}

void LoadBitmapAhead(const std::string& archive, int id) {
    TheBitmapAhead() = {archive, id, std::async(std::launch::async, Unpacked, LoadResourceHandle("tBMP"_cc, id))};
}

std::optional<Bytes> TakeBitmapAhead(const std::string& archive, int id) {
    std::optional<BitmapAhead>& ahead = TheBitmapAhead();
    if (!ahead || ahead->archive != archive || ahead->id != id) return {};
    Bytes bitmap = ahead->bitmap.get();
    ahead.reset();
    return bitmap;
}

void DropBitmapAhead() {
    TheBitmapAhead().reset();
}

}  // namespace Tintora
