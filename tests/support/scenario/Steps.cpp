/*
 * Carries out a script's steps by injecting input into the platform layer or by working the
 * program's dialogs directly, then gives the program its turn through Wait, which yields the
 * script's fiber in Session::Settle. What a script may look at is read straight from the program's
 * objects, without a turn. A step that cannot be taken goes to Session::Fail, which throws to
 * unwind the script. All this needs a current Session, and the steps that wait must run on the
 * script's own stack.
 */
#include "tests/support/scenario/Steps.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColumnView>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTimer>

#include "Tintora/Sources/Interface/alerts/VDriverDialog.h"
#include "Tintora/Sources/Interface/alerts/VDriverProgressDialog.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/RModule.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/events/EventLoop.h"
#include "platform/graphics/PictureCodecs.h"
#include "platform/windows/Window.h"
#include "tests/support/Folders.h"
#include "tests/support/scenario/Session.h"

namespace test {
namespace {

constexpr int kDragStep = 8;
constexpr auto kPatience = 60s;

// The script gets a last turn after the program has returned, so a step can arrive here too late.
// It then fails with a message instead of reaching for the application.
Tintora::RApplication& Program() {
    if (!IsRunning()) Session::Fail("The program has ended.");
    return Tintora::App();
}

// Two conversions: from layout to window coordinates, then from the window to the screen, where
// mouse events are injected.
Point ToScreen(Point where) {
    return Program().getDisplayWindow()->localToGlobal(Program().LayoutToGlobalPoint(where));
}

// Input sent now would meet the alert or dialog instead of its target. The text of `step`
// completes the failure's sentence, as in "in the way of typing".
void RequireClearScreen(const std::string& step) {
    if (!AlertText().empty()) Session::Fail("An alert is in the way of " + step + ": " + AlertText());
    if (platform::FileDialog::Front()) Session::Fail("A file dialog is in the way of " + step + ".");
}

// The failure quotes the alert on the screen, if there is one, since that often tells why no
// dialog came.
platform::FileDialog& FrontFileDialog() {
    if (!platform::FileDialog::Front()) Session::Fail("No file dialog is open. " + AlertText());
    return *platform::FileDialog::Front();
}

PixelView WindowPixels() {
    Tintora::RDisplayWindow* const window = Program().getDisplayWindow();
    return window ? window->getWindowRef()->Pixels() : PixelView();
}

// Alpha means nothing on the screen, and must not tell two pictures apart.
platform::Image OpaqueCopy(PixelView pixels) {
    platform::Image image(pixels);
    image.View().Transform([](Pixel p) { return WithAlpha(p, 255); });
    return image;
}

}  // namespace

// A panel that exists but is hidden does not count, and neither does a widget of that name that is
// not a QDialog.
QDialog* FrontOpenPanel() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() == "CRNOpenPanel") return qobject_cast<QDialog*>(window);
    return nullptr;
}

// Follows the chain from the view to its filter to the file model. A link that is missing or of
// another type makes all later ones null, so testing the last is enough.
OpenPanelColumns OpenPanelColumnsOf(QDialog& panel) {
    auto* columns = panel.findChild<QColumnView*>();
    auto* filter = columns ? qobject_cast<QSortFilterProxyModel*>(columns->model()) : nullptr;
    auto* files = filter ? qobject_cast<QFileSystemModel*>(filter->sourceModel()) : nullptr;
    if (!files) Session::Fail("The open panel has no columns of files.");
    return {columns, filter, files};
}

// The columns show the filter's model, so an index of the file model has to be mapped before the
// view can use it. It is invalid for a path that does not exist or that the filter hides.
QModelIndex OpenPanelColumns::IndexOf(const std::filesystem::path& path) const {
    return filter->mapFromSource(files->index(QString::fromStdString(path.string())));
}

namespace {

// Selects the item in the panel's columns and presses the default button.
bool ChooseInOpenPanel(QDialog& panel, const std::string& nameOrPath) {
    const OpenPanelColumns panelColumns = OpenPanelColumnsOf(panel);
    std::filesystem::path path = nameOrPath;
    // A bare name is looked up where the panel stands: inside the current item if that is a
    // folder, beside it if it is a file. With /a/b current, "Sun" means /a/b/Sun, and so it does
    // with /a/b/Sky.png current. The current index belongs to the filter and is mapped back first.
    if (path.is_relative()) {
        const QModelIndex current = panelColumns.filter->mapToSource(panelColumns.columns->currentIndex());
        const std::filesystem::path at = panelColumns.files->filePath(current).toStdString();
        path = (panelColumns.files->isDir(current) ? at : at.parent_path()) / path;
    }
    const QModelIndex item = panelColumns.IndexOf(path);
    if (!item.isValid()) return false;
    panelColumns.columns->setCurrentIndex(item);
    QPushButton* open = panel.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
    // A click on a disabled button does nothing, so without this test a refused file would pass
    // for a chosen one.
    if (!open->isEnabled()) return false;
    open->click();
    return true;
}

}  // namespace

