/*
 * Joins the public monitor interface to a privately inherited listener, whose atomic ID the
 * hardware callback refreshes.
 */
#pragma once

#include "Gravix/audio/foundation/AUDefaultDeviceAliveListeners.h"

// Answers for the default device that its listener follows.
template <class Listener>
class AUDefaultDeviceMonitor : public AUDeviceMonitor, private Listener {
public:
    bool IsAlive() const override { return Listener::mDeviceID != 0; }
    // A separate load from the one in IsAlive, so the two answers can differ if the device changes
    // between them.
    std::uint32_t GetDeviceID() const override { return Listener::mDeviceID; }
};

class AUOutputDeviceMonitor final : public AUDefaultDeviceMonitor<AUDefaultOutputDeviceAliveListener> {};
class AUInputDeviceMonitor final : public AUDefaultDeviceMonitor<AUDefaultInputDeviceAliveListener> {};
