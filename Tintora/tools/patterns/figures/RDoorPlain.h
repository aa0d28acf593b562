// A brown door whose rows of panels take three shapes in turn.
#pragma once

#include "Tintora/tools/patterns/figures/RDoor.h"

namespace Tintora {

class RDoorPlain : public RDoor {
public:
    RDoorPlain() : RDoor(tool::kDoorPlain, ResourceIDOf(tool::kDoorPlain)) {}

protected:
    void LoadPictures() override;
    void DrawFrame(const Rect& door) override;
    void DrawPanels(const Rect& door) override;

private:
};

}  // namespace Tintora
