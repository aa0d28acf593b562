#pragma once

// The audio engine's result codes. Those of memory, files and resources pass through unchanged.

#include "Gravix/BasicTypes.h"

inline constexpr Status kAudioNoPlayer = 5;
inline constexpr Status kAudioFailed = 10700;
inline constexpr Status kAudioDeviceBusy = 10701;
inline constexpr Status kAudioNoDevice = 10702;
inline constexpr Status kAudioNotASound = 10704;
inline constexpr Status kAudioUnsupportedFormat = 10705;
inline constexpr Status kAudioNoSuchCue = 10709;
inline constexpr Status kAudioInvalidObject = 10751;
inline constexpr Status kAudioDisabled = 10752;
inline constexpr Status kAudioNotPaused = 10753;
inline constexpr Status kAudioNotPlaying = 10754;
inline constexpr Status kAudioNotOpen = 10755;
inline constexpr Status kAudioPaused = 10756;
inline constexpr Status kAudioPlaying = 10757;
inline constexpr Status kAudioAlreadyOpen = 10758;
inline constexpr Status kAudioStartFailed = 10759;
inline constexpr Status kAudioProtected = 10760;

// The engine's code for a status of the layers beneath it.
[[nodiscard]] Status audioMapError(Status status);

// The outcome of the latest call on the main thread.
[[nodiscard]] Status audioGetLastError();
// Returns the code.
[[nodiscard]] Status audioSetLastError(Status code);
