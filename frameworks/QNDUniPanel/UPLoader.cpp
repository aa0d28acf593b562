#include "frameworks/QNDUniPanel/UPLoader.h"

#include "platform/files/Folders.h"
#include "platform/system/DistributedNotifications.h"

UPLoader& UPLoader::sharedInstance() {
    // Never destroyed: an adapter leaves by itself when this process is gone.
    static auto* const loader = new UPLoader;
    return *loader;
}

UPUniPanel* UPLoader::loadPanelFromBundleAtPath(const std::filesystem::path& bundle, bool useAdapter) {
    unloadPanel();
    mFlags.ShouldUseAdapter = useAdapter;
    if (bundle.empty()) return nullptr;
    if (!mFlags.ShouldUseAdapter) {
        mPanel = UPCreatePanel(bundle);
        return mPanel.get();
    }
    UPAdapterConnection* const adapter = panelHostAdapter();
    if (!adapter) return nullptr;
    adapter->loadPanelFromBundleAtPath(bundle);
    if (!serveUntil([this] { return mFlags.IsPanelLoaded; })) serve();
    return loadedPanel();
}

UPAdapterConnection* UPLoader::panelHostAdapter() {
    if (!mFlags.ShouldUseAdapter) return nullptr;
    if (mPanelHostAdapter) {
        serve();
        return mPanelHostAdapter.get();
    }
    // The adapter answers only on the channel that this process hands it, so nobody else can make it load code.
    // An adapter that cannot start, or is not heard from in time, is not tried again until the next panel asks for
    // one: otherwise whoever asks next waits the whole time once more.
    auto process = platform::HelperProcess::Start(platform::ProgramsFolder() / "PanelHostAdapter");
    if (!process) {
        adapterDidDie();
        return nullptr;
    }
    mPanelHostAdapter = std::make_unique<UPAdapterConnection>(std::move(process), *this);
    if (!serveUntil([this] { return mFlags.IsPanelHostAdapterLoaded; })) {
        // It is no use, and must not come to life later.
        mPanelHostAdapter->terminate();
        adapterDidDie();
    }
    return mPanelHostAdapter.get();
}

void UPLoader::panelLoaded(bool hasPanel) {
    mFlags.IsPanelLoaded = true;
    mIsPanelInAdapter = hasPanel;
}

void UPLoader::unloadPanel() {
    serve();
    mPanel.reset();
    mIsPanelInAdapter = false;
    mFlags.IsPanelLoaded = false;
}

void UPLoader::serve() {
    // The delegates that the messages reach may ask the loader again; the adapter must outlive their answers.
    if (!mPanelHostAdapter || mIsServing) return;
    mIsServing = true;
    const bool alive = mPanelHostAdapter->serve();
    mIsServing = false;
    if (alive) return;
    if (mIsPanelInAdapter) panelDidDie();
    adapterDidDie();
}

void UPLoader::panelDidDie() {
    mIsPanelInAdapter = false;
    mFlags.IsPanelLoaded = false;
    platform::PostNotification({kUPPanelDidDieNotification});
}

void UPLoader::adapterDidDie() {
    mPanelHostAdapter.reset();
    mFlags.IsPanelHostAdapterLoaded = false;
    mFlags.ShouldUseAdapter = false;
    platform::PostNotification({kUPAdapterDidDieNotification});
}

bool UPLoader::serveUntil(const std::function<bool()>& done) {
    mIsServing = true;
    const bool served = mPanelHostAdapter->serveUntil(done);
    mIsServing = false;
    return served;
}

UPUniPanel* UPLoader::loadedPanel() {
    serve();
    if (!mFlags.ShouldUseAdapter) return mPanel.get();
    return mIsPanelInAdapter && mPanelHostAdapter ? &mPanelHostAdapter->panel() : nullptr;
}

void UPLoader::runPanel() {
    if (UPUniPanel* panel = loadedPanel()) mFlags.ShouldUseAdapter ? panel->run() : panel->runModal();
}
