/*
 * Stretches a decoded bitmap over the dragged rectangle, blending it by its own alpha. Activation
 * loads the bitmap, and DrawFigure answers the rectangle even when an empty one or a missing
 * picture leaves nothing to draw.
 */
#include "Tintora/tools/patterns/figures/RWindow.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"

namespace Tintora {
namespace {

constexpr int kPictureID = 3605;

}  // namespace

ToolResult RWindow::ActivateInRegion(dcPortID port, const dcRegion& region) {
    mPicture = dcDecodeBitmap(LoadBitmapResource(kPictureID));
    return RDragFigure::ActivateInRegion(port, region);
}

Rect RWindow::DrawFigure(Point point) {
    const Rect window = Rect::Between(mAnchor, point);
    if (!window.IsEmpty() && !mPicture.IsEmpty())
        (void)dcDrawImage({mPicture.View(), platform::AlphaKind::kStraight}, window);
    return window;
}

}  // namespace Tintora
