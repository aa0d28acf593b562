/*
 * Implements the marker tag and the colour exchange table, a map from colours to the fills that
 * replace them. The table is stored as a count followed by pairs of key and replacement, where the
 * type of the fill decides which data follows. A lookup swaps a solid fill for its entry and
 * leaves other fills as they are.
 */
#include "Gravix/flash/tags/extensionTags.h"

namespace swf {
namespace {

using kind = fillStyle::kind;

constexpr char kMarker[] = "<Quillbrook Software>";

platform::Image readImage(stream& in) {
    const Size size{in.readU16(), in.readU16()};
    // Checked before the image is allocated: 100 by 50 pixels need 15000 bytes. Starting with
    // size_t keeps the product out of int, which 65535 by 65535 would overflow.
    if (std::size_t{3} * size.width * size.height > in.remaining()) {
        in.fail(kBadData);
        return {};
    }
    platform::Image image(size);
    image.View().Transform([&](Pixel) { return in.readColor(false).pixel(); });
    return image;
}

void writeImage(stream& out, PixelView image) {
    out.writeU16(image.width);
    out.writeU16(image.height);
    for (int y = 0; y < image.height; ++y)
        for (const Pixel pixel : image.RowSpan(y)) out.writeColor(false, color::fromPixel(pixel));
}

fillStyle readReplacement(stream& in) {
    fillStyle fill{static_cast<kind>(in.readU8())};
    if (fill.type == kind::kSolid)
        fill.color = in.readColor(true);
    else if (fill.type == kind::kFittedLinear || fill.type == kind::kFittedRadial)
        fill.stops = readGradient(in, false);
    else if (fill.type == kind::kStretchedImage || fill.type == kind::kTiledImage)
        fill.image = readImage(in);
    else
        in.fail(kBadData);
    return fill;
}

}  // namespace

xtagExtensions::xtagExtensions() : tag(tagCode::kExtensions), mBody(std::begin(kMarker), std::end(kMarker)) {}

bool xtagExtensions::isMarker() const {
    // The body has to be a beginning of the marker, so it may lack the final zero but not have
    // bytes after it.
    return std::string_view(kMarker, sizeof kMarker).starts_with(AsText(mBody));
}

void xtagColorXTable::parse(stream& body) {
    for (int n = body.readU16(); n > 0 && body.ok(); --n) {
        const color key = body.readColor(true);
        // Of two entries with the same key the first stays, while setEntry overwrites.
        entries.emplace(key, readReplacement(body));
    }
    if (!body.ok()) entries.clear();
}

void xtagColorXTable::writeBody(stream& body) const {
    body.writeU16(entries.size());
    for (const auto& [key, fill] : entries) {
        body.writeColor(true, key);
        body.writeU8(static_cast<std::uint8_t>(fill.type));
        // A fill that is neither solid nor has stops is written as an image, so a gradient must
        // have its stops.
        if (fill.type == kind::kSolid)
            body.writeColor(true, fill.color);
        else if (!fill.stops.empty())
            writeGradient(body, false, fill.stops);
        else
            writeImage(body, fill.image.View());
    }
}

// The result refers to the argument or to an entry of the table and must not outlive it.
const fillStyle& xtagColorXTable::lookup(const fillStyle& fill) const {
    const auto found = fill.type == kind::kSolid ? entries.find(fill.color) : entries.end();
    return found == entries.end() ? fill : found->second;
}

}  // namespace swf
