// Takes one screen object through one step of its script.
#pragma once

#include "Tintora/Sources/vDriver/vObject.h"

namespace Tintora {

class vdStepper {
public:
    explicit vdStepper(vObject& object) : mObject(object) {}

    void step(dcRegion& dirty);

private:
    using Command = vdFrameRecord::Command;

    void begin();
    // False when the object rests at the end of its script.
    bool advance(dcRegion& dirty);
    bool cuedSoundsEnded() const;
    void interpret();
    // False when the step is over.
    bool perform(const vdFrameRecord& record, const Command& command);
    void endScript();
    void listCels(const vdFrameRecord& record, const Command& command);
    void cueSound(int soundId, int cue);
    void settleCels();
    Point drawingPoint() const { return mObject.origin + mObject.placementOffset; }

    vObject& mObject;
    bool mMetCels = false;
    std::size_t mCelCount = 0;
};

}  // namespace Tintora
