/*
 * Builds a window from a 'DLOG' record and fills it with controls from the item list that the
 * record names. The constructor reads the record for its attributes alone; loadItems reads it
 * again, makes the window and hands each item to createControlFromItem. After that, keyDown serves
 * Tab, Return and Escape through the focus and the two remembered buttons, and leaves other keys
 * to the base class.
 */
#include "Gravix/Sources/ZFX/windows/zfxDialog.h"

#include "Gravix/Sources/OS/zfxXcept.h"
#include "Gravix/Sources/ZFX/controls/zfxButton.h"
#include "Gravix/Sources/ZFX/controls/zfxControlFactory.h"
#include "Gravix/resources/archives/LoadedResource.h"
#include "platform/windows/Screen.h"

namespace {

constexpr int kLastPlainDefinition = 16;

struct DialogResource {
    Rect bounds;
    std::uint16_t definition = 0;
    std::uint16_t itemListId = 0;
    std::string title;
};

DialogResource readDialog(std::uint16_t id) {
    const LoadedResource stored(kDialogResource, id);
    platform::BigEndianReader reader(stored.bytes());
    // Braces fix the order of evaluation, so the rectangle is read before the definition.
    DialogResource dialog{zfxReadRect(reader), reader.U16()};
    reader.Skip(8);
    dialog.itemListId = reader.U16();
    dialog.title = zfxReadText(reader);
    if (!reader.Ok()) throw zfxXcept(zfxXcept::kMissingResource);
    return dialog;
}

controlItemRecord readItem(platform::BigEndianReader& reader) {
    reader.Skip(4);
    controlItemRecord item{zfxReadRect(reader),
                           static_cast<zfxItemType>(reader.U8() & ~controlItemRecord::kDisabledBit)};
    const std::string data = zfxReadText(reader);
    // Items start at even offsets: after 23 bytes one more is skipped. The last item may end
    // without that byte, so nothing is skipped when no data remains.
    if (reader.Remaining() > 0) reader.Skip(reader.Position() % 2);

    // Two bytes are a big-endian id: 0x01 0x2C gives 300.
    if (item.type == zfxItemType::kResourceControl && data.size() == 2)
        item.id = platform::BigEndianReader(AsBytes(data)).U16();
    else
        splitItemText(data, item);
    return item;
}

bool canBePressed(const zfxButton* button) {
    return button && button->isEnabled() && button->isVisible();
}

}  // namespace

zfxDialog::zfxDialog(zfxWindow* parent, std::uint16_t id, std::uint16_t attributes)
    : zfxDesktopWindow(parent, [&] {
          // Runs before the base class is built, so a throw here leaves nothing in the window
          // list. A definition up to 16 gives way to the caller's attributes; from 17 on it is
          // itself the attribute mask.
          const std::uint16_t definition = readDialog(id).definition;
          return definition > kLastPlainDefinition ? definition : attributes;
      }()) {}

bool zfxDialog::isKindOf(std::string_view name) const {
    return name == kClassName || zfxDesktopWindow::isKindOf(name);
}

void zfxDialog::loadItems(std::uint16_t id) {
    const DialogResource dialog = readDialog(id);
    // A top left corner of (0, 0) asks for the middle of the main screen.
    const bool centred = dialog.bounds.TopLeft() == Point{};
    const Rect bounds = centred ? dialog.bounds.CenteredIn(platform::MainScreenBounds()) : dialog.bounds;
    // A later call keeps the existing window and just adds controls to it.
    if (!getWindowRef()) create(dialog.title.c_str(), bounds, getAttributes());
    loadItemList(dialog.itemListId);
}

void zfxDialog::loadItemList(std::uint16_t id) {
    const LoadedResource list(kItemListResource, id);
    if (!list) return;
    platform::BigEndianReader reader(list.bytes());
    // The stored count is one less than the number of items: 4 means five items, -1 means none.
    for (int left = reader.I16() + 1; left > 0; --left) {
        const controlItemRecord item = readItem(reader);
        zfxControl* const control = reader.Ok() ? createControlFromItem(item, *this) : nullptr;
        if (!control) throw zfxXcept(zfxXcept::kMissingResource);
        if (!getFocus() && control->canFocus()) setFocus(control);
    }
}

void zfxDialog::setDefaultButton(zfxPushButton* button) {
    if (mDefaultButton) mDefaultButton->setDefault(false);
    mDefaultButton = button;
    if (button) button->setDefault(true);
}

void zfxDialog::removeControl(zfxControl* control) {
    // Forgotten here so that Return or Escape cannot reach a button that is gone.
    if (control == mDefaultButton) mDefaultButton = nullptr;
    if (control == mCancelButton) mCancelButton = nullptr;
    zfxDesktopWindow::removeControl(control);
}

bool zfxDialog::keyDown(const platform::Event& event) {
    const std::uint8_t code = zfxKeyStroke::fromEvent(event).code;
    // Tab without a focus, or a key whose button is missing, disabled or hidden, goes on to the
    // base class.
    if (code == zfxKey::kTab && getFocus())
        focusNextControl();
    else if (code == zfxKey::kReturn && canBePressed(mDefaultButton))
        mDefaultButton->press();
    else if (code == zfxKey::kEscape && canBePressed(mCancelButton))
        mCancelButton->press();
    else
        return zfxDesktopWindow::keyDown(event);
    return true;
}

void zfxDialog::focusNextControl() {
    // Ends after one round at the latest; if no other control qualifies, the focus stays where it
    // is.
    for (zfxControl* next = nextControl(getFocus()); next && next != getFocus(); next = nextControl(next))
        if (next->isVisible() && next->canFocus() && next->isEnabled()) return setFocus(next);
}
