#pragma once

#include <list>

#include "frameworks/QNDUniPanel/UPPanelBase.h"
#include "platform/system/Bundle.h"
#include "platform/system/DistributedNotifications.h"
#include "plugins/CRNPrefPanel/PreferencesPage.h"

class QStackedWidget;

// The preferences window. It stores nothing: it edits a copy of the dictionary that it is given under "CRNPreferences",
// and hands that back with result 0 for OK and 1 for Cancel.
class CRNPrefPanel : public UPPanelBase {
public:
    explicit CRNPrefPanel(platform::Bundle bundle);

    void setPanelOptions(const platform::Value& options) override;
    // Replaces the working copy of the preferences.
    void setUserDefaults(const platform::Value& preferences);
    const platform::Value& userDefaults() const { return mUserDefaults; }

    // For the pages.
    std::string keyOf(PreferenceTag tag) const;
    const platform::Value& setting(PreferenceTag tag) const { return mUserDefaults[keyOf(tag)]; }
    void change(PreferenceTag tag, const platform::Value& value);
    // A list to choose from: among the preferences, or else asked of the delegate.
    platform::Value option(const std::string& name) const;

    // Starts a check, or stops the one that runs. CRNPrefPanelUpdates.cpp.
    void onCheckNowUpdates();
    bool isInUpdateMode() const { return mIsInUpdateMode; }

private:
    std::unique_ptr<QDialog> makeWindow(QWidget* parent) override;
    platform::Value windowWillClose(int code) override;
    QWidget* makeToolbar(const platform::Value& pages);
    QWidget* makeButtons(QDialog& dialog);
    PreferencesPage* currentPage() const;

    // The update check, CRNPrefPanelUpdates.cpp.
    enum WhatSheet { kNoSheet, kFailedSheet, kUpToDateSheet, kNewUpdatesSheet };
    void* findUpdateFunction(const char* name) const;
    void setUpdateMode(bool checking);
    void updateCheckingNotificationComplete(const platform::Value& answer);
    void updateCheckingNotificationFailed();
    void updateCheckingNotificationTerminated();
    void resetCheckForUpdates();
    void restoreSheet() override;
    void failedSheet();
    void upToDateSheet();
    void newUpdatesSheet();
    void showSheet(int whatSheet, const QString& title, const QString& message, const QString& accept,
                   const QString& decline = {}, std::function<void()> accepted = {});

    platform::Bundle mBundle;
    platform::Value mValueByKey;
    platform::Value mUserDefaults;
    std::optional<int> mResultNumber;
    std::string mSelectedIdentifier;
    QStackedWidget* mMainView = nullptr;
    QWidget* mToolbar = nullptr;
    QWidget* mButtons = nullptr;
    std::list<platform::NotificationObserver> mUpdateObservers;
    bool mIsInUpdateMode = false;
    int mWhatSheet = kNoSheet;
    std::string mUpdatesURLStr;
    std::string mCrayoniaVersion;
    std::string mUpdatePageURLStr;
    std::string mUpdateSheetTitle;
    std::string mUpdateSeetMessage;
};
