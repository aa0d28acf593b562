#include "frameworks/QNDUniPanel/UPLoader.h"

#include <utility>

#include "platform/files/Folders.h"
#include "platform/system/DistributedNotifications.h"

UPLoader& UPLoader::sharedInstance() {
    // Never destroyed: an adapter leaves by itself when this process is gone.
    static auto* const loader = new UPLoader;
    return *loader;
}

UPUniPanel* UPLoader::loadPanelFromBundleAtPath(const std::filesystem::path& bundle, bool useAdapter) {
    unloadPanel();
    if (!useAdapter) {
        mOwnPanel = UPCreatePanel(bundle);
        return mOwnPanel.get();
    }
    if (!mAdapter) {
        auto process = platform::HelperProcess::Start(platform::ProgramsFolder() / "PanelHostAdapter");
        if (!process) return nullptr;
        mAdapter = std::make_unique<UPAdapterConnection>(std::move(process));
    }
    mIsPanelInAdapter = mAdapter->loadPanel(bundle);
    return loadedPanel();
}

void UPLoader::unloadPanel() {
    serve();
    mOwnPanel.reset();
    mIsPanelInAdapter = false;
}

void UPLoader::serve() {
    if (!mAdapter || mAdapter->serve()) return;
    mAdapter.reset();
    if (std::exchange(mIsPanelInAdapter, false)) platform::PostNotification({kUPPanelDidDieNotification});
    platform::PostNotification({kUPAdapterDidDieNotification});
}

UPUniPanel* UPLoader::loadedPanel() {
    serve();
    return mIsPanelInAdapter ? &mAdapter->panel() : mOwnPanel.get();
}

UPAdapterConnection* UPLoader::panelHostAdapter() {
    serve();
    return mIsPanelInAdapter ? mAdapter.get() : nullptr;
}

void UPLoader::runPanel() {
    if (UPUniPanel* panel = loadedPanel()) panel->runModal();
}
