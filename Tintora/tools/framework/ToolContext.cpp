/*
 * Gives tools their chance and sound: one random source forwards to the process-wide generator and
 * float pool, the other runs the C library's reentrant generator on its own state, so other
 * callers cannot disturb its sequence.
 */
#include "Tintora/tools/framework/ToolContext.h"

#include "Tintora/Sources/Utility/RandomFloatPool.h"
#include "Tintora/Sources/vDriver/sound/RSpatialSound.h"
#include "Tintora/tools/framework/ToolSounds.h"

namespace Tintora {
namespace {

constexpr double kWholeToFloat = 1.0 / 2147483647;

}  // namespace

long SharedToolRandom::NextWhole() {
    return random();
}

float SharedToolRandom::Next() {
    return GetRandomFloatPool().Next();
}

SeededToolRandom::SeededToolRandom(unsigned seed) {
    // initstate_r stores a pointer to mState inside mData, so a copied object would go on using
    // the first one's buffer. It also needs mData zeroed beforehand, as its initialiser does.
    initstate_r(seed, mState, sizeof mState, &mData);
}

void SeededToolRandom::Seed(unsigned seed) {
    srandom_r(seed, &mData);
}

long SeededToolRandom::NextWhole() {
    std::int32_t value = 0;
    random_r(&mData, &value);
    return value;
}

// As the shared pool turns the generator's numbers into floats.
float SeededToolRandom::Next() {
    return static_cast<float>(static_cast<double>(NextWhole()) * kWholeToFloat);
}

bool SpeakerToolSounds::IsOn() const {
    return ToolSounds::AreOn();
}

void SpeakerToolSounds::Play(RSpatialSound& sound) {
    (void)sound.Play();
}

const ToolContext& ToolContext::Unattached() {
    static SharedToolRandom random;
    static SpeakerToolSounds speakers;
    static const ToolContext context{.random = &random, .sounds = &speakers};
    return context;
}

}  // namespace Tintora
