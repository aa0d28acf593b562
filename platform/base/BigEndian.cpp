/*
 * Writes numbers, geometry and raw bytes into a stored block, top byte first. Writes come down to
 * Claim, which grows the vector or checks the fixed block, moves the position and hands out the
 * bytes to fill. After a failure it hands out none, so its callers' loops and copies do nothing.
 */
#include "platform/base/BigEndian.h"

namespace platform {

void BigEndianWriter::WritePoint(Point point) {
    U16(point.x);
    U16(point.y);
}

void BigEndianWriter::WriteRect(const Rect& rect) {
    WritePoint(rect.TopLeft());
    WritePoint(rect.BottomRight());
}

void BigEndianWriter::Write(ByteSpan bytes) {
    const MutableByteSpan field = Claim(bytes.size());
    std::copy_n(bytes.begin(), field.size(), field.begin());
}

void BigEndianWriter::Zeros(std::size_t count) {
    std::ranges::fill(Claim(count), 0);
}

void BigEndianWriter::FixedText(std::string_view text, std::size_t fieldSize) {
    if (fieldSize == 0) return;
    text = text.substr(0, fieldSize - 1);
    Write(AsBytes(text));
    Zeros(fieldSize - text.size());
}

void BigEndianWriter::Unsigned(std::uint64_t value, std::size_t size) {
    // For 0x1234 in two bytes, size drops to 1 and gives 0x12, then to 0 and gives 0x34.
    for (std::uint8_t& byte : Claim(size)) byte = static_cast<std::uint8_t>(value >> 8 * --size);
}

MutableByteSpan BigEndianWriter::Claim(std::size_t count) {
    if (mGrowing && mGrowing->size() < mPosition + count) mGrowing->resize(mPosition + count);
    const MutableByteSpan block = mGrowing ? MutableByteSpan(*mGrowing) : mFixed;
    mOk = mOk && mPosition <= block.size() && count <= block.size() - mPosition;
    if (!mOk) return {};
    mPosition += count;
    return block.subspan(mPosition - count, count);
}

}  // namespace platform
