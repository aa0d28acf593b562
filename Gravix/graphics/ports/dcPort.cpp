/*
 * Keeps a port's drawing state and turns logical coordinates into device ones before anything is
 * drawn. The clip is held twice: as set, in logical coordinates, and mapped to the device by
 * validateClip(), which caches it until a setter here or the outermost lock() drops it. Lines and
 * scrolling end in fill() and transfer(), which apply that mapped clip.
 */
#include "Gravix/graphics/ports/dcPort.h"

#include <utility>

#include "Gravix/graphics/dcContext.h"
#include "Gravix/graphics/ports/dcShapes.h"
#include "Gravix/graphics/transfer/dcPixelWords.h"

dcPort::dcPort(const Rect& rect, int depth)
    : mDepth(depth), mCoordinates{rect}, mClip(Rect::OfSize(rect.GetSize())), mPenPosition(rect.TopLeft()) {
    selectFont(dcGetContext().defaultFont);
}

// Gives back the use that selectFont() counted for the current font.
dcPort::~dcPort() {
    --dcGetContext().fonts.find(mFont)->useCount;
}

void dcPort::lock() {
    if (mLockCount++ == 0) mDeviceClip.reset();
}

void dcPort::setPortRect(const Rect& rect) {
    mCoordinates.deviceRect = rect;
    mDeviceClip.reset();
}

void dcPort::setOrigin(Point origin) {
    mCoordinates.origin = origin;
    mDeviceClip.reset();
}

dcRegion& dcPort::editClip() {
    mDeviceClip.reset();
    return mClip;
}

// The reference holds only until the cached clip is next dropped.
const dcRegion& dcPort::validateClip() {
    if (mDeviceClip) return *mDeviceClip;

    dcRegion mapped;
    if (mCoordinates.logicalSize == Size{}) {
        // Without scaling, one offset moves the whole region: a port at (100, 50) with origin (10,
        // 0) shifts it by (90, 50).
        const Point offset = mCoordinates.toDevice(Point{});
        mapped = mClip;
        dcOffsetRegion(mapped, offset.x, offset.y);
    } else {
        std::vector<Rect> rects;
        for (const Rect& rect : mClip.rects()) rects.push_back(mCoordinates.toDevice(rect));
        dcAddRectsToRegion(mapped, rects);
    }
    if (!mCoordinates.deviceRect.Contains(mapped.bounds())) dcSectRegionRect(mapped, mCoordinates.deviceRect);
    return mDeviceClip.emplace(std::move(mapped));
}

dcColor dcPort::setForeColor(const dcColor& color) {
    return std::exchange(mForeColor, recorded(color));
}

dcColor dcPort::setBackColor(const dcColor& color) {
    // Taken from the colour itself, since recorded() may remember another one, and erasing must
    // use the real colour.
    mBackPixel = color.resolve().pixel();
    return std::exchange(mBackColor, recorded(color));
}

dcInk dcPort::applyPen(const dcPattern* pattern) {
    setForeColor(mPen.color);
    dcInk ink = inkOf(mPen.color, mPen.mode);
    ink.pattern = pattern;
    return ink;
}

dcInk dcPort::inkOf(const dcColor& color, dcMode mode) const {
    return {color.resolve().pixel(), mBackPixel, mode};
}

int dcPort::devicePenSize() const {
    // A pen of 1 at a quarter scale would round to 0 and draw nothing.
    return std::max(mCoordinates.scaleX(mPen.size), 1);
}

void dcPort::selectFont(dcFontID id) {
    const auto& fonts = dcGetContext().fonts;
    if (dcFontRecord* previous = fonts.find(mFont)) --previous->useCount;
    mFont = id;
    ++fonts.find(id)->useCount;
}

const platform::Font& dcPort::font() const {
    return dcGetContext().fonts.find(mFont)->font;
}

void dcPort::lineTo(Point to) {
    // A pen hangs below and to the right of its position, so a thick one is moved back to centre the line.
    int back = mPen.size / 2;
    const Point from = mPenPosition;
    if (from.x == to.x - back || from.y == to.y - back || from.x == to.x || from.y == to.y) back *= 2;

    const Point shift{back, back};
    mPenPosition = mCoordinates.toDevice(to) - shift;
    fill(dcLine(from - shift, mPenPosition, devicePenSize()), applyPen());
}

dcColor dcPort::getPixel(Point at) {
    const Rect& rect = mCoordinates.deviceRect;
    const bool inPort = at.x >= rect.left && at.x <= rect.right && at.y >= rect.top && at.y <= rect.bottom;
    const dcPixelMap pixels = getPixMap();
    const Point device = mCoordinates.toDeviceUnscaled(at);
    // Ports shallower than 16 bits answer black, as does a point outside the pixels, which must
    // not be loaded.
    if (!inPort || mDepth < 16 || !pixels.bounds().Contains(device)) return kDcBlack;
    return dcColor::fromPixel(dcLoadPixel(pixels, device.x, device.y));
}

Status dcPort::scrollRect(const Rect& rect, Point by) {
    const dcPixelMap pixels = getPixMap();
    if (pixels.isEmpty()) return kDcBadPort;

    const Rect area = mCoordinates.toDevice(rect).Intersection(mCoordinates.deviceRect);
    // With an area from x 0 to 100 and a move by 10, `kept` is 10 to 100, its source is 0 to 90,
    // and 0 to 10 is erased. The two overlap, which transfer() handles by copying the source
    // first.
    const Rect kept = area.Intersection(area.Offset(by));
    transfer({pixels, kept.Offset(-by), kept});
    dcRegion vacated(area);
    dcDiffRegionRect(vacated, kept);
    fill(vacated.rects(), eraser());
    return kNoError;
}
