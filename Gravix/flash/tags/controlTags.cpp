/*
 * Parses, writes and executes the tags that change what a timeline shows and plays. Parsing fills
 * a tag's fields, and execute applies them to a movie instance through the player's display list,
 * action queue, background or sound. Placing and removing work together through the character:
 * parsing a placement notes its frame there, and a removal in a later frame takes this as the sign
 * to drop the render cache.
 */
#include "Gravix/flash/tags/controlTags.h"

#include "Gravix/flash/player/player.h"

namespace swf {
namespace {

// Each bit of the leading byte tells whether a part is present. The parts follow the depth in the
// order of their bits.
enum PlaceBits : unsigned {
    kMove = 0x01,
    kHasCharacter = 0x02,
    kHasMatrix = 0x04,
    kHasCxform = 0x08,
    kHasRatio = 0x10,
    kHasName = 0x20,
    kHasClipDepth = 0x40,
};

}  // namespace

void tagPlaceObject::parse(stream& body) {
    if (code == tagCode::kPlaceObject2) {
        parseSecondVersion(body);
    } else {
        characterId = body.readU16();
        depth = body.readU16();
        matrix = body.readMatrix();
        // No flag announces the colour transform in this version; bytes left over mean that there
        // is one.
        if (body.remaining() > 0) cxform = body.readCxform(false);
    }
    // The frame being loaded is not counted yet: with 4 frames loaded, this placement belongs to
    // frame 5.
    if (tagObject* character = characterId ? owner->findCharacter(*characterId) : nullptr)
        character->lastPlacedFrame = owner->framesLoaded() + 1;
}

void tagPlaceObject::parseSecondVersion(stream& body) {
    const unsigned flags = body.readU8();
    depth = body.readU16();
    move = flags & kMove;
    if (flags & kHasCharacter) characterId = body.readU16();
    if (flags & kHasMatrix) matrix = body.readMatrix();
    if (flags & kHasCxform) cxform = body.readCxform(true);
    if (flags & kHasRatio) ratio = body.readU16();
    if (flags & kHasName) name = body.readString();
    if (flags & kHasClipDepth) clipDepth = body.readU16();
}

void tagPlaceObject::writeBody(stream& body) const {
    if (code == tagCode::kPlaceObject2) return writeSecondVersion(body);
    body.writeU16(characterId.value_or(0));
    body.writeU16(depth);
    body.writeMatrix(matrix.value_or(swf::matrix()));
    if (cxform) body.writeCxform(false, *cxform);
}

void tagPlaceObject::writeSecondVersion(stream& body) const {
    body.writeU8((move ? kMove : 0U) | (characterId ? kHasCharacter : 0U) | (matrix ? kHasMatrix : 0U) |
                 (cxform ? kHasCxform : 0U) | (ratio ? kHasRatio : 0U) | (name ? kHasName : 0U) |
                 (clipDepth ? kHasClipDepth : 0U));
    body.writeU16(depth);
    if (characterId) body.writeU16(*characterId);
    if (matrix) body.writeMatrix(*matrix);
    if (cxform) body.writeCxform(true, *cxform);
    if (ratio) body.writeU16(*ratio);
    if (name) body.writeString(*name);
    if (clipDepth) body.writeU16(*clipDepth);
}

void tagPlaceObject::visitIds(const idVisitor& visit) {
    if (characterId) visit(*characterId);
}

Status tagPlaceObject::execute(movie& instance) {
    tagObject* character = characterId ? owner->findCharacter(*characterId) : nullptr;
    // An unknown character is not an error: the depth keeps what it had.
    if (characterId && !character) return kNoError;
    displayList& list = instance.getPlayer().getDisplayList();
    displayEntry* entry = list.findOrInsert(instance.getEntry(), depth);
    if (!entry) return kBadData;

    // A move changes only what the tag carries, so one with just a matrix keeps the colours and
    // the name. Otherwise missing parts return to their defaults, or an entry already at this
    // depth would pass on its own.
    if (matrix || !move) entry->matrix = matrix.value_or(swf::matrix());
    if (cxform || !move) entry->cxform = cxform.value_or(swf::cxform());
    if (name || !move) entry->name = name ? std::string_view(*name) : std::string_view();
    list.markChanged();
    return character ? list.place(*entry, *character, instance) : kNoError;
}

void tagRemoveObject::parse(stream& body) {
    if (code == tagCode::kRemoveObject) characterId = body.readU16();
    depth = body.readU16();
}

void tagRemoveObject::writeBody(stream& body) const {
    if (code == tagCode::kRemoveObject) body.writeU16(characterId);
    body.writeU16(depth);
}

void tagRemoveObject::visitIds(const idVisitor& visit) {
    if (code == tagCode::kRemoveObject) visit(characterId);
}

Status tagRemoveObject::execute(movie& instance) {
    const auto found = instance.getEntry().children.find(depth);
    if (found == instance.getEntry().children.end()) return kNoError;
    const tagObject* character = found->second->object;
    // The cache goes once the last frame that places the character has passed: if that was frame
    // 5, a removal in frame 8 drops it and one in frame 3 keeps it for the placements to come.
    if (character && instance.getCurrentFrame() > character->lastPlacedFrame) character->renderCache.reset();
    instance.getPlayer().getDisplayList().removeEntry(*found->second);
    return kNoError;
}

Status tagDoAction::execute(movie& instance) {
    instance.getPlayer().queueActions(instance, actions);
    return kNoError;
}

Status tagSetBackgroundColor::execute(movie& instance) {
    // Movies nested in the root leave the background alone.
    if (instance.isRoot()) instance.getPlayer().setBackground(color);
    return kNoError;
}

Status tagStartSound::execute(movie& instance) {
    return instance.getPlayer().startSound(instance, sound);
}

}  // namespace swf
