// The list of open archives, and finding resources in it.

#include <algorithm>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/resources/archives/resManager.h"
#include "Gravix/resources/archives/resRequests.h"

namespace {

// A lock that its owner never takes back.
constexpr std::uint16_t kPermanentLock = 0xFFFF;

// State shared by all functions here. The order of `archives` is also the search order, and
// `current` is either null or one of them.
struct Manager {
    std::vector<std::unique_ptr<resMap>> archives;  // The one opened last comes first.
    resArchive current = nullptr;
    Status lastError = kNoError;
};

// Never destroyed: static objects still release their resources while the process ends.
Manager& TheManager() {
    static auto* manager = new Manager;
    return *manager;
}

// Compares pointers without following them, so a null or closed archive may be passed and gives
// end().
auto PositionOf(resArchive archive) {
    return std::ranges::find(TheManager().archives, archive, &std::unique_ptr<resMap>::get);
}

// Queues the marked resources first and then serves the queue with no time limit. Indexes count
// from 1, so the entry at position 0 is resource 1.
void Preload(resArchive archive) {
    for (std::size_t i = 0; i < archive->entries().size(); ++i) {
        const resObject resource{static_cast<std::uint16_t>(i + 1), archive};
        const resMapEntry* entry = archive->entry(resource.index);
        if (entry && entry->has(resFileEntry::kPreload)) resQueueLoad(resource);
    }
    resServeRequests(archive, kResNoTimeLimit);
}

// Takes over an open file, makes its archive the current one and the first to be searched. On
// failure the list and the current archive stay as they were.
resArchive Adopt(OwnedFile file, bool readOnly, bool servesImmediately) {
    std::unique_ptr<resMap> map;
    if (resSetLastError(resMap::open(std::move(file), readOnly, map)) != kNoError) return nullptr;
    map->servesImmediately = servesImmediately;
    Manager& manager = TheManager();
    // The pointer is taken before the map is moved into the list, and preloading waits until the
    // archive is listed, because resFindEntry accepts listed archives only.
    manager.current = map.get();
    manager.archives.insert(manager.archives.begin(), std::move(map));
    Preload(manager.current);
    (void)resSetLastError(kNoError);
    return manager.current;
}

// Data blocks closing while it has a counted use or an ordinary handle lock. Entries without data
// are skipped, and a permanent lock does not count.
[[nodiscard]] Status CheckUnused(resMap& archive) {
    for (const resMapEntry& entry : archive.entries()) {
        if (!entry.data) continue;
        if (entry.useCount > 0) return kResInUse;
        const std::uint16_t locks = memGetLockCount(entry.data.get());
        if (locks != 0 && locks != kPermanentLock) return kMemHandleLocked;
    }
    return kNoError;
}

// The archive must be in the list, and erasing it destroys it. If it was current, the next older
// one takes over: with C, B, A in the list, closing B selects A, while closing A selects none,
// although C and B are still open.
void Forget(resArchive archive) {
    Manager& manager = TheManager();
    const auto next = manager.archives.erase(PositionOf(archive));
    if (manager.current == archive) manager.current = next == manager.archives.end() ? nullptr : next->get();
}

}  // namespace

Status resSetLastError(Status code) {
    return TheManager().lastError = code;
}

Status resGetLastError() {
    return TheManager().lastError;
}

bool resIsOpen(resArchive archive) {
    return PositionOf(archive) != TheManager().archives.end();
}

resArchive resCurrentArchive() {
    return TheManager().current;
}

// Checks that the archive is open before following its pointer. Each call sets the last error,
// even on success, so a caller that wants to keep an earlier code must save it first.
resMapEntry* resFindEntry(const resObject& resource) {
    resMapEntry* entry = resIsOpen(resource.archive) ? resource.archive->entry(resource.index) : nullptr;
    (void)resSetLastError(entry ? kNoError : kResInvalidResource);
    return entry;
}

// Opens the first of the two files that can be opened, read-only. Having neither is no error.
Status resInit() {
    for (const char* name : {"SYSTEM.PPC", "SYSTEM.GVX"}) {
        if (resOpenArchive(tFilePath(fileGetResourcesDirectory(), name), true)) break;
    }
    return resSetLastError(kNoError);
}

// An archive that was opened three times takes three rounds, since each close drops one count
// until the last one removes it.
void resShutdown() {
    for (auto& archives = TheManager().archives; !archives.empty();)
        (void)resCloseArchive(archives.front().get(), false, true);
}

