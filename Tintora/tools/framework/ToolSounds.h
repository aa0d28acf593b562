// The sounds of one tool, and the rules by which a stroke plays them. Owned by the tool.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "Gravix/BasicTypes.h"

namespace Tintora {

class RSpatialSound;
class ToolSection;
class ToolSoundSink;

// In the order of the keys of a sound section.
enum class ToolSound {
    kStart,
    kStop,
    kLoop,
    kSpecialFx,
    kNorth,
    kEast,
    kSouth,
    kWest,
    kFast,
    kCruise,
    kSlow,
    kBig,
    kMedium,
    kSmall,
    kCount
};

class ToolSounds {
public:
    ToolSounds();
    ~ToolSounds();

    // The user's choice; on while nobody is logged in.
    static bool AreOn();

    // Where the sounds are played; the program's speakers until a tool is handed its context.
    void SetSink(ToolSoundSink& sink) { mSink = &sink; }

    void Load(const ToolSection& section);
    // Replaces one sound; id 0 removes it.
    void Set(ToolSound which, int soundID);
    // Null when the tool has no such sound, for which the next three do nothing.
    RSpatialSound* Get(ToolSound which) const { return mSounds[static_cast<int>(which)].get(); }

    void Play(ToolSound which);
    void Stop(ToolSound which);
    bool IsPlaying(ToolSound which) const;

    void ForgetDirection();
    void BeginStroke();
    // `movement` is since the last call.
    void FollowStroke(Point movement);
    void EndStroke();

private:
    void UpdateLoop(bool moved);
    void UpdateDirection(Point movement);

    std::array<std::unique_ptr<RSpatialSound>, static_cast<int>(ToolSound::kCount)> mSounds;
    ToolSoundSink* mSink;
    bool mContinuous = false;  // The loop goes on while the mouse rests.
    bool mLingers = false;     // The sounds outlast the stroke.
    std::uint32_t mLastMoveTime = 0;
    std::optional<ToolSound> mHorizontal;
    std::optional<ToolSound> mVertical;
};

}  // namespace Tintora
