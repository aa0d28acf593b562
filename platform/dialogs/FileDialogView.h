#pragma once

#include <QFileDialog>
#include <QPointer>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>

#include "platform/dialogs/FileDialog.h"
#include "platform/dialogs/NameOrder.h"

class QBoxLayout;
class QComboBox;
class QItemSelectionModel;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {

// The toolkit's file dialog, pared down for children and given the owner's controls. It only queues what the user does;
// FileDialog::Run hands that to the delegate, outside the toolkit's event handlers.
class FileDialog::View : public QFileDialog {
public:
    struct Action {
        enum class Kind { kSelected, kControlChanged, kTypeChosen, kAccepted, kCancelled };

        Kind kind = Kind::kCancelled;
        std::filesystem::path path;
        int number = 0;
    };

    View(Mode mode, const FileDialogOptions& options);
    ~View() override;

    // The kept dialog of the parts that `options` ask for, set up as `options` say, or a new one while that is in use.
    static View* Obtain(Mode mode, const FileDialogOptions& options);
    // Hidden until its next use; one that is not kept, or that holds much, is destroyed.
    static void GiveBack(View* view);
    static void DestroyKept();

    template <typename Widget = QWidget>
    Widget* Control(int item) const {
        const auto found = mControls.find(item);
        return found == mControls.end() ? nullptr : qobject_cast<Widget*>(found->second);
    }

    void SetFilter(std::function<bool(const std::filesystem::path&)> filter);
    bool Lists(const std::filesystem::path& item) const;
    void FilterAgain();

    QString Name() const;
    bool Shows(const QString& name) const;
    void SetName(const QString& name);
    void SelectItem(const std::filesystem::path& item);
    void SetAcceptAllowed(bool allowed, const QString& why = {});
    QString Refusal() const;
    bool CanAccept() const;

    void accept() override;
    void reject() override;

    std::deque<Action> actions;

private:
    class FilterModel;

    // What a dialog is made of, which its later uses cannot change.
    struct Parts {
        Mode mode = Mode::kOpen;
        std::string actionButton;
        std::string message;
        std::vector<std::string> typeChoices;
        std::vector<FileDialogControl> controls;

        bool operator==(const Parts&) const = default;
    };
    struct Kept {
        Parts parts;
        QPointer<View> view;
        bool inUse = false;
        std::uint64_t lastUse = 0;
    };
    static Parts PartsOf(Mode mode, const FileDialogOptions& options);
    static std::vector<Kept>& KeptViews();

    bool IsWorn() const;
    static void KeepWithinBounds(bool withinTheToolkit);
    void Rest();
    // Everything that a use may have changed, back as a new dialog has it, and then as `options` say.
    void SetUp(const FileDialogOptions& options);

    void Simplify();
    void SetShortcuts(const std::vector<std::filesystem::path>& shortcuts);
    void AddOwnersParts(const FileDialogOptions& options);
    QWidget* MakeControl(const FileDialogControl& control);
    void FollowTheUser();
    void ForgetLeavingChoice(const QModelIndex& parent, int first, int last);
    bool eventFilter(QObject* object, QEvent* event) override;

    std::filesystem::path SelectedItem() const;
    std::filesystem::path Target() const;
    bool IsPackage(const std::filesystem::path& item) const;

    Mode mMode = Mode::kOpen;
    std::vector<std::string> mPackageExtensions;
    std::function<bool(const std::filesystem::path&)> mFilter;
    std::map<int, QWidget*> mControls;
    QList<QUrl> mDesktopShortcuts;
    std::vector<FileDialogControl> mControlDescriptions;
    std::vector<std::pair<QPointer<QComboBox>, int>> mFirstChoices;
    bool mNewFolderAtFirst = true;
    QString mStartFolder;  // Of this use.
    int mMoves = 0;
    qsizetype mItemsHeld = 0;
    FilterModel* mFilterModel = nullptr;
    QItemSelectionModel* mSelection = nullptr;
    QLineEdit* mName = nullptr;
    QPushButton* mAcceptButton = nullptr;
    QLabel* mRefusal = nullptr;
    bool mAcceptAllowed = true;
};

}  // namespace platform
