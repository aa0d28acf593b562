#pragma once

#include <span>

#include "Tintora/Sources/Interface/widgets/strips/RScroller.h"

namespace Tintora {

// A strip of pictures, which it owns: engine bitmaps, centred on their keys and shrunk where they do not fit.
class RBitmapScroller : public RScroller {
public:
    using RScroller::RScroller;

    void SetBitmaps(std::vector<Bytes> pictures);
    // 'tBMP' resources of the open archives. A missing one leaves its key blank.
    void SetBitmapIDs(std::span<const int> ids);
    void SetBitmap(int index, Bytes picture);
    // Empty for an index out of range. Valid until the item is replaced.
    ByteSpan GetBitmap(int index) const;

protected:
    // The part of a face that a picture may cover.
    static Rect GetPictureArea(const Rect& face) { return face.Inset(3, 3); }

    void DrawItem(int index, const Rect& face) override;

private:
    std::vector<Bytes> mPictures;
};

}  // namespace Tintora
