/*
 * Turns button clicks into playback of the page object and keeps the application's coaching and
 * hints quiet meanwhile. Starting and stopping both pass through SetPlaying, which also lays the
 * frame out again so that the first button can change between play and stop.
 */
#include "Tintora/easel/frames/RMediaEditFrame.h"

#include <utility>

#include "Tintora/application/AppMessage.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/document/objects/RPageObject.h"

namespace Tintora {

RMediaEditFrame::~RMediaEditFrame() {
    RMediaEditFrame::Stop();
}

void RMediaEditFrame::Play() {
    if (GetObject().IsPlayable()) SetPlaying(true);
}

void RMediaEditFrame::Stop() {
    // An object that has run out by itself no longer plays while the help is still held, so either
    // condition calls for a stop.
    if (mHoldsHelp || GetObject().IsPlaying()) SetPlaying(false);
}

void RMediaEditFrame::SetPlaying(bool playing) {
    if (playing)
        GetObject().StartPlaying();
    else
        GetObject().StopPlaying();
    // The first Play goes from false to true and sends both messages; a second one finds true
    // already there and sends nothing.
    if (std::exchange(mHoldsHelp, playing) != playing) {
        TellApplication({AppMessage::kAllowCoaching, {}, !playing});
        TellApplication({AppMessage::kAllowHints, {}, !playing});
    }
    Relayout();
}

bool RMediaEditFrame::IsPlaying() const {
    return GetObject().IsPlaying();
}

void RMediaEditFrame::FollowPlaying() {
    if (mHoldsHelp && !IsPlaying()) SetPlaying(false);
}

FrameButtonRows RMediaEditFrame::GetButtons() const {
    using enum FrameButton;
    return {{IsPlaying() ? kStop : kPlay, kRewind, kStepBack, kStepForward}};
}

void RMediaEditFrame::ClickButton(FrameButton button) {
    if (button == FrameButton::kPlay) return Play();
    Stop();
    if (button == FrameButton::kRewind) GetObject().Rewind();
    if (button == FrameButton::kStepBack) GetObject().StepBack();
    if (button == FrameButton::kStepForward) GetObject().StepForward();
}

}  // namespace Tintora
