/*
 * Maps component descriptions to factory functions in one shared registry, which starts with the
 * stereo mixer and the default output and from which new units are made.
 */
#include "platform/audio/AudioComponents.h"

#include <map>

#include "platform/audio/DefaultOutput.h"
#include "platform/audio/StereoMixer.h"
#include "platform/base/Immortal.h"

namespace platform {
namespace {

struct Registry {
    std::map<ComponentDescription, AudioUnitFactory> factories{{kStereoMixerComponent, MakeAudioUnit<StereoMixer>},
                                                               {kDefaultOutputComponent, MakeAudioUnit<DefaultOutput>}};
};

}  // namespace

void RegisterAudioComponent(const ComponentDescription& description, AudioUnitFactory factory) {
    Immortal<Registry>().factories[description] = factory;
}

bool UnregisterAudioComponent(const ComponentDescription& description) {
    return Immortal<Registry>().factories.erase(description) > 0;
}

std::unique_ptr<AUBase> OpenAudioComponent(const ComponentDescription& description) {
    const auto& factories = Immortal<Registry>().factories;
    // Looked up with find, because operator[] would insert a null factory for an unknown
    // description.
    const auto found = factories.find(description);
    // Each call makes a new unit, which the caller owns.
    return found != factories.end() ? found->second() : nullptr;
}

}  // namespace platform
