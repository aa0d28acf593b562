/*
 * Handles a character that holds a whole timeline, reading, writing and renumbering it along with
 * the sprite, and starting a separate movie over it at each placement.
 */
#include "Gravix/flash/tags/tagDefineSprite.h"

#include "Gravix/flash/player/player.h"

namespace swf {

void tagDefineSprite::parseDefinition(stream& body) {
    timeline = std::make_unique<movieData>(owner);
    body.fail(timeline->readHeader(body));
    if (body.ok()) body.fail(timeline->readAll());
}

void tagDefineSprite::writeDefinition(stream& body) const {
    body.fail(timeline->write(body));
}

void tagDefineSprite::visitIds(const idVisitor& visit) {
    visit(id);
    timeline->visitIds(visit);
}

Status tagDefineSprite::place(displayEntry& entry, movie& instance) {
    entry.sprite = std::make_unique<movie>(*timeline, instance.getPlayer(), entry);
    // The new movie starts from the player's current time.
    entry.sprite->play(instance.getPlayer().getTime());
    return kNoError;
}

}  // namespace swf
