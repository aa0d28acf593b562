#include "Gravix/audio/audio.h"

// No output is attached, so no sound can be created and no handle is valid.

Status audioGetLastError() {
    return kAudioInvalidObject;
}
audioHandle audioNewFromHandle(memHandle, int, std::optional<Point>) {
    return {};
}
audioHandle audioNewFromResource(const resObject&, std::uint32_t, int, std::optional<Point>) {
    return {};
}
Status audioDelete(audioHandle) {
    return kAudioInvalidObject;
}
Status audioOpen(audioHandle, std::uint16_t) {
    return kAudioInvalidObject;
}
Status audioClose(audioHandle) {
    return kAudioInvalidObject;
}
Status audioPlay(audioHandle, audioNotifyProc) {
    return kAudioInvalidObject;
}
Status audioPause(audioHandle) {
    return kAudioInvalidObject;
}
Status audioResume(audioHandle) {
    return kAudioInvalidObject;
}
Status audioStop(audioHandle) {
    return kAudioInvalidObject;
}
Status audioReleaseLoop(audioHandle) {
    return kAudioInvalidObject;
}
Status audioSetPosition(audioHandle, std::uint32_t) {
    return kAudioInvalidObject;
}
Status audioSetPan(audioHandle, std::uint32_t) {
    return kAudioInvalidObject;
}
Status audioSetVolume(audioHandle, std::uint32_t) {
    return kAudioInvalidObject;
}
unsigned audioGetStatus(audioHandle) {
    return {};
}
audioPlayer* audioGetPlayer(audioHandle) {
    return {};
}
Status audioSetPlayerPan(audioPlayer*, float) {
    return kAudioInvalidObject;
}
Status audioSetSpatialKind(audioPlayer*, int) {
    return kAudioInvalidObject;
}
Status audioSetSpatialPosition(audioPlayer*, std::optional<Point>) {
    return kAudioInvalidObject;
}
Status audioSetSpatialSecondPosition(audioPlayer*, std::optional<Point>) {
    return kAudioInvalidObject;
}
bool audioDeviceIsHogged() {
    return {};
}
std::string audioHoggingApplicationName() {
    return {};
}
