/*
 * Turns the directory block of an archive into tables in memory, searches and edits them, and
 * writes them back. The block holds a header, one entry per type, the id and name tables of the
 * types, and the text of the names. Types are sorted by code, ids by number and names without
 * regard to case, because the lookups are binary searches and insertions keep that order.
 * Resources are known by index, and index 0 stands for none. All types share one string of names,
 * so removing a name shifts the positions in the other tables.
 */
#include "Gravix/resources/archives/resDirectory.h"

#include <algorithm>

#include "Gravix/graphics/dcStrings.h"
#include "platform/base/BigEndian.h"

namespace {

constexpr std::size_t kBlockHeaderSize = 4;
// A 32-bit code and the 16-bit offsets of the id table and the name table.
constexpr std::size_t kTypeEntrySize = 8;
constexpr std::size_t kCountSize = 2;
constexpr std::size_t kTableEntrySize = 4;
// Offsets in the block have 16 bits, so it may not grow beyond what they can reach.
constexpr std::size_t kLongestBlock = 0xFFFF;
constexpr std::size_t kLongestName = 31;

bool NameLess(std::string_view a, std::string_view b) {
    // Comparing up to the longer length keeps "Icon" and "Icons" apart.
    return strnicmp(a, b, std::max(a.size(), b.size())) < 0;
}

// Both kinds of table are a count and pairs of 16-bit words.
template <typename Entry>
bool ReadTable(ByteSpan tables, std::size_t offset, std::vector<Entry>& entries) {
    platform::BigEndianReader reader(tables, offset);
    const std::size_t count = reader.U16();
    // Tested before the resize, so a wrong count cannot claim memory: 100 entries need 400 bytes
    // to be left.
    if (count * kTableEntrySize > reader.Remaining()) return false;
    entries.resize(count);
    // Braces evaluate from left to right, which ensures that the key is read before the index.
    for (Entry& entry : entries) entry = {reader.U16(), reader.U16()};
    return reader.Ok();
}

template <typename Entry>
void WriteTable(platform::BigEndianWriter& writer, const std::vector<Entry>& entries) {
    writer.U16(entries.size());
    for (const auto& [key, index] : entries) {
        writer.U16(key);
        writer.U16(index);
    }
}

}  // namespace

std::size_t resDirectory::Type::tablesLength() const {
    return 2 * kCountSize + (ids.size() + names.size()) * kTableEntrySize;
}

// Returns nothing for a block that breaks any rule checked here; `live` tells which indexes may be
// listed.
std::optional<resDirectory> resDirectory::parse(ByteSpan block, const std::vector<bool>& live) {
    const std::size_t namesOffset = platform::BigEndianReader(block).U16();
    if (namesOffset > block.size()) return {};
    const ByteSpan tables = block.first(namesOffset);
    platform::BigEndianReader reader(tables, kCountSize);

    resDirectory directory;
    directory.mNames = AsText(block.subspan(namesOffset));
    std::size_t used = kBlockHeaderSize;
    for (int count = reader.U16(); count > 0; --count) {
        // The rank of a type is the offset of its id table, which lets serialize keep the tables
        // in their old order.
        Type type{reader.U32(), reader.U16()};
        if (!ReadTable(tables, type.rank, type.ids) || !ReadTable(tables, reader.U16(), type.names)) return {};
        // Tables that overlap would unfold into more than the block holds.
        used += kTypeEntrySize + type.tablesLength();
        // One type with two ids and one name takes 4 + 8 + 16 = 28 bytes, so the names may not
        // begin before byte 28.
        if (used > namesOffset) return {};
        directory.mTypes.push_back(std::move(type));
    }
    if (!reader.Ok() || !directory.isConsistent(live)) return {};
    return directory;
}

