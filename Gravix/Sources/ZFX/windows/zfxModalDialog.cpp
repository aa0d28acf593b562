/*
 * Turns control notifications and ways of ending the dialog into results that its owner collects
 * by calling nextEvent. Notifications wait in mQueue, and mEndCode, zero while the dialog runs, is
 * reported after the queue is empty.
 */
#include "Gravix/Sources/ZFX/windows/zfxModalDialog.h"

#include "Gravix/Sources/OS/dbgPrintf.h"
#include "Gravix/Sources/ZFX/zfxApplication.h"

// These attributes apply when the 'DLOG' has a definition of 16 or less; a greater one replaces
// them.
zfxModalDialog::zfxModalDialog(zfxWindow* parent, std::uint16_t id) : zfxDialog(parent, id, kModal | kTitleBar) {
    dbgReportingText("zfxModalDialog::zfxModalDialog() : '%s'", [&] { loadItems(id); });
}

bool zfxModalDialog::isKindOf(std::string_view name) const {
    return name == kClassName || zfxDialog::isKindOf(name);
}

std::uint16_t zfxModalDialog::nextEvent(std::optional<zfxNotification>& record) {
    // Quitting does not replace an end code that is already set.
    if (mEndCode == 0 && zfxApplication::getState() == zfxApplication::State::kQuitting) mEndCode = kInterrupted;
    // Steps the program just when there is nothing to hand out and no end, so waiting
    // notifications come without delay.
    if (mEndCode == 0 && mQueue.empty()) zfxApplication::step();

    record.reset();
    // May be zero with an empty record, when the step brought no notification.
    if (mQueue.empty()) return mEndCode;
    record = mQueue.front();
    mQueue.pop_front();
    // Zero even after the end: with code 1 and two notifications waiting, two calls return 0 and
    // the third returns 1.
    return 0;
}

bool zfxModalDialog::postNotification(const zfxNotification& record) {
    const bool handled = zfxDialog::postNotification(record);
    // Queued whether or not the handler dealt with it.
    mQueue.push_back(record);
    return handled;
}

bool zfxModalDialog::keyDown(const platform::Event& event) {
    const zfxKeyStroke stroke = zfxKeyStroke::fromEvent(event);
    const bool interrupts = stroke.code == zfxKey::kDelete || event.key == platform::Key::kPeriod;
    // The modifiers must match exactly, so a further one sends the key to the base class.
    if (stroke.modifiers != zfxKeyStroke::kCommand || !interrupts) return zfxDialog::keyDown(event);
    mEndCode = kInterrupted;
    return true;
}

// The owner still holds the dialog, so a close box must not delete it.
bool zfxModalDialog::canClose() {
    mEndCode = kInterrupted;
    return false;
}
