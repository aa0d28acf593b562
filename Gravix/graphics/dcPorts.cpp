// The calls of dcGraphics.h that manage ports, their coordinates and clips, and give access to their pixels.

#include <utility>

#include "Gravix/graphics/dcContext.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/ports/dcMemoryPort.h"
#include "Gravix/graphics/ports/dcWindowPort.h"
#include "platform/events/EventLoop.h"

namespace {

dcPortID enter(std::unique_ptr<dcPort> port) {
    (void)dcSetLastError(port ? kNoError : kDcOutOfMemory);
    return port ? dcGetContext().ports.add(std::move(port)) : kNoPort;
}

[[nodiscard]] Status checkLocked(dcPort& port) {
    return port.isLocked() ? kNoError : kDcPortNotLocked;
}

}  // namespace

dcPortID dcCreateWindowPort(const Rect& rect, platform::Window* window) {
    return enter(window ? std::make_unique<dcWindowPort>(rect, *window) : nullptr);
}

dcPortID dcCreateMemoryPort(int width, int height, int depth, MutableByteSpan pixels) {
    constexpr int kAnyDepth = 0xFFFF;
    if (depth == 0 || depth == kAnyDepth) depth = dcContext::kScreenDepth;
    return enter(dcMemoryPort::create({width, height}, depth, pixels));
}

Status dcClosePort(dcPortID id) {
    return dcWithPort(id, [id](dcPort& port) {
        if (id == dcGetContext().currentPort) return kDcBadPort;
        if (port.isLocked()) return kDcPortBusy;
        dcGetContext().ports.remove(id);
        return kNoError;
    });
}

Status dcLockPort(dcPortID id) {
    return dcWithPort(id, [](dcPort& port) { port.lock(); });
}

Status dcUnlockPort(dcPortID id) {
    return dcWithPort(id, [id](dcPort& port) {
        if (!port.isLocked()) return kDcPortNotLocked;
        port.unlock();
        if (!port.isLocked() && id == dcGetContext().currentPort) dcGetContext().currentPort = kNoPort;
        return kNoError;
    });
}

dcPortID dcSelectPort(dcPortID id) {
    const Status status = id == kNoPort ? dcSetLastError(kNoError) : dcWithPort(id, checkLocked);
    return status == kNoError ? std::exchange(dcGetContext().currentPort, id) : -1;
}

dcPortID dcGetCurrentPort() {
    return dcGetContext().currentPort;
}

Status dcGetPortRect(Rect& rect) {
    return dcWithCurrentPort([&](dcPort& port) { rect = port.coordinates().deviceRect; });
}

Status dcSetPortRect(const Rect& rect) {
    return dcWithCurrentPort([&](dcPort& port) { port.setPortRect(rect); });
}

Status dcSetOrigin(int x, int y) {
    return dcWithCurrentPort([&](dcPort& port) { port.setOrigin({x, y}); });
}

Status dcGetOrigin(Point& origin) {
    return dcWithCurrentPort([&](dcPort& port) { origin = port.coordinates().origin; });
}

Status dcSetLogicalSize(int width, int height) {
    return dcWithCurrentPort([&](dcPort& port) { port.setLogicalSize({width, height}); });
}

int dcGetPortDepth() {
    return dcAskCurrentPort(kDcBadPort, [](dcPort& port) { return port.depth(); });
}

Rect dcPortRect(dcPortID id) {
    return dcAskPort(id, Rect{}, [](dcPort& port) { return port.coordinates().deviceRect; });
}

Status dcClipRect(const Rect& rect) {
    return dcWithCurrentPort([&](dcPort& port) { dcSectRegionRect(port.editClip(), rect); });
}

Status dcClipToRegion(const dcRegion& region) {
    return dcWithCurrentPort([&](dcPort& port) { dcSectRegion(port.editClip(), region); });
}

Status dcSetClipRect(const Rect& rect) {
    return dcSetClipRegion(dcRegion(rect));
}

