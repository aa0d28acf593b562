#pragma once

#include "Gravix/resources/archives/resources.h"

// One use of a resource's data, which stays loaded, and shared with its other users, while the object lives. It is
// false when the resource is missing, empty or unreadable; resGetLastError then says which.
class LoadedResource {
public:
    LoadedResource() = default;
    LoadedResource(FourCC type, resId id, resArchive archive = nullptr);
    explicit LoadedResource(const resObject& resource);
    LoadedResource(LoadedResource&& other) noexcept;
    LoadedResource& operator=(LoadedResource&& other) noexcept;
    ~LoadedResource();

    explicit operator bool() const { return mData != nullptr; }
    ByteSpan bytes() const { return memBytes(mData); }
    memHandle handle() const { return mData; }
    const resObject& resource() const { return mResource; }

private:
    resObject mResource;
    memHandle mData = nullptr;
};