// Works on its own copy of the live indexes and strikes out each one as it is listed.
bool resDirectory::isConsistent(std::vector<bool> unlisted) const {
    if (!std::ranges::is_sorted(mTypes, {}, &Type::code)) return false;
    std::vector<const Type*> unnamedIn(unlisted.size());
    std::vector<bool> nameTaken(mNames.size());
    for (const Type& type : mTypes) {
        if (!std::ranges::is_sorted(type.ids, {}, &IdEntry::id)) return false;
        for (const IdEntry& entry : type.ids) {
            // Fails for an index that is out of range, not live or listed before.
            if (entry.index >= unlisted.size() || !unlisted[entry.index]) return false;
            unlisted[entry.index] = false;
            unnamedIn[entry.index] = &type;
        }
        for (const NameEntry& entry : type.names) {
            // The exchange clears the slot, so a resource has at most one name, and that in the
            // type that lists its id.
            if (entry.index >= unnamedIn.size() || std::exchange(unnamedIn[entry.index], nullptr) != &type)
                return false;
            // The search for the NUL also rejects positions past the end, so it must precede the
            // use of nameTaken. Two entries may not share a text, since removing one name erases
            // its text.
            if (mNames.find('\0', entry.position) == std::string::npos || nameTaken[entry.position]) return false;
            // A name starts at the front or right after a NUL: in "ab", NUL, "cd", NUL the
            // positions 0 and 3 are valid and 4 is not.
            if (entry.position > 0 && mNames[entry.position - 1] != '\0') return false;
            nameTaken[entry.position] = true;
        }
    }
    return true;
}

// Must agree with what serialize writes, as it sizes the block there and guards the limit in
// resDirInsert.
std::size_t resDirectory::length() const {
    std::size_t total = kBlockHeaderSize + mNames.size();
    for (const Type& type : mTypes) total += kTypeEntrySize + type.tablesLength();
    return total;
}

// Two writers fill the same block: type entries go in order of code, tables in order of rank.
Bytes resDirectory::serialize() const {
    std::vector<const Type*> byRank;
    byRank.reserve(mTypes.size());
    for (const Type& type : mTypes) byRank.push_back(&type);
    std::ranges::stable_sort(byRank, {}, &Type::rank);

    Bytes block(length());
    platform::BigEndianWriter header{MutableByteSpan(block)};
    header.U16(block.size() - mNames.size());
    header.U16(mTypes.size());
    platform::BigEndianWriter tables(MutableByteSpan(block), kBlockHeaderSize + mTypes.size() * kTypeEntrySize);
    for (const Type* type : byRank) {
        // The distance from the first type gives the slot, since the loop does not follow the
        // order of mTypes.
        header.Seek(kBlockHeaderSize + (type - mTypes.data()) * kTypeEntrySize);
        header.U32(type->code);
        header.U16(tables.Position());
        WriteTable(tables, type->ids);
        header.U16(tables.Position());
        WriteTable(tables, type->names);
    }
    tables.Write(AsBytes(mNames));
    return block;
}

const resDirectory::Type* resDirectory::findType(FourCC code) const {
    const auto type = std::ranges::lower_bound(mTypes, code, {}, &Type::code);
    return type != mTypes.end() && type->code == code ? &*type : nullptr;
}

std::uint16_t resDirectory::find(FourCC code, std::uint16_t id) const {
    const Type* type = findType(code);
    if (!type) return 0;
    const auto entry = std::ranges::lower_bound(type->ids, id, {}, &IdEntry::id);
    return entry != type->ids.end() && entry->id == id ? entry->index : 0;
}

std::uint16_t resDirectory::findNamed(FourCC code, std::string_view name) const {
    const Type* type = findType(code);
    if (!type || name.empty()) return 0;
    const auto nameOf = [this](const NameEntry& entry) { return nameAt(entry); };
    const auto entry = std::ranges::lower_bound(type->names, name, NameLess, nameOf);
    // lower_bound yields the first name that is not less, so it matches unless the wanted name is
    // less than it.
    return entry != type->names.end() && !NameLess(name, nameAt(*entry)) ? entry->index : 0;
}

std::vector<resDirectory::IdEntry> resDirectory::idsOf(FourCC code) const {
    const Type* type = findType(code);
    return type ? type->ids : std::vector<IdEntry>();
}

