/*
 * Backs a stream with a buffer in memory.
 */
#include "Gravix/flash/streams/mstream.h"

namespace swf {

Bytes mstream::detachBuffer() {
    // The old position would lie beyond the emptied buffer.
    seek(0);
    return std::exchange(mBuffer, {});
}

Status mstream::readAt(std::size_t offset, MutableByteSpan bytes) {
    // Subtracting, once the offset is known to fit, avoids a sum that could overflow.
    if (offset > mBuffer.size() || bytes.size() > mBuffer.size() - offset) return kUnreadable;
    std::copy_n(mBuffer.data() + offset, bytes.size(), bytes.data());
    return kNoError;
}

Status mstream::writeAt(std::size_t offset, ByteSpan bytes) {
    // Grows only when the write passes the end.
    if (mBuffer.size() < offset + bytes.size()) mBuffer.resize(offset + bytes.size());
    std::ranges::copy(bytes, mBuffer.data() + offset);
    return kNoError;
}

}  // namespace swf
