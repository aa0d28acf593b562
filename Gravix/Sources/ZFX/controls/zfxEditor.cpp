/*
 * Wraps a platform text field as a control: the field holds text and selection, and the methods
 * here pass changes to it and then redraw. Keys go first through the line or text editor, which
 * refuses those that would overfill the text, and then to the shared keyDown. That one alone
 * reports a text change; setText and insertText redraw without a notification.
 */
#include "Gravix/Sources/ZFX/controls/zfxEditor.h"

#include "Gravix/Sources/ZFX/windows/zfxWindow.h"
#include "Gravix/graphics/cursors/CMCursorManager.h"
#include "platform/controls/ControlPainter.h"
#include "platform/windows/Application.h"

using platform::Event;

zfxEditor::zfxEditor(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* text, bool wraps)
    : zfxControl(owner, id), mField(getWindowRef(), bounds, wraps) {
    zfxEditor::setText(text);
}

std::string zfxEditor::convertLineEnds(std::string_view text) {
    std::string converted;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Skips the line feed of a pair, so that the bell alone makes the carriage return:
        // "a\n\ab" becomes "a\rb". In the reverse order, each of the two gives its own.
        if (text.substr(at).starts_with("\n\a")) ++at;
        converted += text[at] == '\n' || text[at] == '\a' ? '\r' : text[at];
    }
    return converted;
}

void zfxEditor::setBounds(const Rect& bounds) {
    // The frame lies outside the bounds, so the erased area is grown by its width. This must come
    // before the field moves, while getBounds still gives the old place.
    getOwner().eraseRect(getBounds().Inset(-platform::kFieldFrameWidth, -platform::kFieldFrameWidth));
    mField.SetBounds(bounds);
    redraw();
}

void zfxEditor::setText(const char* text) {
    if (!text) return;
    mField.SetText(convertLineEnds(text));
    redraw();
}

void zfxEditor::setValue(int offset) {
    mField.Select(offset, 0);
    redraw();
}

void zfxEditor::setEnabled(bool on) {
    zfxControl::setEnabled(on);
    mField.SetEnabled(on);
    // Enabling alone does not activate the field; it must have the focus too.
    mField.SetActive(on && hasFocus());
    redraw();
}

void zfxEditor::setFocus(bool on) {
    zfxControl::setFocus(on);
    mField.SetActive(on);
    redraw();
}

void zfxEditor::idle(zfxWindow&) {
    if (hasFocus()) mField.Idle();
}

void zfxEditor::keyDown(const Event& event) {
    if (event.modifiers & platform::kCommandKey || !isEnabled()) return;
    mField.Key(event);
    mField.RevealSelection();
    redraw();
    textChanged();
}

void zfxEditor::mouseDown(const Event& event, bool doubleClick) {
    zfxControl::mouseDown(event, doubleClick);
    if (!hasFocus()) {
        getOwner().setFocus(this);
        mField.Select(0, 0);
    }
    mField.Click(getOwner().globalToLocal(event.where), event.modifiers & platform::kShiftKey, doubleClick);
    // Click has followed the press to its end, so the release is reported by hand.
    reportTrackedRelease();
}

void zfxEditor::mouseMoved(const Event& event) {
    zfxControl::mouseMoved(event);
    cursorSetSystemCursor(platform::StandardCursor::kIBeam);
}

void zfxEditor::draw(const Rect&) {
    drawFrame();
    mField.Draw();
}

void zfxEditor::drawFrame() {
    platform::DrawFieldFrame(getWindowRef(), getBounds(), isEnabled(), hasFocus());
}

tString zfxEditor::getSubText(int start, int count) const {
    const std::string text = mField.Text();
    // A start equal to the length is allowed and gives an empty text; beyond it, substr would
    // throw.
    if (start < 0 || start > std::ssize(text)) return {};
    return text.substr(start, count == kToEnd ? std::string::npos : std::max(count, 0));
}

void zfxEditor::insertText(const char* text) {
    if (!text) return;
    mField.Insert(text);
    redraw();
}

void zfxEditor::selectTo(int end) {
    mField.Select(mField.SelectionStart(), end == kToEnd ? getTextLength() : end);
    mField.RevealSelection();
    redraw();
}

bool zfxEditor::refusesWhenFull(const Event& event) const {
    // Backspace must get through, or a full text could not be shortened with it.
    if (event.character == platform::kBackspaceCharacter) return false;
    if (!wouldExceedMaximum(static_cast<int>(platform::ToUtf8(event.text).size()))) return false;
    platform::Beep();
    return true;
}

bool zfxEditor::wouldExceedMaximum(int count) const {
    // The selection is subtracted because typing replaces it: with a maximum of 10, a text of 10
    // bytes and 2 selected, one more byte gives 9 and fits.
    return getTextLength() + count - getSelectionLength() > mMaxLength;
}

void zfxLineEditor::keyDown(const Event& event) {
    if (!refusesWhenFull(event) && event.character != platform::kReturnCharacter) zfxEditor::keyDown(event);
}

void zfxTextEditor::keyDown(const Event& event) {
    if (!refusesWhenFull(event)) zfxEditor::keyDown(event);
}