// The tables are sorted by id and name, not by index, so this looks through the types one by one.
// An unnamed resource gets an empty name.
std::optional<resInfo> resDirectory::describe(std::uint16_t index) const {
    for (const Type& type : mTypes) {
        const auto entry = std::ranges::find(type.ids, index, &IdEntry::index);
        if (entry == type.ids.end()) continue;
        const auto name = std::ranges::find(type.names, index, &NameEntry::index);
        return resInfo{type.code, entry->id, name == type.names.end() ? std::string() : std::string(nameAt(*name))};
    }
    return {};
}

// All refusals come before the first change, so a failed insertion leaves the directory as it was.
Status resDirectory::resDirInsert(FourCC code, std::uint16_t id, std::string_view name, std::uint16_t index) {
    // A name ends at its first NUL or after 31 characters, and it is the shortened name that is
    // tested for duplicates.
    name = name.substr(0, std::min(name.find('\0'), kLongestName));
    const auto nameOf = [this](const NameEntry& entry) { return nameAt(entry); };
    const Type* existing = findType(code);
    if (find(code, id) != 0) return kResDuplicate;
    if (existing && !name.empty() && std::ranges::binary_search(existing->names, name, NameLess, nameOf))
        return kResDuplicate;

    // A resource named "Icon" in a new type adds 4 + 12 + 9 = 25 bytes: an id entry, a type entry
    // with two counts, and a name entry with its text and NUL.
    std::size_t growth = kTableEntrySize;
    if (!existing) growth += kTypeEntrySize + 2 * kCountSize;
    if (!name.empty()) growth += kTableEntrySize + name.size() + 1;
    if (length() + growth > kLongestBlock) return kResArchiveFull;

    auto type = std::ranges::lower_bound(mTypes, code, {}, &Type::code);
    if (!existing) {
        // The highest rank so far plus one puts the tables of a new type behind the others.
        const std::size_t rank = mTypes.empty() ? 0 : std::ranges::max_element(mTypes, {}, &Type::rank)->rank + 1;
        type = mTypes.insert(type, Type{code, rank});
    }
    type->ids.insert(std::ranges::lower_bound(type->ids, id, {}, &IdEntry::id), {id, index});
    if (!name.empty()) {
        // The text will be appended, so its position is the size before that.
        const auto position = static_cast<std::uint16_t>(mNames.size());
        type->names.insert(std::ranges::lower_bound(type->names, name, NameLess, nameOf), {position, index});
        mNames.append(name).push_back('\0');
    }
    return kNoError;
}

Status resDirectory::resDirRemove(std::uint16_t index) {
    for (auto type = mTypes.begin(); type != mTypes.end(); ++type) {
        if (std::erase_if(type->ids, [&](const IdEntry& entry) { return entry.index == index; }) == 0) continue;
        removeName(*type, index);
        // A type without resources is dropped, but only after removeName, which still works on it.
        if (type->ids.empty()) mTypes.erase(type);
        return kNoError;
    }
    return kResBadEntry;
}

void resDirectory::removeName(Type& type, std::uint16_t index) {
    const auto entry = std::ranges::find(type.names, index, &NameEntry::index);
    if (entry == type.names.end()) return;
    const std::size_t position = entry->position;
    // Measured with its NUL, and before the entry and the text are erased.
    const std::size_t size = nameAt(*entry).size() + 1;
    type.names.erase(entry);
    mNames.erase(position, size);
    // After erasing 3 bytes at position 3, a name at 6 moves to 3 while one at 0 stays.
    for (Type& other : mTypes) {
        for (NameEntry& name : other.names) {
            if (name.position > position) name.position -= size;
        }
    }
}

// `newIndexes` is looked up by old index and must cover each one listed. The order of the tables
// does not depend on indexes, so nothing is sorted again.
void resDirectory::renumber(const std::vector<std::uint16_t>& newIndexes) {
    for (Type& type : mTypes) {
        for (IdEntry& entry : type.ids) entry.index = newIndexes[entry.index];
        for (NameEntry& entry : type.names) entry.index = newIndexes[entry.index];
    }
}
