/*
 * Creates sounds, keeps them in the module's list of live objects and carries out the calls made
 * on their handles. Most calls go through WithObject, which looks the handle up in that list,
 * locks the object, runs the checks and the action, and leaves the outcome as the last error.
 * audioInit must succeed before a sound can be created. audioSetActive walks the same list to
 * silence or enable the sounds, and audioTerminate empties it before it clears the players and
 * decoders beneath.
 */
#include "Gravix/audio/audio.h"

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/additions/CAAutoRemovableObject.h"
#include "Gravix/audio/audioDevices.h"
#include "Gravix/audio/audioGraphObj.h"
#include "Gravix/audio/recording/GXWaveInDevice.h"
#include "Gravix/audio/units/AudioPlugIns.h"
#include "Gravix/resources/archives/resources.h"
#include "Gravix/resources/ini/ini.h"
#include "platform/base/Immortal.h"
#include "platform/system/Bundle.h"

namespace {

using SourceKind = audioGraphObj::SourceKind;

// Lock times of audioSetActive's walk over the objects.
constexpr int kDeactivationLockMs = 3000;
constexpr int kWaitForever = -1;

audioModuleState& Module() {
    return *audioGetModuleState();
}

// Success is stored as well, so an earlier error does not outlive the next call that works.
template <typename Function>
[[nodiscard]] Status Guarded(Function function) {
    return audioSetLastError(audioMapError(CatchStatus(function)));
}

// A handle is valid while its object is in the list of live objects and carries its tag.
bool IsValid(audioHandle sound) {
    // The pointer is compared before it is followed, so a null or deleted handle is refused
    // without being read.
    for (const audioObj* object = Module().objects; object; object = object->mNext)
        if (object == sound) return sound->IsValid();
    return false;
}

// Runs `function` on a valid handle with the object locked.
template <typename Function>
[[nodiscard]] Status WithObject(audioHandle sound, Function function) {
    if (!IsValid(sound)) return audioSetLastError(kAudioInvalidObject);
    if (sound->Lock(kWaitForever) != kNoError) return audioGetLastError();
    // Guarded turns what the function throws into a status, so the unlock below is reached after a
    // failure too.
    const Status status = Guarded([&] { std::invoke(function, *sound); });
    sound->Unlock();
    return status;
}

// Throwing ends the action at the first check that fails. The order of the checks in a call
// therefore decides which code its caller sees.
void Require(bool condition, Status code) {
    if (!condition) throw CAException(code);
}

// `load` gives the new object its sound. A failure leaves nothing behind.
template <typename Function>
audioHandle audioCreateObject(SourceKind kind, std::uint32_t startMs, Function load) {
    auto* object = new audioGraphObj;
    const Status status = audioMapError(CatchStatus([&] {
        // Checked inside the caught part, so that a creation before audioInit takes the same way
        // out as a failed load.
        Require(Module().initialized, kAudioStartFailed);
        object->SetOrigin(kind, startMs);
        load(*object);
    }));
    if (status != kNoError) {
        // The object is not in the list yet. audioDelete would take it for an invalid handle, so
        // it is disposed of directly.
        object->Dispose();
        delete object;
        (void)audioSetLastError(status);
        return nullptr;
    }
    // Linked only once its sound is loaded, so no walk over the list meets a half-made object. The
    // newest sound is the head.
    object->mNext = Module().objects;
    if (object->mNext) object->mNext->mPrev = object;
    Module().objects = object;
    (void)audioSetLastError(kNoError);
    return object;
}

// Step 3 of audioSetActive: every object silenced and its output closed.
void Deactivate() {
    for (audioObj* object = Module().objects; object;) {
        // An object whose lock cannot be had within three seconds is passed over as it is, so that
        // one busy sound cannot hold up the rest for good.
        const Status status = object->Lock(kDeactivationLockMs);
        if (status == kNoError) {
            (void)CatchStatus([object] { object->SetEnabled(false); });
            object->Unlock();
        }
        object = object->mNext;
    }
    Module().outputReady = false;
    Module().active = false;
}

[[nodiscard]] Status Activate() {
    Module().outputReady = true;
    for (audioObj* object = Module().objects; object; object = object->mNext) {
        if (object->Lock(kWaitForever) != kNoError) {
            Deactivate();
            return kNoError;
        }
        const Status status = audioMapError(CatchStatus([object] { object->SetEnabled(true); }));
        object->Unlock();
        // One sound that cannot be enabled undoes the whole step: those enabled before it are
        // silenced again and the module stays inactive.
        if (status != kNoError) {
            Deactivate();
            return status;
        }
    }
    Module().active = true;
    return kNoError;
}

}  // namespace

audioModuleState* audioGetModuleState() {
    return &platform::Immortal<audioModuleState>();
}

