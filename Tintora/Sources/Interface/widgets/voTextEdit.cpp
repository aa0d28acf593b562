/*
 * Puts a text editor on the screen through a display object, which updates and draws only while
 * its owner is set. Init creates the object and the destructor gives it up.
 */
#include "Tintora/Sources/Interface/widgets/voTextEdit.h"

#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/Sources/vDriver/vdObjects.h"

namespace Tintora {
namespace {

void TextEditObjectUpdate(vObject& object, dcRegion& dirty) {
    const voTextEdit* field = object.owner<voTextEdit>();
    if (!field || !object.isTimerDue()) return;
    object.changed = true;
    // Stops the timer until something sets a new time, so one due time gives one update.
    object.nextFrameTime = vObject::kNever;
    object.bounds = field->GetFrameRect();
    dcUnionRegionRect(dirty, object.bounds);
}

void TextEditObjectDraw(vObject& object) {
    if (voTextEdit* field = object.owner<voTextEdit>()) {
        field->Draw();
        field->BlinkCaret();
    }
}

}  // namespace

voTextEdit::voTextEdit() : Editor(gDriver->screenPort) {}

voTextEdit::~voTextEdit() {
    // Found by id, since leaving a screen removes all of its objects.
    vObject* object = vdFindObject(mObjectId);
    if (!object || object->owner<voTextEdit>() != this) return;
    // The object is only marked for deletion here. Clearing its owner keeps a later update or draw
    // from reaching a destroyed field.
    object->userData1 = nullptr;
    object->deleteMark = true;
}

void voTextEdit::Init(const Rect& frame, const EditorTextStyle& style, int lineLimit, int maxLength) {
    // A field that already has its object ignores a second Init.
    if (GetDisplayObject()) return;
    mObjectId = vdNewObjectWithProcs(vObject::kStopAfterFirstStep, 0, {}, &vObject::isTimerDue, TextEditObjectUpdate,
                                     TextEditObjectDraw);
    vObject* object = vdFindObject(mObjectId);
    object->userData1 = this;
    SetDisplayObject(object);
    if (lineLimit == 1) SetSingleLine(true);
    Editor::Init(frame, style, maxLength);
}

bool TrimSpaces(std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Empty text or nothing but spaces returns false and leaves the text as it was.
    if (first == std::string::npos) return false;
    // For "  ab c " the first is 2 and the last 5, so 4 characters remain: "ab c".
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    return true;
}

}  // namespace Tintora
