#include "Gravix/Sources/OS/SystemUI.h"

#include "Gravix/Sources/ZFX/zfxStartupHook.h"
#include "Gravix/additions/CAWeakBinding.h"
#include "platform/windows/Screen.h"

using platform::PresentationMode;

namespace {

decltype(&platform::SetPresentationMode) gSetMode = nullptr;
PresentationMode gMode = PresentationMode::kNormal;
std::uint32_t gOptions = 0;
bool gUseStandardModes = true;

zfxStartupHook gBindHook(SystemUI::bind, zfxStartupHook::kBindingPriority);

void useStandardOrCustom(PresentationMode standardMode) {
    if (gSetMode && gUseStandardModes)
        gSetMode(standardMode, 0);
    else
        SystemUI::apply();
}

}  // namespace

Status SystemUI::bind() {
    return CAWeakRegisterSubstitution("Carbon", "_SetSystemUIMode", nullptr, &gSetMode);
}

void SystemUI::setMode(std::uint32_t mode, std::uint32_t options) {
    gMode = static_cast<PresentationMode>(mode);
    gOptions = options;
    if (mode != 0 && options != 0) gUseStandardModes = false;
}

void SystemUI::apply() {
    if (gSetMode && !gUseStandardModes) gSetMode(gMode, gOptions);
}

void SystemUI::suppressContent() {
    useStandardOrCustom(PresentationMode::kContentSuppressed);
}

void SystemUI::restoreNormal() {
    useStandardOrCustom(PresentationMode::kNormal);
}

void SystemUI::hideAll() {
    if (gSetMode) gSetMode(PresentationMode::kAllHidden, gUseStandardModes ? 0 : gOptions);
}

void SystemUI::setCustom(bool custom) {
    gUseStandardModes = !custom;
}

bool SystemUI::usesStandardModes() {
    return gUseStandardModes;
}
