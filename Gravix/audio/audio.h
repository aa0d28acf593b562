#pragma once

// The engine's audio interface. A sound is created, opened, played, and then stopped, closed and deleted, in that
// order. Every call leaves its outcome as the last error. Main thread only.

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "Gravix/audio/audioErrors.h"
#include "Gravix/audio/audioSpatial.h"
#include "Gravix/audio/waves/waveXDec.h"
#include "Gravix/resources/archives/resObject.h"
#include "Gravix/resources/memory/memory.h"

class audioObj;
class tFilePath;
using audioHandle = audioObj*;

// Bits of audioGetStatus.
inline constexpr unsigned kAudioIsOpen = 0x01;
inline constexpr unsigned kAudioIsPaused = 0x02;
inline constexpr unsigned kAudioIsPlaying = 0x04;
inline constexpr unsigned kAudioLoopIsReleased = 0x08;
inline constexpr unsigned kAudioIsLooping = 0x10;
inline constexpr unsigned kAudioNoStatus = 0xFFFF;

inline constexpr std::uint32_t kAudioUnityGain = 0x10000;
// The default device of a sound's kind.
inline constexpr std::uint16_t kAudioDefaultDevice = 0xFFFF;
inline constexpr std::uint32_t kAudioEndPosition = 0xFFFFFFFF;

struct audioNotice {
    enum class Code { kCue, kEnded, kPaused, kResumed, kStarted, kStopped };
    Code code = Code::kEnded;
    std::string_view cueName;
};
// Cues and the end are reported on the render thread: note them and return, without calling this interface.
using audioNotifyProc = std::function<void(audioHandle, const audioNotice&)>;

// The module's own state, one for the process.
struct audioModuleState {
    bool initialized = false;
    // New objects start enabled while it is set.
    bool active = false;
    bool outputReady = false;
    // Deepens while audioSetActive runs, so that a call from inside it changes nothing.
    int activationDepth = 0;
    // The head of the list of live objects, linked through audioObj::mNext and mPrev.
    audioObj* objects = nullptr;
    // From the "Audio" section of the engine's configuration file.
    bool fEnableMidi = true;
    bool fTranslateWaveRateOnError = false;
    // What audioOpen opens for kAudioDefaultDevice.
    std::uint16_t defaultMidiDevice = 0;
    std::uint16_t defaultWaveDevice = 0;
    // The latest registration first.
    std::list<audioDecoderEntry> decoders;
};
audioModuleState* audioGetModuleState();

[[nodiscard]] Status audioInit();
// Readies the engine beneath the interface: the deferred deletion, the plug-ins, a player of each kind and the
// recording device. A code of the engine's.
[[nodiscard]] Status audioStartEngine();
// Deletes the sounds that are left.
void audioTerminate();
// While inactive, sounds are held where they are and none can be opened or played.
[[nodiscard]] Status audioSetActive(bool active);
// Whether anything is playing.
bool audioIsBusy();

// Null on failure. A handle stays locked, and must last, until the sound is deleted. A file may be one of the engine's
// own sounds or in any common format. At least `startMs` of the sound is read ahead at once.
audioHandle audioNewFromHandle(memHandle sound, int spatialType = kAudioPlain, std::optional<Point> position = {});
audioHandle audioNewFromResource(const resObject& sound, std::uint32_t startMs = 0, int spatialType = kAudioPlain,
                                 std::optional<Point> position = {});
audioHandle audioNewFromFile(const tFilePath& path, std::uint32_t startMs = 0, int spatialType = kAudioPlain,
                             std::optional<Point> position = {});
// No notice comes, and none of the sound's data is read, after this has succeeded.
[[nodiscard]] Status audioDelete(audioHandle sound);
// Stops, closes and deletes the sound, whatever its state. Null is allowed.
void audioDispose(audioHandle sound);

[[nodiscard]] Status audioOpen(audioHandle sound, std::uint16_t device = kAudioDefaultDevice);
[[nodiscard]] Status audioClose(audioHandle sound);
[[nodiscard]] Status audioPlay(audioHandle sound, audioNotifyProc notify = {});
[[nodiscard]] Status audioPause(audioHandle sound);
[[nodiscard]] Status audioResume(audioHandle sound);
[[nodiscard]] Status audioStop(audioHandle sound);
// The sound leaves its loop and plays on to its end.
[[nodiscard]] Status audioReleaseLoop(audioHandle sound);
// Position 0 also restores the loop.
[[nodiscard]] Status audioSetPosition(audioHandle sound, std::uint32_t milliseconds);
// Case is ignored. An unknown cue changes nothing.
[[nodiscard]] Status audioSetPositionToCue(audioHandle sound, std::string_view name);
// Both are 16.16 fixed point. This pan is only kept; audioSetPlayerPan is the one that is heard.
[[nodiscard]] Status audioSetPan(audioHandle sound, std::uint32_t pan);
[[nodiscard]] Status audioSetVolume(audioHandle sound, std::uint32_t volume);
unsigned audioGetStatus(audioHandle sound);
// In milliseconds; -1 for an invalid handle.
std::int64_t audioGetDuration(audioHandle sound);
// Null unless the sound is open.
GXSoundPlayer* audioGetPlayer(audioHandle sound);
