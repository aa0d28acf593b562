#include "Tintora/document/pages/SnailGenerator.h"

#include <utility>

#include "Tintora/Sources/Utility/RandomFloatPool.h"

namespace Tintora {
namespace {

constexpr int kMargin = 20;

// From the pool that the tools draw from too, so that seeding it repeats where objects land. Both ends are included.
int RandomBetween(int low, int high) {
    return low + GetRandomFloatPool().NextUpTo(high - low);
}

// In the order in which a ring's steps count down to them, last first.
enum Side { kRight, kAbove, kLeft, kBelow };

}  // namespace

void SnailGenerator::NextPosition(const Rect& reference, const Rect& canvas, Rect& object) {
    if (std::exchange(mCentre, false)) {
        object = Centred(object, canvas);
        return;
    }
    const Size size = object.GetSize();
    object = object.Offset(NextCorner(reference, size));
    if (canvas.Inset(kMargin + 1, kMargin + 1).Contains(object)) return;

    const Rect area = canvas.Inset(kMargin, kMargin);
    object = Rect::OfSize(size);
    if (size.width > area.Width() || size.height > area.Height()) {
        object = Centred(object, canvas);
    } else {
        const int x = RandomBetween(area.left, area.right - size.width);
        const int y = RandomBetween(area.top, area.bottom - size.height);
        object = object.Offset(x, y);
    }
    Reset();
}

void SnailGenerator::Reset() {
    mRing = 0;
    mStep = -1;
}

Point SnailGenerator::NextCorner(const Rect& reference, Size size) {
    int side = kRight;
    if (mStep < 0) {
        // Ring n has 8n places, counted down to zero, and this object takes the first.
        mStep = 8 * ++mRing - 2;
    } else {
        side = mStep-- / (2 * mRing);
    }
    switch (side) {
        case kBelow:
            return {reference.left, reference.bottom};
        case kLeft:
            return {reference.left - size.width, reference.top};
        case kAbove:
            return {reference.left, reference.top - size.height};
        default:
            return {reference.right, reference.top};
    }
}

}  // namespace Tintora
