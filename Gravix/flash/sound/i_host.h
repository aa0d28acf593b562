#pragma once

// The engine makes no sound by itself: its host lends it wave players.

#include <memory>

#include "Gravix/flash/sound/codec.h"

namespace swf {

class i_wavedata {
public:
    virtual ~i_wavedata() = default;
    virtual waveFormat getFormat() const = 0;
    // Host-order 16-bit samples. May be called on an audio thread, by one caller at a time.
    virtual void read(std::size_t frameOffset, std::span<std::int16_t> samples) = 0;
};

// Reads nothing more of its source once it is stopped or gone.
class i_waveplay {
public:
    virtual ~i_waveplay() = default;
    [[nodiscard]] virtual Status play(std::uint32_t offsetMs, int loops) = 0;
    virtual void stop() = 0;
    // Whether it has played to the end.
    virtual bool isFinished() const = 0;
};

class i_host {
public:
    virtual ~i_host() = default;
    virtual std::unique_ptr<i_waveplay> createWavePlayer(i_wavedata& source) = 0;
};

// Without a host, movies play silently.
void setHost(i_host* host);
i_host* getHost();

}  // namespace swf
