#pragma once

#include "Tintora/easel/frames/RMediaEditFrame.h"

namespace Tintora {

// The frame of a movie. It lies just outside the picture, and hardly leaves the canvas.
class RMovieEditFrame final : public RMediaEditFrame {
public:
    using RMediaEditFrame::RMediaEditFrame;

    Rect GetBounds() const override;
    Rect GetMoveLimits(const Rect& bounds) const override;

private:
    void ApplyBounds(const Rect& bounds, FrameAction action) override;
    void DrawMovePreview(const Rect& bounds) override;
    Size GetMinimumSize() const override;
};

}  // namespace Tintora
