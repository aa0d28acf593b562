#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Gravix/graphics/dcRegion.h"
#include "Gravix/graphics/ports/dcCoordinates.h"
#include "Gravix/graphics/transfer/dcTransfer.h"

namespace platform {
class Canvas;
struct Font;
}  // namespace platform

// What stands behind a port id: coordinates, clip, pen, colours and font, and the drawing that uses them. All drawing
// ends in three operations in device coordinates (fill, transfer and drawImage), which work on the pixels that a
// subclass supplies unless it has other means. The context's table owns the ports; other code goes through
// dcGraphics.h.
class dcPort {
public:
    dcPort(const dcPort&) = delete;
    dcPort& operator=(const dcPort&) = delete;
    virtual ~dcPort();

    // Empty for a port without pixels.
    virtual dcPixelMap getPixMap() = 0;
    virtual bool isOffScreen() const { return false; }
    // Where the pixels begin on the screen.
    virtual Point globalOrigin() const { return {}; }
    // Tells whoever shows the pixels.
    virtual void pixelsChanged(const Rect& /*deviceArea*/) {}
    [[nodiscard]] virtual Status beginUpdate() { return kDcBadPort; }
    [[nodiscard]] virtual Status endUpdate() { return kNoError; }

    int depth() const { return mDepth; }
    bool isLocked() const { return mLockCount > 0; }
    void lock();
    void unlock() { --mLockCount; }

    const dcCoordinates& coordinates() const { return mCoordinates; }
    void setPortRect(const Rect& rect);
    void setOrigin(Point origin);
    // The clip keeps its place on the pixels until it is next changed.
    void setLogicalSize(Size size) { mCoordinates.logicalSize = size; }

    const dcRegion& clip() const { return mClip; }
    // The clip, for changing it now.
    dcRegion& editClip();
    // The clip in device coordinates, inside the port rectangle.
    const dcRegion& validateClip();

    dcPenState& pen() { return mPen; }
    const dcColor& foreColor() const { return mForeColor; }
    dcColor setForeColor(const dcColor& color);
    dcColor setBackColor(const dcColor& color);
    // The pen as ink, its colour becoming the foreground colour.
    dcInk applyPen(const dcPattern* pattern = nullptr);
    dcInk inkOf(const dcColor& color, dcMode mode) const;
    dcInk eraser() const { return {mBackPixel, mBackPixel}; }
    int devicePenSize() const;

    dcFontID fontID() const { return mFont; }
    // `id` names a font.
    void selectFont(dcFontID id);
    const platform::Font& font() const;

    // In logical coordinates.
    void moveTo(Point to) { mPenPosition = mCoordinates.toDevice(to); }
    void lineTo(Point to);
    dcColor getPixel(Point at);
    [[nodiscard]] Status scrollRect(const Rect& rect, Point by);
    [[nodiscard]] Status drawPixels(const dcBitmap& bitmap, const Rect& rect, dcMode mode, unsigned flags);

    // In device coordinates, and clipped.
    virtual void fill(std::span<const Rect> shape, const dcInk& ink);
    virtual void transfer(dcTransfer what);
    virtual void drawImage(const platform::ImageView& image, const Rect& placed);

    // Calls `draw` with the pixel map and each part of `area` that the clip lets through.
    template <typename Draw>
    void forEachVisiblePart(const Rect& area, Draw draw);

    // Null when the port cannot be drawn on now.
    platform::Canvas* beginCGContext(bool clipped);
    [[nodiscard]] Status endCGContext(platform::Canvas* canvas);

protected:
    dcPort(const Rect& rect, int depth);

    // How a colour is remembered.
    virtual dcColor recorded(const dcColor& color) const { return color; }
    // Unscaled drawing of a checked bitmap into a part of the pixels.
    [[nodiscard]] virtual Status drawRows(const dcPixelMap& part, const dcBitmap& bitmap, Point from, dcMode mode,
                                          unsigned flags);
    // A canvas over `pixels`, which are the port's own or a 32-bit copy of them.
    virtual std::unique_ptr<platform::Canvas> createCGContext(PixelView pixels);

private:
    struct OpenCanvas;

    [[nodiscard]] Status drawPixelsInRect(const dcBitmap& bitmap, const Rect& placed, dcMode mode, unsigned flags);

    int mDepth = 0;
    int mLockCount = 0;
    dcCoordinates mCoordinates;
    dcRegion mClip;
    std::optional<dcRegion> mDeviceClip;
    dcPenState mPen;
    Point mPenPosition;  // In device coordinates.
    dcColor mForeColor = kDcBlack;
    dcColor mBackColor = kDcWhite;
    Pixel mBackPixel = kDcWhite.pixel();
    dcFontID mFont = kDefaultFont;
    std::vector<std::shared_ptr<OpenCanvas>> mCanvases;
};

template <typename Draw>
void dcPort::forEachVisiblePart(const Rect& area, Draw draw) {
    const dcPixelMap pixels = getPixMap();
    const Rect inside = area.Intersection(pixels.bounds());
    for (const Rect& rect : validateClip().rects()) {
        if (rect.top >= inside.bottom) break;
        const Rect part = rect.Intersection(inside);
        if (part.IsEmpty()) continue;
        draw(pixels, part);
        pixelsChanged(part);
    }
}
