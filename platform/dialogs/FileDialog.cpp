/*
 * Runs a modal file dialog whose window, a View built on Qt's own dialog, is borrowed for the
 * object's lifetime. The View turns Qt's signals into queued actions. Run takes them one by one
 * and calls the delegate, so that, apart from Filter, the delegate is not called from within Qt's
 * signal handlers. The getters and setters reach the owner's controls by item number. Operate,
 * ChooseType, Choose and Cancel work on the same View as the user does, so what they cause arrives
 * through the same queue.
 */
#include "platform/dialogs/FileDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <algorithm>
#include <utility>

#include "platform/base/ScopeExit.h"
#include "platform/dialogs/FileDialogView.h"
#include "platform/events/EventLoop.h"
#include "platform/windows/Application.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// Set only while a Run waits for an action, not while it calls its delegate.
FileDialog* gFront = nullptr;

}  // namespace

FileDialog::FileDialog(Mode mode, const FileDialogOptions& options) {
    StartApplication();
    mView = View::Obtain(mode, options);
}

FileDialog::~FileDialog() {
    View::GiveBack(mView);
}

void FileDialog::DestroyKeptDialogs() {
    View::DestroyKept();
}

std::optional<fs::path> FileDialog::Run(Delegate& delegate) {
    // Runs on every way out, exceptions included. The filter refers to the delegate, and a kept
    // View outlives this call.
    const ScopeExit finish([this] {
        mView->hide();
        mView->SetFilter({});
    });
    // Comes before the filter is set, so that Filter already finds what Started prepared.
    delegate.Started(*this);
    mView->SetFilter([&](const fs::path& item) { return delegate.Filter(item); });

    for (;;) {
        if (mView->actions.empty()) {
            mView->show();
            const ScopeExit restoreFront([previous = std::exchange(gFront, this)] { gFront = previous; });
            WaitUntil([this] { return !mView->actions.empty(); });
        }
        // Taken off the queue before the delegate is called, since the delegate may cause further
        // actions to be queued.
        View::Action action = std::move(mView->actions.front());
        mView->actions.pop_front();
        switch (action.kind) {
            case View::Action::Kind::kSelected:
                delegate.Selected(*this, action.path);
                break;
            case View::Action::Kind::kControlChanged:
                delegate.ControlChanged(*this, action.number);
                break;
            case View::Action::Kind::kTypeChosen:
                delegate.TypeChosen(*this, action.number);
                mView->FilterAgain();
                break;
            case View::Action::Kind::kAccepted:
                mView->hide();
                if (delegate.Accept(*this, action.path)) return action.path;
                // A double click on the button must not bring the same question back.
                mView->actions.clear();
                break;
            case View::Action::Kind::kCancelled:
                return {};
        }
    }
}

std::string FileDialog::NameToSave(std::string_view typed) {
    const auto trimmed = [](std::string_view text) {
        const std::size_t first = text.find_first_not_of(' ');
        return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') + 1 - first);
    };
    const std::size_t dot = typed.rfind('.');
    const std::string_view stem = typed.substr(0, dot);
    const std::string_view extension = dot == typed.npos ? std::string_view() : trimmed(typed.substr(dot));
    // A name that is all extension, such as ".crn", has an empty stem and passes, while "  .crn"
    // has a stem of spaces and gives nothing.
    if (trimmed(stem).empty() && !stem.empty()) return {};
    return std::string(trimmed(stem)).append(extension);
}

int FileDialog::GetValue(int item) const {
    // Separators count too: of the choices "A", "-" and "B", the last is 3. Without a choice the
    // index is -1, which gives 0.
    if (const auto* popUp = mView->Control<QComboBox>(item)) return popUp->currentIndex() + 1;
    const auto* button = mView->Control<QAbstractButton>(item);
    return button && button->isChecked();
}

void FileDialog::SetValue(int item, int value) {
    if (auto* button = mView->Control<QAbstractButton>(item)) button->setChecked(value != 0);
    if (auto* popUp = mView->Control<QComboBox>(item)) {
        // The View queues an action for each change of a pop-up's index, even one made by code.
        // Buttons need no blocker, since setChecked does not emit the clicked signal that the View
        // listens to.
        const QSignalBlocker notTheUsersDoing(popUp);
        popUp->setCurrentIndex(value - 1);
    }
}

