// The modifier keys, which change what many tools paint. They are asked at each step, so they work in mid-stroke.
#pragma once

#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "Gravix/Sources/ZFX/zfxKeyStroke.h"

namespace Tintora {

inline bool IsShiftHeld() {
    return zfxApplication::isKeyDown(zfxKeyStroke::kShift);
}
inline bool IsOptionHeld() {
    return zfxApplication::isKeyDown(zfxKeyStroke::kOption);
}
inline bool IsCommandHeld() {
    return zfxApplication::isKeyDown(zfxKeyStroke::kCommand);
}
inline bool IsControlHeld() {
    return zfxApplication::isKeyDown(zfxKeyStroke::kControl);
}

}  // namespace Tintora
