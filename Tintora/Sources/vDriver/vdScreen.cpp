#include "Tintora/Sources/vDriver/vdScreen.h"

#include <algorithm>
#include <unordered_map>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "platform/windows/Window.h"

namespace Tintora {
namespace {

// Beyond this many pending rectangles, those that overlap are merged, so that frames held back do not pile them up.
constexpr std::size_t kMostPendingRects = 1024;

// Smooth scaling reads a little beyond the pixels that the window shows.
constexpr int kScalingReach = 2;
// Presenting a piece has a fixed cost, about that of this many pixels.
constexpr int kPieceOverhead = 1024;

Rect VisibleRect() {
    const Rect& fitted = gDriver->layout.GetFittedRect();
    if (fitted.IsEmpty()) return gDriver->screenRect;
    return fitted.Inset(-kScalingReach, -kScalingReach).Intersection(gDriver->screenRect);
}

// An object that waits to be deleted is left alone from then on: its owner may be gone already.
bool TakesPart(const vObject& object) {
    return !object.deleteMark && object.prev && object.next;
}

// Procedures may add, unlink and reorder objects. Those added meanwhile get their first step in this frame too.
void StepObjects() {
    std::vector<vObject*> stepped;
    for (int pass = 0; pass < 2; ++pass) {
        for (vObject* object : vdAllObjects()) {
            if (pass > 0 && std::ranges::find(stepped, object) != stepped.end()) continue;
            stepped.push_back(object);
            if (TakesPart(*object) && object->preDrawProc) object->call(object->preDrawProc, gDriver->frameDirty);
        }
    }
}

// What each changed object covers, as the dirty region was settled.
using SettledAreas = std::unordered_map<const vObject*, Rect>;

Rect CoveredRect(const vObject& object) {
    return object.clipToRect ? object.clipRect : object.bounds;
}

// The new areas of changed objects are repaired too, or soft edges would be blended over themselves. Rectangles are
// added in one go, since each addition sorts the whole region.
SettledAreas SettleDirtyArea() {
    dcRegion& dirty = gDriver->frameDirty;
    SettledAreas settled;
    std::vector<Rect> areas;
    for (const vObject* object : vdAllObjects()) {
        if (!object->changed) continue;
        if (object->region && !object->clipToRect) {
            object->addAreaTo(dirty);
        } else {
            areas.push_back(settled[object] = CoveredRect(*object));
        }
    }
    dcAddRectsToRegion(dirty, areas);
    if (gDriver->boundsOnlyDirty) dirty = dcRegion(dirty.bounds());
    dcSectRegionRect(dirty, gDriver->screenRect);
    return settled;
}

// A drawing procedure may still move or change another object, whose new area must then be repaired too.
void DrawObjects(const SettledAreas& settled) {
    dcRegion& dirty = gDriver->frameDirty;
    for (vObject* object : vdAllObjects()) {
        if (TakesPart(*object) && object->drawProc && (object->changed || dirty.intersects(object->bounds))) {
            const auto area = settled.find(object);
            if (object->changed && (area == settled.end() || area->second != CoveredRect(*object))) {
                object->addAreaTo(dirty);
            }
            (void)dcSetClipRegion(dirty);
            object->call(object->drawProc);
        }
        object->changed = false;
    }
}

void vdComposeFrame() {
    StepObjects();
    const SettledAreas settled = SettleDirtyArea();
    (void)dcSetClipRect(gDriver->screenRect);
    for (const Rect& rect : gDriver->frameDirty.rects()) {
        (void)dcCopyBits(gDriver->screenPort, gDriver->backdropPort, rect, rect);
    }
    DrawObjects(settled);
}

int AreaOf(const Rect& rect) {
    return rect.Width() * rect.Height();
}

// Scaling is most of a frame's cost, so changes that lie far apart are presented apart.
std::vector<Rect> PiecesToPresent(const dcRegion& dirty) {
    std::vector<Rect> pieces;
    for (const Rect& rect : dirty.rects()) {
        const auto close = std::ranges::find_if(pieces, [&](const Rect& piece) {
            return AreaOf(piece.Union(rect)) <= AreaOf(piece) + AreaOf(rect) + kPieceOverhead;
        });
        if (close == pieces.end()) {
            pieces.push_back(rect);
        } else {
            *close = close->Union(rect);
        }
    }
    return pieces;
}

void Present(std::span<const Rect> pieces) {
    if (!gDriver || gDriver->windowPort == kNoPort || gDriver->blitSuppressed) return;
    for (const Rect& piece : pieces) {
        (void)dcPresentScaled(gDriver->windowPort, gDriver->screenPort, gDriver->layout.GetMappedDisplayRect(), piece);
    }
    platform::Window* const window = sysGetMainWindow();
    if (std::exchange(gDriver->flushRequested, false) && window) window->Present();
}

// A frame that drew, a sound to start or to hear end, or a step due soon keeps the idle pace.
bool FrameKeepsPace() {
    if (!gDriver->frameDirty.isEmpty() || vdSoundsNeedService()) return true;
    const std::uint32_t soon = gDriver->clock + kIdleQuietMilliseconds;
    for (const vObject* object = vdFirstObject()->next; object != vdLastObject(); object = object->next) {
        if (!object->inactive && object->running && object->nextFrameTime != vObject::kNever &&
            object->nextFrameTime <= soon)
            return true;
    }
    return false;
}

void RunFrame(bool blit) {
    const dcPortScope port(gDriver->screenPort);
    gDriver->updating = true;
    const ScopeExit finish([] {
        gDriver->frameDirty = {};
        (void)dcSetClipRect(gDriver->screenRect);
        gDriver->updating = false;
    });

    dcAddRectsToRegion(gDriver->frameDirty, gDriver->pendingDirty);
    gDriver->pendingDirty.clear();
    gDriver->clock = sysGetMilliseconds();
    vdComposeFrame();
    vdServiceSounds();
    if (FrameKeepsPace()) sysIdleKeepPace();
    if (blit && !gDriver->frameDirty.isEmpty()) Present(PiecesToPresent(gDriver->frameDirty));
}

void AddPending(std::span<const Rect> rects) {
    std::vector<Rect>& pending = gDriver->pendingDirty;
    pending.insert(pending.end(), rects.begin(), rects.end());
    if (pending.size() <= kMostPendingRects) return;
    dcRegion merged;
    dcAddRectsToRegion(merged, pending);
    pending.assign(merged.rects().begin(), merged.rects().end());
}

}  // namespace

void vdUpdateScreen(bool blit) {
    if (!gDriver || gDriver->updatesSuspended || gDriver->updating) return;
    RunFrame(blit);
    for (vObject* object : vdAllObjects()) {
        if (vObject::isAlive(object) && object->deleteMark) vObject::remove(object);
    }
}

void vdInvalRect(const Rect& rect) {
    if (!gDriver) return;
    const Rect visible = rect.Intersection(VisibleRect());
    if (visible.IsEmpty()) return;
    if (gDriver->updating) {
        dcUnionRegionRect(gDriver->frameDirty, visible);
    } else {
        AddPending({&visible, 1});
    }
}

void vdInvalRegion(const dcRegion& region) {
    if (!gDriver || region.isEmpty() || &region == &gDriver->frameDirty) return;
    if (gDriver->updating) {
        dcUnionRegion(gDriver->frameDirty, region);
    } else {
        AddPending(region.rects());
    }
}

void vdInvalScreen() {
    if (gDriver) vdInvalRect(gDriver->screenRect);
}

void vdBlitToWindow(const Rect& rect) {
    Present({&rect, 1});
}

void vdBlitWholeScreen() {
    if (gDriver) vdBlitToWindow(VisibleRect());
}

}  // namespace Tintora
