/*
 * Loads SDL at run time, fills a table with its functions once per process, then starts its audio
 * part. Opening a device needs both steps to have succeeded, while the table is handed out as soon
 * as it is complete. Device 0 stands for no device and can be closed without effect.
 */
#include "platform/audio/Sdl.h"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

// Recursive because OpenSdlDevice holds it while calling HasSdlDevice, so that no other thread
// counts the devices anew between the check and the opening.
std::recursive_mutex sDeviceListGuard;

// Kept open for good: its threads and callbacks outlive any one user.
bool Bind(SdlFunctions& table) {
    void* const library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "Crayonia: %s, so sounds will not be heard.\n", dlerror());
        return false;
    }
    bool complete = true;
    const auto bind = [&]<typename Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        complete = complete && function;
    };
#define BIND(name) bind(table.name, #name);
    PLATFORM_SDL_FUNCTIONS(BIND)
#undef BIND
    if (!complete) std::fputs("Crayonia: the sound library is incomplete, so sounds will not be heard.\n", stderr);
    return complete;
}

struct Loaded {
    SdlFunctions table;
    // Members are initialized in the order of declaration: the table is filled before it is
    // tested, and SDL starts only with a full table.
    bool bound = Bind(table);
    bool started = bound && Start(table);

    static bool Start(const SdlFunctions& sdl) {
        sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        sdl.SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Crayonia");
        return sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
};

// Streams work without a sound driver, so the table is given even when none starts.
const Loaded& Load() {
    static const Loaded loaded;
    return loaded;
}

}  // namespace

const SdlFunctions* Sdl() {
    const Loaded& loaded = Load();
    return loaded.bound ? &loaded.table : nullptr;
}

bool HasSdlDevice(bool capture) {
    const Loaded& loaded = Load();
    const std::scoped_lock lock(sDeviceListGuard);
    // SDL gives -1 when it cannot count the devices, which is taken as a chance that one is there.
    return loaded.started && loaded.table.SDL_GetNumAudioDevices(capture) != 0;
}

SDL_AudioDeviceID OpenSdlDevice(bool capture, int channels, SDL_AudioCallback callback, void* context) {
    const std::scoped_lock lock(sDeviceListGuard);
    if (!HasSdlDevice(capture)) return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = kOutputSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = kSliceFrames;
    wanted.callback = callback;
    wanted.userdata = context;
    const SdlFunctions& sdl = Load().table;
    // A null name asks for the default device, and allowing no changes makes SDL convert to the
    // wanted format.
    const SDL_AudioDeviceID device = sdl.SDL_OpenAudioDevice(nullptr, capture, &wanted, nullptr, 0);
    // SDL opens devices paused; the callback runs from here on.
    if (device != 0) sdl.SDL_PauseAudioDevice(device, 0);
    return device;
}

void CloseSdlDevice(SDL_AudioDeviceID device) {
    if (device != 0) Load().table.SDL_CloseAudioDevice(device);
}

void ForgetSdlThread() {
    if (const SdlFunctions* sdl = Sdl()) sdl->SDL_TLSCleanup();
}

}  // namespace platform
