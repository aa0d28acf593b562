#pragma once

// The sound output. While there is no sound card, sounds still take their time and come to their end, unheard. On the
// test clock no device is opened: slices are rendered as the clock advances, and kept for the test to hear.

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class AUBase;

// Held while a slice is rendered. Whoever starts, stops or connects something that plays takes it first.
std::recursive_mutex& OutputLock();

// `changed` is called on a thread of the layer when the sound card goes or comes, and `microphoneChanged` on the same
// thread when the microphone does. The device is opened on that thread at the first sound, or a second after this.
void OpenSpeaker(std::function<void(bool present)> changed, std::function<void(bool present)> microphoneChanged = {});
// For tests: called on the output's own thread right before it first opens the device, so that the opening can be held
// back. Set before opening the output.
void HoldSpeakerOpening(std::function<void()> hold);
// Not under the output lock.
void CloseSpeaker();
bool IsSoundCardPresent();
// Until the output has first tried its device, on the real clock, the sound card and the microphone are taken to be
// there.
bool HasSpeakerTriedItsDevice();

void AddToSpeaker(AUBase& unit);
void RemoveFromSpeaker(AUBase& unit);

struct HeardSound {
    std::vector<float> left;
    std::vector<float> right;
};
// What was played on the test clock since the last call, up to a minute of it. Times when nothing ran are left out.
HeardSound TakeHeardSound();
// For tests: whether what plays on the test clock is kept for TakeHeardSound, as it is until told otherwise. A long
// play that nobody listens to keeps none of it, and what was kept goes.
void KeepHeardSound(bool keep);

}  // namespace platform
