// The puff of smoke over the place where something has vanished from the picture.
#pragma once

#include "Gravix/BasicTypes.h"

namespace Tintora {

class vObject;

class RPuffEffect {
public:
    RPuffEffect() = default;
    RPuffEffect(const RPuffEffect&) = delete;
    RPuffEffect& operator=(const RPuffEffect&) = delete;
    ~RPuffEffect();

    // Loads the animation, unless it is loaded.
    bool Open();

private:
    bool mArchiveOpen = false;
};

// The one instance, which lives as long as the driver. Null without a driver.
RPuffEffect* GetPuffEffects();

// The puff stays inside the canvas and removes itself. Null when `area` lies outside the canvas.
vObject* PlayPuffAt(RPuffEffect* effect, const Rect& area);

}  // namespace Tintora
