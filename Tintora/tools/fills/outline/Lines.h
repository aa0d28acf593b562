// Traces an area, given as runs of pixels, into closed outlines: anticlockwise around it and clockwise around its
// holes.
#pragma once

#include <memory>
#include <vector>

#include "Tintora/tools/fills/outline/OutlineBuilder.h"

namespace platform {
class Canvas;
}

namespace Tintora {

class Lines {
public:
    enum class Method { kExact = 1, kDistance, kAngle, kBestFitFloat, kBestFitInt };

    explicit Lines(Method method);
    virtual ~Lines() = default;

    void SetTolerance(double tolerance) { mBuilder->SetTolerance(tolerance); }
    // In any order. Runs of neighbouring rows touch when they share a column from `left` to `right`, both included.
    void AddSpan(int row, int left, int right);
    virtual void Build();
    virtual void Clear();
    const std::vector<Contour>& GetContours() const { return mContours; }
    // Filled and stroked in white.
    void Draw(platform::Canvas& canvas) const;

protected:
    virtual platform::Path MakePath() const;

private:
    struct Span {
        int left = 0;
        int right = 0;
        bool leftOpen = true;  // Not yet traced.
        bool rightOpen = true;

        bool Touches(const Span& other) const { return left <= other.right && other.left <= right; }
    };

    // One end of a run. Left ends are walked downwards and right ends upwards.
    struct End {
        Span* span = nullptr;
        int row = 0;
        bool left = true;

        bool& Open() const { return left ? span->leftOpen : span->rightOpen; }
        platform::PointF At(int y) const { return platform::PointF::From({left ? span->left : span->right, y}); }
        friend bool operator==(const End&, const End&) = default;
    };

    void Trace(End start);
    End StepDown(End end, Contour& contour);
    End StepUp(End end, Contour& contour);

    std::unique_ptr<OutlineBuilder> mBuilder;
    std::vector<std::vector<Span>> mRows;
    std::vector<Contour> mContours;
};

}  // namespace Tintora
