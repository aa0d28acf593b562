/*
 * Makes controls from dialog items in two ways: by item type, through a switch, or by class name,
 * through a registry that a start-up hook fills. An item that refers to a control resource is
 * first rewritten from that resource and then sent through the switch again. Both ways end in a
 * creator function with the same signature, and each new control joins its owner in the zfxControl
 * constructor, so the returned pointer is not the caller's to delete.
 */
#include "Gravix/Sources/ZFX/controls/zfxControlFactory.h"

#include <strings.h>

#include <vector>

#include "Gravix/Sources/ZFX/controls/zfxButton.h"
#include "Gravix/Sources/ZFX/controls/zfxEditor.h"
#include "Gravix/Sources/ZFX/controls/zfxScrollBar.h"
#include "Gravix/Sources/ZFX/controls/zfxStaticControl.h"
#include "Gravix/Sources/ZFX/controls/zfxTextList.h"
#include "Gravix/Sources/ZFX/windows/zfxDialog.h"
#include "Gravix/Sources/ZFX/zfxStartupHook.h"
#include "Gravix/resources/archives/LoadedResource.h"
#include "platform/base/Immortal.h"

namespace {

// The control classes that dialog items can name, and how to make each.
struct controlClassRegistry : std::vector<std::pair<std::string, zfxCreateControl>> {};

// The registry has to be filled before the first dialog item names a class, hence a hook that runs
// before initialization.
zfxStartupHook gRegistrationHook(registerDialogControlClasses, zfxStartupHook::kLastBeforeInit);

template <typename Control>
zfxControl* create(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* text) {
    return new Control(owner, id, bounds, text);
}

zfxControl* createDefaultButton(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* text) {
    auto* const button = new zfxPushButton(owner, id, bounds, text);
    // Only a zfxDialog keeps a default button; in another kind of window this makes a plain push
    // button.
    if (auto* dialog = dynamic_cast<zfxDialog*>(&owner)) dialog->setDefaultButton(button);
    return button;
}

template <typename... Controls>
void registerClasses() {
    (registerControlClass(Controls::kClassName, create<Controls>), ...);
}

// Kinds without a counterpart become kUnknown, for which createControlFromItem returns null.
zfxItemType itemTypeOf(platform::ControlKind kind) {
    switch (kind) {
        case platform::ControlKind::kPushButton:
            return zfxItemType::kPushButton;
        case platform::ControlKind::kCheckBox:
            return zfxItemType::kCheckButton;
        case platform::ControlKind::kRadioButton:
            return zfxItemType::kRadioButton;
        case platform::ControlKind::kScrollBar:
            return zfxItemType::kScrollBar;
        default:
            return zfxItemType::kUnknown;
    }
}

}  // namespace

// The item is taken by value because loadControlResource rewrites it; the caller's record stays as
// it was.
zfxControl* createControlFromItem(controlItemRecord item, zfxWindow& owner) {
    using enum zfxItemType;
    const auto make = [&](zfxCreateControl function) { return function(owner, item.id, item.rect, item.text.c_str()); };
    // Clears the disabled bit before the comparison: 0x84 is handled as 0x04. The control is made
    // enabled in either case.
    switch (static_cast<zfxItemType>(static_cast<int>(item.type) & ~controlItemRecord::kDisabledBit)) {
        case kRegistered:
            return createRegisteredControl(item, owner);
        case kResourceControl:
            // Recurses at most once, since itemTypeOf never yields kResourceControl.
            return loadControlResource(item) ? createControlFromItem(item, owner) : nullptr;
        case kPushButton:
            return make(create<zfxPushButton>);
        case kCheckButton:
            return make(create<zfxCheckButton>);
        case kRadioButton:
            return make(create<zfxRadioButton>);
        case kStaticText:
            return make(create<zfxStaticText>);
        case kStaticIcon:
            return make(create<zfxStaticIcon>);
        case kStaticFrame:
            return make(create<zfxStaticFrame>);
        case kEditText:
        case kTextEditor:
            return make(create<zfxTextEditor>);
        case kLineEditor:
            return make(create<zfxLineEditor>);
        case kTextListN:
            return make(create<zfxTextListN>);
        case kTextList1:
            return make(create<zfxTextList1>);
        case kScrollBar:
            // The item's text is not passed on here, so the bar keeps its default title. A scroll
            // bar made by class name does get the text.
            return new zfxScrollBar(owner, item.id, item.rect);
        default:
            return nullptr;
    }
}

zfxControl* createRegisteredControl(const controlItemRecord& item, zfxWindow& owner) {
    for (const auto& [name, function] : platform::Immortal<controlClassRegistry>())
        if (strcasecmp(name.c_str(), item.className.c_str()) == 0)
            return function(owner, item.id, item.rect, item.text.c_str());
    return nullptr;
}

bool loadControlResource(controlItemRecord& item) {
    const auto resource = readControlResource(item.id);
    if (!resource) return false;
    // The title may replace class name, text and id; without a backslash the item keeps its own,
    // including the resource's id. The item's rectangle stays in force, not the bounds in the
    // resource.
    splitItemText(resource->title, item);
    item.type = itemTypeOf(resource->kind);
    return true;
}

// "zfxLineEditor\Name\12" gives that class, the text "Name" and the id parsed from "12"; "Name\12"
// gives the same text and id but clears the class name. The view must not point into the item's
// own strings, since they are overwritten before the id is read.
void splitItemText(std::string_view itemText, controlItemRecord& item) {
    const std::size_t first = itemText.find('\\');
    if (first == std::string_view::npos) return;
    const std::size_t second = itemText.find('\\', first + 1);
    const bool hasClass = second != std::string_view::npos;
    item.className = hasClass ? itemText.substr(0, first) : "";
    item.text = hasClass ? itemText.substr(first + 1, second - first - 1) : itemText.substr(0, first);
    item.id = zfxParseId(itemText.substr((hasClass ? second : first) + 1));
}

std::optional<ControlResource> readControlResource(std::uint16_t id) {
    const LoadedResource stored(kControlResource, id);
    // The fields are read strictly in their stored order, so a changed read or skip shifts all
    // that follow. The reader's state is checked once, at the end.
    platform::BigEndianReader reader(stored.bytes());
    ControlResource resource{zfxReadRect(reader)};
    reader.Skip(8);
    resource.kind = static_cast<platform::ControlKind>(reader.I16());
    reader.Skip(4);
    resource.title = zfxReadText(reader);
    return reader.Ok() ? std::optional(resource) : std::nullopt;
}

void registerControlClass(std::string_view name, zfxCreateControl function) {
    // Appends without looking for duplicates; the search runs from the front, so a later entry of
    // the same name is never reached.
    platform::Immortal<controlClassRegistry>().emplace_back(name, function);
}

int registerDialogControlClasses() {
    registerClasses<zfxCheckButton>();
    // This name has no class of its own, only a creator, so it cannot go through registerClasses.
    registerControlClass("zfxDefaultButton", createDefaultButton);
    registerClasses<zfxLineEditor, zfxPushButton, zfxRadioButton, zfxScrollBar, zfxStaticFrame, zfxStaticIcon,
                    zfxStaticText, zfxTextEditor, zfxTextList1, zfxTextListN>();
    return 0;
}
