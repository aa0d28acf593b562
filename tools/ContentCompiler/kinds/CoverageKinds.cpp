// Brush pads and paper textures: bitmaps of one coverage byte a pixel.
#include <QJsonObject>
#include <cmath>

#include "tools/ContentCompiler/driver/Kind.h"
#include "tools/ContentCompiler/media/Bitmaps.h"
#include "tools/ContentCompiler/media/Picture.h"
#include "tools/ContentCompiler/media/Random.h"

namespace content {
namespace {

constexpr int kLargestPad = 256;

// Eases from 0 to 1 with a level start and end: 0.25 gives 0.15625 and 0.5 gives 0.5. Values
// outside are held at the ends.
double SmoothStep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Blends the noise of the four whole-numbered points around (x, y). The casts need values that are
// not negative, as pixel positions are.
double SmoothNoise(double x, double y, int seed) {
    const auto column = static_cast<std::uint32_t>(x);
    const auto row = static_cast<std::uint32_t>(y);
    const auto along = [&](std::uint32_t r) {
        return std::lerp(NoiseAt(column, r, seed), NoiseAt(column + 1, r, seed), SmoothStep(x - column));
    };
    return std::lerp(along(row), along(row + 1), SmoothStep(y - row));
}

// Roughens `coverage(x, y)`, which runs from 0 to 1.
template <typename Coverage>
Bytes Grained(const Node& entry, QSize size, Coverage coverage) {
    const double grain = std::clamp(entry["grain"].Number(0), 0.0, 1.0);
    // At least 1, so neighbouring pixels are at most one noise point apart and the division below
    // never meets 0.
    const double grainSize = std::max(1.0, entry["grainSize"].Number(1));
    const int seed = entry["id"].Int();
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // SmoothStep keeps the noise within 0 to 1, so a grain of 0.3 leaves between 0.7 and 1
            // of the coverage.
            const double kept = 1 - grain * SmoothStep(SmoothNoise(x / grainSize, y / grainSize, seed));
            image.setPixel(x, y, qRgba(0, 0, 0, qRound(255 * coverage(x, y) * kept)));
        }
    }
    return EncodeCoverage(image);
}

// Measures from the pixel's centre to the rim. The soft edge is radius * (1 - hardness) wide but
// at least one pixel: a side of 16 with hardness 0.5 fades over 4 pixels.
double DiscCoverage(int side, double hardness, int x, int y) {
    const double radius = side / 2.0;
    const double inside = radius - std::hypot(x + 0.5 - radius, y + 0.5 - radius);
    return SmoothStep((inside + 0.5) / std::max(1.0, radius * (1 - hardness)));
}

void CompileBrushPad(const Node& entry, const Sources& sources, Output& output) {
    if (!entry["sizes"]) entry["sizes"].Fail("is missing");
    const double hardness = entry["hardness"].Number(1);
    int id = entry["id"].Int();
    for (const Node& size : entry["sizes"].Items()) {
        const int side = size.IntIn(1, kLargestPad);
        const QImage picture = RenderPicture(entry, sources, {side, side})
                                   .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const bool drawn = PaintsSomething(entry);
        // Each size takes the next id: three sizes from 300 on fill 300 to 302.
        output.Add(kBitmapType, id++, Grained(entry, {side, side}, [&](int x, int y) {
                       return drawn ? qAlpha(picture.pixel(x, y)) / 255.0 : DiscCoverage(side, hardness, x, y);
                   }));
    }
}

void CompileTexture(const Node& entry, const Sources& sources, Output& output) {
    const QSize size = ReadSize(entry["size"]);
    QJsonObject motif = entry.Json().toObject();
    // Only the motif takes the tile's size; the grain still covers the whole texture.
    if (entry["tile"]) motif["size"] = entry["tile"].Json();
    const QImage tile = RenderPicture(Node(motif), sources);
    const bool drawn = PaintsSomething(entry);
    output.Add(kBitmapType, entry["id"].Int(), Grained(entry, size, [&](int x, int y) {
                   // A tile 32 wide gives pixel 40 its column 8. With nothing painted the coverage
                   // is full and only the grain shows.
                   return drawn ? qAlpha(tile.pixel(x % tile.width(), y % tile.height())) / 255.0 : 1.0;
               }));
}

const Kind kBrushPad("brushPad", CompileBrushPad);
const Kind kTexture("texture", CompileTexture);

}  // namespace
}  // namespace content
