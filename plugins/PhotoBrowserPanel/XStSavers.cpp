/*
 * Reads a painter's clip, origin and colours into saved values and writes them back, and converts
 * between real and whole-number rectangles. Clips are held in device pixels, mapped through the
 * world transform on the way in and out, so moving the origin between save and restore does not
 * shift them.
 */
#include "plugins/PhotoBrowserPanel/XStSavers.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

short ToShort(double value) {
    // Clamped first, as converting an out-of-range double is undefined; 40000 gives 32767.
    return static_cast<short>(
        std::clamp<double>(value, std::numeric_limits<short>::min(), std::numeric_limits<short>::max()));
}

}  // namespace

void XStPortClipState::save() {
    if (mPort.hasClipping()) {
        mSaved = mPort.worldTransform().map(mPort.clipRegion());
    } else {
        mSaved.reset();
    }
}

void XStPortClipState::restore() {
    if (!mSaved) {
        // Clipping is switched off, since an empty region would hide all drawing.
        mPort.setClipping(false);
        return;
    }
    // Uses the transform in force now: a saved left edge of 10 under a shift of 4 is set as 6.
    mPort.setClipRegion(mPort.worldTransform().inverted().map(*mSaved));
}

void XStPortClipState::set(const QRect& rect) {
    mPort.setClipRect(rect);
}

void XStPortClipState::set(const QRegion& region) {
    mPort.setClipRegion(region);
}

void XStPortClipState::intersect(const QRect& rect) {
    // With clipping off, the rectangle alone becomes the clip.
    mPort.setClipRect(rect, mPort.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void XStPortClipState::intersect(const QRegion& region) {
    mPort.setClipRegion(region, mPort.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void XStPortClipState::portClip(QRegion& region) const {
    if (mPort.hasClipping()) {
        region = mPort.worldTransform().map(mPort.clipRegion());
    } else {
        const QPaintDevice* device = mPort.device();
        region = device ? QRegion(0, 0, device->width(), device->height()) : QRegion();
    }
}

void XStPortClipState::normalize() {
    mPort.setClipping(false);
}

void XStPortOriginState::set(const QPoint& origin) {
    // Replaces the whole transform, so repeated calls do not add up and any scaling goes.
    mPort.setWorldTransform(QTransform::fromTranslate(-origin.x(), -origin.y()));
}

QPoint XStPortOriginState::portOrigin() const {
    const QTransform& transform = mPort.worldTransform();
    return {ToShort(-transform.dx()), ToShort(-transform.dy())};
}

void XStPortColorState::save() {
    mForeground = mPort.pen().color();
    mBackground = mPort.background().color();
}

void XStPortColorState::restore() {
    // Changing a copy of the current pen keeps its width and style.
    QPen pen = mPort.pen();
    pen.setColor(mForeground);
    mPort.setPen(pen);
    mPort.setBackground(mBackground);
}

void XStPortColorState::normalize() {
    QPen pen = mPort.pen();
    pen.setColor(Qt::black);
    mPort.setPen(pen);
    mPort.setBackground(Qt::white);
}

QRect CGRectMakeQDRect(const QRectF& rect) {
    // Normalized first, or a negative width would make the rounding go inward.
    const QRectF standard = rect.normalized();
    const short left = ToShort(std::floor(standard.left()));
    const short top = ToShort(std::floor(standard.top()));
    const short right = ToShort(std::ceil(standard.right()));
    const short bottom = ToShort(std::ceil(standard.bottom()));
    // From 1.2 to 4.7 the edges are 1 and 5, the width 4.
    return {left, top, right - left, bottom - top};
}

QRectF QDRectMakeCGRect(const QRect& rect) {
    return QRectF(rect.x(), rect.y(), rect.width(), rect.height()).normalized();
}

QPointF CGRectTopLeft(const QRectF& rect) {
    return rect.topLeft();
}

QPointF CGRectBotRight(const QRectF& rect) {
    const QRectF standard = rect.normalized();
    return {standard.right(), standard.bottom()};
}
