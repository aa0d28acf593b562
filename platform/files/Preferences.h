#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/base/Status.h"
#include "platform/base/Value.h"

namespace platform {

// Settings kept in a property-list file, with registered defaults behind them. A change is written at once, merged
// with what other processes have written. A file that cannot be parsed is set aside as "<name>.damaged".
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    // The program's own, in preferences.plist.
    static Preferences& Shared();
    // The next Shared() starts afresh, from the home folder as it is then.
    static void CloseShared();

    // The stored value, else the registered default, else null.
    Value Get(std::string_view key) const;
    const Value& GetStored() const { return mStored; }
    bool IsStored(std::string_view key) const { return mStored.Contains(key); }
    // The null value removes the key.
    void Set(std::string_view key, Value value);
    // Several keys of a dictionary in one write.
    void SetAll(const Value& values);
    void Remove(std::string_view key) { Set(key, {}); }

    // Adds the keys of a dictionary to the defaults, which are never written; a key of the null value takes its default
    // away.
    void RegisterDefaults(const Value& defaults);
    // Reads the file again and writes any change that could not be written before.
    [[nodiscard]] Status Synchronize();

    // While one lives, changes are kept and written together as the last one ends: each write is a trip to the disk,
    // and a user's first start-up makes many.
    class Batch {
    public:
        explicit Batch(Preferences& preferences) : mPreferences(preferences) { ++mPreferences.mBatches; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Preferences& mPreferences;
    };

private:
    // Tells one state of the file from another: a write by anyone replaces it or changes its size or times.
    struct Stamp {
        bool exists = false;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modified = 0;
        std::int64_t changed = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const std::filesystem::path& file);

    std::filesystem::path mFile;
    // The file as this object last read or wrote it; while it stays so, mStored holds its contents.
    std::optional<Stamp> mKnown;
    Value mStored;
    Value mDefaults;
    Value::Dictionary mUnwritten;
    int mBatches = 0;
};

}  // namespace platform
