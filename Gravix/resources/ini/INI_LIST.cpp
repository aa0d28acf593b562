/*
 * Keeps a numbered list of paths in memory and mirrors it to the keys of one INI section. Loading
 * takes the high number first and then the keys from 1 up to it, repairing paths on the way. Edits
 * mark items as changed, and either the edit itself or a later save hands them to the ini module.
 * A deleted item stays in the list with an empty value until the removal of its key has succeeded.
 */
#include "Gravix/resources/ini/INI_LIST.h"

#include <algorithm>

#include "Gravix/resources/ini/ini.h"

namespace {

// A longer value makes iniGetString answer kIniTooLong, which ends load with that error.
constexpr std::size_t kLongestValue = 2049;
constexpr int kHighestNumber = 0x7FFF;
constexpr const char* kHighNumberSuffix = "_highnumber";

// Holds a file's write-through at one setting for a scope.
class WriteModeScope {
public:
    WriteModeScope(const tFilePath& file, bool mode) : mFile(file), mPrevious(iniSetWriteThrough(&file, mode)) {}
    ~WriteModeScope() {
        // There is no earlier setting when the file could not be opened. Going back to
        // write-through flushes what the scope left in the cache.
        if (mPrevious) iniSetWriteThrough(&mFile, *mPrevious);
    }

private:
    const tFilePath& mFile;
    std::optional<bool> mPrevious;
};

bool FolderExists(const std::string& path) {
    return tFilePath(path).isFolder();
}

// Where the third component of an absolute path begins: "/home/ann/Art" gives "/Art".
std::size_t AfterTwoComponents(const std::string& path) {
    std::size_t slash = path.find('/');
    for (int i = 0; i < 2 && slash != std::string::npos; ++i) slash = path.find('/', slash + 1);
    return slash;
}

// A key that is already gone counts as deleted.
[[nodiscard]] Status DeletionResult(Status result) {
    return result == kIniNotFound ? kNoError : result;
}

}  // namespace

INI_LIST::INI_LIST(const tFilePath& file, std::string section, std::string prefix, bool loadNow, int maximum,
                   bool writeMode)
    : mFile(file), mSection(std::move(section)), mPrefix(std::move(prefix)), mMaximum(maximum), mWriteMode(writeMode) {
    if (loadNow) {
        // Makes the next open reread the file instead of using cached text. The reread entry
        // starts with write-through on, so the list's own mode is set after loading.
        iniSetReloadFlag(&mFile, true);
        if (const Status error = load()) throw static_cast<std::int16_t>(error);
    }
    iniSetWriteThrough(&mFile, mWriteMode);
}

INI_LIST::~INI_LIST() {
    iniSetWriteThrough(&mFile, true);
}

Status INI_LIST::load() {
    mItems.clear();
    if (mSection.empty() || mPrefix.empty()) return kRefused;
    std::int32_t highNumber = 0;
    const Status found = iniGetLong(&mFile, mSection, mPrefix + kHighNumberSuffix, highNumber);
    if (found != kNoError && found != kIniFileMissing && found != kIniNotFound) return found;
    // With a maximum of 10, a stored 25 becomes 10, and -3 becomes 0, which leaves the list empty.
    mHighNumber = std::clamp(highNumber, 0, mMaximum > 0 ? mMaximum : kHighestNumber);

    for (int number = 1; number <= mHighNumber; ++number) {
        std::string value;
        const Status result = iniGetString(&mFile, mSection, keyOf(number), value, {}, kLongestValue);
        if (result != kNoError && result != kIniNotFound) return result;
        // A gap in the numbering is no error. A repaired path is not marked as changed, so
        // save(false) does not write it, but save(true) does.
        if (!value.empty()) mItems.push_back({number, repairedPath(value)});
    }
    return kNoError;
}

// The list's file lies in the same tree as its items, so its own folder shows where that tree has gone.
std::string INI_LIST::repairedPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        mPathsRepaired = true;
        return path;
    }
    const std::string oldFolder = path.substr(0, slash);
    if (FolderExists(oldFolder)) return path;

    const std::string here = mFile.getParentPath();
    // If the list lies in /mnt/new/Art/lists and the item was /mnt/old/Art/pic, the part kept is
    // /Art, the new root /mnt/new and the result /mnt/new/Art/pic. When the whole old folder
    // occurs in the list's own path, it is kept entire and the text before it becomes the root.
    const std::size_t kept = here.find(oldFolder) != std::string::npos ? 0 : AfterTwoComponents(oldFolder);
    if (kept == std::string::npos) return path;
    const std::size_t found = here.find(oldFolder.substr(kept));
    if (found == std::string::npos) return path;
    const std::string newRoot = here.substr(0, found);
    // The match is on plain text, so /Art is also found in /Artwork; hence the folder must exist
    // before the path is changed.
    if (!FolderExists(newRoot + oldFolder.substr(kept))) return path;
    mPathsRepaired = true;
    return newRoot + path.substr(kept);
}

