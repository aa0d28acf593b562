/*
 * Reads and writes the text block: 56 bytes of big-endian fixed fields, then the text. Read and
 * Write must go through the fields in the same order and widths, and IsWhole relies on Read to
 * judge a block.
 */
#include "Tintora/document/objects/TextRecord.h"

#include <algorithm>

#include "platform/base/BigEndian.h"
#include "platform/base/TextEncoding.h"

namespace Tintora {
namespace {

constexpr std::size_t kNameFieldSize = 32;
constexpr std::size_t kLongestText = 65535;
constexpr int kVersion = 2;
// Where the text follows the fixed fields.
constexpr std::size_t kTextOffset = 56;

}  // namespace

std::optional<TextRecord> TextRecord::Read(ByteSpan data) {
    platform::BigEndianReader reader(data);
    TextRecord record;
    // Only a claim until the text is taken: a length of 100 with 10 bytes left gives 10 bytes of
    // text.
    const std::size_t length = reader.U32();
    for (int* edge : {&record.rect.top, &record.rect.left, &record.rect.bottom, &record.rect.right})
        *edge = reader.I16();
    record.style.fontName = CompleteFontName(reader.FixedText(kNameFieldSize), kNameFieldSize - 1);
    record.style.size = reader.U16();
    record.style.face = reader.U16();
    reader.Skip(2);  // The version.
    record.style.color = dcColor{reader.U8(), reader.U8(), reader.U8()};
    reader.Skip(1);  // The colour's kind.
    record.justification = std::clamp<int>(reader.I16(), -1, 1);
    // One check covers all the fixed fields, so nothing read from a short block gets out.
    if (!reader.Ok()) return std::nullopt;
    record.text = AsText(reader.Take(std::min(length, reader.Remaining())));
    return record;
}

bool TextRecord::IsWhole(ByteSpan data) {
    const std::optional<TextRecord> record = Read(data);
    // Both tests are needed. In a 60-byte block, a length of 2 leaves trailing bytes and fails the
    // first; a length of 10 passes it with 4 bytes of text but fails the second.
    return record && data.size() - record->text.size() == kTextOffset &&
           platform::BigEndianReader(data).U32() == record->text.size();
}

Bytes TextRecord::Write() const {
    const std::string_view stored = platform::TruncateUtf8(text, kLongestText);
    Bytes data;
    platform::BigEndianWriter writer(data);
    // The length is that of the shortened text, or IsWhole would refuse the block.
    writer.U32(stored.size());
    for (const int edge : {rect.top, rect.left, rect.bottom, rect.right}) writer.U16(edge);
    writer.FixedText(platform::TruncateUtf8(style.fontName, kNameFieldSize - 1), kNameFieldSize);
    writer.U16(style.size);
    writer.U16(style.face);
    writer.U16(kVersion);
    for (const std::uint8_t byte : {style.color.red, style.color.green, style.color.blue, dcColor::kPlain})
        writer.U8(byte);
    writer.U16(justification);
    writer.Write(AsBytes(stored));
    return data;
}

}  // namespace Tintora
