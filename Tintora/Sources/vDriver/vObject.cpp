/*
 * Builds, links, hides, moves and deletes screen objects, and keeps a set of the living ones so
 * that a pointer can be checked without reading through it. The driver's list runs between two
 * sentinels, which remove and the layer functions refuse to touch. Deletion waits while the driver
 * is updating or one of the object's procedures is running: the object is then only marked and
 * stays in the list. A move invalidates the old area before it shifts bounds, region and parts
 * together.
 */
#include "Tintora/Sources/vDriver/vObject.h"

#include <algorithm>
#include <unordered_set>

#include "Tintora/Sources/Text/RTextDrawingObject.h"
#include "Tintora/Sources/vDriver/vdDriver.h"

namespace Tintora {
namespace {

// A static inside the function is built on first use, so even an object made during static
// initialization finds the set ready.
std::unordered_set<const vObject*>& LivingObjects() {
    static std::unordered_set<const vObject*> objects;
    return objects;
}

bool IsSentinel(const vObject* object) {
    return object == vdFirstObject() || object == vdLastObject();
}

}  // namespace

vObject::vObject(std::uint32_t objectFlags) : flags(objectFlags) {
    if (flags & kHasHint) hintItem = vHelpSpot::Make(vHelpSpot::Kind::kHint);
    if (flags & kHasHelp) helpItem = vHelpSpot::Make(vHelpSpot::Kind::kExplanation);
    if (flags & kHasText) textObject = std::make_unique<RTextDrawingObject>();
    LivingObjects().insert(this);
}

vObject::~vObject() {
    LivingObjects().erase(this);
    if (id != 0) vdStopOwnerSounds(id);
    // unlink does nothing for an object already out of the list, so one removed earlier is not
    // invalidated again.
    unlink(true);
}

bool vObject::isAlive(const vObject* object) {
    return LivingObjects().contains(object);
}

vObject* vObject::remove(vObject* object, bool dispose, bool redraw) {
    if (!object || IsSentinel(object)) return nullptr;
    if (!dispose) {
        object->unlink(redraw);
        return object;
    }

    if (gDriver && object->isDragged() && object->releaseProc) {
        // Taking the procedure out before the call makes it run once, even if it calls remove on
        // this object again.
        Proc release = std::exchange(object->releaseProc, nullptr);
        object->call(std::move(release));
    }
    // With mCallDepth above zero a procedure of this object is still on the stack, and deleting
    // now would leave it a dead object.
    if (gDriver && (gDriver->updating || object->mCallDepth > 0)) {
        object->deleteMark = true;
        if (redraw && !object->hidden) object->invalidate();
        // Only the list is swept.
        if (!object->prev) object->bringToFront();
        return nullptr;
    }
    object->unlink(redraw);
    delete object;
    return nullptr;
}

void vObject::setProcs(TimerProc timer, PreDrawProc preDraw, Proc drawing) {
    if (timer) timerProc = std::move(timer);
    if (preDraw) preDrawProc = std::move(preDraw);
    if (drawing) drawProc = std::move(drawing);
}

void vObject::clearProcs(bool clearTimer, bool clearPreDraw, bool clearDraw) {
    if (clearTimer) timerProc = nullptr;
    if (clearPreDraw) preDrawProc = nullptr;
    if (clearDraw) drawProc = nullptr;
}

void vObject::setNotifyProcs(CompletionProc completion, Proc framePart) {
    if (completion) completionProc = std::move(completion);
    if (framePart) framePartProc = std::move(framePart);
}

void vObject::clearNotifyProcs(bool clearCompletion, bool clearFramePart) {
    if (clearCompletion) completionProc = nullptr;
    if (clearFramePart) framePartProc = nullptr;
}

void vObject::setHintNumber(int number) {
    if (hintItem) hintItem->SetSpotHelpId(number);
}

void vObject::setHelpItemNumber(int number) {
    if (helpItem) helpItem->SetSpotHelpId(number);
}

void vObject::setTextDrawing(const RTextDrawingObject& textDrawing) {
    text() = textDrawing;
}

void vObject::loadTextDrawing(const platform::Value& dictionary, RTextDrawerOwner* textOwner) {
    text().LoadFromDictionary(dictionary, textOwner);
}

void vObject::setText(const tString& words) {
    text().SetText(words);
}

RTextDrawingObject& vObject::text() {
    // Made on demand, also for an object without kHasText, whose text draw() then leaves out.
    if (!textObject) textObject = std::make_unique<RTextDrawingObject>();
    return *textObject;
}

void vObject::setHelpRects(const Rect& rect) {
    if (hintItem) hintItem->SetSpotRect(rect);
    if (helpItem) helpItem->SetSpotRect(rect);
}

void vObject::updateCompanions() {
    setHelpRects(hidden ? Rect{} : bounds);
    if (textObject) textObject->SetRect(bounds);
}

void vObject::linkAfter(vObject& before) {
    prev = &before;
    next = std::exchange(before.next, this);
    if (next) next->prev = this;
}

void vObject::unlink(bool redraw) {
    if (!prev && !next) return;
    if (redraw && !hidden) invalidate();
    if (prev) prev->next = next;
    if (next) next->prev = prev;
    prev = nullptr;
    next = nullptr;
}

void vObject::setLayerRelativeTo(bool inFront, int otherId) {
    vObject* other = vdFindObject(otherId);
    if (!other || other == this || IsSentinel(this)) return;
    unlink(true);
    // Nothing may go before the first sentinel or past the last, so these two override inFront.
    // `other->prev` is read after unlink; an object that stood just before `other` would otherwise
    // be linked after itself.
    const bool after = other == vdFirstObject() || (inFront && other != vdLastObject());
    linkAfter(after ? *other : *other->prev);
}

void vObject::bringToFront() {
    if (!gDriver || IsSentinel(this)) return;
    unlink(true);
    linkAfter(*vdLastObject()->prev);
}

// The tests use the counts after the change: two counted hides give 2, one counted show leaves 1
// and the object stays hidden, a second gives 0 and shows it. An uncounted call changes no count
// but passes the same tests, so it hides nothing while hideCount is negative.
int vObject::hide(bool redraw, bool counted) {
    vdStopOwnerSounds(id);
    if (counted) {
        ++hideCount;
        ++inactiveCount;
    }
    if (inactiveCount >= 0) inactive = true;
    if (hideCount >= 0) {
        setHelpRects({});
        if (!std::exchange(hidden, true) && redraw) invalidate();
    }
    return hideCount;
}

int vObject::show(bool counted) {
    if (counted) {
        --hideCount;
        --inactiveCount;
    }
    if (inactiveCount < 1) inactive = false;
    if (hideCount < 1) {
        setHelpRects(bounds);
        if (std::exchange(hidden, false)) invalidate();
    }
    return hideCount;
}

void vObject::moveTo(Point point) {
    if (point == origin) return;
    // A zero time makes the object due at the next timer check. The old bounds are invalidated
    // before shift changes them.
    if (!hidden) {
        nextFrameTime = 0;
        changed = true;
        vdInvalRect(bounds);
    }
    // Without listed parts the bounds stay where they are and only the origin changes.
    if (!listedParts().empty()) shift(point - origin);
    origin = point;
}

void vObject::shift(Point by) {
    bounds = bounds.Offset(by);
    if (region) dcOffsetRegion(*region, by.x, by.y);
    for (Part& part : listedParts()) {
        if (part.cel != Part::kSkipped) part.position += by;
    }
}

void vObject::invalidate() const {
    if (region) {
        vdInvalRegion(*region);
    } else {
        vdInvalRect(bounds);
    }
}

void vObject::addAreaTo(dcRegion& dirty) const {
    if (region && !clipToRect) {
        dcUnionRegion(dirty, *region);
    } else {
        dcUnionRegionRect(dirty, clipToRect ? clipRect : bounds);
    }
}

std::span<vObject::Part> vObject::listedParts() {
    return {parts.begin(), std::ranges::find(parts, 0, &Part::cel)};
}

std::span<const vObject::Part> vObject::listedParts() const {
    return {parts.begin(), std::ranges::find(parts, 0, &Part::cel)};
}

Rect vObject::partRect(const Part& part) const {
    return Rect::At(part.position, vdGetCelSize(slotIndex, part.cel));
}

}  // namespace Tintora
