#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/Bytes.h"
#include "platform/base/Geometry.h"

namespace platform {

// Reads a stored block. Nothing is read outside it: a read past the end gives zeros and fails the reader for good,
// so a record is read field by field and Ok() is asked once afterwards.
class BigEndianReader {
public:
    explicit BigEndianReader(ByteSpan data, std::size_t position = 0) : mData(data) { Seek(position); }

    [[nodiscard]] bool Ok() const { return mOk; }
    std::size_t Position() const { return mPosition; }
    std::size_t Remaining() const { return mData.size() - mPosition; }

    void Seek(std::size_t position) {
        if (mOk && position <= mData.size())
            mPosition = position;
        else
            Fail();
    }
    void Skip(std::size_t count) { Take(count); }

    // The next `count` bytes, or none when fewer are left.
    ByteSpan Take(std::size_t count) {
        if (count > Remaining()) {
            Fail();
            return {};
        }
        mPosition += count;
        return mData.subspan(mPosition - count, count);
    }

    std::uint8_t U8() { return static_cast<std::uint8_t>(Unsigned(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Unsigned(2)); }
    std::uint32_t U24() { return static_cast<std::uint32_t>(Unsigned(3)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Unsigned(4)); }
    std::uint64_t U64() { return Unsigned(8); }
    std::int8_t I8() { return static_cast<std::int8_t>(U8()); }
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

    // 16-bit x, y.
    Point ReadPoint() { return {I16(), I16()}; }
    // 16-bit left, top, right, bottom.
    Rect ReadRect() { return {I16(), I16(), I16(), I16()}; }

    // A text field of fixed size, up to its first NUL.
    std::string_view FixedText(std::size_t fieldSize) {
        const std::string_view field = AsText(Take(fieldSize));
        return field.substr(0, field.find('\0'));
    }

private:
    std::uint64_t Unsigned(std::size_t size) {
        std::uint64_t value = 0;
        for (const std::uint8_t byte : Take(size)) value = value << 8 | byte;
        return value;
    }

    void Fail() {
        mOk = false;
        mPosition = mData.size();
    }

    ByteSpan mData;
    std::size_t mPosition = 0;
    bool mOk = true;
};

// Writes a stored block, either into a vector, which grows as needed, or over a block of fixed size, where a write
// past the end writes nothing and fails the writer for good.
class BigEndianWriter {
public:
    // Starts at the end of what `growing` holds.
    explicit BigEndianWriter(Bytes& growing) : mGrowing(&growing), mPosition(growing.size()) {}
    explicit BigEndianWriter(MutableByteSpan fixed, std::size_t position = 0) : mFixed(fixed), mPosition(position) {}

    [[nodiscard]] bool Ok() const { return mOk; }
    std::size_t Position() const { return mPosition; }
    void Seek(std::size_t position) { mPosition = position; }

    // Values are cut to the width of their field, so these serve signed numbers too.
    void U8(std::uint64_t value) { Unsigned(value, 1); }
    void U16(std::uint64_t value) { Unsigned(value, 2); }
    void U24(std::uint64_t value) { Unsigned(value, 3); }
    void U32(std::uint64_t value) { Unsigned(value, 4); }
    void U64(std::uint64_t value) { Unsigned(value, 8); }

    void WritePoint(Point point);
    void WriteRect(const Rect& rect);
    void Write(ByteSpan bytes);
    void Zeros(std::size_t count);
    // Fills a text field of fixed size: the text, cut to leave room for one NUL, then NULs.
    void FixedText(std::string_view text, std::size_t fieldSize);

private:
    void Unsigned(std::uint64_t value, std::size_t size);
    MutableByteSpan Claim(std::size_t count);

    Bytes* mGrowing = nullptr;
    MutableByteSpan mFixed;
    std::size_t mPosition = 0;
    bool mOk = true;
};

}  // namespace platform
