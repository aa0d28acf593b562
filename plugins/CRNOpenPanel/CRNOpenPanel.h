#pragma once

#include <memory>
#include <optional>

#include "frameworks/QNDUniPanel/UPUniPanel.h"
#include "platform/system/DistributedNotifications.h"

class CRNMovieOpenPanel;

// Option keys; every one may be left out.
inline constexpr char kFileTypesKey[] = "FileTypesKey";                    // Array of extensions; all files without.
inline constexpr char kRunForDirectoryKey[] = "RunForDirectoryKey";        // File URL of the folder to begin in.
inline constexpr char kOpenPanelTitleKey[] = "OpenPanelTitleKey";          // The window's title.
inline constexpr char kDefaultButtonTitleKey[] = "DefaultButtonTitleKey";  // The default button's title.
// Result key: the absolute URL of each chosen item.
inline constexpr char kUsersSelectionKey[] = "UsersSelectionKey";

// The panel in which the user picks a file to bring in, with a preview column that plays movies. Its result has
// "UPPanelResult" 0 for the default button, 2 for Cancel and 1 for any other end, and the selection in every case.
class CRNOpenPanel : public UPUniPanel {
public:
    CRNOpenPanel();
    ~CRNOpenPanel() override;

    void run() override;
    void runModal() override;
    void terminate() override {}
    void setPanelOptions(const platform::Value& options) override { mPanelOptions = options; }
    void setDelegate(UPPanelDelegate* delegate) override;
    void setWindowLayer(int level) override;
    void showWindow() override;
    void hideWindow() override;

    const platform::Value& panelOptions() const { return mPanelOptions; }
    // The panel of the present run; null between runs.
    CRNMovieOpenPanel* openPanel() const { return mOpenPanel.get(); }
    // `code` is the platform's: 1 for the default button, 0 for Cancel.
    void openPanelDidEnd(int code);
    // Forgets the delegate without a word to it, and listens no more.
    void delegateDidBecomeInvalid();

private:
    void setupPanel();

    UPPanelDelegate* mDelegate = nullptr;
    std::optional<platform::NotificationObserver> mDelegateObserver;
    platform::Value mPanelOptions;
    std::unique_ptr<CRNMovieOpenPanel> mOpenPanel;
    int mWindowLevel = 0;
    bool mRunning = false;
};
