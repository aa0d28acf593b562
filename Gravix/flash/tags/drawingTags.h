#pragma once

// The characters that are drawn: shapes, and static texts with their fonts.

#include "Gravix/flash/records/shape.h"
#include "Gravix/flash/records/textBody.h"
#include "Gravix/flash/tags/tag.h"

namespace swf {

class tagDefineShape : public tagObject {
public:
    using tagObject::tagObject;
    void visitIds(const idVisitor& visit) override;
    bool isWhole() const override { return fillsClose(shape); }

    rect bounds;
    swf::shape shape;

private:
    int version() const;
    void parseDefinition(stream& body) override;
    void writeDefinition(stream& body) const override;
};

class tagDefineFont : public tagObject {
public:
    // A glyph's em square has this many units.
    static constexpr int kEmSize = 1024;

    using tagObject::tagObject;

    std::vector<shape> glyphs;
    // Only in the second version of the tag.
    unsigned flags = 0;
    Bytes name;
    std::vector<std::uint16_t> codes;
    Bytes layout;  // Metrics and kerning, which static texts do not use: they carry their own advances.

private:
    enum flag : unsigned { kWideCodes = 0x04, kWideOffsets = 0x08 };

    void parseDefinition(stream& body) override;
    void writeDefinition(stream& body) const override;
    std::size_t readOffset(stream& body) const { return flags & kWideOffsets ? body.readU32() : body.readU16(); }
    void readGlyphs(stream& body, std::size_t count);
    void writeGlyphs(stream& body) const;
};

class tagDefineText : public tagObject {
public:
    using tagObject::tagObject;
    void visitIds(const idVisitor& visit) override;

    textBody text;

private:
    void parseDefinition(stream& body) override { text = textBody::read(body, code == tagCode::kDefineText2); }
    void writeDefinition(stream& body) const override { text.write(body, code == tagCode::kDefineText2); }
};

}  // namespace swf
