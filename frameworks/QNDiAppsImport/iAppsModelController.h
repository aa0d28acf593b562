#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frameworks/QNDiAppsImport/XWindowController.h"
#include "platform/base/Value.h"

class iAppsWindowController;

// What a panel keeps between runs: its options, its three switches, the file types it shows, and the result and
// files of its last run. A change of a switch or of the options while the window is open reaches its controls.
class iAppsModelController : public XModelController {
public:
    // Null leaves the options as they are.
    void SetOptions(const platform::Value& options);
    const platform::Value& GetOptions() const { return mOptions; }
    // The options themselves, for changes that no one is told of.
    platform::Value& GetMutableOptions() { return mOptions; }

    // Setting a value stores it at once and tells no one.
    long GetOptionsLongForKey(std::string_view key) const { return mOptions[key].AsInt(); }
    void SetOptionsLongForKey(std::string_view key, long value) { mOptions.Set(key, static_cast<std::int64_t>(value)); }
    double GetOptionsDoubleForKey(std::string_view key) const { return mOptions[key].AsReal(); }
    void SetOptionsDoubleForKey(std::string_view key, double value) { mOptions.Set(key, value); }
    bool GetOptionsBoolForKey(std::string_view key) const { return mOptions[key].AsBool(); }
    void SetOptionsBoolForKey(std::string_view key, bool value) { mOptions.Set(key, value); }
    // Empty when missing or not a text.
    std::string GetOptionsStringForKey(std::string_view key) const {
        const platform::Value& value = mOptions[key];
        return value.IsString() ? value.AsString() : std::string();
    }
    void SetOptionsStringForKey(std::string_view key, std::string value) { mOptions.Set(key, std::move(value)); }
    const platform::Value& GetOptionsObjectForKey(std::string_view key) const { return mOptions[key]; }
    void SetOptionsObjectForKey(std::string_view key, platform::Value value) { mOptions.Set(key, std::move(value)); }

    long GetFileSelectedIndex() const { return GetOptionsLongForKey("kFileSelectedIndexKey"); }
    void SetFileSelectedIndex(long index) { SetOptionsLongForKey("kFileSelectedIndexKey", index); }
    long GetFolderSelectedRow() const { return GetOptionsLongForKey("kFolderSelectedRowKey"); }
    void SetFolderSelectedRow(long row) { SetOptionsLongForKey("kFolderSelectedRowKey", row); }
    void SetLastSelectedInfo(platform::Value info) { SetOptionsObjectForKey("kSelectedFileInfoKey", std::move(info)); }

    bool GetAllowsMultipleSelection() const { return mAllowsMultipleSelection; }
    void SetAllowsMultipleSelection(bool allows);
    bool GetCanChooseDirectories() const { return mCanChooseDirectories; }
    void SetCanChooseDirectories(bool can);
    bool GetCanChooseFiles() const { return mCanChooseFiles; }
    void SetCanChooseFiles(bool can);

    // Lower-case extensions without the dot, or file types between single quotes; none shows every file.
    void SetDisplayableFileTypes(std::optional<std::set<std::string>> types);
    const std::optional<std::set<std::string>>& GetDisplayableFileTypes() const { return mTypes; }
    bool IsURLTypeDisplayable(const std::filesystem::path& file) const;

    // 1 confirmed, 0 cancelled, -2 closed otherwise or not run.
    int GetLastResult() const { return mLastResult; }
    void SetLastResult(int result) { mLastResult = result; }
    const std::vector<std::filesystem::path>& GetLastSelectedURLs() const { return mLastSelectedURLs; }
    void SetLastSelectedURLs(std::vector<std::filesystem::path> urls) { mLastSelectedURLs = std::move(urls); }

    iAppsWindowController* GetWindowController() const;
    virtual void WindowControllerWillRun() { mLastResult = -2; }
    virtual void WindowControllerWillOK();
    virtual void WindowControllerWillCancel() { mLastResult = 0; }
    virtual void ModelStateChanged();
    virtual void FilterStateChanged();

private:
    platform::Value mOptions = platform::Value::Dictionary{};
    bool mAllowsMultipleSelection = false;
    bool mCanChooseDirectories = false;
    bool mCanChooseFiles = true;
    std::optional<std::set<std::string>> mTypes;
    int mLastResult = -2;
    std::vector<std::filesystem::path> mLastSelectedURLs;
};
