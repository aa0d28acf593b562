// The Wash button's eraser: waves of white flood the picture. It is used once, and tells its owner when it is done.
#pragma once

#include "Tintora/tools/erasers/REraser.h"
#include "platform/system/Clock.h"

namespace Tintora {

class RBubbleCleaner : public REraser {
public:
    explicit RBubbleCleaner(CListener* owner);

    void Install(const Rect& area) override;
    void Idle(std::uint32_t now) override;
    bool MouseDown(const MousePress&) override { return IsBusy(); }

protected:
    void Finish() override;

private:
    // The next wave over the picture, or the last one that clears it.
    void NextWave(platform::Duration elapsed);
    void DrawWave(int wave) const;

    platform::Duration mStartTime{};
    platform::Duration mLastWaveTime{};
    int mWave = 0;
};

}  // namespace Tintora
