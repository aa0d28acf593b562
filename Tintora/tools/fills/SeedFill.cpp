/*
 * Floods the mask run by run from the seed, using a stack of stretches still to be searched, and
 * collects the same runs in an outline. When the flood is over, the outline is drawn into the mask
 * to smooth its edge. Runs join only straight up or down, not diagonally.
 */
#include "Tintora/tools/fills/SeedFill.h"

#include <vector>

#include "Tintora/tools/fills/outline/BezierCurves.h"
#include "platform/graphics/Canvas.h"

namespace Tintora {
namespace {

// Multiplied by the tolerance, this gives limits of 765, 1530 and 6120. For a difference in one
// channel alone that allows up to 27, 39 or 78.
constexpr int kThresholdUnit = 765;
// A more ragged area keeps its hard edge, so that the fill stays quick.
constexpr int kMostSmoothedSpans = 12287;
constexpr double kOutlineTolerance = 0.99;

class tSeedFill {
public:
    // Holds the mask by reference and the picture as a view, so both must outlive this object.
    tSeedFill(PixelView picture, FillMask& mask, Pixel color, int threshold)
        : mPicture(picture), mMask(mask), mColor(RgbOf(color)), mThreshold(threshold) {}

    void Flood(Point seed) {
        FillSpan(seed.x, seed.y);
        while (!mStack.empty()) {
            // Copied before the pop, since FillSpan pushes onto the same stack.
            const Span span = mStack.back();
            mStack.pop_back();
            // FillSpan answers a place beyond x, so this ends, though the answer may lie past the
            // span's end.
            for (int x = span.start; x < span.end;) x = FillSpan(x, span.row);
        }
    }

    // Must follow Flood, which takes any mark but zero as filled and would stop at half-covered
    // edge pixels.
    void SmoothEdge() {
        if (mSpanCount > kMostSmoothedSpans) return;
        mOutline.SetTolerance(kOutlineTolerance);
        mOutline.Build();
        auto canvas = platform::Canvas::OverGray(mMask.coverage.data(), mPicture.GetSize(), mMask.rowBytes);
        mOutline.Draw(canvas);
    }

private:
    // Columns of `row` to search, from `start` up to but not including `end`.
    struct Span {
        int row = 0;
        int start = 0;
        int end = 0;
    };

    bool Matches(Pixel p) const {
        if (RgbOf(p) == mColor) return true;
        const int red = RedOf(p) - RedOf(mColor);
        const int green = GreenOf(p) - GreenOf(mColor);
        const int blue = BlueOf(p) - BlueOf(mColor);
        return red * red + green * green + blue * blue < mThreshold;
    }

    // Fills the run through x, if there is one, and answers where to look next.
    int FillSpan(int x, int y) {
        const Pixel* pixels = mPicture.Row(y);
        std::uint8_t* marks = mMask.Row(y);
        const auto fillable = [=, this](int at) { return marks[at] == 0 && Matches(pixels[at]); };
        int start = x;
        int end = x + 1;
        // Skips to the next pixel that can be filled: if 3 and 4 are blocked and 5 is open, a call
        // at 3 answers 5.
        if (!fillable(x)) {
            while (end < mPicture.width && !fillable(end)) ++end;
            return end;
        }
        while (end < mPicture.width && fillable(end)) ++end;
        while (start > 0 && fillable(start - 1)) --start;
        // Marking the run before its neighbours are searched is what keeps it from being filled
        // twice.
        std::fill(marks + start, marks + end, 0xFF);

        // Both rows are searched, even the one the flood came from, since this run may reach
        // further than the one that led here.
        if (y + 1 < mPicture.height) mStack.push_back({y + 1, start, end});
        if (y > 0) mStack.push_back({y - 1, start, end});
        // Runs are dropped only once the count is past the limit, where SmoothEdge gives up, so an
        // outline that gets drawn has them all.
        if (mSpanCount++ <= kMostSmoothedSpans) mOutline.AddSpan(y, start, end);
        mMask.box = mMask.box.Union({start, y, end, y + 1});
        return end;
    }

    PixelView mPicture;
    FillMask& mMask;
    Pixel mColor = 0;
    int mThreshold = 0;
    std::vector<Span> mStack;
    int mSpanCount = 0;
    BezierCurves mOutline{Lines::Method::kBestFitFloat};
};

}  // namespace

FillMask SeedFillMask(PixelView picture, Point seed, FillTolerance tolerance) {
    if (!picture.Bounds().Contains(seed)) return {};
    // Rounds up to a multiple of four: a width of 5 takes 8 bytes and a width of 8 stays.
    const int rowBytes = (picture.width + 3) & ~3;
    FillMask mask{Bytes(static_cast<std::size_t>(rowBytes) * picture.height), rowBytes, {}};
    tSeedFill fill(picture, mask, picture.At(seed.x, seed.y), kThresholdUnit * static_cast<int>(tolerance));
    fill.Flood(seed);
    fill.SmoothEdge();
    return mask;
}

}  // namespace Tintora
