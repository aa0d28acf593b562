/*
 * Reads and writes the header of a tag, whose first 16 bits hold the code above six bits of
 * length, and the id that opens each definition.
 */
#include "Gravix/flash/tags/tag.h"

#include "Gravix/flash/streams/mstream.h"

namespace swf {
namespace {

constexpr int kLengthBits = 6;
constexpr std::size_t kLongForm = 63;

}  // namespace

tagHeader tagHeader::read(stream& in) {
    const unsigned word = in.readU16();
    const std::size_t length = word & kLongForm;
    return {static_cast<tagCode>(word >> kLengthBits), length == kLongForm ? in.readU32() : length};
}

void tag::write(stream& out) const {
    // The body is collected first because its length goes out before it.
    mstream body;
    writeBody(body);
    // A 63 in the length bits announces a 32-bit length, so a short header serves bodies of up to
    // 62 bytes.
    const std::size_t length = needsLongHeader() ? kLongForm : std::min(body.getLength(), kLongForm);
    out.writeU16(static_cast<std::size_t>(code) << kLengthBits | length);
    if (length == kLongForm) out.writeU32(body.getLength());
    out.writeBytes(body.getBuffer());
}

void tagObject::parse(stream& body) {
    id = body.readU16();
    parseDefinition(body);
}

void tagObject::writeBody(stream& body) const {
    body.writeU16(id);
    writeDefinition(body);
}

}  // namespace swf
