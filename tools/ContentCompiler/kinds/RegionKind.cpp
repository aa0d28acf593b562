/*
 * Compiles a region resource, either from listed rectangles or from the solid parts of a rendered
 * picture. Both ways end in one list of rectangles, which is joined into a region, checked for
 * emptiness, moved to "at" and written out.
 */
#include "Gravix/graphics/dcRegion.h"
#include "tools/ContentCompiler/driver/Kind.h"
#include "tools/ContentCompiler/media/Picture.h"

namespace content {
namespace {

// Alpha 128 counts as solid and 127 does not.
constexpr int kSolidAlpha = 128;

// Gives one rectangle, a pixel high, for each unbroken run in a row, with right and bottom
// exclusive. Alphas 0, 200, 200, 0, 130 in row y give {1, y, 3, y + 1} and {4, y, 5, y + 1}.
std::vector<Rect> SolidRuns(const QImage& image) {
    std::vector<Rect> runs;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int start = x;
            while (x < image.width() && qAlpha(image.pixel(x, y)) >= kSolidAlpha) ++x;
            if (x > start) runs.push_back({start, y, x, y + 1});
        }
    }
    return runs;
}

void CompileRegion(const Node& entry, const Sources& sources, Output& output) {
    // With "rects" present, no picture is rendered.
    std::vector<Rect> rects = entry["rects"] ? std::vector<Rect>() : SolidRuns(RenderPicture(entry, sources));
    for (const Node& item : entry["rects"].Items()) rects.push_back(ReadRect(item));

    dcRegion region;
    dcAddRectsToRegion(region, rects);
    if (region.isEmpty()) entry.Fail("is empty");
    const Point at = ReadPoint(entry["at"]);
    dcOffsetRegion(region, at.x, at.y);
    output.Add(entry["type"] ? entry["type"].FourCharacterCode() : "MRGN"_cc, entry["id"].Int(), dcWriteRegion(region));
}

const Kind kRegion("region", CompileRegion);

}  // namespace
}  // namespace content
