#pragma once

// The engine's audio interface. A sound is created, opened, played, and then stopped, closed and deleted, in that
// order. Every call leaves its outcome as the last error. Main thread only; notices may come from the render thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Gravix/resources/archives/resObject.h"
#include "Gravix/resources/memory/memory.h"

class audioObj;
class audioPlayer;
class tFilePath;
using audioHandle = audioObj*;

inline constexpr Status kAudioFailed = 10700;
inline constexpr Status kAudioDeviceBusy = 10701;
inline constexpr Status kAudioNoDevice = 10702;
inline constexpr Status kAudioNotASound = 10704;
inline constexpr Status kAudioUnsupportedFormat = 10705;
inline constexpr Status kAudioInvalidObject = 10751;
inline constexpr Status kAudioDisabled = 10752;

// Bits of audioGetStatus.
inline constexpr unsigned kAudioIsOpen = 0x01;
inline constexpr unsigned kAudioIsPaused = 0x02;
inline constexpr unsigned kAudioIsPlaying = 0x04;

inline constexpr std::uint16_t kAudioDefaultDevice = 0xFFFF;

struct audioNotice {
    enum class Code { kCue, kEnded, kPaused, kResumed, kStarted, kStopped };
    Code code = Code::kEnded;
    std::string_view cueName;
};
using audioNotifyProc = std::function<void(audioHandle, const audioNotice&)>;

Status audioGetLastError();

// Null on failure. Player kind 0 is plain stereo; the others place the sound by `position`.
audioHandle audioNewFromHandle(memHandle sound, int playerKind = 0, std::optional<Point> position = {});
audioHandle audioNewFromResource(const resObject& sound, std::uint32_t startMs = 0, int playerKind = 0,
                                 std::optional<Point> position = {});
Status audioDelete(audioHandle sound);

Status audioOpen(audioHandle sound, std::uint16_t device = kAudioDefaultDevice);
Status audioClose(audioHandle sound);
Status audioPlay(audioHandle sound, audioNotifyProc notify = {});
Status audioPause(audioHandle sound);
Status audioResume(audioHandle sound);
Status audioStop(audioHandle sound);
// The sound leaves its loop and plays on to its end.
Status audioReleaseLoop(audioHandle sound);
Status audioSetPosition(audioHandle sound, std::uint32_t milliseconds);
// Both are 16.16 fixed point.
Status audioSetPan(audioHandle sound, std::uint32_t pan);
Status audioSetVolume(audioHandle sound, std::uint32_t volume);
unsigned audioGetStatus(audioHandle sound);

// Null unless the sound is open.
audioPlayer* audioGetPlayer(audioHandle sound);
// From 0 (left) to 1 (right).
Status audioSetPlayerPan(audioPlayer* player, float pan);
Status audioSetSpatialKind(audioPlayer* player, int kind);
Status audioSetSpatialPosition(audioPlayer* player, std::optional<Point> position);
Status audioSetSpatialSecondPosition(audioPlayer* player, std::optional<Point> position);

bool audioDeviceIsHogged();
std::string audioHoggingApplicationName();
