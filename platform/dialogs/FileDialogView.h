#pragma once

#include <QFileDialog>
#include <deque>
#include <functional>
#include <map>

#include "platform/dialogs/FileDialog.h"
#include "platform/dialogs/NameOrder.h"

class QBoxLayout;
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
    FilterModel* mFilterModel = nullptr;
    QItemSelectionModel* mSelection = nullptr;
    QLineEdit* mName = nullptr;
    QPushButton* mAcceptButton = nullptr;
    QLabel* mRefusal = nullptr;
    bool mAcceptAllowed = true;
};

}  // namespace platform
