#include "Tintora/application/RInputObject.h"

#include "platform/base/Immortal.h"

#include <algorithm>
#include <vector>

namespace Tintora {
namespace {

// Never destroyed: objects with static storage leave it while the program ends.
struct InputList {
    std::vector<RInputObject*> objects;
    // What each walk in progress has still to visit. An object that leaves is blanked there, since a new one may be
    // made at its address before the walk gets to it.
    std::vector<std::vector<RInputObject*>*> walks;
};

InputList& List() {
    return platform::Immortal<InputList>();
}

}  // namespace

RInputObject::~RInputObject() {
    Unregister();
}

void RInputObject::Register(unsigned eventMask) {
    mEventMask = eventMask;
    if (!IsRegistered()) List().objects.insert(List().objects.begin(), this);
}

void RInputObject::Unregister() {
    if (std::erase(List().objects, this) == 0) return;
    for (std::vector<RInputObject*>* walk : List().walks) std::ranges::replace(*walk, this, nullptr);
}

void RInputObject::Reinsert(bool atFront) {
    std::vector<RInputObject*>& objects = List().objects;
    if (std::erase(objects, this) != 0) objects.insert(atFront ? objects.begin() : objects.end(), this);
}

bool RInputObject::IsRegistered() const {
    return std::ranges::find(List().objects, this) != List().objects.end();
}

void RInputObject::ForEach(unsigned events, const std::function<void(RInputObject&)>& visit) {
    std::vector<RInputObject*> walk = List().objects;
    List().walks.push_back(&walk);
    const ScopeExit endWalk([] { List().walks.pop_back(); });
    for (RInputObject* object : walk)
        if (object && (object->mEventMask & events)) visit(*object);
}

}  // namespace Tintora
