#pragma once

#include <initializer_list>
#include <string>

#include "Gravix/flash/types.h"

namespace swf {

// Reads and writes bits from the top of each byte, little-endian integers and the format's common records. The first
// failure stays in the status, after which reads give zeros and writes do nothing, so a record is checked once, at its
// end. Whatever is made of whole bytes starts at the next byte boundary.
class stream {
public:
    virtual ~stream() = default;

    virtual std::size_t getLength() const = 0;

    [[nodiscard]] Status getStatus() const { return mStatus; }
    bool ok() const { return mStatus == kNoError; }
    void fail(Status status);

    std::size_t tell() const { return mBytePos; }
    void seek(std::size_t position);
    void align();
    // Whole bytes after the one being read.
    std::size_t remaining() const;

    std::uint32_t readUB(int count);
    std::int32_t readSB(int count);
    std::uint8_t readU8() { return static_cast<std::uint8_t>(readInteger(1)); }
    std::uint16_t readU16() { return static_cast<std::uint16_t>(readInteger(2)); }
    std::int16_t readI16() { return static_cast<std::int16_t>(readInteger(2)); }
    std::uint32_t readU32() { return readInteger(4); }
    Bytes readBytes(std::size_t count);
    std::string readString();
    rect readRect();
    matrix readMatrix();
    cxform readCxform(bool withAlpha);
    color readColor(bool withAlpha);

    void writeUB(int count, std::uint32_t value);
    void writeSB(int count, std::int32_t value) { writeUB(count, static_cast<std::uint32_t>(value)); }
    // The bit count that the largest value needs, in `countBits` bits, then the values.
    void writeCounted(int countBits, std::initializer_list<std::int32_t> values);
    void writeU8(std::size_t value) { writeInteger(1, value); }
    void writeU16(std::size_t value) { writeInteger(2, value); }
    void writeU32(std::size_t value) { writeInteger(4, value); }
    void writeBytes(ByteSpan bytes);
    void writeString(std::string_view text);
    void writeRect(const rect& r);
    void writeMatrix(const matrix& m);
    void writeCxform(bool withAlpha, const cxform& transform);
    void writeColor(bool withAlpha, color c);

protected:
    [[nodiscard]] virtual Status readAt(std::size_t offset, MutableByteSpan bytes) = 0;
    [[nodiscard]] virtual Status writeAt(std::size_t offset, ByteSpan bytes) = 0;

private:
    std::uint32_t readInteger(std::size_t size);
    void writeInteger(std::size_t size, std::size_t value);
    void read(MutableByteSpan bytes);

    Status mStatus = kNoError;
    std::size_t mBytePos = 0;
    int mBitPos = 0;
    std::uint8_t mCacheByte = 0;  // The byte at mBytePos, while mBitPos is not 0.
};

int signedBitCount(std::int32_t value);
int signedBitCount(std::initializer_list<std::int32_t> values);
int unsignedBitCount(std::size_t value);

}  // namespace swf