// Even a duration of zero lets the program come to rest four times before the script goes on.
void Wait(platform::Duration duration) {
    Session::Current().Settle(duration);
}

// The condition is tested before the first wait, so one that already holds costs no program time.
// The deadline is on the test clock, which moves on while the program has its turn.
void WaitUntil(const std::function<bool()>& condition) {
    const platform::Duration deadline = platform::Now() + kPatience;
    while (!condition()) {
        if (platform::Now() > deadline) Session::Fail("What the script waits for does not happen.");
        Wait();
    }
}

// Called directly, a function that waits for the user would do so on the script's turn, which the
// session treats as a failure. Queued, it runs on the program's turn and the script can go on to
// answer it. It may still be running when this returns, so what it captures by reference must live
// on.
void Do(std::function<void()> function) {
    platform::CallOnMainThread(std::move(function));
    Wait();
}

bool IsRunning() {
    return Session::Current().IsProgramRunning();
}

// Empty while no module is current.
std::string ScreenName() {
    const Tintora::RModule* const module = Program().GetCurrentModule();
    return module ? module->GetName() : std::string();
}

// With the canvas's corner at (100, 40), OnCanvas(50, 50) is (150, 90) in the layout.
Point OnCanvas(int x, int y) {
    return Program().GetLayoutCanvasRect().TopLeft() + Point{x, y};
}

// An unknown name gives false instead of a failure, unlike in BoundsOf, so this can serve as a
// condition for WaitUntil.
bool CanClick(const std::string& name) {
    const Tintora::RHotSpotItem* const item = Tintora::RHotSpotList::Find(name);
    return item && item->IsActive() && item->GetList()->IsTracking();
}

Rect BoundsOf(const std::string& name) {
    const Tintora::RHotSpotItem* const item = Tintora::RHotSpotList::Find(name);
    if (!item) Session::Fail("Nothing on the screen is named \"" + name + "\".");
    return item->GetBounds();
}

// Checked here as well as in PressMouse, so that the failure names the button. Whether the item is
// active is not checked: the click lands at its centre either way.
void Click(const std::string& name) {
    RequireClearScreen("\"" + name + "\"");
    Click(BoundsOf(name).Center());
}

void Click(Point where, platform::Modifiers modifiers) {
    PressMouse(where, modifiers);
    ReleaseMouse(modifiers);
}

// There is no check for an alert here, so the pointer can move while one is open and during a
// drag.
void MoveMouse(Point where, platform::Modifiers modifiers) {
    platform::InjectMouseMove(ToScreen(where), modifiers);
    Wait();
}

// The pointer arrives and the program settles before the button goes down. The session must know
// of the button before the wait: while it is down, a loop that polls the mouse counts as being at
// rest, and otherwise the script would get no turn in it until the time for the longest animation
// had passed.
void PressMouse(Point where, platform::Modifiers modifiers) {
    RequireClearScreen("the mouse");
    MoveMouse(where, modifiers);
    Session::Current().NoteButton(true);
    platform::InjectMouseDown(ToScreen(where), modifiers);
    Wait();
}

// Releases wherever the pointer was last moved to.
void ReleaseMouse(platform::Modifiers modifiers) {
    Session::Current().NoteButton(false);
    platform::InjectMouseUp(platform::MousePosition(), modifiers);
    Wait();
}

void Drag(Point from, Point to, platform::Modifiers modifiers) {
    Drag(std::vector{from, to}, modifiers);
}

// The path needs at least one point; a single one makes a click.
void Drag(const std::vector<Point>& path, platform::Modifiers modifiers) {
    PressMouse(path.front(), modifiers);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Point leg = path[i] - path[i - 1];
        // The added 1 gives a leg of no length one step too, and keeps the division below from
        // dividing by zero. A leg of (20, 9) takes 20 / 8 + 1 = 3 steps, to (6, 3), (13, 6) and
        // (20, 9). Working from the start of the leg keeps rounding from adding up, and the last
        // step lands exactly on its end.
        const int steps = std::max(std::abs(leg.x), std::abs(leg.y)) / kDragStep + 1;
        for (int step = 1; step <= steps; ++step)
            MoveMouse(path[i - 1] + Point{leg.x * step / steps, leg.y * step / steps}, modifiers);
    }
    ReleaseMouse(modifiers);
}

void Type(const std::string& text) {
    RequireClearScreen("typing");
    platform::InjectText(text);
    Wait();
}

