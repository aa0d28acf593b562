/*
 * Places objects in rows from the left edge, starting again at the canvas's top left corner when
 * the next row would not fit.
 */
#include "Tintora/document/pages/PosGenerator.h"

#include <utility>

namespace Tintora {

void PosGenerator::NextPosition(const Rect& reference, const Rect& canvas, Rect& object) {
    // The request for the middle holds for one object; reading it also clears it.
    if (std::exchange(mCentre, false))
        object = Centred(object, canvas);
    else if (reference.right + object.Width() <= canvas.right)
        object = object.Offset(reference.right, reference.top);
    else if (reference.bottom + object.Height() > canvas.bottom)
        object = object.Offset(canvas.TopLeft());
    else
        object = object.Offset(canvas.left, reference.bottom);
}

Rect PosGenerator::Centred(const Rect& object, const Rect& canvas) {
    return object.Offset(canvas.Center() - Point{object.Width() / 2, object.Height() / 2});
}

}  // namespace Tintora