// An archive that is already open gets one more count and is returned as it is: neither its access
// mode nor the current archive changes.
resArchive resOpenArchive(const tFilePath& path, bool readOnly) {
    for (const auto& archive : TheManager().archives) {
        // A file that was replaced since is another archive.
        if (archive->file().getPath() != path || !archive->file().isAtItsPath()) continue;
        ++archive->openCount;
        (void)resSetLastError(kNoError);
        return archive.get();
    }

    OwnedFile file = fileOpen(path, readOnly ? kFileRead : kFileRead | kFileWrite);
    // A file that may not be written is tried again for reading, and the archive then counts as
    // read-only.
    if (!file && !readOnly && (fileGetLastError() == kFileAccessRefused || fileGetLastError() == kFileWriteProtected)) {
        readOnly = true;
        file = fileOpen(path, kFileRead);
    }
    if (file) return Adopt(std::move(file), readOnly, false);
    (void)resSetLastError(fileGetLastError());
    return nullptr;
}

resArchive resOpenArchiveFile(OwnedFile file, bool readOnly) {
    if (file) return Adopt(std::move(file), readOnly, true);
    (void)resSetLastError(kFileBadRecord);
    return nullptr;
}

// Every open needs its own close, and only the last one does the work. Without `force`, a failed
// update or data still in use keeps the archive open; with it, closing goes on and the error is
// still returned.
Status resCloseArchive(resArchive archive, bool compact, bool force) {
    if (!resIsOpen(archive)) return resSetLastError(kResInvalidResource);
    if (archive->openCount > 1) {
        --archive->openCount;
        return resSetLastError(kNoError);
    }

    Status result = kNoError;
    // Keeps the latest failure: if the update and then the closing of the file fail, the caller
    // gets the code of the second.
    const auto failed = [&](Status outcome) {
        if (outcome != kNoError) result = outcome;
        return outcome != kNoError;
    };
    // The call stands before the test of `force` so that changes are written in either case.
    if (failed(archive->update()) && !force) return resSetLastError(result);
    resRemoveRequests(archive);
    if (failed(CheckUnused(*archive)) && !force) return resSetLastError(result);
    archive->restoreLastDirectory();
    if (compact) failed(archive->compact());
    failed(archive->file().close());
    Forget(archive);
    return resSetLastError(result);
}

// Null selects the archive opened last. The result is the previous archive, which can itself be
// null, so only the last error tells a failure from that.
resArchive resUseArchive(resArchive archive) {
    Manager& manager = TheManager();
    if (resSetLastError(!archive || resIsOpen(archive) ? kNoError : kResInvalidArchive) != kNoError) return nullptr;
    if (!archive && !manager.archives.empty()) archive = manager.archives.front().get();
    return std::exchange(manager.current, archive);
}

CurrentArchiveScope::~CurrentArchiveScope() {
    // The previous archive may have been closed within the scope; the current one then stays.
    if (resIsOpen(mPrevious)) TheManager().current = mPrevious;
}

resObject resGetResource(FourCC type, resId id, resArchive archive) {
    Manager& manager = TheManager();
    // Without a given archive the search runs from the current one to those opened before it;
    // archives opened after the current one are passed over. A given archive is searched alone.
    for (auto map = PositionOf(archive ? archive : manager.current); map != manager.archives.end(); ++map) {
        // The directory keeps ids as unsigned 16-bit numbers, so -1 is looked up as 65535. Index 0
        // means not found.
        if (const std::uint16_t index = (*map)->directory().find(type, static_cast<std::uint16_t>(id))) {
            (void)resSetLastError(kNoError);
            return {index, map->get()};
        }
        if (archive) break;
    }
    (void)resSetLastError(kResNotFound);
    return {};
}

std::optional<resId> resFindNamed(FourCC type, std::string_view name, resArchive archive) {
    Manager& manager = TheManager();
    for (auto map = PositionOf(archive ? archive : manager.current); map != manager.archives.end(); ++map) {
        if (const std::uint16_t index = (*map)->directory().findNamed(type, name)) {
            resInfo info;
            if (resGetInfo({index, map->get()}, info) == kNoError) return info.id;
        }
        if (archive) break;
    }
    (void)resSetLastError(kResNotFound);
    return {};
}

Status resForEachId(resArchive archive, FourCC type, const std::function<bool(resId, const resObject&)>& callback) {
    if (!resIsOpen(archive)) return resSetLastError(kResInvalidArchive);
    // idsOf returns a copy, so the loop keeps its footing when the callback adds or removes
    // resources. The callback returns true to stop.
    for (const auto& [id, index] : archive->directory().idsOf(type)) {
        if (callback(id, {index, archive})) break;
    }
    return resSetLastError(kNoError);
}

Status resCreateArchiveFile(const tFilePath& path) {
    OwnedFile file = fileOpen(path, kFileWrite | kFileCreateNew);
    if (!file) return resSetLastError(fileGetLastError());
    Status result = file->write(resEmptyArchive());
    if (result == kNoError) result = file->close();
    // A file that was not written in full is deleted again. The outcome of that is ignored, so the
    // caller learns the first error.
    if (result != kNoError) (void)fileDelete(path);
    return resSetLastError(result);
}

Status resUpdateArchive(resArchive archive) {
    return resSetLastError(resIsOpen(archive) ? archive->update() : kResInvalidArchive);
}
