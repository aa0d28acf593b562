#pragma once

#include "Gravix/audio/graphs/AUUnitWrapper.h"
#include "Gravix/audio/units/FileInputUnit.h"

// The file input unit at the start of a player's chain, driven by its properties.
class AUInputWrapper : public AUUnitWrapper {
public:
    explicit AUInputWrapper(FileInputUnit& unit) : AUUnitWrapper(unit) {}
};
