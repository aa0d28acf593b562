#pragma once

#include "Tintora/Sources/Interface/widgets/strips/RBitmapScroller.h"

namespace Tintora {

// A strip that shows its pictures in the current colour: a 32-bit picture by its opacity, any other by its darkness.
// A colour close to that of the key under the picture gets a darker rim of itself, so that the shape still shows.
class RAlphaBitmapScroller : public RBitmapScroller {
public:
    using RBitmapScroller::RBitmapScroller;

protected:
    void DrawItem(int index, const Rect& face) override;
};

}  // namespace Tintora
