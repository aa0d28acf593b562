#pragma once

#include "Tintora/document/objects/RBitMapPageObject.h"

namespace Tintora {

// A picture that lies on the page by itself, so that it can be dragged.
class RMoveableBMPPageObject final : public RBitMapPageObject {
public:
    using RBitMapPageObject::RBitMapPageObject;

    void Hide() override { RPageObject::Hide(); }
};

}  // namespace Tintora
