#pragma once

#include "Tintora/document/pages/PosGenerator.h"

namespace Tintora {

// Places each object beside the one before, turning round in ever wider rings like a snail's shell. An object that
// would come too near the canvas's edge goes to a random place instead.
class SnailGenerator : public PosGenerator {
public:
    void NextPosition(const Rect& reference, const Rect& canvas, Rect& object) override;
    void Reset() override;

private:
    Point NextCorner(const Rect& reference, Size size);

    int mRing = 0;
    // The steps left in the ring; below zero when a new ring begins.
    int mStep = -1;
};

}  // namespace Tintora
