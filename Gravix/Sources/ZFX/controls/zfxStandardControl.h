#pragma once

#include <optional>

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/tString.h"
#include "platform/controls/Control.h"

// Holds the system's button or scroll bar for one of the framework's controls, and answers sensibly before there is
// one.
class zfxStandardControl {
public:
    static constexpr FourCC kDefaultButtonTag = "dflt"_cc;

    zfxStandardControl() = default;
    // From a 'CNTL' resource, of whatever kind it says. Throws when there is none.
    zfxStandardControl(platform::Window& window, std::uint16_t resourceId);
    virtual ~zfxStandardControl() = default;

    // Makes the system's control of this wrapper's kind.
    void create(platform::Window& window, const Rect& bounds, const char* title);

    virtual void setData(FourCC /*tag*/, int /*value*/) {}
    virtual std::optional<int> getData(FourCC /*tag*/) const { return std::nullopt; }

    platform::ControlKind getProcID() const { return mProcID; }
    Rect getBounds() const { return mControl ? mControl->Bounds() : Rect{}; }
    tString getTitle() const { return mControl ? tString(mControl->Title()) : tString(); }
    int getValue() const { return mControl ? mControl->Value() : 0; }
    int getMaximum() const { return mControl ? mControl->Maximum() : -1; }
    bool isVisible() const { return mControl && mControl->IsVisible(); }

    void setBounds(const Rect& bounds);
    void setTitle(const char* title);
    void setValue(int value);
    void setMaximum(int maximum);
    void show();
    void hide();
    void hilite(platform::ControlPart part = platform::ControlPart::kNone);
    void unhilite() { hilite(platform::ControlPart::kInactive); }
    void drawControl() const;

    platform::ControlPart test(Point point) const;
    platform::ControlPart track(Point point, const platform::Control::Action& action = {});

protected:
    explicit zfxStandardControl(platform::ControlKind kind) : mProcID(kind) {}

    platform::ControlKind mProcID = platform::ControlKind::kNone;
    std::optional<platform::Control> mControl;
};

class zfxStandardButton : public zfxStandardControl {
public:
    zfxStandardButton() : zfxStandardControl(platform::ControlKind::kPushButton) {}
};

class zfxStandardCheckButton : public zfxStandardControl {
public:
    zfxStandardCheckButton() : zfxStandardControl(platform::ControlKind::kCheckBox) {}
};

class zfxStandardRadioButton : public zfxStandardControl {
public:
    zfxStandardRadioButton() : zfxStandardControl(platform::ControlKind::kRadioButton) {}
};

class zfxStandardScrollBar : public zfxStandardControl {
public:
    zfxStandardScrollBar() : zfxStandardControl(platform::ControlKind::kScrollBar) {}
};

// A push button that can look like the default one.
class zfxAppearanceButton : public zfxStandardButton {
public:
    void setData(FourCC tag, int value) override;
    std::optional<int> getData(FourCC tag) const override;
};
