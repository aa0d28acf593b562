/*
 * Passes requests by slot, cel or sequence id on to the driver's animation store, and keeps the
 * screen objects in step with it when slots go away. Drawing and measuring share one placement
 * rule: a cel's registration point, not its corner, lands on the wanted position. Measuring goes
 * from vdFindFrameRecord through vdGetAnimationPartRects to the bounds, and centring writes a
 * shift based on those bounds back into the loaded records. Without a driver the results are
 * empty, null, zero or -1.
 */
#include "Tintora/Sources/vDriver/vdAnimations.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/vdAnimationStore.h"
#include "Tintora/Sources/vDriver/vdDriver.h"

namespace Tintora {
namespace {

// Deleting may have to wait for the end of the frame, but the indexes are wrong from now on.
void Discard(vObject* object) {
    if (!vObject::isAlive(object)) return;
    object->slotIndex = -1;
    object->recordIndex = -1;
    vObject::remove(object);
}

}  // namespace

int vdLoadAnimation(int animationId, int frameCount, int preloadCount, bool withRegistration, int firstFrameId) {
    // Without a driver the slot is -1, so the return below also guards the later use of gDriver.
    const int slot = gDriver ? gDriver->animations->loadSlot(animationId, withRegistration) : -1;
    if (slot < 0) return -1;
    const int firstId = firstFrameId == kFromAnimationId ? animationId : firstFrameId;
    gDriver->animations->loadRange(slot, firstId, frameCount, preloadCount);
    return slot;
}

void vdUnloadAnimation(int animationId) {
    if (!gDriver) return;
    vdAnimationStore& store = *gDriver->animations;
    if (animationId == 0) {
        // vdAllObjects hands out a copy of the list, so the loop survives objects being unlinked
        // while it runs.
        for (vObject* object : vdAllObjects()) Discard(object);
        store.clear();
        return;
    }

    const int slot = store.findSlot(animationId);
    if (slot < 0) return;
    for (vObject* object : vdAllObjects()) {
        if (vObject::isAlive(object) && object->slotIndex == slot) Discard(object);
    }
    // Has to run before unloadSlot, while the store still holds the ranges from which the new
    // record indexes are worked out. Objects just discarded carry -1 in both indexes and so no
    // longer count as lying in this slot. When slot 1 is unloaded, an object in slot 2 ends up in
    // slot 1.
    for (vObject* object : vdAllObjects()) {
        const vdAnimationStore::Location moved = store.afterUnloading(slot, {object->slotIndex, object->recordIndex});
        object->slotIndex = moved.slot;
        object->recordIndex = moved.record;
    }
    store.unloadSlot(slot);
}

int vdFindAnimationSlot(int animationId) {
    return gDriver ? gDriver->animations->findSlot(animationId) : -1;
}

vdAnimationStore* vdGetAnimationStore() {
    return gDriver ? gDriver->animations.get() : nullptr;
}

int vdGetCelCount(int slot) {
    return gDriver ? gDriver->animations->celCount(slot) : 0;
}

MutableByteSpan vdGetCelBitmap(int slot, int cel) {
    return gDriver ? gDriver->animations->celBitmap(slot, cel) : MutableByteSpan();
}

Size vdGetCelSize(int slot, int cel) {
    return dcGetBitmapSize(vdGetCelBitmap(slot, cel));
}

std::optional<vdFrameRecord> vdFindFrameRecord(int sequenceId) {
    const auto location = gDriver ? gDriver->animations->locate(sequenceId) : std::nullopt;
    return location ? gDriver->animations->record(location->record) : std::nullopt;
}

Rect vdDrawAnimationFrame(int slot, Point position, int cel) {
    return gDriver ? vdDrawAnimationFrame(*gDriver->animations, slot, position, cel) : Rect{};
}

Rect vdDrawAnimationFrame(vdAnimationStore& animations, int slot, Point position, int cel) {
    const ByteSpan bitmap = animations.celBitmap(slot, cel);
    if (bitmap.empty()) return {};
    // With position (100, 80) and registration (20, 10) the bitmap's corner goes to (80, 70).
    const Point corner = position - animations.registration(slot, cel);
    (void)dcDrawBitmap(bitmap, corner.x, corner.y, dcMode::kTransparent);
    return Rect::At(corner, dcGetBitmapSize(bitmap));
}

Rect vdDrawAnimationOnce(int animationId, bool showNow, vObject::Proc framePartProc, void* userData1,
                         std::intptr_t userData2) {
    vObject* object = vdFindObject(vdNewObject(vObject::kStopAtEnd | vObject::kStopAfterFirstStep, animationId));
    if (!object) return {};
    object->framePartProc = std::move(framePartProc);
    object->userData1 = userData1;
    object->userData2 = userData2;

    // The area that the step marks is dropped, since the drawing goes to the backdrop; showNow
    // decides below whether it is marked for the screen.
    dcRegion unused;
    object->step(unused);
    // Stepping has to come first because it sets the bounds. The object is left with an empty
    // rectangle when it is removed, while its picture stays in the backdrop.
    const Rect bounds = std::exchange(object->bounds, {});
    const dcPortScope port(gDriver->backdropPort);
    object->draw();
    vObject::remove(object);
    if (showNow) vdInvalRect(bounds);
    return bounds;
}

// Read from the script instead of stepping an object, so that measuring a sequence never cues its sounds.
std::vector<Rect> vdGetAnimationPartRects(int animationId) {
    const std::optional<vdFrameRecord> record = vdFindFrameRecord(animationId);
    if (!record) return {};
    const int slot = gDriver->animations->locate(animationId)->slot;

    using Op = vdFrameRecord::Op;
    std::vector<Rect> rects;
    // Commands other than kCels have an entryCount of 0, so the inner loop passes over them. The
    // walk ends with the first step, and at most kMaxParts rectangles are collected.
    for (auto command = record->commandAt(vdFrameRecord::kScriptOffset);
         command.op != Op::kEnd && command.op != Op::kEndStep; command = record->commandAt(command.next)) {
        for (int i = 0; i < command.entryCount && std::ssize(rects) < vdFrameRecord::kMaxParts; ++i) {
            const auto [cel, offset] = record->entry(command, i);
            // A record at (50, 40), an entry offset of (5, 6) and a registration of (10, 10) give
            // the corner (45, 36).
            const Point corner = record->rect().TopLeft() + offset - gDriver->animations->registration(slot, cel);
            rects.push_back(Rect::At(corner, vdGetCelSize(slot, cel)));
        }
    }
    return rects;
}

std::vector<Point> vdCollectAnimationParts(int animationId) {
    std::vector<Point> points;
    for (const Rect& rect : vdGetAnimationPartRects(animationId)) points.push_back(rect.TopLeft());
    return points;
}

Rect vdGetAnimationBounds(int animationId) {
    Rect bounds;
    for (const Rect& rect : vdGetAnimationPartRects(animationId)) bounds = bounds.Union(rect);
    return bounds;
}

void vdCenterAnimationInRect(const Rect& rect, int animationId) {
    if (!gDriver) return;
    // The shift comes from the first step of the sequence whose id is animationId, and is the same
    // for all records, so they keep their places relative to each other. If that step is centred
    // on (100, 100) and the rectangle on (160, 120), each moves by (60, 20).
    const Point shift = rect.Center() - vdGetAnimationBounds(animationId).Center();
    for (const vdFrameRecord& record : gDriver->animations->loadedRecords(animationId)) {
        record.setRect(record.rect().Offset(shift));
    }
}

}  // namespace Tintora
