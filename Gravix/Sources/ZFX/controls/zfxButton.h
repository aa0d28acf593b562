#pragma once

#include "Gravix/Sources/ZFX/controls/zfxWrappedControl.h"

// A button reports a click that ends inside it as kNotifyClicked.
class zfxButton : public zfxWrappedControl {
public:
    static constexpr std::string_view kClassName = "zfxButton";

    bool isKindOf(std::string_view name) const override { return name == kClassName || zfxControl::isKindOf(name); }
    void mouseDown(const platform::Event& event, bool doubleClick) override;

    virtual void clicked() { notify(kNotifyClicked); }
    // A click by way of the keyboard.
    virtual void press() { clicked(); }

protected:
    using zfxWrappedControl::zfxWrappedControl;
};

class zfxPushButton : public zfxButton {
public:
    static constexpr std::string_view kClassName = "zfxPushButton";

    zfxPushButton(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* title)
        : zfxButton(owner, id, std::make_unique<zfxAppearanceButton>(), bounds, title) {}
    bool isKindOf(std::string_view name) const override { return name == kClassName || zfxButton::isKindOf(name); }

    // The default button wears the colour of a chosen thing.
    void setDefault(bool isDefault) { mWrapper->setData(zfxStandardControl::kDefaultButtonTag, isDefault); }
    bool isDefault() const { return mWrapper->getData(zfxStandardControl::kDefaultButtonTag) == 1; }
    void press() override;
};

// A click does not change the value: the window does that.
class zfxCheckButton : public zfxButton {
public:
    static constexpr std::string_view kClassName = "zfxCheckButton";

    zfxCheckButton(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* title)
        : zfxButton(owner, id, std::make_unique<zfxStandardCheckButton>(), bounds, title) {}
    bool isKindOf(std::string_view name) const override { return name == kClassName || zfxButton::isKindOf(name); }
};

// A click turns it on; the window turns the rest of its group off.
class zfxRadioButton : public zfxButton {
public:
    static constexpr std::string_view kClassName = "zfxRadioButton";

    zfxRadioButton(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* title)
        : zfxButton(owner, id, std::make_unique<zfxStandardRadioButton>(), bounds, title) {}
    bool isKindOf(std::string_view name) const override { return name == kClassName || zfxButton::isKindOf(name); }

    void clicked() override;
};
