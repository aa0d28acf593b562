#pragma once

#include "Tintora/document/clipboard/ClipObject.h"
#include "Tintora/document/objects/RPageObject.h"

namespace Tintora {

// A copy of a page object. It may still read from its page's file, so it is dropped when a page closes.
class PageClip final : public ClipObject {
public:
    explicit PageClip(const RPageObject& object)
        : ClipObject(object.GetType(), object.GetId()),
          mObject(
              RPageObject::Create(object.GetId(), object.GetType(), object.GetRect(), 0, &object, object.GetOwner())) {}

    // Null when the disk was too full to copy an animation or a movie.
    RPageObject* GetObject() const { return mObject.get(); }

private:
    std::unique_ptr<RPageObject> mObject;
};

}  // namespace Tintora
