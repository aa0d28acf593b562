/*
 * Wraps one system control, held in mControl, which stays empty until create fills it. Until then
 * the setters and drawing do nothing, and test and track answer kNone. The kind in mProcID must be
 * known before create runs, so it comes from a subclass's constructor or from the resource.
 */
#include "Gravix/Sources/ZFX/controls/zfxStandardControl.h"

#include "Gravix/Sources/OS/zfxXcept.h"
#include "Gravix/Sources/ZFX/controls/zfxControlFactory.h"
#include "Gravix/Sources/ZFX/zfxResources.h"

using platform::ControlKind;
using platform::ControlPart;

zfxStandardControl::zfxStandardControl(platform::Window& window, std::uint16_t resourceId) {
    const auto resource = readControlResource(resourceId);
    if (!resource) throw zfxXcept(zfxXcept::kCannotCreate);
    // Must come before create, which reads the kind from here.
    mProcID = resource->kind;
    create(window, resource->bounds, resource->title.c_str());
}

void zfxStandardControl::create(platform::Window& window, const Rect& bounds, const char* title) {
    // Only the two kinds with an on and an off state pass 1 below; a push button or scroll bar
    // passes 0.
    const bool isOnOrOff = mProcID == ControlKind::kCheckBox || mProcID == ControlKind::kRadioButton;
    // A second call destroys the earlier control first, so whatever was set on it is lost.
    mControl.emplace(window, mProcID, bounds, zfxShortText(title), isOnOrOff ? 1 : 0);
}

void zfxStandardControl::setBounds(const Rect& bounds) {
    if (mControl) mControl->SetBounds(bounds);
}

void zfxStandardControl::setTitle(const char* title) {
    // A null title leaves the old one in place.
    if (mControl && title) mControl->SetTitle(zfxShortText(title));
}

void zfxStandardControl::setValue(int value) {
    if (mControl) mControl->SetValue(value);
}

void zfxStandardControl::setMaximum(int maximum) {
    if (mControl) mControl->SetMaximum(maximum);
}

void zfxStandardControl::show() {
    if (mControl) mControl->SetVisible(true);
}

void zfxStandardControl::hide() {
    if (mControl) mControl->SetVisible(false);
}

void zfxStandardControl::hilite(ControlPart part) {
    if (mControl) mControl->SetHighlight(part);
}

void zfxStandardControl::drawControl() const {
    if (mControl) mControl->Draw();
}

ControlPart zfxStandardControl::test(Point point) const {
    return mControl ? mControl->PartAt(point) : ControlPart::kNone;
}

ControlPart zfxStandardControl::track(Point point, const platform::Control::Action& action) {
    return mControl ? mControl->Track(point, action) : ControlPart::kNone;
}

void zfxAppearanceButton::setData(FourCC tag, int value) {
    if (mControl && tag == kDefaultButtonTag) mControl->SetDefault(value != 0);
}

std::optional<int> zfxAppearanceButton::getData(FourCC tag) const {
    // An empty answer means no control or another tag, unlike 0, which means a button that is not
    // the default.
    return mControl && tag == kDefaultButtonTag ? std::optional<int>(mControl->IsDefault()) : std::nullopt;
}
