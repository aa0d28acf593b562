#pragma once

// The bases of all tags. A movie owns its tags; a tag is attached to its movie before it is parsed.

#include <functional>
#include <memory>

#include "Gravix/flash/streams/stream.h"

namespace swf {

class movie;
class movieData;
struct displayEntry;

enum class tagCode : std::uint16_t {
    kEnd = 0,
    kShowFrame = 1,
    kDefineShape = 2,
    kPlaceObject = 4,
    kRemoveObject = 5,
    kDefineBits = 6,
    kDefineButton = 7,
    kJPEGTables = 8,
    kSetBackgroundColor = 9,
    kDefineFont = 10,
    kDefineText = 11,
    kDoAction = 12,
    kDefineFontInfo = 13,
    kDefineSound = 14,
    kStartSound = 15,
    kDefineButtonSound = 17,
    kDefineBitsLossLess = 20,
    kDefineBitsJPEG2 = 21,
    kDefineShape2 = 22,
    kDefineButtonCxform = 23,
    kPlaceObject2 = 26,
    kRemoveObject2 = 28,
    kDefineShape3 = 32,
    kDefineText2 = 33,
    kDefineButton2 = 34,
    kDefineSprite = 39,
    kFrameLabel = 43,
    kDefineFont2 = 48,
    kExtensions = 512,
    kColorXTable = 513,
};

// By itself, a tag without a body: End.
class tag {
public:
    using idVisitor = std::function<void(int& id)>;

    explicit tag(tagCode kind) : code(kind) {}
    tag(const tag&) = delete;
    tag& operator=(const tag&) = delete;
    virtual ~tag() = default;

    // `body` holds this tag's body and no more. Bad data fails the stream.
    virtual void parse(stream& /*body*/) {}
    // Whether what was parsed is whole by more than its length tells.
    virtual bool isWhole() const { return true; }
    void write(stream& out) const;
    // Visits each character id that the tag defines or refers to.
    virtual void visitIds(const idVisitor&) {}

    const tagCode code;
    movieData* owner = nullptr;

protected:
    virtual void writeBody(stream& /*body*/) const {}
    virtual bool needsLongHeader() const { return false; }
};

// A tag that does something when a playing timeline passes it.
class tagAction : public tag {
public:
    using tag::tag;
    [[nodiscard]] virtual Status execute(movie& /*instance*/) { return kNoError; }
};

// A tag that the engine keeps as it is.
class tagData : public tag {
public:
    using tag::tag;
    void parse(stream& body) override { data = body.readBytes(body.remaining()); }

    Bytes data;

protected:
    void writeBody(stream& body) const override { body.writeBytes(data); }
    bool needsLongHeader() const override { return true; }
};

// The end of a frame.
class tagShowFrame : public tag {
public:
    tagShowFrame() : tag(tagCode::kShowFrame) {}
};

// The encoding tables that the movie's DefineBits images share.
class tagJPEGTables : public tagData {
public:
    tagJPEGTables() : tagData(tagCode::kJPEGTables) {}
};

// What a rendering context keeps of a character between frames.
struct objectCacheWrapper {
    virtual ~objectCacheWrapper() = default;
};

// The definition of a character. Its body begins with its id.
class tagObject : public tag {
public:
    using tag::tag;

    void parse(stream& body) final;
    void visitIds(const idVisitor& visit) override { visit(id); }
    // Makes whatever the character needs under an entry that has just been given it.
    [[nodiscard]] virtual Status place(displayEntry& /*entry*/, movie& /*instance*/) { return kNoError; }

    int id = 0;
    int lastPlacedFrame = 0;
    mutable std::unique_ptr<objectCacheWrapper> renderCache;

protected:
    void writeBody(stream& body) const final;
    virtual void parseDefinition(stream& body) = 0;
    virtual void writeDefinition(stream& body) const = 0;
};

struct tagHeader {
    tagCode code = tagCode::kEnd;
    std::size_t length = 0;

    static tagHeader read(stream& in);
};

}  // namespace swf
