#include <ctime>

#include "Gravix/Sources/ZFX/zfxStartupHook.h"
#include "Tintora/Sources/Utility/RandomFloatPool.h"

namespace Tintora {
namespace {

int SeedRandom() {
    GetRandomFloatPool().Seed(static_cast<unsigned>(std::time(nullptr)));
    return 0;
}

const zfxStartupHook sSeedRandom(SeedRandom, zfxStartupHook::kLastBeforeInit);

}  // namespace
}  // namespace Tintora
