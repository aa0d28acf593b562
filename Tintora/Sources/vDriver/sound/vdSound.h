#pragma once

// The driver's sixteen sound channels, which play the program's short sounds by resource id. Asking for a sound only
// claims a channel: it starts at the next frame, and then cuts off the older sounds of the same owner.

#include <cstdint>
#include <optional>
#include <string>

#include "Gravix/BasicTypes.h"
#include "Gravix/audio/audio.h"

namespace Tintora {

inline constexpr FourCC kSoundResourceType = "tWAV"_cc;
inline constexpr FourCC kMidiResourceType = "tMID"_cc;

// An owner is usually the id of the screen object that asked for the sound.
inline constexpr int kDefaultSoundOwner = 1;
// The message sprite's sounds never cut each other off.
inline constexpr int kMessageSoundOwner = 2;
// Added to an owner to give it a second voice, which is stopped with the first but does not cut it off.
inline constexpr int kSecondVoice = 0x8000;

// What `done` holds for a sound that was stopped or could not start.
inline constexpr int kSoundInterrupted = 1;

// What the pointers lead to is written on the main thread, and must last until the sound has ended or was stopped.
struct vdSoundRequest {
    int owner = kDefaultSoundOwner;
    bool isMidi = false;
    // Cleared when the sound starts, set at each of its text markers.
    bool* cueFlag = nullptr;
    std::string* cueText = nullptr;
    // 0 when the sound starts, its id when it has played to the end, else kSoundInterrupted.
    int* doneWord = nullptr;
    // 0 plays plainly; the other kinds place the sound by `position`, a point of the screen.
    int spatialKind = 0;
    std::optional<Point> position;
};

// False when sound is off or every channel is busy.
bool vdPlaySound(int soundId, const vdSoundRequest& request = {});
void vdStopSound(int soundId);
// Owner 0 stops every channel.
void vdStopOwnerSounds(int owner);
void vdStopAllSounds();
// -1 when no channel holds the sound.
int vdFindSoundChannel(int soundId);
// Stops the channel and lets go of its sound, unless the sound is still waiting for the next frame.
void vdStopChannel(int index);
// Silences the channel and keeps its sound loaded, for the same sound asked for again.
void vdHaltChannel(int index);
// Opens the channel that holds the sound on the output device, taking a channel when none does: its index, or -1.
int vdOpenChannel(int soundId, FourCC type, int spatialKind, std::optional<Point> position);
// Opens and starts the channel that holds the sound; false when it did not start.
bool vdStartChannel(int soundId, FourCC type, int owner, int spatialKind, std::optional<Point> position);
// What the audio engine reports of a channel's sound. Called on the render thread: the driver passes it on at the next
// frame.
void vdChannelCompletion(audioHandle audio, const audioNotice& notice, int channelIndex);

// Called by the driver at each frame: reports ends and markers, and starts the sounds that were asked for.
void vdServiceSounds();
// Whether vdServiceSounds has work to do now or when a sound ends.
bool vdSoundsNeedService();
// Called by the driver when it starts, is reset and ends: stops everything and empties the channels.
void vdResetSoundSettings();

// The 16.16 gain of a volume level: silent at 0, unity at 16, twice that at 32.
inline constexpr int kMaxVolumeLevel = 32;
constexpr std::int32_t VolumeTableGain(int level) {
    return level == 1 ? 0x100 : level * 0x1000;
}

// Gives a sound that was just opened the driver's volume level, when it has one.
void vdApplyVolumeLevel(audioHandle sound);

}  // namespace Tintora
