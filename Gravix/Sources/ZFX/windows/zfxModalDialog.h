#pragma once

#include <deque>

#include "Gravix/Sources/ZFX/controls/zfxNotification.h"
#include "Gravix/Sources/ZFX/windows/zfxDialog.h"

// A dialog that its owner runs in a loop: show it, then call nextEvent and act on what the controls report.
class zfxModalDialog : public zfxDialog {
public:
    static constexpr std::string_view kClassName = "zfxModalDialog";
    // The end code after Ctrl+Period or Ctrl+Delete, and when the program is quitting.
    static constexpr std::uint16_t kInterrupted = 1;

    zfxModalDialog(zfxWindow* parent, std::uint16_t id);
    bool isKindOf(std::string_view name) const override;

    void setEndCode(std::uint16_t code) { mEndCode = code; }
    // Runs one step of the loop if need be, and gives the next notification when there is one. Returns zero until they
    // have all been handed out and an end code is set.
    std::uint16_t nextEvent(std::optional<zfxNotification>& record);

    bool postNotification(const zfxNotification& record) override;
    bool canClose() override;
    using zfxDialog::keyDown;
    bool keyDown(const platform::Event& event) override;

private:
    std::deque<zfxNotification> mQueue;
    std::uint16_t mEndCode = 0;
};
