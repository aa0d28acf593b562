#pragma once

#include "Gravix/BasicTypes.h"
#include "Gravix/resources/archives/resObject.h"
#include "Gravix/resources/memory/OpNew.h"

// Keeps a resource protected, and so at its place in the file, for as long as any lock on it lives.
class ResLock : public OpNew {
public:
    ResLock() = default;
    ResLock(resArchive archive, FourCC type, resId id);
    ResLock(const ResLock&) = delete;
    ResLock& operator=(const ResLock&) = delete;
    ~ResLock();

    [[nodiscard]] Status lock(resArchive archive, FourCC type, resId id, resObject* locked = nullptr);
    const resObject& resource() const { return mResource; }

private:
    void unlock();

    resObject mResource;
};
