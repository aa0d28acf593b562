// A tool's sounds: which it makes and when, as the tool describes them (ToolSoundSet), and the part that loads and
// plays them for the tool in hand (ToolSounds), which whoever drives the tool owns and hands it in its context.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>

#include "Gravix/BasicTypes.h"

namespace Tintora {

class RSpatialSound;
class RTool;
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

// Which sound a stroke makes when. By default the press plays the start sound, the mouse's movement the loop and the
// direction sounds, and the release the stop sound.
struct ToolSoundRules {
    // Played afresh at each press instead, cutting itself off.
    std::optional<ToolSound> pressSound;
    // Whether the loop and the direction sounds follow the mouse.
    bool followsTheMouse = true;
    // Whether the release cuts the press sound off rather than letting it play out; the stop sound is then not played.
    bool releaseCutsPressSound = false;
};

// What a tool says of its sounds: the ids that its sound section gives, and those that it chooses itself.
class ToolSoundSet {
public:
    static constexpr int kCount = static_cast<int>(ToolSound::kCount);

    // Takes what the section has; the tool's own choices stand.
    void Read(const ToolSection& section);
    // Id 0 is none.
    void Choose(ToolSound which, int soundID);
    int GetID(ToolSound which) const { return mIDs[static_cast<int>(which)]; }

    bool continuous = false;  // The loop goes on while the mouse rests.
    bool lingers = false;     // The sounds outlast the stroke.
    ToolSoundRules rules;

private:
    std::array<int, kCount> mIDs{};
    std::bitset<kCount> mChosen;
};

class ToolSounds {
public:
    ToolSounds();
    ToolSounds(const ToolSounds&) = delete;
    ToolSounds& operator=(const ToolSounds&) = delete;
    ~ToolSounds();

    // The user's choice; on while nobody is logged in.
    static bool AreOn();

    // Loads the sounds of `tool`, which is to play them through the sink of its context, in place of those of the
    // tool before; again after the tool has read its sounds anew.
    void TakeUp(const RTool& tool);
    // Stops and forgets them.
    void Release();
    bool IsHeldBy(const RTool& tool) const { return mHolder == &tool; }
    // Replaces one sound of the tool in hand; id 0 removes it.
    void Set(ToolSound which, int soundID);

    // Null when the tool has no such sound, for which the next four do nothing.
    RSpatialSound* Get(ToolSound which) const { return mSounds[static_cast<int>(which)].get(); }
    void Play(ToolSound which);
    // Stops it and plays it from its start.
    void Restart(ToolSound which);
    void Stop(ToolSound which);
    bool IsPlaying(ToolSound which) const;

    // The stroke, by the tool's rules: the press, each poll with the movement since the last, and its end.
    void ForgetDirection();
    void BeginStroke();
    void FollowStroke(Point movement);
    void EndStroke();

private:
    void UpdateLoop(bool moved);
    void UpdateDirection(Point movement);

    const RTool* mHolder = nullptr;
    ToolSoundSink* mSink = nullptr;
    std::array<std::unique_ptr<RSpatialSound>, ToolSoundSet::kCount> mSounds;
    bool mContinuous = false;
    bool mLingers = false;
    ToolSoundRules mRules;
    std::uint32_t mLastMoveTime = 0;
    std::optional<ToolSound> mHorizontal;
    std::optional<ToolSound> mVertical;
};

}  // namespace Tintora