// The code is returned but not stored as the last error; that is left to the caller.
Status audioStartEngine() {
    return audioMapError(CatchStatus([] {
        // The roots stop through it once they have been idle for a while.
        CAAutoRemovableObject::Initialize(CAAutoRemovableObject::kDefaultDeleteInterval);
        ThrowIfError(RegisterPlugInsNamed({}));
        // A player of each kind is made and parked now, so that the first sound starts as promptly as the others.
        for (const int kind : {kAudioFollowsPointer, kAudioPlain}) {
            GXPlayerFactory::Player player = GXPlayerFactory::GetPlayer(kind, 0);
            if (!player->IsOpen()) player->OpenGraph();
            if (!player->IsGraphInitialized()) player->InitializeGraph();
        }
        // The microphone is opened only while something records.
        GXWaveInDevice::GetInstance();
    }));
}

// Terminating first makes a repeated call a fresh start: the sounds still alive are deleted and
// their handles become invalid.
Status audioInit() {
    audioTerminate();
    audioModuleState& module = Module();
    // Only after audioTerminate, which finds the sounds through this state. The reset would
    // otherwise lose the list with the objects still in it.
    module = {};
    (void)iniGetBool(kEngineIniFile, "Audio", "fEnableMidi", module.fEnableMidi);
    (void)iniGetBool(kEngineIniFile, "Audio", "fTranslateWaveRateOnError", module.fTranslateWaveRateOnError);
    // The engine's own code is replaced by a single one. `initialized` is still false here, so
    // audioCreateObject goes on refusing new sounds.
    if (audioStartEngine() != kNoError) return audioSetLastError(kAudioStartFailed);
    module.outputReady = true;
    module.defaultMidiDevice = module.fEnableMidi ? kAudioDefaultDevice : 0;
    module.defaultWaveDevice = kAudioDefaultDevice;
    audioRegisterStandardDecoders();
    module.initialized = module.active = true;
    audioStartDeviceMonitor();
    return audioSetLastError(kNoError);
}

void audioTerminate() {
    // Takes the head anew each time instead of walking on, since the deletion unlinks it. The loop
    // ends only when the list is empty, so each pass must get rid of its object.
    while (audioObj* object = Module().objects) {
        (void)CatchStatus([object] { object->Stop(); });
        if (object->IsOpen()) (void)CatchStatus([object] { object->Close(); });
        (void)audioDelete(object);
        // Nothing is heard any more: a deletion that waits for a fade-out is done now.
        if (Module().objects == object) {
            static_cast<audioGraphObj*>(object)->ReleasePendingDeletion();
            CAAutoRemovableObject::RemoveReadyObjects();
        }
    }
    // The players are cleared once no sound is left that could be using one.
    GXPlayerFactory::Clear();
    audioStopDeviceMonitor();
    audioUnregisterAllDecoders();
    Module().initialized = false;
}

// Also while the sound card is gone: its sounds play on unheard, and are heard again when it comes back.
Status audioSetActive(bool active) {
    audioModuleState& module = Module();
    // A call that comes while another is still at work finds the depth at 2, puts it back to 1 and
    // reports success without touching the objects. The outer call carries on with its walk
    // undisturbed.
    if (++module.activationDepth != 1) {
        --module.activationDepth;
        return audioSetLastError(kNoError);
    }
    Status status = kNoError;
    // Asking for the state already in force does nothing and succeeds.
    if (module.active && !active)
        Deactivate();
    else if (!module.active && active)
        status = Activate();
    --module.activationDepth;
    return audioSetLastError(status);
}

bool audioIsBusy() {
    return GXPlayerFactory::IsBusy();
}

audioHandle audioNewFromHandle(memHandle sound, int spatialType, std::optional<Point> position) {
    return audioCreateObject(SourceKind::kHandle, 0, [&](audioGraphObj& object) {
        object.LoadFromWave(waveObjCreate(sound, {}, nullptr, 0), spatialType, position);
    });
}

audioHandle audioNewFromResource(const resObject& sound, std::uint32_t startMs, int spatialType,
                                 std::optional<Point> position) {
    return audioCreateObject(SourceKind::kResource, startMs, [&](audioGraphObj& object) {
        resInfo info;
        ThrowIfError(resGetInfo(sound, info));
        // audioCreateObject has already set the origin, but without the resource's id, which is
        // known only after resGetInfo. A failure there throws, and the new object is removed
        // again.
        object.SetOrigin(SourceKind::kResource, startMs, info.id);
        object.LoadFromWave(waveObjCreate(nullptr, sound, nullptr, 0), spatialType, position);
    });
}

audioHandle audioNewFromFile(const tFilePath& path, std::uint32_t startMs, int spatialType,
                             std::optional<Point> position) {
    // Opened before any object exists, so that a missing file gives the file layer's own code. The
    // file then stays open while the sound is loaded.
    const OwnedFile file = fileOpen(path, kFileRead);
    if (!file) {
        (void)audioSetLastError(fileGetLastError());
        return nullptr;
    }
    return audioCreateObject(SourceKind::kFile, startMs, [&](audioGraphObj& object) {
        // The engine's own format is tried first. No wave means that it is some other format,
        // which the object then loads by path; an exception instead ends the creation.
        if (auto wave = ReadEngineSound(*file))
            object.LoadFromWave(std::move(wave), spatialType, position);
        else
            object.LoadFromFile(path.native(), spatialType, position);
    });
}

