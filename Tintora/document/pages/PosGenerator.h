#pragma once

#include "Gravix/BasicTypes.h"

namespace Tintora {

// Finds a place on the canvas for an object that was added without one: right of the one before, or else below it.
class PosGenerator {
public:
    virtual ~PosGenerator() = default;

    // Whether the next object goes to the middle, having nothing to stand beside.
    void SetCentre(bool centre) { mCentre = centre; }
    // Moves `object`, normally at (0, 0), to its place.
    virtual void NextPosition(const Rect& reference, const Rect& canvas, Rect& object);
    virtual void Reset() {}

protected:
    static Rect Centred(const Rect& object, const Rect& canvas);

    bool mCentre = true;
};

}  // namespace Tintora
