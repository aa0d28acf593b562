/*
 * Ties one counted use of a resource's loaded data to an object: the constructors take the use,
 * moves hand it on and the destructor gives it back.
 */
#include "Gravix/resources/archives/LoadedResource.h"

#include <utility>

#include "Gravix/resources/archives/resManager.h"

LoadedResource::LoadedResource(FourCC type, resId id, resArchive archive)
    : mResource(resGetResource(type, id, archive)), mData(mResource ? resLoadData(mResource, true) : nullptr) {}

LoadedResource::LoadedResource(const resObject& resource) : mResource(resource), mData(resLoadData(resource, true)) {}

LoadedResource::LoadedResource(LoadedResource&& other) noexcept
    : mResource(std::exchange(other.mResource, {})), mData(std::exchange(other.mData, nullptr)) {}

// Swapping leaves the former use of this object in `other`, whose destructor releases it.
LoadedResource& LoadedResource::operator=(LoadedResource&& other) noexcept {
    std::swap(mResource, other.mResource);
    std::swap(mData, other.mData);
    return *this;
}

LoadedResource::~LoadedResource() {
    if (!mData) return;
    // Leaving a scope must not hide the error that ended it.
    const Status error = resGetLastError();
    // The archive may be closed or the data exchanged by now, so the use is dropped only while the
    // entry still holds this handle.
    const resMapEntry* entry = resFindEntry(mResource);
    if (entry && entry->data.get() == mData) (void)resReleaseData(mResource, true);
    (void)resSetLastError(error);
}
