/*
 * Reads and writes a static text as a header and a row of records ended by a zero byte. The first
 * byte of a record decides its kind: with the 0x80 bit it holds the flags of a style change,
 * without it the number of glyphs in a run. The header's two widths apply to the glyphs of all
 * runs.
 */
#include "Gravix/flash/records/textBody.h"

namespace swf {
namespace {

enum RecordBits : unsigned { kHasX = 0x01, kHasY = 0x02, kHasColor = 0x04, kHasFont = 0x08, kStyle = 0x80 };

textBody::style readStyle(stream& in, unsigned head, bool withAlpha) {
    textBody::style style;
    if (head & kHasFont) style.fontId = in.readU16();
    if (head & kHasColor) style.color = in.readColor(withAlpha);
    if (head & kHasX) style.xOffset = in.readI16();
    if (head & kHasY) style.yOffset = in.readI16();
    // The height belongs to the font, yet follows the offsets, so the font flag is tested twice.
    if (head & kHasFont) style.height = in.readU16();
    return style;
}

void writeStyle(stream& out, const textBody::style& style, bool withAlpha) {
    out.writeU8(kStyle | (style.fontId ? kHasFont : 0U) | (style.color ? kHasColor : 0U) |
                (style.xOffset ? kHasX : 0U) | (style.yOffset ? kHasY : 0U));
    if (style.fontId) out.writeU16(*style.fontId);
    if (style.color) out.writeColor(withAlpha, *style.color);
    // A negative offset goes out in two's complement, -20 as 0xFFEC, which readI16 turns back into
    // -20.
    if (style.xOffset) out.writeU16(*style.xOffset);
    if (style.yOffset) out.writeU16(*style.yOffset);
    if (style.fontId) out.writeU16(style.height);
}

}  // namespace

textBody textBody::read(stream& in, bool withAlpha) {
    textBody text{in.readRect(), in.readMatrix(), in.readU8(), in.readU8(), {}};
    // Glyph indexes and advances are kept in 32 bits, so wider fields are refused.
    if (text.glyphBits > 32 || text.advanceBits > 32) in.fail(kBadData);
    while (const unsigned head = in.readU8()) {
        if (head & kStyle) {
            text.records.emplace_back(readStyle(in, head, withAlpha));
            continue;
        }
        // Glyphs of no bits would cost a file nothing, and us their memory.
        if (text.glyphBits + text.advanceBits == 0 && head > 1) in.fail(kBadData);
        glyphRun run(head);
        for (glyph& one : run) one = {in.readUB(text.glyphBits), in.readSB(text.advanceBits)};
        text.records.emplace_back(std::move(run));
    }
    return text;
}

void textBody::write(stream& out, bool withAlpha) const {
    out.writeRect(bounds);
    out.writeMatrix(matrix);
    out.writeU8(glyphBits);
    out.writeU8(advanceBits);
    for (const auto& record : records) {
        if (const auto* change = std::get_if<style>(&record)) {
            writeStyle(out, *change, withAlpha);
            continue;
        }
        // A run must have 1 to 127 glyphs: 0 would end the text, and 128 or more would read as a
        // style change.
        out.writeU8(std::get<glyphRun>(record).size());
        for (const glyph& one : std::get<glyphRun>(record)) {
            out.writeUB(glyphBits, one.glyphIndex);
            out.writeSB(advanceBits, one.advance);
        }
    }
    out.writeU8(0);
}

}  // namespace swf
