#pragma once

#include <list>
#include <string>
#include <vector>

#include <QToolButton>

#include "frameworks/QNDUniPanel/UPPanelBase.h"
#include "platform/system/Bundle.h"
#include "platform/system/DistributedNotifications.h"
#include "plugins/CRNPrefPanel/PreferencesPage.h"

class QPushButton;
class QStackedWidget;

// A page's item in the panel's toolbar, shaded while its page is shown.
class CRNToolbarItem : public QToolButton {
public:
    explicit CRNToolbarItem(std::string identifier) : mIdentifier(std::move(identifier)) {}

    const std::string& identifier() const { return mIdentifier; }
    bool isHighlighted() const { return mIsHighlighted; }
    void setHighlighted(bool highlighted);
    // Refuses while an update check runs.
    void validate(const CRNPrefPanel& panel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string mIdentifier;
    bool mIsHighlighted = false;
};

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
    // Of the two update boxes: the other is written off, then this one.
    void onChangeUpdates(PreferenceTag tag, bool on);
    // A list to choose from: among the preferences, or else asked of the delegate.
    platform::Value option(const std::string& name) const;
    // A picture among the resources, at `size` or else its own; null when the bundle lacks it.
    QPixmap image(std::string_view name, QSize size = {}) const;

    // Starts a check, or stops the one that runs. CRNPrefPanelUpdates.cpp.
    void onCheckNowUpdates();
    bool isInUpdateMode() const { return mIsInUpdateMode; }

private:
    std::unique_ptr<QDialog> makeWindow(QWidget* parent) override;
    platform::Value windowWillClose(int code) override;
    static constexpr char kFlexibleSpaceItemIdentifier[] = "FlexibleSpace";
    static std::vector<std::string> toolbarItemIdentifiers(const platform::Value& pages);
    QWidget* makeToolbar(const platform::Value& pages);
    void onSwitchProperties(CRNToolbarItem& item, PreferencesPage& page);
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
    std::vector<CRNToolbarItem*> mToolbarItems;
    QPushButton* mOkButton = nullptr;
    QPushButton* mCancelButton = nullptr;
    std::list<platform::NotificationObserver> mUpdateObservers;
    bool mIsInUpdateMode = false;
    int mWhatSheet = kNoSheet;
    std::string mUpdatesURLStr;
    std::string mCrayoniaVersion;
    std::string mUpdatePageURLStr;
    std::string mUpdateSheetTitle;
    std::string mUpdateSeetMessage;
};
