/*
 * Keeps a list of at most ten recent files for one user and one kind of document, stores it in
 * that user's settings and shows it in a popup menu. SelectList loads a list and makes it current;
 * adding, removing and clearing then go through ListChanged, which saves before it redraws. Menu
 * items are numbered upward from kClearRecentItem, so an item's distance from it is the entry's
 * position counted from 1. SaveListIfSwitching must run before SelectList, which overwrites the
 * list along with its user and kind.
 */
#include "Tintora/application/portfolio/OpenRecentMenu.h"

#include "Gravix/Sources/ZFX/menus/zfxPopup.h"
#include "Tintora/Sources/Interface/alerts/AlertKind.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/hosts/MenuItems.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/document/dialogs/OpenDialogStuff.h"
#include "Tintora/document/files/FileErrors.h"
#include "platform/windows/Menu.h"

namespace Tintora {
namespace {

constexpr int kMaxCount = 10;

const char* KeyOf(OpenRecentMenu::Kind kind) {
    return kind == OpenRecentMenu::Kind::kPages ? kRecentPagesKey : kRecentSlideShowsKey;
}

// A file that is gone makes equivalent fail and answer false, so it matches only by the same text.
bool URLsReferToSameFile(const std::string& a, const std::string& b) {
    std::error_code missing;
    return a == b || std::filesystem::equivalent(a, b, missing);
}

// The stored paths whose files are still there, in their order.
std::vector<std::string> MakeURLList(const platform::Value& stored) {
    std::vector<std::string> list;
    // Missing files are passed over before they count, so they take no place among the ten.
    for (const platform::Value& path : stored.AsArray())
        if (std::ssize(list) < kMaxCount && tFilePath(path.AsString()).isFile()) list.push_back(path.AsString());
    return list;
}

std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).filename();
}

void Append(zfxPopup& menu, const std::string& text, int item, bool enabled = true) {
    menu.insertItemAt(static_cast<int>(menu.getMenuRef()->items.size()), {text, static_cast<std::uint16_t>(item), {}},
                      {.text = text, .enabled = enabled});
}

}  // namespace

OpenRecentMenu& GetRecentFiles() {
    static OpenRecentMenu menu;
    return menu;
}

void OpenRecentMenu::SaveListIfSwitching(const std::string& userName, Kind kind) {
    if (!userName.empty() && (MakeUserSettingsKey(userName) != mUserKey || kind != mKind)) SaveList();
}

void OpenRecentMenu::SelectList(const std::string& userName, Kind kind) {
    if (userName.empty()) return;
    mUserKey = MakeUserSettingsKey(userName);
    mKind = kind;
    mList = MakeURLList(CopyUserSettingsValue(mUserKey, KeyOf(kind)));
    RebuildMenu();
}

void OpenRecentMenu::SaveList() const {
    SetUserSettingsValue(mUserKey, platform::Value::Array(mList.begin(), mList.end()), KeyOf(mKind));
}

void OpenRecentMenu::ForgetUser(const std::string& userName) {
    const std::string key = MakeUserSettingsKey(userName);
    SetUserSettingsValue(key, {}, kRecentPagesKey);
    SetUserSettingsValue(key, {}, kRecentSlideShowsKey);
    if (key != mUserKey) return;
    mUserKey.clear();
    mList.clear();
    RebuildMenu();
}

void OpenRecentMenu::Add(const tFilePath& path) {
    if (!path.isFile()) return;
    // Taking out an equal entry first moves a reopened file to the front instead of listing it
    // twice. At most ten are left, so one pop_back after the insert restores the limit.
    std::erase_if(mList, [&](const std::string& entry) { return URLsReferToSameFile(entry, path.getPath()); });
    mList.insert(mList.begin(), path.getPath());
    if (std::ssize(mList) > kMaxCount) mList.pop_back();
    ListChanged();
}

void OpenRecentMenu::Remove(const tFilePath& path) {
    if (std::erase_if(mList, [&](const std::string& entry) { return URLsReferToSameFile(entry, path.getPath()); }) != 0)
        ListChanged();
}

void OpenRecentMenu::RemoveItem(int itemNumber) {
    if (itemNumber < 1 || itemNumber > std::ssize(mList)) return;
    mList.erase(mList.begin() + itemNumber - 1);
    ListChanged();
}

Status OpenRecentMenu::OpenItem(int itemNumber, const Host& host) {
    if (itemNumber < 1 || itemNumber > std::ssize(mList)) return kNotHandled;
    // A copy, because RemoveItem destroys the entry while its path is still needed for the alert.
    const std::string path = mList[itemNumber - 1];
    if (tFilePath(path).isFile()) {
        host.openFile(path);
        return kNoError;
    }
    RemoveItem(itemNumber);
    const bool find = ReportFileError(FileFailure::kRecentFileMissing, NameOf(path)) == AlertResult::kSecondButton;
    if (find) host.runCommand(mKind == Kind::kPages ? kOpenPictureItem : kOpenProjectItem);
    return kNotHandled;
}

void OpenRecentMenu::RebuildMenu() const {
    zfxPopup* const menu = zfxMenu::findPopupByMenuId(kOpenRecentMenu);
    if (!menu) return;
    while (!menu->getMenuRef()->items.empty()) menu->removeItemAt(0);
    // Numbers follow the order of mList, so the menu has to be rebuilt after a change, or a choice
    // would open another entry.
    int item = kClearRecentItem;
    for (const std::string& path : mList) Append(*menu, GetItemText(path), ++item);
    if (!mList.empty()) Append(*menu, "-", 0);
    const tString clear = GetLocalizedString("OpenRecent", mList.empty() ? "EmptyMenu" : "ClearMenu");
    Append(*menu, clear.bytes(), kClearRecentItem, !mList.empty());
}

bool OpenRecentMenu::HandleMenuEvent(int item, const Host& host) {
    // The range covers ten entries even when fewer are listed. Item kClearRecentItem + 3 opens
    // mList[2]; one past the end of the list still counts as handled, though OpenItem does
    // nothing.
    if (item < kClearRecentItem || item > kClearRecentItem + kMaxCount) return false;
    if (item == kClearRecentItem) {
        mList.clear();
        ListChanged();
    } else {
        (void)OpenItem(item - kClearRecentItem, host);
    }
    return true;
}

// Stored at once, so that a computer that is just switched off still knows it.
void OpenRecentMenu::ListChanged() const {
    SaveList();
    RebuildMenu();
}

std::string OpenRecentMenu::GetItemText(const std::string& path) const {
    // The entry counts itself, hence more than 1. With /a/Cat.cnp and /b/Cat.cnp listed, both
    // appear as whole paths, except that one in the idea folder keeps its short name.
    const bool ambiguous = std::ranges::count(mList, NameOf(path), NameOf) > 1;
    return ambiguous && !LiesInIdeaFolder(tFilePath(path)) ? path : NameOf(path);
}

}  // namespace Tintora
