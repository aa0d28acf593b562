#pragma once

#include <utility>

#include "Gravix/flash/streams/stream.h"

namespace swf {

// A stream over bytes of its own, which grow as they are written.
class mstream : public stream {
public:
    mstream() = default;
    explicit mstream(Bytes bytes) : mBuffer(std::move(bytes)) {}
    explicit mstream(ByteSpan bytes) : mBuffer(bytes.begin(), bytes.end()) {}

    std::size_t getLength() const override { return mBuffer.size(); }
    const Bytes& getBuffer() const { return mBuffer; }
    // Leaves the stream empty.
    Bytes detachBuffer();

protected:
    [[nodiscard]] Status readAt(std::size_t offset, MutableByteSpan bytes) override;
    [[nodiscard]] Status writeAt(std::size_t offset, ByteSpan bytes) override;

private:
    Bytes mBuffer;
};

}  // namespace swf
