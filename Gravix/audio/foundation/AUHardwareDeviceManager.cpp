/*
 * Answers which of two fixed devices, one for output and one for input, is there now, and spreads
 * the news of a change to listeners. StartWatching hands the speaker two callbacks, and both lead
 * to HardwarePropertyChanged, each with its own selector. Adding, removing and telling listeners
 * share mListenersGuard; the device lookups don't take it.
 */
#include "Gravix/audio/foundation/AUHardwareDeviceManager.h"

#include <algorithm>

#include "platform/audio/Speaker.h"
#include "platform/base/Immortal.h"

AUHardwareDeviceManager& AUHardwareDeviceManager::GetDefaultManager() {
    return platform::Immortal<AUHardwareDeviceManager>();
}

AUHardwareDevice* AUHardwareDeviceManager::GetDefaultOutputDevice() {
    return mOutput.IsAlive() ? &mOutput : nullptr;
}

AUHardwareDevice* AUHardwareDeviceManager::GetDefaultInputDevice() {
    return mInput.IsAlive() ? &mInput : nullptr;
}

std::uint32_t AUHardwareDeviceManager::GetDefaultDeviceID(platform::FourCC selector) {
    // Any other selector ends as a null device, and so as 0, just like a default device that is
    // not alive.
    const AUHardwareDevice* device = selector == kDefaultInputDevice    ? GetDefaultInputDevice()
                                     : selector == kDefaultOutputDevice ? GetDefaultOutputDevice()
                                                                        : nullptr;
    return device ? device->GetDeviceID() : 0;
}

// Unlike the default getters this doesn't ask IsAlive, so a known identifier yields its device
// even while that is gone.
AUHardwareDevice* AUHardwareDeviceManager::GetDevice(std::uint32_t id) {
    if (id == mOutput.GetDeviceID()) return &mOutput;
    if (id == mInput.GetDeviceID()) return &mInput;
    return nullptr;
}

void AUHardwareDeviceManager::AddPropertyListener(platform::FourCC selector, PropertyListener listener, void* context) {
    const CAMutex::Locker locker(mListenersGuard);
    const Listening listening{selector, listener, context};
    // Selector, function and context must all match to count as a duplicate, so a single removal
    // undoes repeated adds.
    if (std::ranges::find(mListeners, listening) == mListeners.end()) mListeners.push_back(listening);
}

void AUHardwareDeviceManager::RemovePropertyListener(platform::FourCC selector, PropertyListener listener,
                                                     void* context) {
    const CAMutex::Locker locker(mListenersGuard);
    std::erase(mListeners, Listening{selector, listener, context});
}

// The speaker's own thread tries the device at the first sound, or a second after it opens, and then tells of any
// change from what was taken before.
void AUHardwareDeviceManager::StartWatching() {
    platform::OpenSpeaker([this](bool /*present*/) { HardwarePropertyChanged(kDefaultOutputDevice); },
                          [this](bool /*present*/) { HardwarePropertyChanged(kDefaultInputDevice); });
}

void AUHardwareDeviceManager::StopWatching() {
    platform::CloseSpeaker();
}

void AUHardwareDeviceManager::HardwarePropertyChanged(platform::FourCC selector) {
    const CAMutex::Locker locker(mListenersGuard);
    // Walks a copy, as a listener that changes mListeners during its call would invalidate the
    // iteration. The count in the live list skips an entry that an earlier listener of this round
    // removed; one added meanwhile waits for the next change.
    for (const Listening& listening : std::vector(mListeners))
        if (listening.selector == selector && std::ranges::count(mListeners, listening) != 0)
            listening.listener(selector, listening.context);
}
