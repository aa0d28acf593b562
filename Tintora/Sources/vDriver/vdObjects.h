// Making, finding and removing screen objects. Without a driver each function does nothing and returns -1 or null.
#pragma once

#include <vector>

#include "Tintora/Sources/vDriver/vObject.h"

namespace Tintora {

// Each returns the new object's id. It shows nothing until its first step.
int vdNewObject(std::uint32_t flags, int animationId, std::optional<Point> position = {});
int vdNewObjectWithProcs(std::uint32_t flags, int animationId, std::optional<Point> position, vObject::TimerProc timer,
                         vObject::PreDrawProc preDraw, vObject::Proc draw);
int vdNewObjectWithDoneProc(std::uint32_t flags, int animationId, vObject::CompletionProc completion,
                            void* userData1 = nullptr, std::intptr_t userData2 = 0);

vObject* vdFindObject(int id);
vObject* vdFirstObject();
vObject* vdLastObject();
// From back to front, without the two sentinels.
std::vector<vObject*> vdAllObjects();
int vdNextObjectId();
void vdSetObjectLayer(int id, bool inFront, int otherId);

// See vObject::remove.
vObject* vdRemoveObject(int id, bool dispose = true, bool redraw = true);
// Disposes of the object and clears the variable. Null disposes of every object.
void vdRemoveObjectRef(int* id);
// The same by pointer. Unloading an animation disposes of its objects, so a pointer that has outlived its object is
// only cleared.
void vdDeleteObjectPtr(vObject*& object);

// Matches every object in vdObjectAtPoint.
inline constexpr std::uint32_t kAnyObjectFlags = 0xFFFFFF;

// The first object under the point whose flags (their low byte, or their low 24 bits) equal `value`.
vObject* vdObjectAtPoint(Point point, std::uint32_t value = kAnyObjectFlags, bool fromTop = true,
                         bool lowByteOnly = false, bool includeHidden = false);
// The top object under the point, hidden or not, whose flags under `mask` equal `value` (or, with `exclude`, do not).
// Objects without any flags count only when `anyFlags` is not 0.
vObject* vdObjectAtPointMatching(Point point, std::uint32_t anyFlags, std::uint32_t mask, std::uint32_t value,
                                 bool exclude);

}  // namespace Tintora
