#pragma once

// Byte buffers that hide who owns the bytes, so that media can be handed on, and taken over, without a copy.

#include <memory>

#include "Gravix/resources/memory/OpNew.h"
#include "Gravix/resources/memory/memory.h"

class PolyBuf : public OpNew {
public:
    static constexpr Status kNotSupported = 1;

    // Zero-filled, in handle memory when there is room.
    static std::unique_ptr<PolyBuf> create(std::uint32_t size);

    PolyBuf() = default;
    PolyBuf(const PolyBuf&) = delete;
    PolyBuf& operator=(const PolyBuf&) = delete;
    virtual ~PolyBuf() = default;

    // The bytes; data() is null when the buffer holds none. Locks do not nest, and end with the buffer.
    virtual MutableByteSpan lock() = 0;
    virtual void unlock() = 0;
    // Forgets the memory without freeing it.
    virtual void detach() = 0;
    virtual void free() {}
    // The first `size` bytes as a handle. With `handOver`, the buffer gives up its own memory.
    [[nodiscard]] virtual Status toMemHandle(OwnedHandle& handle, std::uint32_t size, bool handOver);
};

// Bytes that belong to someone else.
class PolyBufAddr : public PolyBuf {
public:
    explicit PolyBufAddr(MutableByteSpan bytes) : mBytes(bytes) {}

    MutableByteSpan lock() override { return mBytes; }
    void unlock() override {}
    void detach() override { mBytes = {}; }
    [[nodiscard]] Status toMemHandle(OwnedHandle& handle, std::uint32_t size, bool handOver) override;

protected:
    MutableByteSpan mBytes;
};

// Adopts an array from new[].
class PolyBufDelete final : public PolyBufAddr {
public:
    using PolyBufAddr::PolyBufAddr;
    ~PolyBufDelete() override { free(); }
    void free() override;
};

// Adopts a block from the C allocator.
class PolyBufFree : public PolyBufAddr {
public:
    using PolyBufAddr::PolyBufAddr;
    ~PolyBufFree() override { free(); }
    void free() final;
};

// A zero-filled scratch block outside handle memory.
class PolyBufTempMem final : public PolyBufFree {
public:
    explicit PolyBufTempMem(std::uint32_t size);
};

// A locked pointer into handle memory.
class PolyBufMem final : public PolyBufAddr {
public:
    explicit PolyBufMem(std::uint32_t size);
    explicit PolyBufMem(void* lockedPointer);
    ~PolyBufMem() override { free(); }
    void free() override;
};

// A memory handle, which can be handed over as it is.
class PolyBufMemH final : public PolyBuf {
public:
    explicit PolyBufMemH(std::uint32_t size) : PolyBufMemH(memMakeHandle(size)) {}
    explicit PolyBufMemH(OwnedHandle handle) : mHandle(std::move(handle)) {}
    ~PolyBufMemH() override { free(); }

    MutableByteSpan lock() override;
    void unlock() override;
    void detach() override;
    void free() override;
    [[nodiscard]] Status toMemHandle(OwnedHandle& handle, std::uint32_t size, bool handOver) override;

private:
    OwnedHandle mHandle;
    bool mLocked = false;
};
