#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Gravix/resources/archives/resources.h"

// An archive's type-table block: for each type, the ids and names of its resources and the entries that they stand for.
//
// Stored as: offset of the names, type count, then (type, id table offset, name table offset) in type order; each
// type's id table and name table, in the order the types were created; then the names, each ending in a NUL.
class resDirectory {
public:
    struct IdEntry {
        std::uint16_t id = 0;
        std::uint16_t index = 0;
    };

    // Nothing when a table or a name lies outside the block, or an entry is listed twice or is not among `live`, which
    // is indexed by entry.
    static std::optional<resDirectory> parse(ByteSpan block, const std::vector<bool>& live);
    Bytes serialize() const;

    // The entry index, or 0.
    std::uint16_t find(FourCC type, std::uint16_t id) const;
    // By the archive's name order, which ignores the case of ASCII letters. The entry index, or 0.
    std::uint16_t findNamed(FourCC type, std::string_view name) const;
    std::vector<IdEntry> idsOf(FourCC type) const;
    std::optional<resInfo> describe(std::uint16_t index) const;

    [[nodiscard]] Status resDirInsert(FourCC type, std::uint16_t id, std::string_view name, std::uint16_t index);
    [[nodiscard]] Status resDirRemove(std::uint16_t index);
    // `newIndexes` is indexed by the old ones.
    void renumber(const std::vector<std::uint16_t>& newIndexes);

private:
    struct NameEntry {
        std::uint16_t position = 0;  // In mNames.
        std::uint16_t index = 0;
    };
    struct Type {
        FourCC code = 0;
        std::size_t rank = 0;  // Orders the tables in the stored block.
        std::vector<IdEntry> ids;
        std::vector<NameEntry> names;

        std::size_t tablesLength() const;
    };

    const Type* findType(FourCC code) const;
    std::string_view nameAt(const NameEntry& entry) const { return mNames.c_str() + entry.position; }
    std::size_t length() const;
    bool isConsistent(std::vector<bool> unlisted) const;
    void removeName(Type& type, std::uint16_t index);

    std::vector<Type> mTypes;
    std::string mNames;
};
