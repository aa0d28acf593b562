/*
 * Reads and edits INI files through a cache of parsed texts, one entry for each path, with a null
 * file standing for the engine's own. Getters and setters start at iniOpen, which finds or reads
 * the entry. Setters then edit a copy of its text and hand it to iniReplaceText, which stores it,
 * writes it when write-through is on and runs the notifiers. Outcomes pass through Report into one
 * shared last error. A pointer to an entry holds until iniOpen drops that path's entry or iniTerm
 * clears the cache.
 */
#include "Gravix/resources/ini/ini.h"

#include <strings.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <map>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/resources/ini/iniText.h"

namespace {

constexpr std::size_t kLongestNumber = 63;

// What belongs to one file while it is cached. `dirty` means that the text holds edits the file
// lacks. A reread makes a new entry, so the flags go back to these defaults and the notifiers are
// gone.
struct CachedFile {
    tFilePath path;
    iniText text;
    bool reload = false;
    bool writeThrough = true;
    bool dirty = false;
    std::map<iniNotifier, std::function<void()>> notifiers;
};

struct Module {
    Status lastError = kNoError;
    tFilePath engineFile;
    std::map<std::string, CachedFile> cache;
    int lastNotifier = 0;
};

// Never destroyed: static objects still write their files while the process ends.
Module& TheModule() {
    static auto* module = new Module;
    return *module;
}

[[nodiscard]] Status Report(Status code) {
    return TheModule().lastError = code;
}

// Chosen on first use and kept until iniTerm, so a GRAVIX.PPC that appears later is not noticed
// before that.
const tFilePath& EngineFile() {
    tFilePath& file = TheModule().engineFile;
    if (!file.isValid()) {
        const tFilePath resources = fileGetResourcesDirectory();
        file = tFilePath(resources, "GRAVIX.PPC");
        if (fileExists(file) != kNoError) file = tFilePath(resources, "GRAVIX.INI");
    }
    return file;
}

[[nodiscard]] Status ReadText(const tFilePath& path, iniText& text) {
    std::uint64_t size = 0;
    Bytes content;
    if (const Status error = path.getTreeSize(size)) return error == kFileNotFound ? kIniFileMissing : error;
    // Tested before the read, so that an oversized file is not loaded.
    if (size > iniText::kLongest) return kIniTooLong;
    if (const Status error = fileReadAll(path, content)) return error;
    auto parsed = iniText::parse(content);
    if (!parsed) return kIniNotText;
    text = std::move(*parsed);
    return kNoError;
}

// Sets the last error either way.
CachedFile* iniOpen(const tFilePath* file) {
    const tFilePath& path = file ? *file : EngineFile();
    auto& cache = TheModule().cache;
    if (const auto found = cache.find(path.getPath()); found != cache.end()) {
        (void)Report(kNoError);
        // Without the reload flag, changes that others make to the file on disk are not noticed. A
        // file that is gone loses its entry, and the read below reports it as missing.
        if (!found->second.reload && fileExists(path) == kNoError) return &found->second;
        cache.erase(found);
    }
    CachedFile cached{path};
    if (Report(ReadText(path, cached.text)) != kNoError) return nullptr;
    return &(cache[path.getPath()] = std::move(cached));
}

// Without write-through the text stays dirty and kNoError results, for iniFlush too. A failed
// write also leaves the file dirty, and the next edit tries again.
[[nodiscard]] Status Flush(CachedFile& file) {
    if (!file.writeThrough) return Report(kNoError);
    const Status result = fileWriteAll(file.path, AsBytes(file.text.text()));
    if (result == kNoError) file.dirty = false;
    return Report(result);
}

// Every edit ends here: the edited text takes the cached one's place, is written or marked dirty, and is announced.
[[nodiscard]] Status iniReplaceText(CachedFile& file, iniText edited) {
    if (edited.text().size() > iniText::kLongest) return Report(kIniTooLong);
    const bool changed = edited.text() != file.text.text();
    file.text = std::move(edited);
    file.dirty |= changed;
    // The file may still be dirty from an earlier write that failed, so even an edit that changes
    // nothing writes it.
    const Status result = file.dirty ? Flush(file) : kNoError;
    if (changed) {
        // A callback may close notifiers.
        for (const auto notifiers = file.notifiers; const auto& [id, callback] : notifiers) callback();
    }
    // Callbacks may call this module and overwrite the last error, so it is set again.
    return Report(result);
}

bool BreaksTheLine(const char* text) {
    // The final zero ends the set for strpbrk, which takes a C string.
    constexpr char kBreaks[] = {'\r', '\n', iniText::kEndOfFileMark, '\0'};
    return text && std::strpbrk(text, kBreaks);
}

// The start of a value that is to be parsed; false when there is none.
bool GetWord(const tFilePath* file, std::string_view section, std::string_view key, std::string& word) {
    const Status result = iniGetString(file, section, key, word, {}, kLongestNumber);
    // A file that is too long gives the same code as a value that is, but no text.
    return result == kNoError || (result == kIniTooLong && !word.empty());
}

template <typename Integer>
[[nodiscard]] Status GetInteger(const tFilePath* file, std::string_view section, std::string_view key, Integer& value,
                                std::int64_t minimum, std::int64_t maximum) {
    std::string word;
    if (!GetWord(file, section, key, word)) return iniGetLastError();
    char* end = nullptr;
    // Base 0 reads 0x1F as 31 and 010 as 8, and text after the digits is ignored. A number beyond
    // 64 bits comes back as the nearest limit, which lies outside the 32-bit bounds and is
    // refused. The bounds must fit Integer, or the cast changes the number.
    const std::int64_t number = std::strtoll(word.c_str(), &end, 0);
    if (end == word.c_str() || number < minimum || number > maximum) return Report(kIniBadValue);
    value = static_cast<Integer>(number);
    return Report(kNoError);
}

}  // namespace

