#pragma once

#include "Gravix/Sources/OS/tString.h"
#include "Tintora/Sources/Interface/alerts/VDriverDialog.h"

namespace Tintora {

// Shows how far a long job has come, with a Cancel button. It is on the screen from Show until it is destroyed.
class VDriverProgressDialog : public VDriverDialog {
public:
    explicit VDriverProgressDialog(const tString& message = {});
    ~VDriverProgressDialog() override;

    void Show();
    void SetMessage(const tString& text);
    // 0 to 100. Also lets the window redraw and notice Cancel, so call it often.
    void SetProgress(int value);

    int GetProgress() const { return mProgress; }
    bool IsCancelled() const { return mCancelled; }

    void PressButton(int) override { mCancelled = true; }
    void RequestClose() override { mCancelled = true; }

private:
    int mProgress = 0;
    bool mCancelled = false;
};

}  // namespace Tintora
