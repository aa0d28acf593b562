/*
 * Converts shapes, fonts and static texts between tag bodies and records, and visits the ids they
 * refer to. Shapes and glyphs share one shape reader and writer, told apart by a version number
 * that is 0 for glyphs. A font's outlines are reached through a table of offsets counted from the
 * table's own start: reading seeks by it, and writing has to work it out before the outlines go
 * out.
 */
#include "Gravix/flash/tags/drawingTags.h"

#include "Gravix/flash/streams/mstream.h"

namespace swf {

int tagDefineShape::version() const {
    return code == tagCode::kDefineShape ? 1 : code == tagCode::kDefineShape2 ? 2 : 3;
}

void tagDefineShape::parseDefinition(stream& body) {
    bounds = body.readRect();
    shape = readShape(body, version());
}

void tagDefineShape::writeDefinition(stream& body) const {
    body.writeRect(bounds);
    writeShape(body, version(), shape);
}

void tagDefineShape::visitIds(const idVisitor& visit) {
    // Bitmaps occur in the shape's first tables and in those that a style change brings along
    // later, so both are visited.
    const auto visitBitmaps = [&](styleTables& styles) {
        for (fillStyle& fill : styles.fillStyles)
            if (fill.usesBitmap()) visit(fill.bitmapId);
    };
    visit(id);
    visitBitmaps(shape.styles);
    for (shapeRecord& record : shape.records)
        if (auto* change = std::get_if<styleChange>(&record); change && change->newStyles)
            visitBitmaps(*change->newStyles);
}

void tagDefineFont::parseDefinition(stream& body) {
    if (code == tagCode::kDefineFont) {
        // The first glyph follows the offsets, so its offset tells their number.
        const std::size_t table = body.tell();
        // A first offset of 6 means a table of three 2-byte offsets, and so 3 glyphs.
        const std::size_t count = body.remaining() > 0 ? body.readU16() / 2 : 0;
        // The first offset was only peeked at; readGlyphs reads it again as part of the table.
        body.seek(table);
        readGlyphs(body, count);
        return;
    }
    flags = body.readU16();
    name = body.readBytes(body.readU8());
    readGlyphs(body, body.readU16());
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        codes.push_back(flags & kWideCodes ? body.readU16() : body.readU8());
    layout = body.readBytes(body.remaining());
}

void tagDefineFont::readGlyphs(stream& body, std::size_t count) {
    const std::size_t table = body.tell();
    std::vector<std::size_t> offsets;
    while (offsets.size() < count && body.ok()) offsets.push_back(readOffset(body));
    // The second version ends its table with the offset of the codes, which is passed over because
    // they are read from where the last outline ends.
    if (code == tagCode::kDefineFont2 && body.remaining() > 0) readOffset(body);
    for (const std::size_t offset : offsets) {
        // Glyphs that overlap would let a small file fill the memory.
        if (table + offset < body.tell()) body.fail(kBadData);
        body.seek(table + offset);
        glyphs.push_back(readShape(body, 0));
    }
}

void tagDefineFont::writeDefinition(stream& body) const {
    if (code == tagCode::kDefineFont2) {
        body.writeU16(flags);
        body.writeU8(name.size());
        body.writeBytes(name);
        body.writeU16(glyphs.size());
    }
    writeGlyphs(body);
    for (const std::uint16_t character : codes) {
        if (flags & kWideCodes)
            body.writeU16(character);
        else
            body.writeU8(character);
    }
    body.writeBytes(layout);
}

void tagDefineFont::writeGlyphs(stream& body) const {
    const bool hasCodeOffset = code == tagCode::kDefineFont2;
    // Three glyphs and the code offset, at 2 bytes each, make a table of 8 bytes, so the first
    // offset is 8. If that outline takes 10 bytes, the next offset is 18.
    const std::size_t tableSize = (glyphs.size() + hasCodeOffset) * (flags & kWideOffsets ? 4 : 2);
    mstream outlines;
    const auto writeOffset = [&] {
        const std::size_t offset = tableSize + outlines.getLength();
        if (flags & kWideOffsets)
            body.writeU32(offset);
        else
            body.writeU16(offset);
    };
    for (const shape& glyph : glyphs) {
        writeOffset();
        writeShape(outlines, 0, glyph);
    }
    // The outlines are complete by now, so this offset points just past them, to the codes.
    if (hasCodeOffset) writeOffset();
    body.writeBytes(outlines.getBuffer());
}

void tagDefineText::visitIds(const idVisitor& visit) {
    visit(id);
    for (auto& record : text.records)
        if (auto* style = std::get_if<textBody::style>(&record); style && style->fontId) visit(*style->fontId);
}

}  // namespace swf
