#pragma once

#include <optional>

#include "Gravix/flash/tags/tag.h"
#include "platform/graphics/Image.h"

namespace swf {

// A JPEG whose encoding tables are the movie's, and the base of the other bitmaps.
class tagDefineBits : public tagObject {
public:
    explicit tagDefineBits(tagCode kind = tagCode::kDefineBits) : tagObject(kind) {}

    // Opaque pixels, decoded at the first call; empty when the data is bad, or when the movie's bitmaps together would
    // take more memory than any movie needs.
    const platform::Image& decode() const;

    Bytes data;

protected:
    void parseDefinition(stream& body) override { data = body.readBytes(body.remaining()); }
    virtual platform::Image decodePixels() const;

private:
    void writeDefinition(stream& body) const override { body.writeBytes(data); }
    bool needsLongHeader() const override { return true; }

    mutable std::optional<platform::Image> mPixels;
};

// A JPEG with tables of its own.
class tagDefineBitsJPEG2 : public tagDefineBits {
public:
    tagDefineBitsJPEG2() : tagDefineBits(tagCode::kDefineBitsJPEG2) {}

private:
    platform::Image decodePixels() const override;
};

// Deflated pixels: indexes into a palette, or 15-bit or 24-bit colours.
class tagDefineBitsLossLess : public tagDefineBits {
public:
    tagDefineBitsLossLess() : tagDefineBits(tagCode::kDefineBitsLossLess) {}

private:
    void parseDefinition(stream& body) override;
    platform::Image decodePixels() const override;
};

}  // namespace swf
