/*
 * Reads a movie or a sprite's nested timeline tag by tag, keeps the tags in order and writes them
 * back. readHeader takes hold of the stream, after which readTag parses one tag per call, and
 * readWhole does the lot under stricter checks. mTags owns the tags; the dictionary, labels, count
 * of loaded frames and special-tag pointers are derived from them by attach, so tags should come
 * in through attach and go out through detachAll. Nested movies turn to their parent for the pixel
 * budget and for JPEG tables they lack.
 */
#include "Gravix/flash/movieData.h"

#include "Gravix/flash/streams/mstream.h"
#include "Gravix/flash/tags/bitmapTags.h"
#include "Gravix/flash/tags/buttonTags.h"
#include "Gravix/flash/tags/controlTags.h"
#include "Gravix/flash/tags/drawingTags.h"
#include "Gravix/flash/tags/extensionTags.h"
#include "Gravix/flash/tags/tagDefineSound.h"
#include "Gravix/flash/tags/tagDefineSprite.h"

namespace swf {
namespace {

constexpr std::string_view kSignature = "FWS";
constexpr int kMaxNesting = 16;
// The file has the frame rate in 8.8 fixed point.
constexpr int kFrameRateShift = 8;
// Hundreds of pages' pictures; a small file of deflated bitmaps could otherwise ask for gigabytes.
constexpr std::size_t kMostDecodedPixels = 64 * 1024 * 1024;

}  // namespace

Status movieData::readHeader(stream& in) {
    if (nestingDepth() > kMaxNesting) return kBadData;
    // A nested timeline has no file header, only a frame count and tags.
    if (!mParent) {
        if (AsText(in.readBytes(kSignature.size())) != kSignature) return in.ok() ? kBadData : in.getStatus();
        version = in.readU8();
        mStatedLength = in.readU32();
        frameRect = in.readRect();
        // Widened to 16.16: 12 frames a second is stored as 3072 and kept as 786432.
        frameRate = in.readU16() << kFrameRateShift;
    }
    frameCount = in.readU16();
    // Only a good header lets readTag go on; the stream isn't owned and must outlive the reading.
    if (in.ok()) mStream = &in;
    return in.getStatus();
}

Status movieData::readTag() {
    // Whatever goes wrong, nothing more is read.
    stream* const in = std::exchange(mStream, nullptr);
    if (!in) return kUnreadable;
    const tagHeader header = tagHeader::read(*in);
    if (!in->ok()) return in->getStatus();
    if (header.length > in->remaining()) return kBadData;

    // A stream of its own keeps a tag from reading into the next one.
    mstream body(in->readBytes(header.length));
    std::unique_ptr<tag> read = makeTag(header.code);
    read->owner = this;
    read->parse(body);
    // Running out inside the body means that the tag's length doesn't fit its content, not that
    // the input ended.
    if (!body.ok()) return body.getStatus() == kUnreadable ? kBadData : body.getStatus();
    if (mWhole && (body.remaining() != 0 || !read->isWhole())) return kBadData;
    attach(std::move(read));
    // Reading goes on only after a good tag that isn't the end tag.
    if (header.code != tagCode::kEnd) mStream = in;
    return kNoError;
}

Status movieData::readWhole(stream& in) {
    if (mParent) return kBadData;
    mWhole = true;
    const std::size_t start = in.tell();
    if (const Status status = readHeader(in)) return status;
    // Counted from where the movie begins, which need not be the stream's start.
    if (mStatedLength != in.getLength() - start) return kBadData;
    if (const Status status = readAll()) return status;
    return in.remaining() == 0 ? kNoError : kBadData;
}

Status movieData::readAll() {
    while (mTags.empty() || mTags.back()->code != tagCode::kEnd)
        if (const Status status = readTag()) return status;
    return kNoError;
}

std::unique_ptr<tag> movieData::makeTag(tagCode code) const {
    using enum tagCode;
    switch (code) {
        case kEnd:
            return std::make_unique<tag>(code);
        case kShowFrame:
            return std::make_unique<tagShowFrame>();
        case kJPEGTables:
            return std::make_unique<tagJPEGTables>();
        case kDefineShape:
        case kDefineShape2:
        case kDefineShape3:
            return std::make_unique<tagDefineShape>(code);
        case kPlaceObject:
        case kPlaceObject2:
            return std::make_unique<tagPlaceObject>(code);
        case kRemoveObject:
        case kRemoveObject2:
            return std::make_unique<tagRemoveObject>(code);
        case kDefineButton:
        case kDefineButton2:
            return std::make_unique<tagDefineButton>(code);
        case kDefineFont:
        case kDefineFont2:
            return std::make_unique<tagDefineFont>(code);
        case kDefineText:
        case kDefineText2:
            return std::make_unique<tagDefineText>(code);
        case kDefineBits:
            return std::make_unique<tagDefineBits>();
        case kDefineBitsLossLess:
            return std::make_unique<tagDefineBitsLossLess>();
        case kDefineBitsJPEG2:
            return std::make_unique<tagDefineBitsJPEG2>();
        case kSetBackgroundColor:
            return std::make_unique<tagSetBackgroundColor>();
        case kDoAction:
            return std::make_unique<tagDoAction>();
        case kDefineSound:
            return std::make_unique<tagDefineSound>();
        case kStartSound:
            return std::make_unique<tagStartSound>();
        case kDefineButtonSound:
            return std::make_unique<tagDefineButtonSound>();
        case kDefineButtonCxform:
            return std::make_unique<tagDefineButtonCxform>();
        case kDefineSprite:
            return std::make_unique<tagDefineSprite>();
        case kFrameLabel:
            return std::make_unique<tagFrameLabel>();
        case kExtensions:
            return std::make_unique<xtagExtensions>();
        case kColorXTable:
            // The code has this meaning only once an extension marker has been attached; otherwise
            // it is treated as unknown.
            if (mExtensionMarker) return std::make_unique<xtagColorXTable>();
            [[fallthrough]];
        default:
            return std::make_unique<tagData>(code);
    }
}

tag& movieData::attach(std::unique_ptr<tag> added, std::optional<std::size_t> index) {
    tag* const one = added.get();
    one->owner = this;
    mTags.insert(mTags.begin() + static_cast<std::ptrdiff_t>(index.value_or(mTags.size())), std::move(added));

    // The first tag with an id keeps it, as emplace doesn't replace; id 0 stays out.
    if (auto* character = dynamic_cast<tagObject*>(one); character && character->id != 0)
        mDictionary.emplace(character->id, character);
    if (auto* sprite = dynamic_cast<tagDefineSprite*>(one)) sprite->timeline->setParent(this);
    // The value is the number of frames finished so far, so a label after two kShowFrame tags gets
    // 2, the third frame. A repeated label takes the later value.
    if (auto* label = dynamic_cast<tagFrameLabel*>(one)) mLabels[label->label] = mFramesLoaded;
    if (auto* marker = dynamic_cast<xtagExtensions*>(one); marker && marker->isMarker()) mExtensionMarker = marker;
    if (auto* table = dynamic_cast<xtagColorXTable*>(one)) mColorTable = table;
    if (auto* tables = dynamic_cast<tagJPEGTables*>(one)) mJpegTables = tables;
    if (one->code == tagCode::kShowFrame) ++mFramesLoaded;
    return *one;
}

movieData::tagList movieData::detachAll() {
    // What attach derives must go too, or it would point at tags the caller may destroy and count
    // frames twice.
    mDictionary.clear();
    mLabels.clear();
    mFramesLoaded = 0;
    mJpegTables = nullptr;
    mExtensionMarker = mColorTable = nullptr;
    return std::exchange(mTags, {});
}

void movieData::visitIds(const tag::idVisitor& visit) {
    // Attached anew, so that the dictionary follows any id that changes.
    for (std::unique_ptr<tag>& one : detachAll()) {
        // The id changes before attach enters it; until the loop ends, the dictionary holds only
        // tags already visited.
        one->visitIds(visit);
        attach(std::move(one));
    }
}

int movieData::longestTimeline() const {
    // A nested timeline counts the frames it has read; the outermost one goes by its header.
    int longest = mParent ? mFramesLoaded : frameCount;
    for (const std::unique_ptr<tag>& one : mTags)
        if (const auto* sprite = dynamic_cast<const tagDefineSprite*>(one.get()); sprite && sprite->timeline)
            longest = std::max(longest, sprite->timeline->longestTimeline());
    return longest;
}

std::optional<int> movieData::findLabel(std::string_view label) const {
    const auto found = mLabels.find(label);
    return found == mLabels.end() ? std::nullopt : std::optional(found->second);
}

bool movieData::takePixels(std::size_t count) const {
    // One budget serves the whole tree, kept by the outermost movie.
    if (mParent) return mParent->takePixels(count);
    // Written as a subtraction because a sum could overflow; the total is kept at or below the
    // limit, so the difference can't wrap. A refused request costs nothing.
    if (count > kMostDecodedPixels - mDecodedPixels) return false;
    mDecodedPixels += count;
    return true;
}

ByteSpan movieData::jpegTables() const {
    if (mJpegTables) return mJpegTables->data;
    return mParent ? mParent->jpegTables() : ByteSpan();
}

xtagColorXTable& movieData::requireColorTable() {
    // The marker goes first and the table right after it, as makeTag knows the table only once the
    // marker is there.
    if (!mExtensionMarker) attach(std::make_unique<xtagExtensions>(), 0);
    if (!mColorTable) {
        const auto marker = std::ranges::find(mTags, mExtensionMarker, &std::unique_ptr<tag>::get);
        attach(std::make_unique<xtagColorXTable>(), marker - mTags.begin() + 1);
    }
    return *mColorTable;
}

Status movieData::write(stream& out) const {
    // Collected first because the length is written ahead of it: 100 bytes here give a length of
    // 108, with 3 of signature, 1 of version and 4 of length.
    mstream rest;
    if (!mParent) {
        rest.writeRect(frameRect);
        rest.writeU16(frameRate >> kFrameRateShift);
    }
    rest.writeU16(frameCount);
    for (const std::unique_ptr<tag>& one : mTags) one->write(rest);

    if (!mParent) {
        constexpr std::size_t kLeadSize = kSignature.size() + 1 + 4;
        out.writeBytes(AsBytes(kSignature));
        out.writeU8(version);
        out.writeU32(kLeadSize + rest.getLength());
    }
    out.writeBytes(rest.getBuffer());
    return out.getStatus();
}

}  // namespace swf
