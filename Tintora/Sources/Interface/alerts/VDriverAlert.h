#pragma once

#include <optional>

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/tString.h"
#include "Tintora/Sources/Interface/alerts/AlertKind.h"
#include "Tintora/Sources/Interface/alerts/VDriverDialog.h"

namespace Tintora {

// The window of one alert. ShowAlert makes it, runs it and deletes it.
class VDriverAlert : public VDriverDialog {
public:
    static constexpr FourCC kOKCommand = "ok  "_cc;
    static constexpr FourCC kCloseCommand = "clos"_cc;

    VDriverAlert(const tString& text, AlertKind kind, const tString& explanation, int defaultButton);

    // Makes and shows the window.
    virtual void CreateFromNib();
    // kOKCommand answers as the first button does, kCloseCommand as the close box.
    virtual void HandleCommand(FourCC command);
    // Waits for the answer, an AlertResult.
    int Run();

    // Before the window is made.
    void RenameButton(int index, const tString& title);
    void PressButton(int index) override;
    void RequestClose() override;

private:
    AlertLayout mLayout;
    std::optional<int> mResult;
};

}  // namespace Tintora
