#pragma once

#include <memory>
#include <string>

class QDialog;
class QLabel;
class QProgressBar;

namespace Tintora {

class VDriverDialog;

// The desktop window of a VDriverDialog, which it tells about clicks and keys. It shows for as long as it lives.
class NoticeWindow {
public:
    explicit NoticeWindow(VDriverDialog& dialog);
    ~NoticeWindow();

    void SetMessage(const std::string& text);
    void SetProgress(int percent);

private:
    std::unique_ptr<QDialog> mWindow;
    QLabel* mMessage = nullptr;
    QProgressBar* mBar = nullptr;
};

}  // namespace Tintora
