#include "Gravix/audio/audio.h"

#include <map>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/additions/CAAutoRemovableObject.h"
#include "Gravix/audio/audioDevices.h"
#include "Gravix/audio/audioObj.h"
#include "Gravix/audio/recording/GXWaveInDevice.h"
#include "Gravix/audio/units/AudioPlugIns.h"
#include "platform/base/Immortal.h"
#include "platform/system/Bundle.h"

namespace {

struct audioModuleState {
    bool initialized = false;
    bool active = false;
    std::map<const audioObj*, std::unique_ptr<audioObj>> objects;
};

audioModuleState& Module() {
    return platform::Immortal<audioModuleState>();
}

template <typename Function>
Status Guarded(Function function) {
    return audioSetLastError(audioMapError(CatchStatus(function)));
}

template <typename Function>
Status WithObject(audioHandle sound, Function function) {
    if (!Module().objects.contains(sound)) return audioSetLastError(kAudioInvalidObject);
    return Guarded([&] { std::invoke(function, *sound); });
}

// `load` gives the new object its sound.
template <typename Function>
audioHandle audioCreateObject(std::uint32_t startMs, int spatialType, std::optional<Point> position, Function load) {
    audioHandle handle = nullptr;
    Guarded([&] {
        if (!Module().initialized) throw CAException(kAudioStartFailed);
        auto object = std::make_unique<audioObj>(spatialType, Module().active);
        load(*object);
        object->Prepare(startMs, position);
        handle = Module().objects.emplace(object.get(), std::move(object)).first->second.get();
    });
    return handle;
}

// Null for a file of another format.
std::unique_ptr<waveObj> ReadEngineSound(const tFilePath& path) {
    const OwnedFile file = fileOpen(path, kFileRead);
    if (!file) throw CAException(fileGetLastError());
    std::unique_ptr<waveObj> wave;
    const Status status = CatchStatus([&] { wave = std::make_unique<waveObj>(*file); });
    if (status != kAudioNotASound) ThrowIfError(status);
    return wave;
}

}  // namespace

Status audioInit() {
    audioTerminate();
    // The roots stop through it once they have been idle for a while.
    CAAutoRemovableObject::Initialize(CAAutoRemovableObject::kDefaultDeleteInterval);
    if (RegisterAudioPlugIns(platform::Bundle::PlugInsFolder()) != kNoError)
        return audioSetLastError(kAudioStartFailed);
    // One player is made and parked now, so that the first sound starts as promptly as the others.
    if (CatchStatus([] { GXPlayerFactory::GetPlayer(kAudioPlain, 0); }) != kNoError)
        return audioSetLastError(kAudioStartFailed);
    // The microphone is opened only while something records.
    GXWaveInDevice::GetInstance();
    audioRegisterStandardDecoders();
    audioStartDeviceMonitor();
    Module().initialized = Module().active = true;
    return audioSetLastError(kNoError);
}

void audioTerminate() {
    Module() = {};
    GXPlayerFactory::Clear();
    audioStopDeviceMonitor();
    audioUnregisterAllDecoders();
}

Status audioSetActive(bool active) {
    return Guarded([active] {
        Module().active = active;
        for (const auto& [handle, object] : Module().objects) object->SetEnabled(active);
    });
}

bool audioIsBusy() {
    return GXPlayerFactory::IsBusy();
}

audioHandle audioNewFromHandle(memHandle sound, int spatialType, std::optional<Point> position) {
    return audioCreateObject(0, spatialType, position,
                             [&](audioObj& object) { object.LoadFromWave(std::make_unique<waveObj>(sound)); });
}

audioHandle audioNewFromResource(const resObject& sound, std::uint32_t startMs, int spatialType,
                                 std::optional<Point> position) {
    return audioCreateObject(startMs, spatialType, position,
                             [&](audioObj& object) { object.LoadFromWave(std::make_unique<waveObj>(sound)); });
}

audioHandle audioNewFromFile(const tFilePath& path, std::uint32_t startMs, int spatialType,
                             std::optional<Point> position) {
    return audioCreateObject(startMs, spatialType, position, [&](audioObj& object) {
        if (auto wave = ReadEngineSound(path))
            object.LoadFromWave(std::move(wave));
        else
            object.LoadFromFile(path.native());
    });
}

Status audioDelete(audioHandle sound) {
    return WithObject(sound, [](audioObj& object) {
        if (object.GetStatus() & kAudioIsOpen) throw CAException(kAudioAlreadyOpen);
        Module().objects.erase(&object);
    });
}

void audioDispose(audioHandle sound) {
    audioStop(sound);
    audioClose(sound);
    audioDelete(sound);
}

Status audioOpen(audioHandle sound) {
    return WithObject(sound, &audioObj::Open);
}

Status audioClose(audioHandle sound) {
    return WithObject(sound, &audioObj::Close);
}

Status audioPlay(audioHandle sound, audioNotifyProc notify) {
    return WithObject(sound, [&](audioObj& object) { object.Play(std::move(notify)); });
}

Status audioPause(audioHandle sound) {
    return WithObject(sound, &audioObj::Pause);
}

Status audioResume(audioHandle sound) {
    return WithObject(sound, &audioObj::Resume);
}

Status audioStop(audioHandle sound) {
    return WithObject(sound, &audioObj::Stop);
}

Status audioReleaseLoop(audioHandle sound) {
    return WithObject(sound, &audioObj::ReleaseLoop);
}

Status audioSetPosition(audioHandle sound, std::uint32_t milliseconds) {
    return WithObject(sound, [=](audioObj& object) { object.SetPosition(milliseconds); });
}

Status audioSetPositionToCue(audioHandle sound, std::string_view name) {
    return WithObject(sound, [=](audioObj& object) { object.SetPositionToCue(name); });
}

Status audioSetPan(audioHandle sound, std::uint32_t pan) {
    return WithObject(sound, [=](audioObj& object) { object.SetPan(pan); });
}

Status audioSetVolume(audioHandle sound, std::uint32_t volume) {
    return WithObject(sound, [=](audioObj& object) { object.SetVolume(volume); });
}

unsigned audioGetStatus(audioHandle sound) {
    unsigned status = kAudioNoStatus;
    WithObject(sound, [&](audioObj& object) { status = object.GetStatus(); });
    return status;
}

std::int64_t audioGetDuration(audioHandle sound) {
    std::int64_t duration = -1;
    WithObject(sound, [&](audioObj& object) { duration = object.GetDuration(); });
    return duration;
}

GXSoundPlayer* audioGetPlayer(audioHandle sound) {
    GXSoundPlayer* player = nullptr;
    WithObject(sound, [&](audioObj& object) { player = &object.GetPlayer(); });
    return player;
}
