#pragma once

#include "Gravix/audio/graphs/AUUnitWrapper.h"
#include "Gravix/audio/units/FileInputUnit.h"

// The file input unit at the start of a player's chain. Its source is set on the unit itself.
class AUInputWrapper : public AUUnitWrapper {
public:
    explicit AUInputWrapper(FileInputUnit& unit) : AUUnitWrapper(unit) {}

    FileInputUnit& GetInput() const { return static_cast<FileInputUnit&>(Unit()); }
};
