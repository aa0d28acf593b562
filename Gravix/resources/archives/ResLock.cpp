/*
 * Holds a resource's protected flag through a count in its map entry, so that several locks can
 * overlap and the last one to go clears the flag.
 */
#include "Gravix/resources/archives/ResLock.h"

#include "Gravix/resources/archives/resManager.h"

ResLock::ResLock(resArchive archive, FourCC type, resId id) {
    (void)lock(archive, type, id);
}

ResLock::~ResLock() {
    unlock();
}

Status ResLock::lock(resArchive archive, FourCC type, resId id, resObject* locked) {
    unlock();
    if (locked) *locked = {};
    const resObject resource = resGetResource(type, id, archive);
    if (!resource || !resSetProtected(resource, true).has_value()) return resGetLastError();
    ++resFindEntry(resource)->lockCount;
    // Recorded only after success, so unlock does not take back a count that was never added.
    mResource = resource;
    if (locked) *locked = resource;
    return kNoError;
}

void ResLock::unlock() {
    const resObject resource = std::exchange(mResource, {});
    resMapEntry* entry = resource ? resFindEntry(resource) : nullptr;
    if (entry && entry->lockCount > 0 && --entry->lockCount == 0) resSetProtected(resource, false);
}
