/*
 * Declares the control tags, which keep their parsed body in public fields so that it can be
 * executed and written back. In each class parse and writeBody have to agree on the order and
 * width of the fields. The classes derived from tagAction add execute, which receives the movie
 * instance to change and assigns none of the tag's own fields, so the same tag can run again when
 * its frame is played again.
 */
#pragma once

// The tags that act when a timeline passes them.

#include <optional>

#include "Gravix/flash/records/actions.h"
#include "Gravix/flash/records/soundReference.h"
#include "Gravix/flash/tags/tag.h"

namespace swf {

// The first version of the tag always has a character and a matrix, and can add only a colour transform.
class tagPlaceObject : public tagAction {
public:
    // The code chooses the layout that parse and writeBody use, so it has to be right before
    // either runs.
    explicit tagPlaceObject(tagCode kind = tagCode::kPlaceObject2) : tagAction(kind) {}
    void parse(stream& body) override;
    void visitIds(const idVisitor& visit) override;
    [[nodiscard]] Status execute(movie& instance) override;

    // The key under which the entry is found among the children of the movie instance's entry.
    int depth = 0;
    bool move = false;  // What the tag does not carry stays as it is at that depth.
    // Without a value, execute changes the entry at that depth but places no character there.
    std::optional<int> characterId;
    // The type is qualified because the member of the same name hides it inside the class.
    std::optional<swf::matrix> matrix;
    std::optional<swf::cxform> cxform;
    std::optional<int> ratio;
    // An empty string is not the same as no value: in a move it replaces the name, while no value
    // keeps it.
    std::optional<std::string> name;
    std::optional<int> clipDepth;

private:
    void parseSecondVersion(stream& body);
    void writeBody(stream& body) const override;
    void writeSecondVersion(stream& body) const;
};

class tagRemoveObject : public tagAction {
public:
    explicit tagRemoveObject(tagCode kind = tagCode::kRemoveObject2) : tagAction(kind) {}
    void parse(stream& body) override;
    void visitIds(const idVisitor& visit) override;
    [[nodiscard]] Status execute(movie& instance) override;

    int characterId = 0;  // Only in the first version.
    int depth = 0;

private:
    void writeBody(stream& body) const override;
};

class tagDoAction : public tagAction {
public:
    explicit tagDoAction(actionList list = {}) : tagAction(tagCode::kDoAction), actions(std::move(list)) {}
    void parse(stream& body) override { actions = readActions(body); }
    [[nodiscard]] Status execute(movie& instance) override;

    actionList actions;

private:
    void writeBody(stream& body) const override { writeActions(body, actions); }
};

// Derived from tag and not from tagAction: it has nothing to execute and only carries its label.
class tagFrameLabel : public tag {
public:
    tagFrameLabel() : tag(tagCode::kFrameLabel) {}
    void parse(stream& body) override { label = body.readString(); }

    std::string label;

private:
    void writeBody(stream& body) const override { body.writeString(label); }
};

class tagSetBackgroundColor : public tagAction {
public:
    explicit tagSetBackgroundColor(swf::color background = {})
        : tagAction(tagCode::kSetBackgroundColor), color(background) {}
    void parse(stream& body) override { color = body.readColor(false); }
    [[nodiscard]] Status execute(movie& instance) override;

    swf::color color;

private:
    void writeBody(stream& body) const override { body.writeColor(false, color); }
};

class tagStartSound : public tagAction {
public:
    explicit tagStartSound(soundReference reference = {})
        : tagAction(tagCode::kStartSound), sound(std::move(reference)) {}
    void parse(stream& body) override { sound = soundReference::read(body); }
    void visitIds(const idVisitor& visit) override { visit(sound.soundId); }
    [[nodiscard]] Status execute(movie& instance) override;

    soundReference sound;

private:
    void writeBody(stream& body) const override { sound.write(body); }
};

}  // namespace swf
