// The choices that a panel remembers for each user: a block of 16-bit words, kept as one section of the user's
// settings with a key for each word. Made on the stack for one restore or one save.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Tintora/application/settings/RUserFile.h"

namespace Tintora {

class RPanelPrefs : public RUserFile {
public:
    // What a word reads as before its first save.
    static constexpr std::int16_t kUnsaved = -1;

    explicit RPanelPrefs(std::string sectionName) : mSectionName(std::move(sectionName)) {}

    [[nodiscard]] Status Load() override;
    // Does nothing before the block has been loaded.
    [[nodiscard]] Status Save() override;
    virtual int GetCount() const = 0;
    // Loads the block on first use.
    std::span<std::int16_t> GetData();

    // Settings can be edited or damaged, so every word that selects something goes through this.
    static constexpr int InRangeOr(int word, int first, int last, int fallback) {
        return word >= first && word <= last ? word : fallback;
    }

private:
    std::string mSectionName;
    std::vector<std::int16_t> mWords;
};

// `Record` is a struct of std::int16_t words.
template <typename Record>
class RPanelPrefsTmpl : public RPanelPrefs {
    static_assert(std::has_unique_object_representations_v<Record> && alignof(Record) == alignof(std::int16_t));

public:
    using RPanelPrefs::RPanelPrefs;

    int GetCount() const override { return sizeof(Record) / sizeof(std::int16_t); }

    Record Read() {
        Record record{};
        std::memcpy(static_cast<void*>(&record), GetData().data(), sizeof record);
        return record;
    }

    void Write(const Record& record) {
        std::memcpy(GetData().data(), &record, sizeof record);
        Save();
    }
};

}  // namespace Tintora
