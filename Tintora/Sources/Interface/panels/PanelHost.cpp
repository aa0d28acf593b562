/*
 * Reaches the current screen through an installed function, so that nothing here depends on the
 * easel's class. Until Install has run, all three lookups give null.
 */
#include "Tintora/Sources/Interface/panels/PanelHost.h"

namespace Tintora {
namespace {

PanelHost* (*sFindHost)() = nullptr;

}  // namespace

PanelHost* PanelHost::Find() {
    return sFindHost ? sFindHost() : nullptr;
}

PanelCanvas* PanelHost::FindCanvas() {
    const PanelHost* host = Find();
    return host ? host->GetPanelCanvas() : nullptr;
}

RToolMgr* PanelHost::FindToolManager() {
    const PanelHost* host = Find();
    return host ? host->GetToolManager() : nullptr;
}

void PanelHost::Install(PanelHost* (*find)()) {
    sFindHost = find;
}

}  // namespace Tintora
