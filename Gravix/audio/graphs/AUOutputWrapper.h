#pragma once

#include "Gravix/audio/graphs/AUUnitWrapper.h"

// The output unit at the end of a root's or an export's graph.
class AUOutputWrapper : public AUUnitWrapper {
public:
    explicit AUOutputWrapper(platform::OutputUnit& unit) : AUUnitWrapper(unit) {}
};
