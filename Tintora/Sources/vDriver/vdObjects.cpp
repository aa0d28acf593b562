/*
 * Creates, finds, orders and removes the screen objects in the driver's list, which runs from the
 * back at the head sentinel to the front at the tail sentinel. Callers mostly hold ids, which
 * vdFindObject turns into pointers. Loops over objects and hit tests work on the copy made by
 * vdAllObjects, so the list may change its links meanwhile.
 */
#include "Tintora/Sources/vDriver/vdObjects.h"

#include <algorithm>

#include "Tintora/Sources/vDriver/vdDriver.h"

namespace Tintora {
namespace {

// The object to insert behind, or null.
vObject* InsertionPoint(std::uint32_t flags) {
    // During a drag a new object goes just behind the first dragged one, and null is returned if
    // none is found. Otherwise a back-layer object goes in front of the others of its layer, and
    // any other object goes to the very front.
    const bool dragging = gDriver->dragCount != 0;
    vObject* following = gDriver->headSentinel->next;
    for (; following != gDriver->tailSentinel; following = following->next) {
        const bool leavesBackLayer = flags & vObject::kBackLayer && !(following->flags & vObject::kBackLayer);
        if (dragging ? following->isDragged() : leavesBackLayer) return following;
    }
    return dragging ? nullptr : following;
}

bool IsHit(vObject& object, Point point, bool includeHidden) {
    if (object.deleteMark) return false;
    // A hit proc decides alone: neither the hidden flag nor the bounds are looked at.
    if (object.hitProc) return object.call(object.hitProc, point);
    return (includeHidden || !object.hidden) && object.bounds.Contains(point) &&
           (!object.pixelHit || object.hitPixels(point));
}

template <typename Predicate>
vObject* FirstObject(bool fromTop, Predicate wanted) {
    std::vector<vObject*> objects = vdAllObjects();
    if (fromTop) std::ranges::reverse(objects);
    const auto found = std::ranges::find_if(objects, [&](vObject* object) { return wanted(*object); });
    return found == objects.end() ? nullptr : *found;
}

}  // namespace

int vdNewObject(std::uint32_t flags, int animationId, std::optional<Point> position) {
    // The result is at least the object after the head sentinel, so its prev used below is never
    // null.
    vObject* following = gDriver ? InsertionPoint(flags) : nullptr;
    if (!following) return -1;

    auto* object = new vObject(flags);
    object->id = vdNextObjectId();
    object->animationId = animationId;
    object->origin = position.value_or(Point{});
    // Without a position the object is placed by its frame record's rectangle, and origin stays at
    // zero.
    object->placementMode = position ? vObject::Placement::kAtPoint : vObject::Placement::kByFrameRect;
    object->linkAfter(*following->prev);
    return object->id;
}

int vdNewObjectWithProcs(std::uint32_t flags, int animationId, std::optional<Point> position, vObject::TimerProc timer,
                         vObject::PreDrawProc preDraw, vObject::Proc draw) {
    const int id = vdNewObject(flags, animationId, position);
    if (vObject* object = vdFindObject(id)) object->setProcs(std::move(timer), std::move(preDraw), std::move(draw));
    return id;
}

int vdNewObjectWithDoneProc(std::uint32_t flags, int animationId, vObject::CompletionProc completion, void* userData1,
                            std::intptr_t userData2) {
    const int id = vdNewObject(flags, animationId);
    if (vObject* object = vdFindObject(id)) {
        object->completionProc = std::move(completion);
        object->userData1 = userData1;
        object->userData2 = userData2;
    }
    return id;
}

vObject* vdFindObject(int id) {
    // The search starts at the front and includes both sentinels, so the frontmost object wins if
    // an id occurs twice.
    vObject* object = vdLastObject();
    while (object && object->id != id) object = object->prev;
    return object;
}

vObject* vdFirstObject() {
    return gDriver ? gDriver->headSentinel : nullptr;
}

vObject* vdLastObject() {
    return gDriver ? gDriver->tailSentinel : nullptr;
}

std::vector<vObject*> vdAllObjects() {
    std::vector<vObject*> objects;
    if (!gDriver) return objects;
    // Objects already marked for deletion are included; callers that care must check.
    for (vObject* object = vdFirstObject()->next; object != vdLastObject(); object = object->next) {
        objects.push_back(object);
    }
    return objects;
}

int vdNextObjectId() {
    int largest = 0;
    for (const vObject* object = vdFirstObject(); object; object = object->next) {
        // Ids can be negative, so their size is compared: -7 and 3 give 8. The id of a removed
        // object may be given out again.
        largest = std::max(largest, std::abs(object->id));
    }
    return largest + 1;
}

void vdSetObjectLayer(int id, bool inFront, int otherId) {
    if (vObject* object = vdFindObject(id)) object->setLayerRelativeTo(inFront, otherId);
}

vObject* vdRemoveObject(int id, bool dispose, bool redraw) {
    vObject* object = vdFindObject(id);
    if (object && dispose) vdStopOwnerSounds(id);
    return vObject::remove(object, dispose, redraw);
}

void vdRemoveObjectRef(int* id) {
    // A null pointer removes every object. Otherwise the caller's id is zeroed before the removal,
    // so code that runs during it no longer sees the old id.
    if (id) {
        vdRemoveObject(std::exchange(*id, 0));
        return;
    }
    for (vObject* object : vdAllObjects()) vdDeleteObjectPtr(object);
}

void vdDeleteObjectPtr(vObject*& object) {
    // The pointer is cleared first, and an object that is no longer alive is not removed again.
    if (vObject* doomed = std::exchange(object, nullptr); vObject::isAlive(doomed)) vObject::remove(doomed);
}

vObject* vdObjectAtPoint(Point point, std::uint32_t value, bool fromTop, bool lowByteOnly, bool includeHidden) {
    const std::uint32_t mask = lowByteOnly ? vObject::kKindMask : kAnyObjectFlags;
    const std::uint32_t wanted = value & mask;
    return FirstObject(fromTop, [&](vObject& object) {
        // Without lowByteOnly, kAnyObjectFlags accepts any object. Otherwise the bits under the
        // mask must match exactly, so one extra flag there rules an object out.
        return (wanted == kAnyObjectFlags || (object.flags & mask) == wanted) && IsHit(object, point, includeHidden);
    });
}

vObject* vdObjectAtPointMatching(Point point, std::uint32_t anyFlags, std::uint32_t mask, std::uint32_t value,
                                 bool exclude) {
    return FirstObject(true, [&](vObject& object) {
        // Objects without flags are passed over unless anyFlags is nonzero; its individual bits
        // are not compared.
        if (object.flags == 0 && anyFlags == 0) return false;
        // A mask of 0 accepts all flags, whatever exclude says. With mask 0x0F and value 0x02,
        // flags of 0x12 match, so the object is a candidate normally and passed over with exclude.
        return (mask == 0 || ((object.flags & mask) == value) != exclude) && IsHit(object, point, true);
    });
}

}  // namespace Tintora
