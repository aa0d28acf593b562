/*
 * Turns bits, integers and records into bytes and back, on top of the readAt() and writeAt() of a
 * derived class. Reads and writes share one position, a byte and a bit within it, and a one-byte
 * cache that holds the current byte while it is partly used. Whole-byte operations align first,
 * which gives up the rest of that byte. Errors pass through fail(), so the record functions run on
 * without checks of their own.
 */
#include "Gravix/flash/streams/stream.h"

#include <bit>
#include <cstdlib>

namespace swf {

// The bits of the magnitude and one for the sign, from 2 to 32: 5 takes 4 bits and 0 takes 2. The
// 64-bit step is needed because the lowest 32-bit value has no positive counterpart.
int signedBitCount(std::int32_t value) {
    const auto magnitude = static_cast<std::uint32_t>(std::abs(std::int64_t{value}));
    return std::clamp(static_cast<int>(std::bit_width(magnitude)) + 1, 2, 32);
}

int signedBitCount(std::initializer_list<std::int32_t> values) {
    int count = 0;
    for (const std::int32_t value : values) count = std::max(count, signedBitCount(value));
    return count;
}

int unsignedBitCount(std::size_t value) {
    return std::max(static_cast<int>(std::bit_width(value)), 1);
}

void stream::fail(Status status) {
    // Results can be passed in unchecked: kNoError changes nothing, and a later error does not
    // hide the first.
    if (ok()) mStatus = status;
}

void stream::seek(std::size_t position) {
    mBytePos = position;
    // At bit 0 the cache counts as empty, so the next bit access loads its byte afresh.
    mBitPos = 0;
}

void stream::align() {
    if (mBitPos != 0) seek(mBytePos + 1);
}

std::size_t stream::remaining() const {
    // A partly read byte counts as used, and a position past the end leaves 0. In 10 bytes, at
    // byte 3 and bit 2, 6 remain.
    return getLength() - std::min(getLength(), mBytePos + (mBitPos != 0));
}

void stream::read(MutableByteSpan bytes) {
    align();
    if (ok()) fail(readAt(mBytePos, bytes));
    // The position moves only on success; on failure the caller gets zeros, not leftovers.
    if (ok())
        mBytePos += bytes.size();
    else
        std::ranges::fill(bytes, 0);
}

std::uint32_t stream::readUB(int count) {
    std::uint32_t value = 0;
    for (; count > 0; --count) {
        if (mBitPos == 0 && ok()) fail(readAt(mBytePos, {&mCacheByte, 1}));
        // Bits gathered before the failure are dropped as well.
        if (!ok()) return 0;
        value = value << 1 | (mCacheByte >> (7 - mBitPos) & 1);
        if (++mBitPos == 8) align();
    }
    return value;
}

std::int32_t stream::readSB(int count) {
    // Moves the sign bit to the top and back, which copies it downwards: the 4 bits 1101 give -3.
    // A count of 0 is handled apart because a shift by 32 is undefined.
    return count == 0 ? 0 : static_cast<std::int32_t>(readUB(count) << (32 - count)) >> (32 - count);
}

std::uint32_t stream::readInteger(std::size_t size) {
    // Bytes beyond the size stay zero; the size may be 4 at most.
    std::array<std::uint8_t, 4> bytes{};
    read(MutableByteSpan(bytes).first(size));
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

Bytes stream::readBytes(std::size_t count) {
    // Checked before the buffer is made, so a false count cannot claim memory.
    if (count > remaining()) fail(kUnreadable);
    Bytes bytes(ok() ? count : 0);
    read(bytes);
    return bytes;
}

std::string stream::readString() {
    // A failed read gives 0, so text without a terminator ends with the data.
    std::string text;
    while (const std::uint8_t byte = readU8()) text += static_cast<char>(byte);
    return text;
}

rect stream::readRect() {
    align();
    const int bits = static_cast<int>(readUB(5));
    rect r;
    for (std::int32_t* edge : {&r.xmin, &r.xmax, &r.ymin, &r.ymax}) *edge = readSB(bits);
    return r;
}

matrix stream::readMatrix() {
    const auto readPair = [this](std::int32_t& first, std::int32_t& second) {
        const int bits = static_cast<int>(readUB(5));
        first = readSB(bits);
        second = readSB(bits);
    };
    align();
    matrix m;
    // A pair whose flag is clear keeps the matrix's defaults; the translation has no flag and is
    // always there.
    if (readUB(1)) readPair(m.a, m.d);
    if (readUB(1)) readPair(m.b, m.c);
    readPair(m.tx, m.ty);
    return m;
}

cxform stream::readCxform(bool withAlpha) {
    align();
    // The flag for adding comes first, yet the multiplying terms precede the added ones.
    const bool adds = readUB(1);
    const bool multiplies = readUB(1);
    const int bits = static_cast<int>(readUB(4));
    const auto readTerms = [&](cxform::terms& terms) {
        for (int i = 0; i < (withAlpha ? 4 : 3); ++i) terms[i] = static_cast<std::int16_t>(readSB(bits));
    };
    cxform transform;
    if (multiplies) readTerms(transform.multiply);
    if (adds) readTerms(transform.add);
    return transform;
}

color stream::readColor(bool withAlpha) {
    // The braces make the channels be read from left to right.
    return {readU8(), readU8(), readU8(), withAlpha ? readU8() : std::uint8_t{255}};
}

void stream::writeUB(int count, std::uint32_t value) {
    while (count > 0 && ok()) {
        if (mBitPos == 0) {
            mCacheByte = 0;
            // Loads the byte already there, so that the bits around the written ones survive.
            if (mBytePos < getLength()) fail(readAt(mBytePos, {&mCacheByte, 1}));
        }
        // Takes as many bits as fit in this byte, highest first. With 5 bits to write at bit 6,
        // the top 2 end this byte and the other 3 start the next.
        const int taken = std::min(count, 8 - mBitPos);
        const int shift = 8 - mBitPos - taken;
        const unsigned mask = ((1U << taken) - 1) << shift;
        count -= taken;
        mCacheByte = static_cast<std::uint8_t>((mCacheByte & ~mask) | (value >> count << shift & mask));
        // Stored after each part, so a half-filled byte needs no flush.
        fail(writeAt(mBytePos, {&mCacheByte, 1}));
        if ((mBitPos += taken) == 8) align();
    }
}

void stream::writeCounted(int countBits, std::initializer_list<std::int32_t> values) {
    // No wider than the count field can say, which is 31 for 5 bits.
    const int bits = std::min(signedBitCount(values), (1 << countBits) - 1);
    writeUB(countBits, bits);
    for (const std::int32_t value : values) writeSB(bits, value);
}

void stream::writeInteger(std::size_t size, std::size_t value) {
    std::array<std::uint8_t, 4> bytes{};
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(value >> 8 * i);
    writeBytes(ByteSpan(bytes).first(size));
}

void stream::writeBytes(ByteSpan bytes) {
    align();
    if (ok()) fail(writeAt(mBytePos, bytes));
    if (ok()) mBytePos += bytes.size();
}

void stream::writeString(std::string_view text) {
    // A zero inside the text would end it early when read back.
    writeBytes(AsBytes(text));
    writeU8(0);
}

void stream::writeRect(const rect& r) {
    align();
    writeCounted(5, {r.xmin, r.xmax, r.ymin, r.ymax});
}

void stream::writeMatrix(const matrix& m) {
    align();
    // The scale is left out when it is one, and the turn when it is zero.
    const bool scales = m.a != kFixedOne || m.d != kFixedOne;
    writeUB(1, scales);
    if (scales) writeCounted(5, {m.a, m.d});
    const bool turns = m.b != 0 || m.c != 0;
    writeUB(1, turns);
    if (turns) writeCounted(5, {m.b, m.c});
    if (m.tx != 0 || m.ty != 0)
        writeCounted(5, {m.tx, m.ty});
    else
        writeUB(5, 0);
}

void stream::writeCxform(bool withAlpha, const cxform& transform) {
    const int channels = withAlpha ? 4 : 3;
    std::vector<std::int32_t> values;
    const auto collect = [&](const cxform::terms& terms, const cxform::terms& neutral) {
        // Compares only the channels to be written, so a differing alpha does not count without
        // withAlpha.
        if (std::equal(terms.begin(), terms.begin() + channels, neutral.begin())) return false;
        values.insert(values.end(), terms.begin(), terms.begin() + channels);
        return true;
    };
    const bool multiplies = collect(transform.multiply, cxform().multiply);
    const bool adds = collect(transform.add, cxform().add);
    int bits = 0;
    // One width serves both sets of terms. The running width is the lower bound, so it never
    // shrinks, and 15 is the most that 4 bits can say.
    for (const std::int32_t value : values) bits = std::clamp(signedBitCount(value), bits, 15);

    align();
    writeUB(1, adds);
    writeUB(1, multiplies);
    writeUB(4, bits);
    for (const std::int32_t value : values) writeSB(bits, value);
}

void stream::writeColor(bool withAlpha, color c) {
    for (const std::uint8_t channel : {c.red, c.green, c.blue}) writeU8(channel);
    if (withAlpha) writeU8(c.alpha);
}

}  // namespace swf