Status dcSetClipRegion(const dcRegion& region) {
    return dcWithCurrentPort([&](dcPort& port) { port.editClip() = region; });
}

dcRegion dcSwapClipRegion(dcRegion region) {
    (void)dcWithCurrentPort([&](dcPort& port) { std::swap(port.editClip(), region); });
    return region;
}

Status dcGetClipRegion(dcRegion& region) {
    return dcWithCurrentPort([&](dcPort& port) { region = port.clip(); });
}

Status dcBeginUpdate() {
    return dcWithCurrentPort([](dcPort& port) { return port.beginUpdate(); });
}

Status dcEndUpdate() {
    return dcWithCurrentPort([](dcPort& port) { return port.endUpdate(); });
}

Status dcLockPixels(dcPixelAccess& access) {
    return dcWithCurrentPort([&](dcPort& port) {
        if (port.getPixMap().isEmpty()) return kDcNoPixelAccess;
        const dcCoordinates& coordinates = port.coordinates();
        access = {port.getPixMap(), coordinates.deviceRect, coordinates.logicalRect(), port.isOffScreen()};
        return kNoError;
    });
}

Status dcUnlockPixels(dcPixelAccess& access) {
    return dcWithCurrentPort([&](dcPort& port) {
        if (port.getPixMap().isEmpty()) return kDcNoPixelAccess;
        port.pixelsChanged(std::exchange(access, {}).deviceRect);
        return kNoError;
    });
}

dcPixelMap dcGetPixelMap(dcPortID id) {
    return dcAskPort(id, dcPixelMap{}, [](dcPort& port) { return port.getPixMap(); });
}

PixelView dcGetPixels(dcPortID id) {
    return dcGetPixelMap(id).view();
}

dcPixelMap dcBeginQuickDraw(dcPortID id) {
    return dcWithPort(id, checkLocked) == kNoError ? dcGetPixelMap(id) : dcPixelMap{};
}

Status dcEndQuickDraw(dcPortID id) {
    return dcWithPort(id, [](dcPort& port) { port.pixelsChanged(port.coordinates().deviceRect); });
}

platform::Canvas* dcBeginCGContext(dcPortID id, bool clip) {
    platform::Canvas* canvas = nullptr;
    (void)dcWithPort(id, [&](dcPort& port) {
        canvas = port.beginCGContext(clip);
        return canvas ? kNoError : kDcOutOfMemory;
    });
    return canvas;
}

Status dcEndCGContext(dcPortID id, platform::Canvas* canvas) {
    return dcWithPort(id, [&](dcPort& port) { return port.endCGContext(canvas); });
}

std::optional<platform::ImageView> dcCreateCGImage(dcPortID id, bool alpha) {
    std::optional<platform::ImageView> image;
    (void)dcWithPort(id, [&](dcPort& port) {
        if (!port.isOffScreen() || port.depth() != 32) return kDcBadPort;
        image = {port.getPixMap().view().Crop(Rect::OfSize(port.coordinates().deviceRect.GetSize())),
                 alpha ? platform::AlphaKind::kPremultiplied : platform::AlphaKind::kIgnored};
        return kNoError;
    });
    return image;
}

Status dcGetMouse(Point& point) {
    return dcWithCurrentPort([&](dcPort&) { point = platform::MousePosition(); });
}

Status dcTrackMouse(Point& point, dcTrackResult& result) {
    // Timers run during the wait and may close the port.
    const Point origin = dcAskCurrentPort(Point{}, [](dcPort& port) { return port.globalOrigin(); });
    if (dcGetLastError() != kNoError) return kDcBadPort;
    const std::optional<platform::Event> event = platform::TrackMouse();
    point = (event ? event->where : platform::MousePosition()) - origin;
    result = event && event->kind != platform::EventKind::kMouseUp ? dcTrackResult::kDragged : dcTrackResult::kMouseUp;
    return dcSetLastError(kNoError);
}
