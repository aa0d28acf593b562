#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "platform/graphics/Image.h"
#include "platform/graphics/Path.h"

class QImage;
class QPainter;

namespace platform {

// Colours here are Pixels with straight alpha: MakePixel(r, g, b) is opaque.

struct Gradient {
    enum class Shape { kLinear, kRadial };
    struct Stop {
        double position = 0;  // 0 to 1.
        Pixel color = 0;
    };

    Shape shape = Shape::kLinear;
    PointF start;  // The centre of a radial gradient,
    PointF end;    // and a point on its rim.
    std::vector<Stop> stops;
    Transform transform;
};

// A picture repeated in both directions. Its pixels must outlive the drawing call.
struct Texture {
    ImageView image;
    Transform transform;
};

using Paint = std::variant<Pixel, Gradient, Texture>;

enum class FillRule { kNonZero, kEvenOdd };
enum class LineCap { kButt, kRound, kSquare };
enum class LineJoin { kMiter, kRound, kBevel };

struct StrokeStyle {
    double width = 1;
    LineCap cap = LineCap::kButt;
    LineJoin join = LineJoin::kMiter;
    std::vector<double> dashes;  // Lengths drawn and skipped in turn; none for a solid line.
    double dashOffset = 0;

    static StrokeStyle Round(double width) { return {width, LineCap::kRound, LineJoin::kRound, {}, 0}; }
};

// Draws paths, pictures and text into pixels that belong to someone else, or onto a printed page. The origin is the
// top left corner and y grows downwards. Drawing is immediate; anti-aliasing and smooth pictures are on at first.
class Canvas {
public:
    // The pixels are treated as premultiplied, so the colours drawn never depend on the alpha bytes found there.
    explicit Canvas(PixelView pixels);
    // One byte a pixel, 0 black to 255 white.
    static Canvas OverGray(std::uint8_t* pixels, Size size, int rowBytes);
    // Borrows a painter, whose state is put back at the end.
    explicit Canvas(QPainter& painter);

    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas(Canvas&& other) noexcept;
    ~Canvas();

    // The transform, the clip and the three settings below.
    void Save();
    void Restore();

    void SetAntialias(bool on);
    void SetSmoothImages(bool on);
    void SetOpacity(double opacity);

    // Each step applies to coordinates before the steps given earlier do.
    void Translate(double dx, double dy);
    void Scale(double sx, double sy);
    void Rotate(double radians);
    void Concat(const Transform& transform);
    Transform CurrentTransform() const;

    // Each narrows the clip.
    void ClipToRect(const Rect& rect);
    void ClipToRects(std::span<const Rect> rects);
    void ClipToPath(const Path& path, FillRule rule = FillRule::kNonZero);

    void Fill(const Path& path, const Paint& paint, FillRule rule = FillRule::kNonZero);
    void Stroke(const Path& path, const Paint& paint, const StrokeStyle& style = {});
    void FillRect(const RectF& rect, const Paint& paint);
    void StrokeLine(PointF from, PointF to, const Paint& paint, const StrokeStyle& style = {});
    void DrawImage(const ImageView& image, const RectF& placed);

    // For the rest of the platform layer.
    QPainter& Painter() { return *mPainter; }

private:
    explicit Canvas(std::unique_ptr<QImage> image);

    std::unique_ptr<QImage> mImage;
    std::unique_ptr<QPainter> mOwnPainter;
    QPainter* mPainter = nullptr;
    int mSavedStates = 0;
};

}  // namespace platform
