#pragma once

// What a scenario's script can do and see. Each step returns when the program has come to rest again, which may be
// inside an alert or in the middle of a drag. A step that cannot be taken fails the test and ends the script. Points
// are in layout coordinates.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Gravix/BasicTypes.h"
#include "platform/events/Keys.h"
#include "platform/graphics/Image.h"
#include "platform/system/Clock.h"

class QColumnView;
class QDialog;
class QFileSystemModel;
class QModelIndex;
class QSortFilterProxyModel;
class QTimer;

namespace test {

using namespace std::chrono_literals;

void Wait(platform::Duration duration = {});
// Gives up after a minute of the program's time.
void WaitUntil(const std::function<bool()>& condition);
// Has the program call the function, which may open an alert and still be waiting in it when this returns.
void Do(std::function<void()> function);
bool IsRunning();
// "Splash", "Easel" and so on.
std::string ScreenName();

// The mouse.
Point OnCanvas(int x, int y);
// Whether a button or hot spot of that name can be pressed now.
bool CanClick(const std::string& name);
Rect BoundsOf(const std::string& name);
void Click(const std::string& name);
void Click(Point where, platform::Modifiers modifiers = 0);
void MoveMouse(Point where, platform::Modifiers modifiers = 0);
void PressMouse(Point where, platform::Modifiers modifiers = 0);
void ReleaseMouse(platform::Modifiers modifiers = 0);
// Along straight lines, in steps of a few pixels.
void Drag(Point from, Point to, platform::Modifiers modifiers = 0);
void Drag(const std::vector<Point>& path, platform::Modifiers modifiers = 0);

// The keyboard and the menus.
void Type(const std::string& text);
void PressKey(platform::Key key, platform::Modifiers modifiers = 0);
void Menu(const std::string& itemText);

// Alerts. The text, with its explanation, is empty when none is showing.
std::string AlertText();
void Answer(const std::string& buttonTitle);

// Progress. While it lives, Cancel is pressed in the progress dialog that says `message` once it is `percent` of the
// way, in the middle of the program's work, as a child would press it.
class CancelInProgress {
public:
    CancelInProgress(std::string message, int percent);
    ~CancelInProgress();
    CancelInProgress(const CancelInProgress&) = delete;
    CancelInProgress& operator=(const CancelInProgress&) = delete;
    // The progress at which it was pressed; -1 while it has not been.
    int PressedAt() const { return mPressedAt; }

private:
    std::unique_ptr<QTimer> mTimer;
    int mPressedAt = -1;
};

// While it lives, `look` is called each time the program polls the toolkit, also in the middle of its work.
class LookWhileWorking {
public:
    explicit LookWhileWorking(std::function<void()> look);
    ~LookWhileWorking();
    LookWhileWorking(const LookWhileWorking&) = delete;
    LookWhileWorking& operator=(const LookWhileWorking&) = delete;

private:
    std::unique_ptr<QTimer> mTimer;
};

// File dialogs. The rest of what a user can do in one is in platform::FileDialog::Front().
void ChooseFile(const std::string& nameOrPath);
void CancelFileDialog();

// The plug-ins' open panel, while it is on the screen; null otherwise.
QDialog* FrontOpenPanel();
struct OpenPanelColumns {
    QColumnView* columns;
    QSortFilterProxyModel* filter;
    QFileSystemModel* files;
    // Of the columns' model.
    QModelIndex IndexOf(const std::filesystem::path& path) const;
};
OpenPanelColumns OpenPanelColumnsOf(QDialog& panel);

// The window, as the child sees it.
platform::Image Screenshot();
// The same for an area, at the window's scale.
platform::Image Screenshot(const Rect& area);
void SaveScreenshot(const std::filesystem::path& png);
// Without alpha: 0xRRGGBB.
Pixel PixelAt(Point where);

}  // namespace test