// Nothing is required of the screen, so a key can also be sent to an alert. The modifiers are let
// go at the end so that they do not carry over to the next step.
void PressKey(platform::Key key, platform::Modifiers modifiers) {
    platform::InjectKeyDown(key, modifiers);
    platform::InjectKeyUp(key, modifiers);
    platform::InjectModifiers(0);
    Wait();
}

void Menu(const std::string& itemText) {
    RequireClearScreen("\"" + itemText + "\"");
    if (!platform::InjectMenuChoice(itemText)) Session::Fail("No menu has the item \"" + itemText + "\".");
    Wait();
}

// The line break is there even if both texts are empty, so an empty result means that there is no
// alert. RequireClearScreen relies on this.
std::string AlertText() {
    const Tintora::VDriverDialog* const alert = Tintora::VDriverDialog::GetFront();
    return alert ? alert->GetContents().message + "\n" + alert->GetContents().explanation : std::string();
}

void Answer(const std::string& buttonTitle) {
    Tintora::VDriverDialog* const alert = Tintora::VDriverDialog::GetFront();
    if (!alert) Session::Fail("There is no alert to answer with \"" + buttonTitle + "\".");
    const std::vector<std::string>& titles = alert->GetContents().buttons;
    const auto button = std::ranges::find(titles, buttonTitle);
    if (button == titles.end())
        Session::Fail("\"" + buttonTitle + "\" is not among " + testing::PrintToString(titles) + " of: " + AlertText());
    // PressButton takes the position of the title in the list; of two equal titles, the first is
    // pressed.
    alert->PressButton(static_cast<int>(button - titles.begin()));
    Wait();
}

// The program polls the toolkit while it works, which is when the timer looks at the dialog.
CancelInProgress::CancelInProgress(std::string message, int percent) : mTimer(std::make_unique<QTimer>()) {
    mTimer->setInterval(0);
    QObject::connect(mTimer.get(), &QTimer::timeout, [this, message = std::move(message), percent] {
        auto* const progress = dynamic_cast<Tintora::VDriverProgressDialog*>(Tintora::VDriverDialog::GetFront());
        // Other dialogs, other messages and earlier progress leave the timer running for another
        // look. With `percent` at 40, a look at 35 passes and one at 42 presses, so PressedAt may
        // be above what was asked for.
        if (!progress || progress->GetContents().message != message || progress->GetProgress() < percent) return;
        mPressedAt = progress->GetProgress();
        // Stopped before the button is pressed, so that a poll during the press cannot press
        // again.
        mTimer->stop();
        progress->PressButton(0);
    });
    mTimer->start();
}

// Defined here because the header only declares QTimer, which must be complete for the pointer to
// delete it. Destroying the timer ends the watch, pressed or not.
CancelInProgress::~CancelInProgress() = default;

// `look` runs on the program's turn, outside the script's stack, so it must not call steps that
// wait or that can fail.
LookWhileWorking::LookWhileWorking(std::function<void()> look) : mTimer(std::make_unique<QTimer>()) {
    mTimer->setInterval(0);
    QObject::connect(mTimer.get(), &QTimer::timeout, std::move(look));
    mTimer->start();
}

LookWhileWorking::~LookWhileWorking() = default;

// The plug-ins' panel is a Qt dialog that FileDialog::Front is not asked about, so it is looked
// for first. With neither open, FrontFileDialog fails the step.
void ChooseFile(const std::string& nameOrPath) {
    if (QDialog* panel = FrontOpenPanel()) {
        if (!ChooseInOpenPanel(*panel, nameOrPath)) Session::Fail("The open panel does not take " + nameOrPath + ".");
        return Wait();
    }
    if (!FrontFileDialog().Choose(nameOrPath)) Session::Fail("The file dialog does not take " + nameOrPath + ".");
    Wait();
}

void CancelFileDialog() {
    if (QDialog* panel = FrontOpenPanel())
        panel->reject();
    else
        FrontFileDialog().Cancel();
    Wait();
}

platform::Image Screenshot() {
    return OpaqueCopy(WindowPixels());
}

platform::Image Screenshot(const Rect& area) {
    return OpaqueCopy(WindowPixels().Crop(Program().LayoutToGlobalRect(area)));
}

void SaveScreenshot(const std::filesystem::path& png) {
    WriteFile(png, platform::EncodePicture({WindowPixels()}, platform::PictureFormat::kPng));
}

// Pixels are addressed within the window, so the conversion stops short of the screen, unlike in
// ToScreen. The point is checked before it is read.
Pixel PixelAt(Point where) {
    const Point inWindow = Program().LayoutToGlobalPoint(where);
    if (!WindowPixels().Bounds().Contains(inWindow)) Session::Fail("That point is outside the window.");
    return RgbOf(WindowPixels().At(inWindow.x, inWindow.y));
}

}  // namespace test