Status INI_LIST::save(bool force) {
    // writeItem clears a mark as soon as the cache has the text, so the marks are kept here in
    // case the final flush fails.
    const auto itemsBefore = mItems;
    const bool highNumberWasChanged = mHighNumberChanged;
    const bool wroteThrough = iniSetWriteThrough(&mFile, mWriteMode).value_or(true);

    Status result = mHighNumberChanged || force ? writeHighNumber() : kNoError;
    // Lowest first, whatever order the items came in: a file cut short then lacks the highest.
    mItems.sort([](const INI_LIST_NODE& a, const INI_LIST_NODE& b) { return a.number < b.number; });
    for (INI_LIST_NODE& item : mItems) {
        const Status written = item.changed || force ? writeItem(item) : kNoError;
        if (result == kNoError) result = written;
    }
    // Opening the file resets the last error, so what it holds after this call comes from the
    // flush and not from the writes above.
    if (iniSetWriteThrough(&mFile, true).has_value() && iniGetLastError() != kNoError) {
        // The changes got no further than the cache.
        if (result == kNoError) result = iniGetLastError();
        mItems = itemsBefore;
        mHighNumberChanged = highNumberWasChanged || force;
    }
    if (!wroteThrough) iniSetWriteThrough(&mFile, false);
    dropDeletedItems();
    return result;
}

Status INI_LIST::setFile(const tFilePath& file, bool saveFirst, bool reload) {
    const bool wroteThrough = !saveFirst || iniSetWriteThrough(&mFile, true).value_or(true);
    Status result = saveFirst ? save(false) : kNoError;
    if (result == kNoError) {
        mFile = file;
        if (reload) result = load();
    }
    // After a successful save mFile is the new file, so the setting moves over to it.
    if (!wroteThrough) iniSetWriteThrough(&mFile, false);
    return result;
}

void INI_LIST::setHighNumber(int number, bool writeNow) {
    if (std::exchange(mHighNumber, number) == number) return;
    mHighNumberChanged = true;
    // A number that is not written stays changed, so that the next save writes it.
    if (writeNow) (void)writeHighNumber();
}

bool INI_LIST::isDirty() const {
    return mHighNumberChanged || std::ranges::any_of(mItems, &INI_LIST_NODE::changed);
}

const INI_LIST_NODE* INI_LIST::findItem(int number) const {
    const auto item = std::ranges::find(mItems, number, &INI_LIST_NODE::number);
    return item == mItems.end() ? nullptr : &*item;
}

void INI_LIST::forEachItem(const std::function<void(const std::string&, int)>& callback) const {
    for (const INI_LIST_NODE& item : mItems) {
        if (!item.value.empty()) callback(item.value, item.number);
    }
}

int INI_LIST::countItems() const {
    return static_cast<int>(std::ranges::count_if(mItems, [](const auto& item) { return !item.value.empty(); }));
}

Status INI_LIST::setItem(std::string text, int number, bool writeNow) {
    if (!accepts(number)) return kRefused;
    auto item = std::ranges::find(mItems, number, &INI_LIST_NODE::number);
    const bool isNew = item == mItems.end();
    if (isNew && text.empty()) return kNoError;
    if (isNew) item = mItems.insert(mItems.begin(), {number});
    item->value = std::move(text);
    item->changed = true;
    // An item that is not written stays changed, so that the next save writes it.
    if (writeNow) (void)writeItem(*item);
    if (isNew && number > mHighNumber) setHighNumber(number, writeNow);
    // This may erase the node behind `item`, so it comes last.
    dropDeletedItems();
    return kNoError;
}

void INI_LIST::removeItem(int number, bool writeNow) {
    (void)setItem({}, number, writeNow);
}

void INI_LIST::moveItem(int from, int to, bool writeNow) {
    if (from == to || !findItem(from)) return;
    // With write-through off, both edits gather in the cache and are written together at the end
    // of the scope if the setting was on before.
    const WriteModeScope mode(mFile, mWriteMode);
    if (setItem(valueOf(from), to, writeNow) == kNoError) removeItem(from, writeNow);
}

Status INI_LIST::moveItemShifting(int from, int to, bool writeNow) {
    if (!accepts(from) || !accepts(to)) return kRefused;
    if (from == to) return kNoError;
    const WriteModeScope mode(mFile, mWriteMode);
    const std::string moved = valueOf(from);
    const int step = from < to ? 1 : -1;
    // With A B C D at 1 to 4, moving 1 to 3 stores B at 1 and C at 2, then A at 3. An empty
    // neighbour is copied as a deletion, so gaps shift along.
    for (int number = from; number != to; number += step) (void)setItem(valueOf(number + step), number, writeNow);
    return setItem(moved, to, writeNow);
}

bool INI_LIST::accepts(int number) const {
    return number >= 1 && number <= (mMaximum > 0 ? mMaximum : kHighestNumber);
}

std::string INI_LIST::keyOf(int number) const {
    return mPrefix + std::to_string(number);
}

std::string INI_LIST::valueOf(int number) const {
    const INI_LIST_NODE* item = findItem(number);
    return item ? item->value : std::string();
}

Status INI_LIST::writeItem(INI_LIST_NODE& item) {
    const char* value = item.value.empty() ? nullptr : item.value.c_str();
    const Status result = DeletionResult(iniWriteString(&mFile, mSection.c_str(), keyOf(item.number).c_str(), value));
    item.changed = result != kNoError;
    return result;
}

Status INI_LIST::writeHighNumber() {
    const std::string key = mPrefix + kHighNumberSuffix;
    const std::string number = std::to_string(mHighNumber);
    // Zero is stored as no key, which load reads as 0 again.
    const char* value = mHighNumber == 0 ? nullptr : number.c_str();
    const Status result = DeletionResult(iniWriteString(&mFile, mSection.c_str(), key.c_str(), value));
    mHighNumberChanged = result != kNoError;
    return result;
}

void INI_LIST::dropDeletedItems() {
    mItems.remove_if([](const INI_LIST_NODE& item) { return item.value.empty() && !item.changed; });
}
