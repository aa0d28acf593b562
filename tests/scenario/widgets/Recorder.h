#pragma once

#include <utility>
#include <vector>

#include "Tintora/application/messaging/CListener.h"

namespace test {

// Stands where a panel would, and keeps what its controls tell it.
class Recorder : public Tintora::CListener {
public:
    using Heard = std::vector<std::pair<FourCC, int>>;

    void HandleMessage(const Tintora::zfMessage& message, Tintora::MessageWord) override {
        mHeard.emplace_back(message.code, message.shortParam);
        last = message;
    }

    // The codes and short parameters since the last call.
    Heard Take() { return std::exchange(mHeard, {}); }

    Tintora::zfMessage last;

private:
    Heard mHeard;
};

}  // namespace test
