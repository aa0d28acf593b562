#pragma once

#include "Gravix/Sources/ZFX/windows/zfxDesktopWindow.h"

class zfxButton;
class zfxPushButton;

// A window whose place and controls come from a 'DLOG' and a 'DITL' resource. Tab moves the focus, Return presses the
// default button and Escape the cancel button.
class zfxDialog : public zfxDesktopWindow {
public:
    static constexpr std::string_view kClassName = "zfxDialog";

    // There is no window until loadItems is called. Both throw when the 'DLOG' is missing.
    zfxDialog(zfxWindow* parent, std::uint16_t id, std::uint16_t attributes);
    void loadItems(std::uint16_t id);
    bool isKindOf(std::string_view name) const override;

    void setDefaultButton(zfxPushButton* button);
    void setCancelButton(zfxButton* button) { mCancelButton = button; }
    void removeControl(zfxControl* control) override;

    using zfxWindow::keyDown;
    bool keyDown(const platform::Event& event) override;

private:
    void loadItemList(std::uint16_t id);
    void focusNextControl();

    zfxPushButton* mDefaultButton = nullptr;
    zfxButton* mCancelButton = nullptr;
};
