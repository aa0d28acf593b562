#include "Gravix/graphics/dcScopes.h"

#include "Gravix/graphics/dcContext.h"
#include "Gravix/graphics/dcGraphics.h"

namespace {

// A guard's tidying up does not hide the outcome of the last call made under it.
[[nodiscard]] auto keepLastError() {
    return ScopeExit([error = dcGetLastError()] { (void)dcSetLastError(error); });
}

dcPort* findPort(dcPortID id) {
    return dcGetContext().ports.find(id);
}

}  // namespace

dcOwnedPort::dcOwnedPort(dcPortID port) {
    if (port != kNoPort && dcLockPort(port) == kNoError) mPort = port;
}

dcOwnedPort::dcOwnedPort(Size size, int depth) : dcOwnedPort(dcCreateMemoryPort(size.width, size.height, depth)) {}

Rect dcOwnedPort::rect() const {
    return dcPortRect(mPort);
}

dcPixelMap dcOwnedPort::pixelMap() const {
    return dcGetPixelMap(mPort);
}

PixelView dcOwnedPort::pixels() const {
    return dcGetPixels(mPort);
}

void dcOwnedPort::reset() {
    const dcPortID port = std::exchange(mPort, kNoPort);
    if (!findPort(port)) return;
    dcContext& context = dcGetContext();
    if (context.currentPort == port) context.currentPort = kNoPort;
    context.ports.remove(port);
}

dcPortScope::dcPortScope(dcPortID port) : mPrevious(dcSelectPort(kNoPort)) {
    if (dcLockPort(port) != kNoError) return;
    mPort = port;
    dcSelectPort(port);
}

dcPortScope::~dcPortScope() {
    const auto kept = keepLastError();
    if (dcSelectPort(mPrevious) < 0) dcSelectPort(kNoPort);
    (void)dcUnlockPort(mPort);
}

dcClipScope::dcClipScope() : mPort(dcGetCurrentPort()) {
    (void)dcGetClipRegion(mSaved);
}

dcClipScope::dcClipScope(const Rect& rect) : dcClipScope() {
    (void)dcClipRect(rect);
}

dcClipScope::dcClipScope(const dcRegion& region) : dcClipScope() {
    (void)dcClipToRegion(region);
}

dcClipScope::~dcClipScope() {
    if (dcPort* port = findPort(mPort)) port->editClip() = std::move(mSaved);
}

dcPenScope::dcPenScope() : mPort(dcGetCurrentPort()) {
    (void)dcGetPenState(mSaved);
}

dcPenScope::dcPenScope(const dcColor& color, int size, dcMode mode) : dcPenScope() {
    if (dcPort* port = findPort(mPort)) port->pen() = {{}, color, mode, size};
}

dcPenScope::~dcPenScope() {
    if (dcPort* port = findPort(mPort)) port->pen() = mSaved;
}

dcFontScope::dcFontScope(dcFontID font) : mPort(dcGetCurrentPort()), mPrevious(dcSelectFont(font)) {}

dcFontScope::dcFontScope(const char* name, int size, unsigned style)
    : mPort(dcGetCurrentPort()), mCreated(dcCreateFont(name, size, style)) {
    mPrevious = dcSelectFont(mCreated);
}

dcFontScope::~dcFontScope() {
    const auto kept = keepLastError();
    const dcContext& context = dcGetContext();
    if (dcPort* port = findPort(mPort); port && mPrevious > 0)
        port->selectFont(context.fonts.find(mPrevious) ? mPrevious : context.defaultFont);
    if (mCreated != kDefaultFont) (void)dcDeleteFont(mCreated);
}

dcCanvasScope::dcCanvasScope() : dcCanvasScope(dcGetCurrentPort()) {}

dcCanvasScope::dcCanvasScope(dcPortID port, bool clip) : mPort(port), mCanvas(dcBeginCGContext(port, clip)) {}

dcCanvasScope::~dcCanvasScope() {
    if (dcPort* port = findPort(mPort)) (void)port->endCGContext(mCanvas);
}
