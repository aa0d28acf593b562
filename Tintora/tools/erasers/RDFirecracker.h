// Bursts rings of inverted colour from the click until they cover the picture.
#pragma once

#include "Tintora/application/messaging/RTimer.h"
#include "Tintora/tools/erasers/REraser.h"

namespace Tintora {

class RDFirecracker : public REraser, public CListener {
public:
    explicit RDFirecracker(CListener* owner);
    ~RDFirecracker() override { Stop(); }

    void HandleMessage(const zfMessage& message, MessageWord extra) override;

protected:
    void Run(Point point) override;
    void Finish() override;
    int GetSoundKind() const override { return kHeardFromItsPlace; }

private:
    static constexpr int kHeardFromItsPlace = 2;

    void Step();

    RTimer mTimer;
    Rect mBurst;
    int mStepsCovering = 0;
};

}  // namespace Tintora
