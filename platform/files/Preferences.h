#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Status.h"
#include "platform/base/Value.h"

namespace platform {

// Settings kept in a property-list file, with registered defaults behind them. A change is written at once, merged
// with what other processes have written. A file that cannot be parsed is set aside as "<name>.damaged".
//
// Each painter who ever logged in has a dictionary in the file, and all but one are seldom read, so a dictionary is
// held as its text in the file, deflated, and parsed only while it is one of the last two read or changed. Such texts
// are written as they are, so that a write makes again only the texts of what changed. Safe to use from any thread.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    // The program's own, in preferences.plist.
    static Preferences& Shared();
    // The next Shared() starts afresh, from the home folder as it is then.
    static void CloseShared();

    // The stored value, else the registered default, else null.
    Value Get(std::string_view key) const;
    // What Get(key) gives, looked into along `path`, copying only the value found there.
    Value Get(std::string_view key, std::initializer_list<std::string_view> path) const;
    // Everything stored, parsed.
    Value GetStored() const;
    std::vector<std::string> GetStoredKeys() const;
    bool IsStored(std::string_view key) const;
    // Whether what is stored under `key` is a dictionary that holds `item`, looked for without parsing it.
    bool IsStored(std::string_view key, std::string_view item) const;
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
        explicit Batch(Preferences& preferences);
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

    // A stored value. A dictionary that has been written or read is also held as its text in the file, deflated, and
    // its parsed value is let go of when others have been read since: the text gives it back as it was.
    struct Item {
        Value value;
        Bytes packed;
        std::size_t textSize = 0;
        // A text that would not give the value back (a date's fraction of a second, which the format does not keep)
        // is not made again for it.
        bool packable = true;
    };
    using Items = std::map<std::string, Item, std::less<>>;
    static constexpr std::size_t kParsedDictionaries = 2;

    [[nodiscard]] std::error_code Read();
    const Value& Parsed(Items::iterator item) const;
    const Value& Find(std::string_view key) const;
    void Store(std::string_view key, Value value);
    void Pack(Items::iterator item) const;
    Bytes Serialize() const;

    std::filesystem::path mFile;
    mutable std::recursive_mutex mMutex;
    // The file as this object last read or wrote it; while it stays so, mItems holds its contents.
    std::optional<Stamp> mKnown;
    mutable Items mItems;
    // The dictionaries held parsed, the last read or changed last.
    mutable std::vector<std::string> mParsed;
    Value mDefaults;
    Value::Dictionary mUnwritten;
    int mBatches = 0;
};

}  // namespace platform
