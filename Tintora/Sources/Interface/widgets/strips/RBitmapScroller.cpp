/*
 * Holds one bitmap for each item and draws it inside the key's face. The vector and the item count
 * change together in SetBitmaps, so an index below the count is also valid in the vector.
 */
#include "Tintora/Sources/Interface/widgets/strips/RBitmapScroller.h"

#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"

namespace Tintora {

void RBitmapScroller::SetBitmaps(std::vector<Bytes> pictures) {
    // The pictures go in first, so that they are in place when SetItemCount refreshes the strip or
    // posts a scroll.
    mPictures = std::move(pictures);
    SetItemCount(static_cast<int>(mPictures.size()));
}

void RBitmapScroller::SetBitmapIDs(std::span<const int> ids) {
    std::vector<Bytes> pictures;
    for (const int id : ids) pictures.push_back(LoadBitmapResource(id));
    SetBitmaps(std::move(pictures));
}

void RBitmapScroller::SetBitmap(int index, Bytes picture) {
    if (index < 0 || index >= GetItemCount()) return;
    mPictures[index] = std::move(picture);
    Redraw();
}

ByteSpan RBitmapScroller::GetBitmap(int index) const {
    return index >= 0 && index < GetItemCount() ? ByteSpan(mPictures[index]) : ByteSpan();
}

void RBitmapScroller::DrawItem(int index, const Rect& face) {
    DrawBitmapPicture(GetBitmap(index), GetPictureArea(face));
}

}  // namespace Tintora
