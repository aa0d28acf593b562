#pragma once

// Scope objects that keep one piece of a painter's drawing state and put it back when they go, so that drawing code
// may move the origin, clip, change the pen and colours freely and still leave the painter as it found it, also when
// an exception passes. The painter is the port a control draws into; its transform is the port's origin.

#include <QColor>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <memory>
#include <optional>

// The whole state of the painter, given back as it was.
class XStPortSaver {
public:
    explicit XStPortSaver(QPainter& port) : mPort(port) { mPort.save(); }
    ~XStPortSaver() { mPort.restore(); }
    XStPortSaver(const XStPortSaver&) = delete;
    XStPortSaver& operator=(const XStPortSaver&) = delete;

private:
    QPainter& mPort;
};

// The painter's clip: none, or a region in the painter's device pixels.
class XStPortClipState {
public:
    explicit XStPortClipState(QPainter& port) : mPort(port) { save(); }
    ~XStPortClipState() { restore(); }
    XStPortClipState(const XStPortClipState&) = delete;
    XStPortClipState& operator=(const XStPortClipState&) = delete;

    void save();
    void restore();
    // The clip becomes the rectangle or region, in the painter's coordinates.
    void set(const QRect& rect);
    void set(const QRegion& region);
    // The clip becomes its intersection with the rectangle or region.
    void intersect(const QRect& rect);
    void intersect(const QRegion& region);
    // The saved clip, in device pixels; none when nothing was clipped.
    const std::optional<QRegion>& savedClip() const { return mSaved; }
    // The painter's clip in device pixels, or the whole device when it has none.
    void portClip(QRegion& region) const;
    // No clip.
    void normalize();

private:
    QPainter& mPort;
    std::optional<QRegion> mSaved;
};

// The port's origin: the point of the painter's coordinates that lies at the device's top-left.
class XStPortOriginState {
public:
    explicit XStPortOriginState(QPainter& port) : mPort(port) { save(); }
    XStPortOriginState(short h, short v, QPainter& port) : XStPortOriginState(port) { set(h, v); }
    XStPortOriginState(const QPoint& origin, QPainter& port) : XStPortOriginState(port) { set(origin); }
    ~XStPortOriginState() { restore(); }
    XStPortOriginState(const XStPortOriginState&) = delete;
    XStPortOriginState& operator=(const XStPortOriginState&) = delete;

    void set(short h, short v) { set(QPoint(h, v)); }
    void set(const QPoint& origin);
    void offset(short dh, short dv) { offset(QPoint(dh, dv)); }
    void offset(const QPoint& delta) { set(portOrigin() + delta); }
    void restore() { set(mSaved); }
    void save() { mSaved = portOrigin(); }
    QPoint savedOrigin() const { return mSaved; }
    QPoint portOrigin() const;
    void normalize() { set(QPoint()); }

private:
    QPainter& mPort;
    QPoint mSaved;
};

// The pen.
class XStPortPenState {
public:
    explicit XStPortPenState(QPainter& port) : mPort(port) { save(); }
    ~XStPortPenState() { restore(); }
    XStPortPenState(const XStPortPenState&) = delete;
    XStPortPenState& operator=(const XStPortPenState&) = delete;

    void save() { mSaved = mPort.pen(); }
    void restore() { mPort.setPen(mSaved); }
    // A black line one pixel wide.
    void normalize() { mPort.setPen(QPen()); }

private:
    QPainter& mPort;
    QPen mSaved;
};

// The foreground colour (the pen's) and the background colour.
class XStPortColorState {
public:
    explicit XStPortColorState(QPainter& port) : mPort(port) { save(); }
    ~XStPortColorState() { restore(); }
    XStPortColorState(const XStPortColorState&) = delete;
    XStPortColorState& operator=(const XStPortColorState&) = delete;

    void save();
    void restore();
    // Black on white.
    void normalize();

private:
    QPainter& mPort;
    QColor mForeground;
    QColor mBackground;
};

// A painter opened on a device for one drawing, ended when it goes.
class XStCGContext {
public:
    explicit XStCGContext(QPaintDevice* port) : mContext(std::make_unique<QPainter>(port)) {}
    ~XStCGContext() { mContext->end(); }
    XStCGContext(const XStCGContext&) = delete;
    XStCGContext& operator=(const XStCGContext&) = delete;

    QPainter& context() const { return *mContext; }
    operator QPainter&() const { return *mContext; }

private:
    std::unique_ptr<QPainter> mContext;
};

// The painter's graphics state: saved once more at construction, given back at the end.
class XStCGContextState {
public:
    explicit XStCGContextState(QPainter& context) : mContext(context) { save(); }
    ~XStCGContextState() {
        while (mDepth > 0) restore();
    }
    XStCGContextState(const XStCGContextState&) = delete;
    XStCGContextState& operator=(const XStCGContextState&) = delete;

    void save() {
        mContext.save();
        ++mDepth;
    }
    void restore() {
        if (mDepth == 0) return;
        mContext.restore();
        --mDepth;
    }

private:
    QPainter& mContext;
    int mDepth = 0;
};

// A rectangle rounded outward to whole points, its edges as 16-bit numbers; and back.
QRect CGRectMakeQDRect(const QRectF& rect);
QRectF QDRectMakeCGRect(const QRect& rect);
QPointF CGRectTopLeft(const QRectF& rect);
QPointF CGRectBotRight(const QRectF& rect);
