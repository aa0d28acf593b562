#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace platform {

// The default input device, open for the life of the object. The listener is called on the input thread with one slice
// of mono samples at the output rate at a time, and never after the destructor has returned.
class Microphone {
public:
    using Listener = std::function<void(std::span<const float>)>;

    // On the real clock, until the output has first tried its device, the microphone is taken to be there, as the
    // output is, and the output tells once it has looked: so asking never waits for the sound library.
    static bool IsPresent();

    explicit Microphone(Listener listener);
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;
    ~Microphone();

    // False when it could not be opened or has been unplugged.
    bool IsListening() const;

private:
    Listener mListener;
    std::uint32_t mDevice = 0;
};

}  // namespace platform