Status iniInit() {
    iniTerm();
    EngineFile();
    return Report(kNoError);
}

// Unflushed edits are dropped with the cache; to keep them, turn the file's write-through on
// first.
void iniTerm() {
    TheModule().cache.clear();
    TheModule().engineFile = {};
}

Status iniGetLastError() {
    return TheModule().lastError;
}

Status iniGetString(const tFilePath* file, std::string_view section, std::string_view key, std::string& value,
                    std::string_view fallback, std::size_t maxLength) {
    const CachedFile* cached = iniOpen(file);
    const auto found = cached ? cached->text.value(section, key) : std::nullopt;
    // With a maxLength of 4, abcdef gives abcd and kIniTooLong, while abcd gives kNoError. The
    // fallback is cut as well, and it also stands in when the file cannot be opened.
    value = found.value_or(fallback).substr(0, maxLength);
    if (!cached) return iniGetLastError();
    return Report(!found ? kIniNotFound : found->size() > maxLength ? kIniTooLong : kNoError);
}

Status iniGetSectionNames(const tFilePath* file, std::vector<std::string>& names) {
    if (const CachedFile* cached = iniOpen(file)) names = cached->text.sectionNames();
    return iniGetLastError();
}

Status iniGetKeyNames(const tFilePath* file, std::string_view section, std::vector<std::string>& names) {
    const CachedFile* cached = iniOpen(file);
    if (!cached) return iniGetLastError();
    auto found = cached->text.keyNames(section);
    if (found) names = std::move(*found);
    return Report(found ? kNoError : kIniNotFound);
}

Status iniGetLong(const tFilePath* file, std::string_view section, std::string_view key, std::int32_t& value,
                  std::int32_t minimum, std::int32_t maximum) {
    return GetInteger(file, section, key, value, minimum, maximum);
}

Status iniGetShort(const tFilePath* file, std::string_view section, std::string_view key, std::int16_t& value,
                   std::int32_t minimum, std::int32_t maximum) {
    return GetInteger(file, section, key, value, minimum, maximum);
}

Status iniGetULong(const tFilePath* file, std::string_view section, std::string_view key, std::uint32_t& value,
                   std::uint32_t minimum, std::uint32_t maximum) {
    return GetInteger(file, section, key, value, minimum, maximum);
}

Status iniGetUShort(const tFilePath* file, std::string_view section, std::string_view key, std::uint16_t& value,
                    std::uint32_t minimum, std::uint32_t maximum) {
    return GetInteger(file, section, key, value, minimum, maximum);
}

