#pragma once

#include "Tintora/easel/frames/REditFrame.h"

namespace Tintora {

// What the frames of animations and movies share: the buttons that play, rewind and step.
class RMediaEditFrame : public REditFrame {
public:
    using REditFrame::REditFrame;
    ~RMediaEditFrame() override;

    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;
    void FollowPlaying() override;

protected:
    FrameButtonRows GetButtons() const override;
    void ClickButton(FrameButton button) override;

private:
    void SetPlaying(bool playing);

    // Whether it has asked the help to keep quiet.
    bool mHoldsHelp = false;
};

}  // namespace Tintora
