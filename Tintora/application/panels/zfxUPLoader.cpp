#include "Tintora/application/panels/zfxUPLoader.h"

#include <utility>

#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "frameworks/QNDUniPanel/UPLoader.h"
#include "platform/events/EventLoop.h"
#include "platform/events/Timer.h"
#include "platform/system/Bundle.h"
#include "platform/windows/Application.h"

namespace Tintora {
namespace {

using namespace std::chrono_literals;

// How often a panel in the adapter is looked at while the program waits for it.
constexpr auto kActivationPollInterval = 250ms;

UPLoader& Loader() {
    return UPLoader::sharedInstance();
}

bool IsMainLoopRunning() {
    return zfxApplication::getState() == zfxApplication::State::kRunning;
}

// Waits, serving the program's timers and the adapter's messages, until `done` holds or the adapter has gone.
void WaitForAdapter(const std::function<bool()>& done) {
    platform::Timer wake([] {});
    wake.Start(kUPPollInterval, kUPPollInterval);
    platform::WaitUntil([&] { return !Loader().panelHostAdapter() || done(); });
}

}  // namespace

zfxUPPanelHostAdapterDelegate& zfxUPPanelHostAdapterDelegate::sharedInstance() {
    // Lives as long as the process, as the adapter does.
    static auto* const delegate = new zfxUPPanelHostAdapterDelegate;
    return *delegate;
}

void zfxUPPanelHostAdapterDelegate::adapterReportsActiveState(bool active) {
    mFlags.IsAdapterActive = active;
    mFlags.IsActiveStateSynchronized = true;
}

bool zfxUPPanelHostAdapterDelegate::isAdapterActive() {
    PanelHostAdapter* const adapter = Loader().panelHostAdapter();
    if (!adapter) {
        mFlags.IsAdapterActive = false;
        return false;
    }
    mFlags.IsActiveStateSynchronized = false;
    adapter->reportActiveState();
    WaitForAdapter([this] { return mFlags.IsActiveStateSynchronized; });
    return mFlags.IsAdapterActive && Loader().panelHostAdapter();
}

void zfxUniPanelDelegate::panelDidEndWithData(const platform::Value& result) {
    // What is not a dictionary says nothing, and counts as cancelled.
    mPanelResult = result.IsDictionary() ? result : platform::Value::Dictionary();
}

zfxUPLoader::~zfxUPLoader() {
    if (mActivationHandler) platform::StopWatchingFront(mActivationHandler);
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
    mDelegate = makeDelegate();
    panel->setDelegate(mDelegate.get());
    if (PanelHostAdapter* adapter = Loader().panelHostAdapter())
        adapter->setDelegate(&zfxUPPanelHostAdapterDelegate::sharedInstance());
    else if (!mActivationHandler)
        mActivationHandler = platform::WatchFront([this](bool inFront) { followActivation(inFront); });
    return true;
}

// A panel floats over every program, so it goes while the user is in another one.
void zfxUPLoader::followActivation(bool inFront) {
    if (UPUniPanel* panel = Loader().loadedPanel()) inFront ? panel->showWindow() : panel->hideWindow();
}

void zfxUPLoader::setOptions(const platform::Value& options) {
    if (UPUniPanel* panel = Loader().loadedPanel()) panel->setPanelOptions(options);
}

platform::Value zfxUPLoader::runPanel() {
    UPUniPanel* const panel = Loader().loadedPanel();
    if (!panel || !mDelegate) return {};
    // One level above the program's own windows.
    panel->setWindowLayer(1);
    Loader().runPanel();
    if (!mDelegate->panelResult().IsNull() || !Loader().panelHostAdapter()) return mDelegate->panelResult();
    const platform::Value result = waitForAdapterPanel();
    // What was clicked and typed at the program meanwhile was not meant for it.
    using enum platform::EventKind;
    platform::FlushEvents({kMouseDown, kMouseUp, kKeyDown, kAutoKey, kKeyUp});
    return result;
}

// The panel runs in the other process while this one goes on drawing. It is hidden while the user is in a third
// program, and comes back with the adapter when the user comes back to this one.
platform::Value zfxUPLoader::waitForAdapterPanel() {
    zfxUPPanelHostAdapterDelegate& adapterDelegate = zfxUPPanelHostAdapterDelegate::sharedInstance();
    bool shown = true;
    bool active = adapterDelegate.isAdapterActive();
    bool wasInFront = platform::IsApplicationInFront();
    bool asking = false;
    const auto followUser = [&] {
        UPUniPanel* const panel = Loader().loadedPanel();
        // Asking the adapter waits for its answer, and the timer goes on meanwhile.
        if (!panel || asking) return;
        asking = true;
        const bool inFront = platform::IsApplicationInFront();
        const bool activated = inFront && !std::exchange(wasInFront, inFront);
        if (!active) active = adapterDelegate.isAdapterActive();
        if (active && !inFront && !adapterDelegate.isAdapterActive()) {
            panel->hideWindow();
            shown = active = false;
            if (IsMainLoopRunning()) zfxApplication::setInFront(false);
        }
        if (activated && !shown) {
            if (IsMainLoopRunning()) zfxApplication::setInFront(true);
            if (PanelHostAdapter* adapter = Loader().panelHostAdapter()) adapter->activate();
            panel->showWindow();
            shown = true;
        }
        asking = false;
    };
    platform::Timer poll(followUser);
    poll.Start(kActivationPollInterval, kActivationPollInterval);
    WaitForAdapter([this] { return !Loader().loadedPanel() || !mDelegate->panelResult().IsNull(); });
    return mDelegate->panelResult();
}

}  // namespace Tintora