Status iniGetReal(const tFilePath* file, std::string_view section, std::string_view key, float& value) {
    std::string word;
    if (!GetWord(file, section, key, word)) return iniGetLastError();
    // from_chars rejects a leading plus sign, so it is skipped. Text that is no number leaves the
    // 0 and still gives kNoError, unlike in the integer readers.
    value = 0;
    std::from_chars(word.data() + (word.starts_with('+') ? 1 : 0), word.data() + word.size(), value);
    return Report(kNoError);
}

Status iniGetBool(const tFilePath* file, std::string_view section, std::string_view key, bool& value) {
    constexpr std::pair<std::string_view, bool> kWords[] = {{"true", true}, {"yes", true},    {"on", true},
                                                            {"1", true},    {"false", false}, {"no", false},
                                                            {"off", false}, {"0", false}};
    std::string word;
    if (!GetWord(file, section, key, word)) return iniGetLastError();
    for (const auto& [start, meaning] : kWords) {
        // Just the start is compared: "ONLINE" is true and "None" is false, while "2" matches
        // nothing and leaves `value` alone.
        if (strncasecmp(word.c_str(), start.data(), start.size()) != 0) continue;
        value = meaning;
        return Report(kNoError);
    }
    return Report(kIniBadValue);
}

Status iniSetString(const tFilePath* file, const char* section, const char* key, const char* value) {
    // A line break inside a part would split it into further lines when the text is parsed again.
    if (BreaksTheLine(section) || BreaksTheLine(key) || BreaksTheLine(value)) return Report(kIniBadValue);
    CachedFile* cached = iniOpen(file);
    if (!cached) return iniGetLastError();
    if (!section) return iniReplaceText(*cached, {});

    // The edit works on a copy, so a missing key or a text that grew too long leaves the entry as
    // it was.
    iniText edited = cached->text;
    if (key && value)
        edited.set(section, key, value);
    else if (!(key ? edited.removeKey(section, key) : edited.removeSection(section)))
        return Report(kIniNotFound);
    return iniReplaceText(*cached, std::move(edited));
}

Status iniWriteString(const tFilePath* file, const char* section, const char* key, const char* value) {
    const Status result = iniSetString(file, section, key, value);
    // Removing a missing section counts as done; a missing key still gives kIniNotFound.
    if (result == kIniNotFound && !key) return Report(kNoError);
    // ReadText translates kFileNotFound from the size query but not from the read itself, so both
    // codes can mean a missing file.
    if (result != kIniFileMissing && result != kFileNotFound) return result;
    if (!section || !key || !value) return Report(kNoError);
    if (!file) return result;
    if (const Status error = fileCreate(*file)) return Report(error);
    return iniSetString(file, section, key, value);
}

std::optional<bool> iniSetWriteThrough(const tFilePath* file, bool writeThrough) {
    CachedFile* cached = iniOpen(file);
    if (!cached) return {};
    const bool previous = std::exchange(cached->writeThrough, writeThrough);
    // A file that is not flushed stays dirty, and the last error says why.
    if (cached->dirty) (void)Flush(*cached);
    return previous;
}

bool iniSetReloadFlag(const tFilePath* file, bool reload) {
    CachedFile* cached = iniOpen(file);
    // Good for one reread, since the new entry starts with the flag off.
    if (cached) cached->reload = reload;
    return cached != nullptr;
}

Status iniFlush(const tFilePath* file) {
    CachedFile* cached = iniOpen(file);
    return cached ? Flush(*cached) : iniGetLastError();
}

iniNotifier iniOpenNotifier(const tFilePath* file, std::function<void()> callback) {
    CachedFile* cached = iniOpen(file);
    if (!cached) return iniNotifier::kNone;
    const iniNotifier notifier{++TheModule().lastNotifier};
    cached->notifiers[notifier] = std::move(callback);
    return notifier;
}

Status iniCloseNotifier(iniNotifier notifier) {
    // Ids are unique across files, so the entries are searched until one holds it. A notifier
    // whose entry was dropped is no longer found.
    for (auto& [path, file] : TheModule().cache) {
        if (file.notifiers.erase(notifier) > 0) return Report(kNoError);
    }
    return Report(kIniBadNotifier);
}
