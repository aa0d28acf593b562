#pragma once

#include "Gravix/audio/graphs/AUUnitWrapper.h"

// The output unit at the end of a root's or an export's graph.
class AUOutputWrapper : public AUUnitWrapper {
public:
    explicit AUOutputWrapper(platform::AUOutputBase& unit) : AUUnitWrapper(unit), mOutput(unit) {}

    // Applies after every unit that feeds the output.
    void SetVolume(float volume) { mOutput.SetVolume(volume); }
    float GetVolume() const { return mOutput.GetVolume(); }

private:
    platform::AUOutputBase& mOutput;
};