Status audioDelete(audioHandle sound) {
    // An invalid handle is passed on as null, so destroy() never gets a dead pointer. The object
    // can still be in the list afterwards, when its deletion waits for a fade-out; audioTerminate
    // relies on seeing that.
    return audioGraphObj::destroy(IsValid(sound) ? sound : nullptr);
}

// The order matters, because audioClose refuses a sound that is playing or paused. The codes are
// dropped: a sound that was never opened fails the first two calls and is still deleted.
void audioDispose(audioHandle sound) {
    (void)audioStop(sound);
    (void)audioClose(sound);
    (void)audioDelete(sound);
}

Status audioOpen(audioHandle sound, std::uint16_t device) {
    return WithObject(sound, [device](audioObj& object) {
        Require(object.IsEnabled(), kAudioDisabled);
        Require(!object.IsOpen(), kAudioAlreadyOpen);
        std::uint16_t chosen = device;
        // Kind 0 takes the MIDI default and every other kind the wave default. A device that the
        // caller names is passed on unchanged.
        if (device == kAudioDefaultDevice)
            chosen = object.GetKind() != 0 ? Module().defaultWaveDevice : Module().defaultMidiDevice;
        object.Open(chosen);
    });
}

Status audioClose(audioHandle sound) {
    return WithObject(sound, [](audioObj& object) {
        Require(object.IsOpen(), kAudioNotOpen);
        Require(!object.IsPaused(), kAudioPaused);
        Require(!object.IsPlaying(), kAudioPlaying);
        object.Close();
    });
}

Status audioPlay(audioHandle sound, audioNotifyProc notify) {
    return WithObject(sound, [&](audioObj& object) {
        Require(object.IsEnabled(), kAudioDisabled);
        Require(object.IsOpen(), kAudioNotOpen);
        Require(!object.IsPaused(), kAudioPaused);
        Require(!object.IsPlaying(), kAudioPlaying);
        object.Play(std::move(notify));
    });
}

Status audioPause(audioHandle sound) {
    return WithObject(sound, [](audioObj& object) {
        Require(object.IsEnabled(), kAudioDisabled);
        Require(object.IsPlaying(), kAudioNotPlaying);
        object.Pause();
    });
}

Status audioResume(audioHandle sound) {
    return WithObject(sound, [](audioObj& object) {
        Require(object.IsEnabled(), kAudioDisabled);
        Require(object.IsPaused(), kAudioNotPaused);
        object.Resume();
    });
}

// Neither an enabled nor a playing sound is required, so an open sound can also be stopped while
// the module is inactive.
Status audioStop(audioHandle sound) {
    return WithObject(sound, [](audioObj& object) {
        Require(object.IsOpen(), kAudioNotOpen);
        object.Stop();
    });
}

Status audioReleaseLoop(audioHandle sound) {
    return WithObject(sound, [](audioObj& object) {
        Require(object.IsEnabled(), kAudioDisabled);
        Require(object.IsOpen(), kAudioNotOpen);
        object.ReleaseLoop();
    });
}

// The sound has to be stopped first, but it need not be open or enabled.
Status audioSetPosition(audioHandle sound, std::uint32_t milliseconds) {
    return WithObject(sound, [=](audioObj& object) {
        Require(!object.IsPaused(), kAudioPaused);
        Require(!object.IsPlaying(), kAudioPlaying);
        object.SetPosition(milliseconds);
        if (milliseconds == 0) object.Rewind();
    });
}

Status audioSetPositionToCue(audioHandle sound, std::string_view name) {
    return WithObject(sound, [=](audioObj& object) {
        Require(!object.IsPaused(), kAudioPaused);
        Require(!object.IsPlaying(), kAudioPlaying);
        // An unknown cue leaves the sound where it was, and is no failure here.
        (void)object.SetPositionToCue(name);
    });
}

Status audioSetPan(audioHandle sound, std::uint32_t pan) {
    return WithObject(sound, [=](audioObj& object) { object.SetPan(pan); });
}

Status audioSetVolume(audioHandle sound, std::uint32_t volume) {
    return WithObject(sound, [=](audioObj& object) { object.SetVolume(volume); });
}

// The initial value stays when the handle is invalid. It has every status bit set, so compare with
// kAudioNoStatus before testing a single bit: 0xFFFF would also pass for playing.
unsigned audioGetStatus(audioHandle sound) {
    unsigned status = kAudioNoStatus;
    (void)WithObject(sound, [&](audioObj& object) { status = object.GetStatus(); });
    return status;
}

std::int64_t audioGetDuration(audioHandle sound) {
    std::int64_t duration = -1;
    (void)WithObject(sound, [&](audioObj& object) { duration = object.GetDuration(); });
    return duration;
}

// After a null result the last error tells a disabled sound from one that is not open.
GXSoundPlayer* audioGetPlayer(audioHandle sound) {
    GXSoundPlayer* player = nullptr;
    (void)WithObject(sound, [&](audioObj& object) {
        Require(object.IsEnabled(), kAudioDisabled);
        Require(object.IsOpen(), kAudioNotOpen);
        player = object.GetPlayer();
    });
    return player;
}
