#pragma once

#include "Gravix/audio/graphs/AUUnitWrapper.h"
#include "Gravix/audio/units/TimeManagerUnit.h"

// The time manager unit at the end of a player's chain. Its timeline is set on the unit itself.
class AUTimeManagerWrapper : public AUUnitWrapper {
public:
    explicit AUTimeManagerWrapper(TimeManagerUnit& unit) : AUUnitWrapper(unit) {}

    TimeManagerUnit& GetTimeManager() const { return static_cast<TimeManagerUnit&>(Unit()); }
};
