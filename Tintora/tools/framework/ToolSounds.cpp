/*
 * Loads the sounds of one tool at a time, then starts and stops them as a stroke goes on.
 * ToolSoundSet gathers ids from a configuration section and from the tool itself; TakeUp copies
 * its rules and loads a sound for each nonzero id. From then on BeginStroke, FollowStroke and
 * EndStroke decide what is heard, and Play stays silent when there is no sink or the sink is off.
 */
#include "Tintora/tools/framework/ToolSounds.h"

#include <cstdlib>
#include <iterator>

#include "Gravix/Sources/OS/sysServices.h"
#include "Tintora/Sources/vDriver/sound/RSpatialSound.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/tools/framework/RTool.h"
#include "Tintora/tools/framework/ToolContext.h"
#include "Tintora/tools/framework/ToolSection.h"

namespace Tintora {
namespace {

using enum ToolSound;

constexpr const char* kSoundKeys[] = {
    "startSoundID",  "stopSoundID", "loopSoundID", "specialFxID", "directionNorth", "directionEast", "directionSouth",
    "directionWest", "fastSound",   "cruiseSound", "slowSound",   "bigSound",       "mediumSound",   "smallSound"};
static_assert(std::size(kSoundKeys) == ToolSoundSet::kCount);

constexpr ToolSound kDirections[] = {kNorth, kEast, kSouth, kWest};
constexpr std::uint32_t kRestBeforePauseMs = 50;

}  // namespace

void ToolSoundSet::Read(const ToolSection& section) {
    bool readContinuous = false;
    bool readLingers = false;
    section.Read("continuous", readContinuous);
    section.Read("lingers", readLingers);
    // A section can switch these two on but not off: a flag that the tool has already set stays
    // set.
    continuous |= readContinuous;
    lingers |= readLingers;

    for (int i = 0; i < kCount; ++i) {
        int id = 0;
        section.Read(kSoundKeys[i], id);
        // A zero in the section keeps the earlier id. The choice is marked in mChosen rather than
        // by the id, so that Choose(kLoop, 0) keeps the loop silent whatever the section says.
        if (id != 0 && !mChosen[i]) mIDs[i] = id;
    }
}

void ToolSoundSet::Choose(ToolSound which, int soundID) {
    mIDs[static_cast<int>(which)] = soundID;
    mChosen.set(static_cast<int>(which));
}

ToolSounds::ToolSounds() = default;

ToolSounds::~ToolSounds() {
    Release();
}

bool ToolSounds::AreOn() {
    const GlobalUserSettings* settings = FindGlobalUserSettings();
    return !settings || settings->toolSounds;
}

void ToolSounds::TakeUp(const RTool& tool) {
    Release();
    mHolder = &tool;
    // Borrowed, not owned: the sink has to stay alive until Release lets go of it.
    mSink = tool.GetContext().sounds;
    const ToolSoundSet& set = tool.GetSoundSet();
    mContinuous = set.continuous;
    mLingers = set.lingers;
    mRules = set.rules;
    for (int i = 0; i < ToolSoundSet::kCount; ++i) Set(static_cast<ToolSound>(i), set.GetID(static_cast<ToolSound>(i)));
}

void ToolSounds::Release() {
    for (int i = 0; i < ToolSoundSet::kCount; ++i) {
        Stop(static_cast<ToolSound>(i));
        mSounds[i] = nullptr;
    }
    mHolder = nullptr;
    mSink = nullptr;
    mContinuous = mLingers = false;
    mRules = {};
    mLastMoveTime = 0;
    ForgetDirection();
}

void ToolSounds::Set(ToolSound which, int soundID) {
    Stop(which);
    auto& sound = mSounds[static_cast<int>(which)];
    sound = soundID != 0 ? std::make_unique<RSpatialSound>(soundID) : nullptr;
    // A sound that cannot be read leaves the tool silent there.
    if (sound) (void)sound->Load();
}

void ToolSounds::Play(ToolSound which) {
    if (Get(which) && mSink && mSink->IsOn()) mSink->Play(*Get(which));
}

void ToolSounds::Restart(ToolSound which) {
    Stop(which);
    Play(which);
}

void ToolSounds::Stop(ToolSound which) {
    if (IsPlaying(which)) Get(which)->Stop();
}

bool ToolSounds::IsPlaying(ToolSound which) const {
    return Get(which) && Get(which)->IsPlaying();
}

void ToolSounds::ForgetDirection() {
    mHorizontal.reset();
    mVertical.reset();
}

void ToolSounds::BeginStroke() {
    if (mRules.pressSound) return Restart(*mRules.pressSound);
    // With no start sound to play, the other sounds are left as they are.
    if (!mSink || !mSink->IsOn() || !Get(kStart)) return;
    for (const ToolSound sound : {kLoop, kStop, kSpecialFx}) Stop(sound);
    Play(kStart);
}

void ToolSounds::FollowStroke(Point movement) {
    if (!mRules.followsTheMouse) return;
    Stop(kStop);
    if (Get(kLoop)) {
        // In a tool with a loop, the loop and the direction sounds wait until the start sound has
        // played out. Without a loop, directions are followed at once.
        if (IsPlaying(kStart)) return;
        UpdateLoop(movement != Point{});
    }
    UpdateDirection(movement);
}

void ToolSounds::EndStroke() {
    if (mRules.pressSound) {
        if (mRules.releaseCutsPressSound) Stop(*mRules.pressSound);
        return;
    }
    // This skips the stop sound too. A press sound has been dealt with above, so lingering has no
    // say in it.
    if (mLingers) return;
    for (const ToolSound sound : kDirections) Stop(sound);
    for (const ToolSound sound : {kStart, kLoop, kSpecialFx}) Stop(sound);
    Play(kStop);
}

// After a last movement at 1000 ms, a resting poll at 1050 keeps the loop and one at 1051 stops
// it. The unsigned difference stays right when the millisecond counter wraps.
void ToolSounds::UpdateLoop(bool moved) {
    const std::uint32_t now = sysGetMilliseconds();
    if (moved || mContinuous) {
        if (!IsPlaying(kLoop)) Play(kLoop);
        mLastMoveTime = now;
    } else if (now - mLastMoveTime > kRestBeforePauseMs) {
        Stop(kLoop);
    }
}

// The longer axis wins and a tie counts as vertical: (5, -3) is east, (4, 4) is north. Each axis
// remembers its own last heading, so a heading is not started again until its opposite has taken
// over or ForgetDirection is called, which BeginStroke does not do.
void ToolSounds::UpdateDirection(Point movement) {
    if (movement == Point{}) return;
    const bool across = std::abs(movement.x) > std::abs(movement.y);
    // North is the way y grows: down the screen.
    const ToolSound heading = across ? (movement.x > 0 ? kEast : kWest) : (movement.y > 0 ? kNorth : kSouth);
    std::optional<ToolSound>& last = across ? mHorizontal : mVertical;
    if (!Get(heading) || last == heading) return;

    for (const ToolSound sound : kDirections)
        if (sound != heading) Stop(sound);
    Play(heading);
    last = heading;
}

}  // namespace Tintora
