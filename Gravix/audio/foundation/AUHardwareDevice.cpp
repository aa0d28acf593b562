/*
 * Represents the sound card or the microphone, and keeps a microphone object only while a handler
 * is installed.
 */
#include "Gravix/audio/foundation/AUHardwareDevice.h"

#include "platform/audio/Microphone.h"
#include "platform/audio/Speaker.h"

AUHardwareDevice::~AUHardwareDevice() {
    RemoveIOProc();
}

bool AUHardwareDevice::IsAlive() const {
    return mIsInput ? platform::Microphone::IsPresent() : platform::IsSoundCardPresent();
}

bool AUHardwareDevice::InstallIOProc(IOProc proc) {
    if (!mIsInput) return false;
    // The old microphone is closed before the new one opens, so two are never held at once.
    RemoveIOProc();
    mMicrophone = std::make_unique<platform::Microphone>(std::move(proc));
    if (mMicrophone->IsListening()) return true;
    // A microphone that failed to open is dropped, leaving no handler behind.
    mMicrophone.reset();
    return false;
}

void AUHardwareDevice::RemoveIOProc() {
    // Closing the microphone waits for its thread.
    mMicrophone.reset();
}
