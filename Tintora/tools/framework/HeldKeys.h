// The modifier keys as they are held now. The tool manager hands them to the tool at each step, so they work in
// mid-stroke.
#pragma once

#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "Gravix/Sources/ZFX/zfxKeyStroke.h"
#include "Tintora/tools/framework/ToolContext.h"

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

inline ToolModifiers HeldModifiers() {
    return {.shift = IsShiftHeld(), .option = IsOptionHeld(), .command = IsCommandHeld(), .control = IsControlHeld()};
}

}  // namespace Tintora
