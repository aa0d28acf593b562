#pragma once

#include "Gravix/BasicTypes.h"

namespace Tintora {

// Converts between the fixed reference canvas in which documents store their geometry and the canvas of the screen.
// A short-lived value: it keeps the canvas that it was made with.
class RDocumentTransformer {
public:
    static constexpr Rect kReferenceRect{112, 48, 712, 500};

    // For the canvas of the current screen layout.
    RDocumentTransformer();
    // An empty canvas is taken as the reference canvas.
    explicit RDocumentTransformer(const Rect& canvasRect);

    float GetXScale() const { return mXScale; }
    float GetYScale() const { return mYScale; }
    float GetXScaleInverse() const { return mXScaleInverse; }
    float GetYScaleInverse() const { return mYScaleInverse; }
    // What tool sizes are scaled by.
    float GetMeanScale() const { return (mXScale + mYScale) / 2; }

    Point ToCanvasPoint(Point stored) const;
    Point ToDocumentPoint(Point onCanvas) const;
    Rect ToCanvasRect(const Rect& stored) const;
    Rect ToDocumentRect(const Rect& onCanvas) const;

    // For rectangles measured from the canvas's own corner: scaled, but not moved.
    Rect ScaleToCanvas(const Rect& stored) const;
    Rect ScaleToDocument(const Rect& onCanvas) const;

private:
    Rect mCanvasRect;
    float mXScale = 1;
    float mYScale = 1;
    float mXScaleInverse = 1;
    float mYScaleInverse = 1;
};

}  // namespace Tintora
