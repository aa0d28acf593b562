#include "Tintora/Sources/vDriver/RDrawnSprite.h"

#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/Sources/vDriver/vdScreen.h"

namespace Tintora {

RDrawnSprite::RDrawnSprite(const Rect& bounds, std::function<void()> draw, std::uint32_t flags)
    : mID(vdNewObjectWithProcs(
          flags, 0, {}, [](vObject&) { return false; }, [](vObject&, dcRegion&) {},
          [draw = std::move(draw)](vObject& object) {
              if (!object.hidden) draw();
          })),
      mObject(vdFindObject(mID)) {
    if (mObject) mObject->running = false;
    SetBounds(bounds);
}

RDrawnSprite::~RDrawnSprite() {
    vObject* object = Get();
    if (!object) return;
    // During a frame the object lingers to its end, and must not call back into a control that has gone.
    object->drawProc = [](vObject&) {};
    object->preDrawProc = nullptr;
    vObject::remove(object);
}

vObject* RDrawnSprite::Get() const {
    // Ids are reused, so the id alone could name someone else's object.
    return vdFindObject(mID) == mObject ? mObject : nullptr;
}

void RDrawnSprite::SetBounds(const Rect& bounds) {
    Invalidate();
    mBounds = bounds;
    if (vObject* object = Get()) object->bounds = bounds;
    Invalidate();
}

void RDrawnSprite::SetVisible(bool visible) {
    if (vObject* object = Get()) visible ? object->show() : object->hide();
}

void RDrawnSprite::Invalidate() {
    if (!mBounds.IsEmpty()) vdInvalRect(mBounds);
}

void RDrawnSprite::BringToFront() {
    if (vObject* object = Get()) object->bringToFront();
    Invalidate();
}

}  // namespace Tintora
