#pragma once

#include <cstdint>
#include <vector>

namespace Tintora {

class RSound;

// Sounds that are stopped or faded together. They belong to whoever made the list.
class RSoundList {
public:
    enum class Operation { kSetVolume = 1, kSetPan, kSetEnginePan, kSetFade, kFadeStep };

    void Add(RSound& sound) { mSounds.push_back(&sound); }
    int Count() const { return static_cast<int>(mSounds.size()); }
    // -1 for an index that names no sound.
    int StopSound(int index);
    // 1 for an index that names no sound and for a fade that goes on, else 0.
    int Control(int index, Operation operation, std::int32_t value = 0);

private:
    std::vector<RSound*> mSounds;
};

}  // namespace Tintora
