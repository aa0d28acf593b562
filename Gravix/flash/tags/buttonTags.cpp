/*
 * Reads, writes and runs buttons, with the tags that add colour transforms and sounds to them. A
 * button is a list of records, each naming a character, its place and the states that show it:
 * showState refills the button's display entry from the records that match a mask, while
 * hitAreaContains tests the hit-test records without using the display list. Characters are looked
 * up by id at each use, so an id without a character shows nothing and cannot be hit. A colour
 * transform tag changes its button's records while it is parsed, so the button has to be defined
 * first.
 */
#include "Gravix/flash/tags/buttonTags.h"

#include <algorithm>

#include "Gravix/flash/player/player.h"
#include "Gravix/flash/rendering/fillPath.h"
#include "Gravix/flash/rendering/swfRenderingContext.h"
#include "Gravix/flash/streams/mstream.h"
#include "Gravix/flash/tags/drawingTags.h"

namespace swf {
namespace {

using platform::PointF;

// By the even-odd rule, as the shapes are filled.
bool encloses(const std::vector<contour>& contours, PointF p) {
    // The one flag is shared by the contours, so a hole inside an outline turns it back to false.
    bool inside = false;
    for (const contour& around : contours)
        for (std::size_t i = 0, j = around.size() - 1; i < around.size(); j = i++) {
            const PointF a{1.0 * around[i].x, 1.0 * around[i].y}, b{1.0 * around[j].x, 1.0 * around[j].y};
            // An edge counts when it crosses the point's height to the right of it. In a square
            // from 0 to 10, the point (5, 5) meets only the edge at x = 10 and is inside; (15, 5)
            // meets none. The first test also keeps the divisor from being zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
        }
    return inside;
}

bool nearLine(const std::vector<contour>& contours, double reach, PointF p) {
    for (const contour& along : contours)
        for (std::size_t i = 1; i < along.size(); ++i) {
            const PointF a{1.0 * along[i - 1].x, 1.0 * along[i - 1].y}, b{1.0 * along[i].x, 1.0 * along[i].y};
            const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
            // The nearest point of the segment lies at t, held between its ends. From (0, 0) to
            // (100, 0) with the point (130, 40), t is 1.3 cut to 1, and the distance is 50. A
            // segment of no length is tested as a point.
            const double t = length == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
            const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
            if (ex * ex + ey * ey <= reach * reach) return true;
        }
    return false;
}

// A text is hit anywhere within its bounds, the far edges left out. A null character, or one of
// another kind, is not hit.
bool characterContains(const tagObject* character, PointF p) {
    if (const auto* text = dynamic_cast<const tagDefineText*>(character)) {
        const rect& box = text->text.bounds;
        return p.x >= box.xmin && p.x < box.xmax && p.y >= box.ymin && p.y < box.ymax;
    }
    const auto* definition = dynamic_cast<const tagDefineShape*>(character);
    if (!definition) return false;
    return std::ranges::any_of(collectPaintItems(definition->shape), [p](const paintItem& item) {
        // A hairline can still be hit: it is drawn a pixel wide.
        return item.fill ? encloses(item.contours, p)
                         : nearLine(item.contours, std::max(item.line->width / 2.0, 1.0 * kTwipsPerPixel), p);
    });
}

}  // namespace

void tagDefineButton::parseDefinition(stream& body) {
    const bool second = code == tagCode::kDefineButton2;
    menuFlags = second && body.readU8() != 0;
    const bool hasConditions = second && body.readU16() != 0;
    while (const unsigned states = body.readU8())
        records.push_back(
            {states, body.readU16(), body.readU16(), body.readMatrix(), second ? body.readCxform(true) : cxform()});
    if (hasConditions) actions = readConditionActions(body);
    // The first version has a single list without conditions, kept as a release inside so that
    // both versions look alike afterwards.
    if (!second) actions = {{conditionActions::kReleasedInside, readActions(body)}};

    // Without a hit-test record hitAreaContains could never be true, so such a button is refused.
    const auto isHitArea = [](const buttonRecord& record) { return record.states & buttonRecord::kHitTest; };
    if (std::ranges::none_of(records, isHitArea)) body.fail(kBadData);
}

void tagDefineButton::writeRecords(stream& body) const {
    for (const buttonRecord& record : records) {
        body.writeU8(record.states);
        body.writeU16(record.characterId);
        body.writeU16(record.depth);
        body.writeMatrix(record.matrix);
        if (code == tagCode::kDefineButton2) body.writeCxform(true, record.cxform);
    }
    body.writeU8(0);
}

void tagDefineButton::writeDefinition(stream& body) const {
    if (code == tagCode::kDefineButton) {
        writeRecords(body);
        writeActions(body, actions.empty() ? actionList() : actions.front().actions);
        return;
    }
    // The records go to a stream of their own because their length is written before them. The
    // offset counts from its own field: 40 bytes of records give 42. Zero says that no conditions
    // follow.
    mstream face;
    writeRecords(face);
    body.writeU8(menuFlags);
    body.writeU16(actions.empty() ? 0 : face.getLength() + 2);
    body.writeBytes(face.getBuffer());
    writeConditionActions(body, actions);
}

void tagDefineButton::visitIds(const idVisitor& visit) {
    visit(id);
    for (buttonRecord& record : records) visit(record.characterId);
}

Status tagDefineButton::place(displayEntry& entry, movie& instance) {
    // A button inside itself would be placed without end, since showState places its characters in
    // turn.
    for (const displayEntry* outer = entry.parent; outer; outer = outer->parent)
        if (outer->object == this) return kBadData;
    instance.getPlayer().addButton(entry, instance);
    return showState(entry, instance, buttonRecord::kUp);
}

Status tagDefineButton::showState(displayEntry& entry, movie& instance, unsigned mask) const {
    displayList& list = instance.getPlayer().getDisplayList();
    list.clear(entry);
    for (const buttonRecord& record : records) {
        tagObject* character = record.states & mask ? owner->findCharacter(record.characterId) : nullptr;
        if (!character) continue;
        displayEntry* child = list.findOrInsert(entry, record.depth);
        if (!child) return kBadData;
        child->matrix = record.matrix;
        child->cxform = record.cxform;
        if (const Status status = list.place(*child, *character, instance)) return status;
    }
    return kNoError;
}

bool tagDefineButton::hitAreaContains(PointF where) const {
    return std::ranges::any_of(records, [&](const buttonRecord& record) {
        if (!(record.states & buttonRecord::kHitTest)) return false;
        // The point is moved into the character's coordinates, not the contours into the button's:
        // with a record shifted right by 100, a point at 150 is tested at 50.
        const PointF local = swfRenderingContext::inverted(swfRenderingContext::toTransform(record.matrix)).Map(where);
        return characterContains(owner->findCharacter(record.characterId), local);
    });
}

void tagDefineButtonCxform::parse(stream& body) {
    buttonId = body.readU16();
    auto* button = owner->findCharacter<tagDefineButton>(buttonId);
    if (!button) return body.fail(kBadData);
    for (buttonRecord& record : button->records) {
        if (!body.ok()) break;
        // Kept twice: the record uses the colours when it is shown, and the tag needs them for
        // writing, as the first version of the button does not write them.
        transforms.push_back(record.cxform = body.readCxform(false));
    }
}

void tagDefineButtonCxform::writeBody(stream& body) const {
    body.writeU16(buttonId);
    for (const cxform& transform : transforms) body.writeCxform(false, transform);
}

void tagDefineButtonSound::parse(stream& body) {
    buttonId = body.readU16();
    for (soundReference& sound : sounds) sound = soundReference::read(body);
}

void tagDefineButtonSound::writeBody(stream& body) const {
    body.writeU16(buttonId);
    for (const soundReference& sound : sounds) sound.write(body);
}

void tagDefineButtonSound::visitIds(const idVisitor& visit) {
    visit(buttonId);
    for (soundReference& sound : sounds)
        if (sound.soundId != 0) visit(sound.soundId);
}

}  // namespace swf