bool FileDialog::IsEnabled(int item) const {
    const QWidget* control = mView->Control(item);
    return control && control->isEnabled();
}

void FileDialog::SetEnabled(int item, bool enabled) {
    if (QWidget* control = mView->Control(item)) control->setEnabled(enabled);
}

void FileDialog::SetText(int item, const std::string& text) {
    if (auto* label = mView->Control<QLabel>(item)) label->setText(QString::fromStdString(text));
}

void FileDialog::SetPicture(int item, PixelView picture) {
    auto* frame = mView->Control<QLabel>(item);
    if (!frame) return;
    if (picture.IsEmpty()) return frame->clear();
    // This format expects an alpha of 255 in each pixel, which WithAlpha supplies. Copying row by
    // row lets the two images differ in how their rows are spaced.
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y)
        std::ranges::transform(picture.RowSpan(y), reinterpret_cast<Pixel*>(image.scanLine(y)),
                               [](Pixel p) { return WithAlpha(p, 255); });
    frame->setPixmap(QPixmap::fromImage(image));
}

std::string FileDialog::GetTitle() const {
    return mView->windowTitle().toStdString();
}

fs::path FileDialog::GetFolder() const {
    return mView->directory().absolutePath().toStdString();
}

std::string FileDialog::GetName() const {
    return mView->Name().toStdString();
}

void FileDialog::SetName(const std::string& name) {
    mView->SetName(QString::fromStdString(name));
}

void FileDialog::SetAcceptAllowed(bool allowed, const std::string& why) {
    mView->SetAcceptAllowed(allowed, QString::fromStdString(why));
}

std::string FileDialog::GetRefusal() const {
    return mView->Refusal().toStdString();
}

void FileDialog::SetNewFolderAllowed(bool allowed) {
    mView->findChild<QWidget*>("newFolderButton")->setVisible(allowed);
}

FileDialog* FileDialog::Front() {
    return gFront;
}

std::vector<std::string> FileDialog::ListedNames() const {
    // Read from the disk, as the dialog's model follows the folder only later, but sorted and
    // filtered by the same rules as the model's rows.
    QFileInfoList items = QDir(mView->directory().path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    std::ranges::sort(items, [](const QFileInfo& a, const QFileInfo& b) {
        return ListsBefore(a.fileName(), a.isDir(), b.fileName(), b.isDir());
    });
    std::vector<std::string> names;
    for (const QFileInfo& item : items)
        if (mView->Lists(GetFolder() / item.fileName().toStdString())) names.push_back(item.fileName().toStdString());
    return names;
}

bool FileDialog::Shows(const std::string& name) const {
    return mView->Shows(QString::fromStdString(name));
}

void FileDialog::GoTo(const fs::path& folder) {
    mView->setDirectory(QString::fromStdString(folder));
    // Lifts a refusal, as the View does when the user enters a folder.
    mView->SetAcceptAllowed(true);
}

void FileDialog::Select(const fs::path& item) {
    mView->SelectItem(GetFolder() / item);
}

void FileDialog::Operate(int item, int choice) {
    // Unlike in SetValue, the signals get through here and queue kControlChanged. A disabled
    // button ignores the click.
    if (auto* button = mView->Control<QAbstractButton>(item)) button->click();
    if (auto* popUp = mView->Control<QComboBox>(item)) popUp->setCurrentIndex(choice - 1);
}

void FileDialog::ChooseType(int index) {
    if (auto* types = mView->findChild<QComboBox*>("types")) types->setCurrentIndex(index);
}

bool FileDialog::Choose(const std::string& name) {
    if (!name.empty()) SetName(name);
    // Asked first, since accepting may enter a folder and so change the answer. True therefore
    // does not mean that the dialog is over.
    const bool possible = mView->CanAccept();
    mView->accept();
    return possible;
}

void FileDialog::Cancel() {
    mView->reject();
}

}  // namespace platform
