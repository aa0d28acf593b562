#include "Tintora/application/panels/zfxUPLoader.h"

#include <utility>

#include "frameworks/QNDUniPanel/UPLoader.h"
#include "platform/events/EventLoop.h"
#include "platform/events/Timer.h"
#include "platform/system/Bundle.h"
#include "platform/windows/Application.h"

namespace Tintora {
namespace {

UPLoader& Loader() {
    return UPLoader::sharedInstance();
}

}  // namespace

zfxUPLoader::~zfxUPLoader() {
    if (PanelHostAdapter* adapter = Loader().panelHostAdapter()) adapter->setDelegate(nullptr);
    if (UPUniPanel* panel = Loader().loadedPanel()) {
        panel->setDelegate(nullptr);
        panel->terminate();
    }
    Loader().unloadPanel();
}

bool zfxUPLoader::loadPanel(const std::string& bundleName, bool useAdapter) {
    UPUniPanel* const panel =
        Loader().loadPanelFromBundleAtPath(platform::Bundle::PlugInsFolder() / bundleName, useAdapter);
    if (!panel) return false;
    panel->setDelegate(this);
    if (PanelHostAdapter* adapter = Loader().panelHostAdapter()) adapter->setDelegate(this);
    return true;
}

void zfxUPLoader::setOptions(const platform::Value& options) {
    if (UPUniPanel* panel = Loader().loadedPanel()) panel->setPanelOptions(options);
}

platform::Value zfxUPLoader::runPanel() {
    if (UPUniPanel* panel = Loader().loadedPanel()) panel->setWindowLayer(1);
    Loader().runPanel();
    if (Loader().panelHostAdapter()) {
        platform::Timer poll([this] { followActivation(); });
        poll.Start(kUPPollInterval, kUPPollInterval);
        platform::WaitUntil([this] { return !Loader().loadedPanel() || !mPanelResult.IsNull(); });
        // What was clicked and typed at the program meanwhile was not meant for it.
        using enum platform::EventKind;
        platform::FlushEvents({kMouseDown, kMouseUp, kKeyDown, kAutoKey, kKeyUp});
    }
    return mPanelResult;
}

// A panel in the adapter floats over everything, so it goes away while the user is in a third program.
void zfxUPLoader::followActivation() {
    const bool inFront = mIsAdapterActive || platform::IsApplicationInFront();
    UPUniPanel* const panel = Loader().loadedPanel();
    if (!panel || std::exchange(mWasInFront, inFront) == inFront) return;
    if (inFront)
        panel->showWindow();
    else
        panel->hideWindow();
}

platform::Value zfxUPLoader::requestPanelOptions(const platform::Value& names) {
    platform::Value answer;
    for (const platform::Value& name : names.AsArray())
        if (platform::Value value = provideOption(name.AsString()); !value.IsNull()) answer.Set(name.AsString(), value);
    return answer;
}

}  // namespace Tintora
