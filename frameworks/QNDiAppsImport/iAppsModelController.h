#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Value.h"

// What a panel keeps between runs: its options, its three switches, the file types it shows, and the result and
// files of its last run.
class iAppsModelController {
public:
    virtual ~iAppsModelController() = default;

    // A copy; null leaves the options as they are.
    void SetOptions(const platform::Value& options);
    const platform::Value& GetOptions() const { return mOptions; }
    platform::Value& EditOptions() { return mOptions; }

    bool GetAllowsMultipleSelection() const { return mAllowsMultipleSelection; }
    void SetAllowsMultipleSelection(bool allows) { mAllowsMultipleSelection = allows; }
    bool GetCanChooseDirectories() const { return mCanChooseDirectories; }
    void SetCanChooseDirectories(bool can) { mCanChooseDirectories = can; }
    bool GetCanChooseFiles() const { return mCanChooseFiles; }
    void SetCanChooseFiles(bool can) { mCanChooseFiles = can; }

    // Lower-case extensions without the dot, or file types between single quotes; none shows every file.
    void SetDisplayableFileTypes(std::optional<std::set<std::string>> types) { mTypes = std::move(types); }
    bool IsURLTypeDisplayable(const std::filesystem::path& file) const;

    // 1 confirmed, 0 cancelled, -2 closed otherwise or not run.
    int GetLastResult() const { return mLastResult; }
    void SetLastResult(int result) { mLastResult = result; }
    const std::vector<std::filesystem::path>& GetLastSelectedURLs() const { return mLastSelectedURLs; }
    void SetLastSelectedURLs(std::vector<std::filesystem::path> urls) { mLastSelectedURLs = std::move(urls); }

private:
    platform::Value mOptions = platform::Value::Dictionary{};
    bool mAllowsMultipleSelection = false;
    bool mCanChooseDirectories = false;
    bool mCanChooseFiles = true;
    std::optional<std::set<std::string>> mTypes;
    int mLastResult = -2;
    std::vector<std::filesystem::path> mLastSelectedURLs;
};
