// The key frames of a toon's part. A moment is a share of the loop, from 0 to 1.
#pragma once

#include "tools/ContentCompiler/vector/Fills.h"

namespace content {

// In the units of the manifest. A `strength` below 1 goes only part of the way.
class Pose {
public:
    Pose(const Node& keys, double moment, QPointF defaultPivot);

    QTransform Transform(double strength = 1) const;
    double Opacity() const { return mOpacity; }

private:
    QPointF mPivot;
    QPointF mShift;
    QPointF mScale;
    double mTurn = 0;
    double mOpacity = 1;
};

// The fills after each of `bends` has moved its piece of them. `toUnits` is what they were collected with.
std::vector<Fill> Bent(std::vector<Fill> fills, const Node& bends, double moment, const QTransform& toUnits);

}  // namespace content
