#include "frameworks/QNDUniPanel/UPUniPanel.h"

#include "platform/system/Bundle.h"
#include "platform/windows/Application.h"

std::unique_ptr<UPUniPanel> UPCreatePanel(const std::filesystem::path& bundle) {
    const std::optional<platform::Bundle> opened = platform::Bundle::Open(bundle);
    if (!opened) return nullptr;
    platform::StartApplication();
    auto* const create =
        opened->FindFunction<UPUniPanel*()>(("Create" + opened->Info()["NSPrincipalClass"].AsString()).c_str());
    return std::unique_ptr<UPUniPanel>(create ? create() : nullptr);
}
