/*
 * Puts the frame one pixel outside the movie's rectangle and takes that pixel off again wherever
 * bounds go back to the object.
 */
#include "Tintora/easel/frames/RMovieEditFrame.h"

#include "Tintora/Sources/Interface/panels/CanvasArea.h"
#include "Tintora/document/objects/RPageObject.h"

namespace Tintora {
namespace {

constexpr int kBorder = 1;
constexpr int kOverhang = 17;
constexpr Size kMinimumSize{34, 34};

}  // namespace

Rect RMovieEditFrame::GetBounds() const {
    return REditFrame::GetBounds().Inset(-kBorder, -kBorder);
}

Rect RMovieEditFrame::GetMoveLimits(const Rect& /*bounds*/) const {
    return GetCanvasRect().Inset(-kOverhang, -kOverhang);
}

void RMovieEditFrame::ApplyBounds(const Rect& bounds, FrameAction action) {
    // A picture from 100 to 200 has a frame from 99 to 201, and this inset gives 100 to 200 back.
    // Without it the movie would grow with each change.
    REditFrame::ApplyBounds(bounds.Inset(kBorder, kBorder), action);
}

void RMovieEditFrame::DrawMovePreview(const Rect& bounds) {
    GetObject().ShowAt(bounds.Inset(kBorder, kBorder));
}

Size RMovieEditFrame::GetMinimumSize() const {
    return kMinimumSize;
}

}  // namespace Tintora
