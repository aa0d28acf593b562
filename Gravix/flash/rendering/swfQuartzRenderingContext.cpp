/*
 * Draws display lists through a platform::Canvas onto the attached pixels. beginDraw builds the
 * canvas and endDraw destroys it, so it exists just for one pass, and the state and drawing
 * methods dereference it without a check. Within a pass the base class walks the entries and calls
 * back into drawShape or drawOutline, which rely on the frameFlags and colorTransform it has set
 * for the present entry. Paths are cached with each character, while colours are worked out at
 * each draw.
 */
#include "Gravix/flash/rendering/fillPath.h"
#include "Gravix/flash/rendering/swfRenderingContext.h"
#include "Gravix/flash/tags/drawingTags.h"
#include "platform/graphics/Canvas.h"

namespace swf {
namespace {

using platform::Path;

// Lines thinner than a pixel are drawn as hairlines.
constexpr double kHairlineWidth = 10;

Path toPath(const std::vector<contour>& contours, bool closed) {
    Path path;
    for (const contour& points : contours) {
        for (const point& p : points) {
            const platform::PointF at{static_cast<double>(p.x), static_cast<double>(p.y)};
            // Compares addresses, not coordinates, so a later point that equals the first still
            // becomes a LineTo.
            if (&p == &points.front())
                path.MoveTo(at);
            else
                path.LineTo(at);
        }
        if (closed) path.Close();
    }
    return path;
}

// Only the paths are kept: colours may differ from one placement and frame to the next.
struct swfObjectCGPathCacheWrapper : objectCacheWrapper {
    // drawShape uses `fill` when it is set and otherwise dereferences `line`, so one of the two
    // must be present.
    struct item {
        const fillStyle* fill = nullptr;
        const lineStyle* line = nullptr;
        Path path;
    };

    explicit swfObjectCGPathCacheWrapper(const tagDefineShape& definition) {
        for (const paintItem& one : collectPaintItems(definition.shape))
            items.push_back({one.fill, one.line, toPath(one.contours, one.fill != nullptr)});
    }

    std::vector<item> items;
};

class swfQuartzRenderingContext : public swfRenderingContext {
public:
    [[nodiscard]] Status attachGWorld(PixelView pixels) override {
        // Ends a pass still open, because its canvas draws on the old pixels.
        detach();
        mPixels = pixels;
        return pixels.IsEmpty() ? kNoSurface : kNoError;
    }

    void detach() override {
        mCanvas.reset();
        mPixels = {};
    }

    bool makeCurrent() override { return !mPixels.IsEmpty(); }

    bool beginDraw(const rect& shown, bool antialias) override {
        if (mCanvas || !makeCurrent()) return false;
        mCanvas.emplace(mPixels);
        mCanvas->SetAntialias(antialias);
        // Applied before the matrix of any entry, so all later drawing is given in the coordinates
        // of `shown`, and currentTransform includes this step.
        mCanvas->Concat(mapOnto(shown, mPixels.GetSize()));
        return true;
    }

    bool endDraw() override {
        const bool drawing = mCanvas.has_value();
        mCanvas.reset();
        return drawing;
    }

    void concatFloatMatrix(const platform::Transform& transform) override { mCanvas->Concat(transform); }
    void saveState() override { mCanvas->Save(); }
    void restoreState() override { mCanvas->Restore(); }

private:
    platform::Transform currentTransform() const override { return mCanvas->CurrentTransform(); }

    void beginFrame(const rect& frame, color background) override {
        // A fully transparent background leaves the pixels as they were.
        if (background.alpha == 0) return;
        mCanvas->FillRect({1.0 * frame.xmin, 1.0 * frame.ymin, frame.width(), frame.height()}, background.pixel());
    }

    void drawShape(const tagDefineShape& definition) override {
        for (const auto& item : cacheOf<swfObjectCGPathCacheWrapper>(definition).items) {
            if (item.fill)
                fill(item.path, exchanged(*item.fill));
            else
                stroke(item.path, ink(item.line->color), item.line->width);
        }
    }

    void drawOutline(const shape& outline) override {
        // Width 0 is below kTwipsPerPixel, so stroke picks the hairline. The default colour
        // bypasses ink, so colour transforms have no effect on outlines.
        stroke(toPath(collectOutline(outline), false), color().pixel(), 0);
    }

    Pixel ink(color c) const { return (frameFlags & kPicking ? color() : colorTransform.apply(c)).pixel(); }

    void stroke(const Path& path, Pixel pixel, int width) {
        mCanvas->Stroke(path, pixel, platform::StrokeStyle::Round(width < kTwipsPerPixel ? kHairlineWidth : width));
    }

    void fill(const Path& path, const fillStyle& style) {
        // With even-odd, a spot inside two nested contours counts as outside, so an inner contour
        // cuts a hole whichever way it runs.
        constexpr auto kRule = platform::FillRule::kEvenOdd;
        if (style.type == fillStyle::kind::kSolid || frameFlags & kPicking) {
            mCanvas->Fill(path, ink(style.color), kRule);
        } else if (!style.stops.empty()) {
            mCanvas->Fill(path, ink(style.stops.front().color), kRule);
        } else if (const PixelView bitmap = style.usesBitmap() ? bitmapOf(style) : PixelView(); !bitmap.IsEmpty()) {
            // Declared out here because tinted may return a view into it, which must stay valid
            // until Fill is done.
            platform::Image storage;
            const platform::ImageView image{tinted(bitmap, storage), platform::AlphaKind::kStraight};
            mCanvas->Fill(path, platform::Texture{image, toTransform(style.matrix)}, kRule);
        }
    }

    PixelView mPixels;
    std::optional<platform::Canvas> mCanvas;
};

}  // namespace

std::unique_ptr<swfRenderingContext> createQuartzRenderingContext() {
    return std::make_unique<swfQuartzRenderingContext>();
}

}  // namespace swf
