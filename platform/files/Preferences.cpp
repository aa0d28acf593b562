/*
 * Keeps settings in one property list file and holds the dictionaries among them deflated, parsing
 * them again at use. Synchronize joins the two sides: it reads the file when its stamp has
 * changed, lays the changes in mUnwritten over what it read and writes the whole file back. Get
 * prefers mItems to mDefaults, which never reach the file. Methods that hold mMutex call others
 * that take it again, so it must be recursive; Find, Store, Parsed and Pack rely on a caller that
 * holds it.
 */
#include "platform/files/Preferences.h"

#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <utility>

#include "platform/base/PropertyList.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Folders.h"
#include "platform/files/WorkFiles.h"

namespace platform {
namespace {

// Never destroyed, so that exit handlers can still use it.
Preferences* gShared = nullptr;

// The texts of settings deflate to a fifth or less: they repeat their tags, folders and names.
Bytes Deflate(std::string_view text) {
    // compressBound is the most that compress2 can need; `size` then becomes the real length. An
    // empty result means failure, and the callers keep the value as it is.
    uLongf size = compressBound(text.size());
    Bytes packed(size);
    if (compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size(), Z_BEST_SPEED) != Z_OK)
        return {};
    packed.resize(size);
    packed.shrink_to_fit();
    return packed;
}

// Appends the text to `onto`, or leaves `onto` at its old length, so that Serialize can go on with
// another text for the same item. Empty `packed` counts as failure.
bool InflateOnto(const Bytes& packed, std::size_t textSize, Bytes& onto) {
    const std::size_t start = onto.size();
    onto.resize(start + textSize);
    uLongf size = textSize;
    if (uncompress(onto.data() + start, &size, packed.data(), packed.size()) == Z_OK && size == textSize) return true;
    onto.resize(start);
    return false;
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

// A missing or damaged file reads as empty.
std::error_code Preferences::Read() {
    Bytes content;
    const std::error_code error = ReadWholeFile(mFile, content);
    // Left before clearing, so that the items held survive a file that cannot be read now.
    if (error && error != std::errc::no_such_file_or_directory) return error;
    mItems.clear();
    mParsed.clear();
    if (error) return {};
    std::optional<Value> parsed = ParsePropertyList(content);
    // Set aside, so that the next write does not destroy it. If renaming fails, the error also
    // keeps Synchronize from writing.
    if (!parsed || !parsed->IsDictionary()) return RenameItem(mFile, mFile.string() + ".damaged");

    // A file as this class writes it is the texts of its items, which then give back what was parsed from them; past
    // the first item that differs (the binary form, or what another writer left), each text is checked by parsing it.
    const XmlDictionaryText& frame = GetXmlDictionaryText();
    const std::string_view file = AsText(content);
    std::size_t at = frame.head.size();
    bool written = file.starts_with(frame.head);
    Value::Dictionary& dictionary = parsed->EditDictionary();
    for (auto entry = dictionary.begin(); entry != dictionary.end(); entry = dictionary.erase(entry)) {
        const std::string& key = entry->first;
        Item& item = mItems.emplace(key, Item{.value = std::move(entry->second)}).first->second;
        if (!written && !item.value.IsDictionary()) continue;
        const std::string text = SerializeDictionaryItem(key, item.value);
        // `at` is used only while `written` holds; after the first difference it no longer matches
        // a place in the file.
        written = written && file.substr(at, text.size()) == text;
        at += text.size();
        if (!item.value.IsDictionary()) continue;
        if (text.empty() || (!written && ParseDictionaryItem(text) != item.value)) {
            item.packable = false;
            continue;
        }
        item.packed = Deflate(text);
        item.textSize = text.size();
        // From here on a null `value` means that the content is in `packed`; Store therefore keeps
        // no real null.
        if (!item.packed.empty()) item.value = {};
    }
    return {};
}

// The reference lasts until enough other dictionaries are looked up to get this one packed, which
// empties it; use or copy it under the lock. mParsed lists the parsed ones, the latest last. With
// a limit of 2, looking up A, B, A, C packs B and leaves A and C.
const Value& Preferences::Parsed(Items::iterator item) const {
    Item& held = item->second;
    if (held.value.IsNull()) {
        Bytes text;
        if (InflateOnto(held.packed, held.textSize, text))
            held.value = ParseDictionaryItem(AsText(text)).value_or(Value());
    }
    if (!held.value.IsDictionary()) return held.value;
    std::erase(mParsed, item->first);
    mParsed.push_back(item->first);
    while (mParsed.size() > kParsedDictionaries) {
        const auto oldest = mItems.find(mParsed.front());
        mParsed.erase(mParsed.begin());
        if (oldest != mItems.end()) Pack(oldest);
    }
    return held.value;
}

// An item inflated for reading keeps its packed text, so packing it again only drops the value.
// That holds because values are not edited in place: Store puts a new Item there instead.
void Preferences::Pack(Items::iterator item) const {
    Item& held = item->second;
    if (!held.value.IsDictionary() || !held.packable) return;
    if (held.packed.empty()) {
        const std::string text = SerializeDictionaryItem(item->first, held.value);
        // An item whose text would come back different stays parsed until it is replaced.
        if (text.empty() || ParseDictionaryItem(text) != held.value) {
            held.packable = false;
            return;
        }
        held.packed = Deflate(text);
        held.textSize = text.size();
        if (held.packed.empty()) return;
    }
    held.value = {};
}

const Value& Preferences::Find(std::string_view key) const {
    static const Value* const null = new Value();
    const auto item = mItems.find(key);
    return item == mItems.end() ? *null : Parsed(item);
}

void Preferences::Store(std::string_view key, Value value) {
    std::erase(mParsed, key);
    if (value.IsNull()) {
        if (const auto item = mItems.find(key); item != mItems.end()) mItems.erase(item);
        return;
    }
    const auto [item, added] = mItems.try_emplace(std::string(key));
    // A new Item as a whole: an old packed text left behind would be what Serialize writes.
    item->second = Item{.value = std::move(value)};
    Parsed(item);
}

Value Preferences::Get(std::string_view key) const {
    const std::lock_guard lock(mMutex);
    return IsStored(key) ? Find(key) : mDefaults[key];
}

Value Preferences::Get(std::string_view key, std::initializer_list<std::string_view> path) const {
    const std::lock_guard lock(mMutex);
    // Chosen once for the whole key: where a stored dictionary lacks a step, the default one does
    // not fill in.
    const Value* value = IsStored(key) ? &Find(key) : &mDefaults[key];
    for (const std::string_view step : path) value = &(*value)[step];
    return *value;
}

Value Preferences::GetStored() const {
    const std::lock_guard lock(mMutex);
    Value::Dictionary stored;
    for (const auto& [key, item] : mItems) {
        // Inflated into a local text, past Parsed, so that reading everything neither unpacks the
        // items nor upsets the order in mParsed.
        Bytes text;
        stored.emplace(key, !item.value.IsNull() || !InflateOnto(item.packed, item.textSize, text)
                                ? item.value
                                : ParseDictionaryItem(AsText(text)).value_or(Value()));
    }
    return stored;
}

std::vector<std::string> Preferences::GetStoredKeys() const {
    const std::lock_guard lock(mMutex);
    std::vector<std::string> keys;
    keys.reserve(mItems.size());
    for (const auto& entry : mItems) keys.push_back(entry.first);
    return keys;
}

bool Preferences::IsStored(std::string_view key) const {
    const std::lock_guard lock(mMutex);
    return mItems.contains(key);
}

// In the text of a dictionary, as the writer makes it, each key of its own items is a line that begins with two tabs,
// and the texts of values cannot hold the tag, whose '<' they escape.
bool Preferences::IsStored(std::string_view key, std::string_view item) const {
    const std::lock_guard lock(mMutex);
    const auto found = mItems.find(key);
    if (found == mItems.end()) return false;
    const Item& held = found->second;
    Bytes text;
    if (!held.value.IsNull() || !InflateOnto(held.packed, held.textSize, text)) return held.value.Contains(item);
    // The key's line as a top-level item has it, moved in by a further tab. The line break and the
    // exact tabs in front keep out the same key in a deeper dictionary, whose line begins with
    // more.
    const std::string line = SerializeDictionaryItem(item, true);
    const std::string needle = "\n\t" + line.substr(0, line.find('\n') + 1);
    return AsText(text).find(needle) != std::string_view::npos;
}

void Preferences::Set(std::string_view key, Value value) {
    const std::lock_guard lock(mMutex);
    // Compared with the stored value, not the default: a value equal to its default is still
    // stored when the key is not.
    if (Find(key) == value) return;
    // Within a batch Get must see the change at once; otherwise Synchronize stores it, after
    // taking in what others wrote to the file.
    if (mBatches > 0) Store(key, value);
    mUnwritten.insert_or_assign(std::string(key), std::move(value));
    if (mBatches == 0) (void)Synchronize();
}

void Preferences::SetAll(const Value& values) {
    const std::lock_guard lock(mMutex);
    for (const auto& [key, value] : values.AsDictionary()) {
        if (Find(key) == value) continue;
        if (mBatches > 0) Store(key, value);
        mUnwritten.insert_or_assign(key, value);
    }
    if (!mUnwritten.empty() && mBatches == 0) (void)Synchronize();
}

void Preferences::RegisterDefaults(const Value& defaults) {
    const std::lock_guard lock(mMutex);
    for (const auto& [key, value] : defaults.AsDictionary()) mDefaults.Set(key, value);
}

// A missing file has a stamp too, with `exists` false, so its deletion counts as a change. The
// times are joined in nanoseconds: 2 s and 5 ns give 2'000'000'005.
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

// The texts held are written as they are; the others are made again.
Bytes Preferences::Serialize() const {
    const XmlDictionaryText& frame = GetXmlDictionaryText();
    if (mItems.empty()) return Bytes(frame.empty.begin(), frame.empty.end());
    Bytes file(frame.head.begin(), frame.head.end());
    for (const auto& [key, item] : mItems) {
        if (!item.packed.empty() && InflateOnto(item.packed, item.textSize, file)) continue;
        const std::string text = SerializeDictionaryItem(key, item.value);
        // One item without a text of its own sends the whole dictionary to the general writer.
        if (text.empty()) return SerializePropertyList(GetStored());
        file.insert(file.end(), text.begin(), text.end());
    }
    file.insert(file.end(), frame.tail.begin(), frame.tail.end());
    return file;
}

Status Preferences::Synchronize() {
    const std::lock_guard lock(mMutex);
    // Taken before reading: a change made meanwhile is then read at the next call.
    std::error_code error;
    if (const Stamp now = StampOf(mFile); now != mKnown) {
        error = Read();
        // Without a value, mKnown differs from any stamp, so a failed read is repeated.
        mKnown = error ? std::nullopt : std::optional(now);
    }
    // Laid over what was just read, so changes by another writer to other keys survive.
    for (const auto& [key, value] : mUnwritten) Store(key, value);
    if (error || mUnwritten.empty() || mBatches > 0) return ToStatus(error);

    error = MakeFolders(mFile.parent_path());
    // What a write cut short left here goes as the next one is made.
    const std::string workFiles[] = {std::string(kReplacementPrefix)};
    if (!error) RemoveLeftoverWorkFiles(mFile.parent_path(), workFiles);
    if (!error) error = WriteWholeFile(mFile, Serialize());
    // Stamped anew, or the next call would read back its own write.
    mKnown = error ? std::nullopt : std::optional(StampOf(mFile));
    if (!error) mUnwritten.clear();
    return ToStatus(error);
}

// Batches nest: only the end of the last one writes. The Preferences must outlive it.
Preferences::Batch::Batch(Preferences& preferences) : mPreferences(preferences) {
    const std::lock_guard lock(mPreferences.mMutex);
    ++mPreferences.mBatches;
}

Preferences::Batch::~Batch() {
    const std::lock_guard lock(mPreferences.mMutex);
    if (--mPreferences.mBatches == 0 && !mPreferences.mUnwritten.empty()) (void)mPreferences.Synchronize();
}

}  // namespace platform
