#pragma once

// The two tags that the engine adds to the format. Other players skip them.

#include <map>

#include "Gravix/flash/records/shape.h"
#include "Gravix/flash/tags/tag.h"

namespace swf {

// Says that a colour exchange table in this movie is ours. A new one is such a marker.
class xtagExtensions : public tag {
public:
    xtagExtensions();
    void parse(stream& body) override { mBody = body.readBytes(body.remaining()); }
    bool isMarker() const;

private:
    void writeBody(stream& body) const override { body.writeBytes(mBody); }

    Bytes mBody;
};

// Replaces colours of the movie's shapes, when they are drawn, by other colours, gradients or images.
class xtagColorXTable : public tagAction {
public:
    xtagColorXTable() : tagAction(tagCode::kColorXTable) {}
    void parse(stream& body) override;

    void setEntry(color key, color replacement) { entries[key] = {.color = replacement}; }
    // The replacement of a solid fill, or the fill itself.
    const fillStyle& lookup(const fillStyle& fill) const;

    std::map<color, fillStyle, std::greater<>> entries;

private:
    void writeBody(stream& body) const override;
};

}  // namespace swf
