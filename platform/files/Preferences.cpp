#include "platform/files/Preferences.h"

#include <sys/stat.h>

#include <utility>

#include "platform/base/PropertyList.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Folders.h"
#include "platform/files/WorkFiles.h"

namespace platform {
namespace {

// Never destroyed, so that exit handlers can still use it.
Preferences* gShared = nullptr;

// A missing or damaged file reads as empty.
std::error_code ReadDictionary(const std::filesystem::path& file, Value& dictionary) {
    Bytes content;
    const std::error_code error = ReadWholeFile(file, content);
    if (error && error != std::errc::no_such_file_or_directory) return error;
    dictionary = Value::Dictionary();
    if (error) return {};
    if (auto parsed = ParsePropertyList(content); parsed && parsed->IsDictionary()) {
        dictionary = std::move(*parsed);
        return {};
    }
    return RenameItem(file, file.string() + ".damaged");
}

}  // namespace

// What cannot be read or written here is tried again at the next call: the changes wait in mUnwritten until then.
Preferences::Preferences(std::filesystem::path file) : mFile(std::move(file)) {
    (void)Synchronize();
}

Preferences& Preferences::Shared() {
    if (!gShared) gShared = new Preferences(PreferencesFolder() / "preferences.plist");
    return *gShared;
}

void Preferences::CloseShared() {
    delete std::exchange(gShared, nullptr);
}

Value Preferences::Get(std::string_view key) const {
    return IsStored(key) ? mStored[key] : mDefaults[key];
}

void Preferences::Set(std::string_view key, Value value) {
    if (mStored[key] == value) return;
    if (mBatches > 0) mStored.Set(key, value);
    mUnwritten.insert_or_assign(std::string(key), std::move(value));
    if (mBatches == 0) (void)Synchronize();
}

void Preferences::SetAll(const Value& values) {
    for (const auto& [key, value] : values.AsDictionary()) {
        if (mStored[key] == value) continue;
        if (mBatches > 0) mStored.Set(key, value);
        mUnwritten.insert_or_assign(key, value);
    }
    if (!mUnwritten.empty() && mBatches == 0) (void)Synchronize();
}

void Preferences::RegisterDefaults(const Value& defaults) {
    for (const auto& [key, value] : defaults.AsDictionary()) mDefaults.Set(key, value);
}

Preferences::Stamp Preferences::StampOf(const std::filesystem::path& file) {
    constexpr std::int64_t kNanoseconds = 1'000'000'000;
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return {};
    return {.exists = true,
            .device = status.st_dev,
            .inode = status.st_ino,
            .size = status.st_size,
            .modified = status.st_mtim.tv_sec * kNanoseconds + status.st_mtim.tv_nsec,
            .changed = status.st_ctim.tv_sec * kNanoseconds + status.st_ctim.tv_nsec};
}

Status Preferences::Synchronize() {
    // Taken before reading: a change made meanwhile is then read at the next call.
    std::error_code error;
    if (const Stamp now = StampOf(mFile); now != mKnown) {
        error = ReadDictionary(mFile, mStored);
        mKnown = error ? std::nullopt : std::optional(now);
    }
    for (const auto& [key, value] : mUnwritten) mStored.Set(key, value);
    if (error || mUnwritten.empty() || mBatches > 0) return ToStatus(error);

    error = MakeFolders(mFile.parent_path());
    // What a write cut short left here goes as the next one is made.
    const std::string workFiles[] = {std::string(kReplacementPrefix)};
    if (!error) RemoveLeftoverWorkFiles(mFile.parent_path(), workFiles);
    if (!error) error = WriteWholeFile(mFile, SerializePropertyList(mStored));
    mKnown = error ? std::nullopt : std::optional(StampOf(mFile));
    if (!error) mUnwritten.clear();
    return ToStatus(error);
}

Preferences::Batch::~Batch() {
    if (--mPreferences.mBatches == 0 && !mPreferences.mUnwritten.empty()) (void)mPreferences.Synchronize();
}

}  // namespace platform
