#pragma once

#include <array>

#include "Gravix/flash/records/actions.h"
#include "Gravix/flash/records/soundReference.h"
#include "Gravix/flash/tags/tag.h"
#include "platform/graphics/Path.h"

namespace swf {

// One character of a button's face, in the states that show it.
struct buttonRecord {
    enum state : unsigned { kUp = 1, kOver = 2, kDown = 4, kHitTest = 8 };

    unsigned states = 0;
    int characterId = 0;
    int depth = 0;
    swf::matrix matrix;
    swf::cxform cxform;
};

class tagDefineButton : public tagObject {
public:
    using tagObject::tagObject;

    void visitIds(const idVisitor& visit) override;
    [[nodiscard]] Status place(displayEntry& entry, movie& instance) override;
    // Fills the button's entry with the characters of the states in `mask`.
    [[nodiscard]] Status showState(displayEntry& entry, movie& instance, unsigned mask) const;
    // Whether its hit area holds the point, given in the button's own coordinates.
    bool hitAreaContains(platform::PointF where) const;

    // The button tracks as a menu item: a press that moves onto it takes it.
    bool menuFlags = false;
    std::vector<buttonRecord> records;
    std::vector<conditionActions> actions;

private:
    void parseDefinition(stream& body) override;
    void writeDefinition(stream& body) const override;
    void writeRecords(stream& body) const;
};

// Tags that add to a button defined before them.
class tagDefineButtonCxform : public tag {
public:
    tagDefineButtonCxform() : tag(tagCode::kDefineButtonCxform) {}
    void parse(stream& body) override;
    void visitIds(const idVisitor& visit) override { visit(buttonId); }

    int buttonId = 0;
    std::vector<cxform> transforms;

private:
    void writeBody(stream& body) const override;
};

class tagDefineButtonSound : public tag {
public:
    tagDefineButtonSound() : tag(tagCode::kDefineButtonSound) {}
    void parse(stream& body) override;
    void visitIds(const idVisitor& visit) override;

    int buttonId = 0;
    // For leaving, entering, pressing and releasing.
    std::array<soundReference, 4> sounds;

private:
    void writeBody(stream& body) const override;
};

}  // namespace swf
