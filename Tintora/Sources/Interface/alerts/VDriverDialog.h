#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tintora {

class NoticeWindow;

// A small modal window above the program's screens, with a message, buttons and perhaps a progress bar: the base of
// alerts and of the progress dialog. It needs no content archive, so it can report that one is missing.
class VDriverDialog {
public:
    struct Contents {
        std::string message;
        std::string explanation;
        std::vector<std::string> buttons;
        int defaultButton = -1;  // An index, or -1 when Return does nothing.
        bool isQuestion = false;
        bool hasProgressBar = false;
    };

    virtual ~VDriverDialog();
    VDriverDialog(const VDriverDialog&) = delete;
    VDriverDialog& operator=(const VDriverDialog&) = delete;

    // The dialog that is in front, or null when none is showing.
    static VDriverDialog* GetFront();

    const Contents& GetContents() const { return mContents; }

    // What the window calls for a click on a button, and for Escape or the close box. They only take note, since they
    // run inside the toolkit's event handling.
    virtual void PressButton(int index) = 0;
    virtual void RequestClose() = 0;

protected:
    explicit VDriverDialog(Contents contents);

    void ShowWindow();
    void HideWindow();
    NoticeWindow* GetWindow() const { return mWindow.get(); }

    Contents mContents;

private:
    std::unique_ptr<NoticeWindow> mWindow;
};

}  // namespace Tintora
