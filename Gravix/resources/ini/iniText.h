#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Gravix/BasicTypes.h"

// The text of an INI file. Edits touch only the lines they must, so comments and layout survive. Lines end in CR, LF or
// both; new ones in CR.
class iniText {
public:
    static constexpr std::size_t kLongest = 0xFFFF;
    static constexpr char kEndOfFileMark = '\x1A';

    // Nothing when the bytes are not text.
    static std::optional<iniText> parse(ByteSpan bytes);
    const std::string& text() const { return mText; }

    std::vector<std::string> sectionNames() const;
    std::optional<std::vector<std::string>> keyNames(std::string_view section) const;
    // Without the blanks or quotes around it.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;

    void set(std::string_view section, std::string_view key, std::string_view value);
    // False when there is nothing to remove.
    bool removeKey(std::string_view section, std::string_view key);
    bool removeSection(std::string_view section);

private:
    struct Line;

    Line lineAt(std::size_t start) const;
    std::optional<Line> nextHeader(std::size_t from) const;
    std::optional<Line> findSection(std::string_view section) const;
    std::vector<Line> keyLines(const Line& header) const;
    std::optional<Line> findKey(std::string_view section, std::string_view key) const;
    void changed() { mHeaders.reset(); }

    std::string mText;
    // Where the first section of each name starts, by its case-folded name. Made at the first look-up after a change,
    // since a program asks its settings file hundreds of times at start-up.
    mutable std::optional<std::unordered_map<std::string, std::size_t>> mHeaders;
};
