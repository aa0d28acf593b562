#include "platform/graphics/Scaling.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "platform/graphics/QtConversions.h"
#include "platform/graphics/Vectors.h"

// Qt's painter also scales, but it steps through the source from wherever a clipped span starts, so its rounding
// depends on the clip. Here every pixel's place in the source follows from its own coordinate.

namespace platform {

namespace {

// The two source pixels around a destination pixel, and the second one's share in 256ths.
struct Tap {
    int first = 0;
    int second = 0;
    int weight = 0;
};

Tap TapFor(int position, int length, int sourceLength) {
    const std::int64_t center = (2 * std::int64_t{position} + 1) * sourceLength * 128 / length - 128;
    const std::int64_t inside = std::clamp<std::int64_t>(center, 0, std::int64_t{sourceLength - 1} * 256);
    const int first = static_cast<int>(inside / 256);
    return {first, std::min(first + 1, sourceLength - 1), static_cast<int>(inside % 256)};
}

// Two taps a pixel would skip source pixels from here on.
bool NeedsAveraging(Size source, Size placed) {
    return source.width > placed.width * 3 / 2 || source.height > placed.height * 3 / 2;
}

// `weights` has each pixel's weight in both halves of a word, eight words a step when `step` is 1; when it is 0, the
// first eight serve the whole row.
VECTOR_CLONES void MixRows(Pixel* out, const Pixel* first, const Pixel* second, const Pixel* weights, int step,
                           int count) {
    for (int x = 0; x < count; x += kVectorPixels) {
        ChannelVector a;
        ChannelVector b;
        ChannelVector weight;
        std::memcpy(&a, first + x, sizeof a);
        std::memcpy(&b, second + x, sizeof b);
        std::memcpy(&weight, weights + x * step, sizeof weight);
        const ChannelVector rest = 256 - weight;
        const ChannelVector low = ((a & 0xFF) * rest + (b & 0xFF) * weight + 128) >> 8;
        const ChannelVector high = ((a >> 8) * rest + (b >> 8) * weight + 128) & 0xFF00;
        const ChannelVector mixed = low | high;
        if (count - x >= kVectorPixels)
            std::memcpy(out + x, &mixed, sizeof mixed);
        else
            std::memcpy(out + x, &mixed, (count - x) * sizeof(Pixel));
    }
}

Pixel WeightWord(int weight) {
    return static_cast<Pixel>(weight) * 0x10001;
}

// Stretches source rows sideways and keeps the last two, since neighbouring destination rows share them.
class RowStretcher {
public:
    RowStretcher(PixelView source, int firstColumn, int count, int placedWidth)
        : mSource(source), mCount(count), mRows({count + kVectorPixels, kRowCount}) {
        for (int x = 0; x < count; ++x) {
            mTaps.push_back(TapFor(firstColumn + x, placedWidth, source.width));
            mRows.View().At(x, kColumnWeights) = WeightWord(mTaps.back().weight);
        }
    }

    // A destination row has one weight for all its pixels.
    void Mix(Pixel* out, const Tap& rows) {
        std::array<Pixel, kVectorPixels> weight;
        weight.fill(WeightWord(rows.weight));
        const Pixel* first = Stretched(rows.first);
        MixRows(out, first, Stretched(rows.second), weight.data(), 0, mCount);
    }

private:
    enum Row { kEvenRow, kOddRow, kLeftPixels, kRightPixels, kColumnWeights, kRowCount };

    const Pixel* Stretched(int y) {
        const PixelView rows = mRows.View();
        Pixel* stretched = rows.Row(y % 2);
        if (std::exchange(mHeld[y % 2], y) == y) return stretched;

        const Pixel* source = mSource.Row(y);
        Pixel* left = rows.Row(kLeftPixels);
        Pixel* right = rows.Row(kRightPixels);
        for (const Tap& tap : mTaps) {
            *left++ = source[tap.first];
            *right++ = source[tap.second];
        }
        MixRows(stretched, rows.Row(kLeftPixels), rows.Row(kRightPixels), rows.Row(kColumnWeights), 1, mCount);
        return stretched;
    }

    PixelView mSource;
    int mCount = 0;
    Image mRows;
    std::vector<Tap> mTaps;
    int mHeld[2] = {-1, -1};
};

QImage Averaged(PixelView source, Size size) {
    return WrapPixels(source, QImage::Format_ARGB32_Premultiplied)
        .scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

void ScaleSmoothly(PixelView destination, const Rect& placed, PixelView source, const Rect& area) {
    const Rect visible = area.Intersection(placed).Intersection(destination.Bounds());
    if (visible.IsEmpty() || source.IsEmpty()) return;
    const PixelView target = destination.Crop(visible);
    const Rect part = visible.Offset(-placed.TopLeft());

    if (placed.GetSize() == source.GetSize()) {
        CopyPixels(target, source.Crop(part));
    } else if (NeedsAveraging(source.GetSize(), placed.GetSize())) {
        QImage averaged = Averaged(source, placed.GetSize());
        CopyPixels(target, PixelsOf(averaged).Crop(part));
    } else {
        RowStretcher stretcher(source, part.left, part.Width(), placed.Width());
        for (int y = 0; y < target.height; ++y)
            stretcher.Mix(target.Row(y), TapFor(part.top + y, placed.Height(), source.height));
    }
}

Rect ScaledAreaOf(const Rect& changed, Size sourceSize, const Rect& placed) {
    if (changed.IsEmpty() || sourceSize.IsEmpty()) return {};
    if (sourceSize == placed.GetSize()) return changed.Offset(placed.TopLeft()).Intersection(placed);

    // A pixel's influence reaches half a pixel beyond its edges.
    const double sx = static_cast<double>(placed.Width()) / sourceSize.width;
    const double sy = static_cast<double>(placed.Height()) / sourceSize.height;
    const Rect reach{static_cast<int>((changed.left - 0.5) * sx), static_cast<int>((changed.top - 0.5) * sy),
                     static_cast<int>((changed.right + 0.5) * sx), static_cast<int>((changed.bottom + 0.5) * sy)};
    return reach.Inset(-1, -1).Offset(placed.TopLeft()).Intersection(placed);
}

Image ScaledImage(PixelView source, Size size) {
    Image scaled(size);
    ScaleSmoothly(scaled.View(), scaled.Bounds(), source, scaled.Bounds());
    return scaled;
}

}  // namespace platform
