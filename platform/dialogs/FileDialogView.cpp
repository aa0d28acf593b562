#include "platform/dialogs/FileDialogView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QToolButton>
#include <algorithm>

#include "platform/base/Immortal.h"
#include "platform/dialogs/FileIcons.h"
#include "platform/files/Folders.h"
#include "platform/windows/Theme.h"
#include "platform/windows/Window.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr QSize kDialogSize(760, 480);
constexpr QSize kIconSize(32, 32);
constexpr int kSidebarWidth = 180;
constexpr int kNameRow = 2;  // Of the toolkit's grid.
constexpr int kCaptionPixelSize = 13;
// The toolkit's dialog keeps each move from folder to folder, some 300 bytes, and every folder that it has listed, with
// its items, some 1.3 KB an item. A kept dialog that has moved this often goes as it is given back, and so does one
// that holds more items than the dialogs that wait may hold together.
constexpr int kMovesToWear = 100;
constexpr qsizetype kItemsKept = 400;
constexpr int kMostKept = 6;
// Where the toolkit's list of shortcuts keeps each one's folder.
constexpr int kShortcutUrlRole = Qt::UserRole + 1;

QString ToQt(const fs::path& path) {
    return QString::fromStdString(path);
}

fs::path StartFolder(const FileDialogOptions& options) {
    return options.folder.empty() ? HomeFolder() : options.folder;
}

bool IsFolder(const fs::path& path) {
    std::error_code ignored;
    return is_directory(path, ignored);
}

QComboBox* MakePopUp(const std::vector<std::string>& choices) {
    auto* popUp = new QComboBox;
    for (const std::string& choice : choices) {
        if (choice == "-")
            popUp->insertSeparator(popUp->count());
        else
            popUp->addItem(QString::fromStdString(choice));
    }
    return popUp;
}

QLabel* MakePictureFrame() {
    constexpr int kBorder = 2;
    auto* frame = new QLabel;
    frame->setFixedSize(FileDialog::kPictureSize.width + 2 * kBorder, FileDialog::kPictureSize.height + 2 * kBorder);
    frame->setAlignment(Qt::AlignCenter);
    frame->setStyleSheet(QString("border: %1px solid %2").arg(kBorder).arg(QColor(theme::kLip).name()));
    return frame;
}

QLabel* MakeCaption(const QString& text) {
    auto* caption = new QLabel(text);
    caption->setTextFormat(Qt::PlainText);
    caption->setWordWrap(true);
    caption->setFixedWidth(FileDialog::kPictureSize.width);
    caption->setStyleSheet(QString("font-size: %1px").arg(kCaptionPixelSize));
    return caption;
}

}  // namespace

class FileDialog::View::FilterModel : public QSortFilterProxyModel {
public:
    explicit FilterModel(View& view) : QSortFilterProxyModel(&view), mView(view) {}

    using QSortFilterProxyModel::invalidateFilter;

private:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
        const auto* files = static_cast<const QFileSystemModel*>(sourceModel());
        if (left.column() != 0) return QSortFilterProxyModel::lessThan(left, right);
        return ListsBefore(files->fileName(left), files->isDir(left), files->fileName(right), files->isDir(right));
    }

    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QVariant path = sourceModel()->index(row, 0, parent).data(QFileSystemModel::FilePathRole);
        return mView.Lists(path.toString().toStdString());
    }

    View& mView;
};

// Given its folder at once, the toolkit's dialog does not first list the folder where the last one was.
FileDialog::View::View(Mode mode, const FileDialogOptions& options)
    : QFileDialog(Window::DialogParent(), {}, ToQt(StartFolder(options))),
      mMode(mode),
      mControlDescriptions(options.controls) {
    setOptions(DontUseNativeDialog | DontConfirmOverwrite);
    setAcceptMode(mode == Mode::kOpen ? AcceptOpen : AcceptSave);
    setFileMode(mode == Mode::kOpen ? ExistingFile : AnyFile);
    setIconProvider(&Immortal<FileIcons>());
    mFilterModel = new FilterModel(*this);
    // Ahead of the lists, which would choose the neighbour of a chosen item that leaves the folder.
    connect(mFilterModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &View::ForgetLeavingChoice);
    setProxyModel(mFilterModel);
    mFilterModel->sort(0);
    if (!options.actionButton.empty()) setLabelText(Accept, QString::fromStdString(options.actionButton));
    setModal(true);
    setSizeGripEnabled(false);
    setStyleSheet(QString("QFileDialog { border: 3px solid %1; }").arg(QColor(theme::kNight).name()));

    mSelection = findChild<QListView*>("listView")->selectionModel();
    mName = findChild<QLineEdit*>("fileNameEdit");
    mAcceptButton =
        findChild<QDialogButtonBox*>()->button(mode == Mode::kOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save);
    mDesktopShortcuts = sidebarUrls();
    Simplify();
    AddOwnersParts(options);
    for (auto* popUp : findChildren<QComboBox*>()) mFirstChoices.emplace_back(popUp, popUp->currentIndex());
    mNewFolderAtFirst = !findChild<QWidget*>("newFolderButton")->isHidden();
    const auto* files = static_cast<const QFileSystemModel*>(mFilterModel->sourceModel());
    connect(files, &QFileSystemModel::rootPathChanged, this, [this] {
        ++mMoves;
        KeepWithinBounds(true);
    });
    // The toolkit's model takes in the items of each folder as it lists it, and the files saved into the folder that
    // the dialog is in (by any program), while it waits too; it lets go of an item only once it is gone from its
    // folder.
    connect(files, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        mItemsHeld += last - first + 1;
        KeepWithinBounds(true);
    });
    connect(files, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { mItemsHeld -= last - first + 1; });
    FollowTheUser();
    SetUp(options);
}

FileDialog::View::~View() {
    disconnect(mSelection, nullptr, this, nullptr);
    mAcceptButton->removeEventFilter(this);
    setProxyModel(nullptr);
    // The toolkit saves this list for every program on the desktop.
    setSidebarUrls(mDesktopShortcuts);
}

std::vector<FileDialog::View::Kept>& FileDialog::View::KeptViews() {
    return Immortal<std::vector<Kept>>();
}

FileDialog::View::Parts FileDialog::View::PartsOf(Mode mode, const FileDialogOptions& options) {
    return {mode, options.actionButton, options.message, options.typeChoices, options.controls};
}

FileDialog::View* FileDialog::View::Obtain(Mode mode, const FileDialogOptions& options) {
    std::vector<Kept>& kept = KeptViews();
    Parts parts = PartsOf(mode, options);
    auto found = std::ranges::find(kept, parts, &Kept::parts);
    if (found == kept.end()) {
        kept.push_back({std::move(parts)});
        found = kept.end() - 1;
    }
    // The toolkit's new dialog first lists the folder where the last one went, and holds it. Any dialog that waits
    // unseen can move there first.
    const auto pointNextAtStart = [&] {
        for (const Kept& other : kept)
            if (other.view && !other.inUse) return other.view->setDirectory(ToQt(StartFolder(options)));
    };
    // A dialog opened from within one of the same parts.
    if (found->inUse) {
        pointNextAtStart();
        return new View(mode, options);
    }
    found->inUse = true;
    // A kept one may also have gone with the window that it belonged to.
    if (found->view && !found->view->IsWorn()) {
        found->view->SetUp(options);
        return found->view;
    }
    found->inUse = false;
    pointNextAtStart();
    delete found->view;
    found->view = new View(mode, options);
    found->inUse = true;
    return found->view;
}

void FileDialog::View::GiveBack(View* view) {
    std::vector<Kept>& kept = KeptViews();
    const auto found = std::ranges::find_if(kept, [view](const Kept& dialog) { return dialog.view == view; });
    if (found == kept.end()) return delete view;
    if (view->IsWorn()) {
        // The toolkit's new dialog first lists the folder where the last one went. The next one of these parts begins
        // where this use began. Still in use, so that the move does not let it go from within the toolkit.
        view->setDirectory(view->mStartFolder);
        delete view;
        found->inUse = false;
        return;
    }
    found->inUse = false;
    static std::uint64_t uses = 0;
    found->lastUse = ++uses;
    view->Rest();
    KeepWithinBounds(false);
}

// Each kept dialog holds some 1.3 MB, and what it has listed: only those used last wait, as many as the bounds on both
// let. Within the toolkit, as a dialog that waits lists, one that goes is taken from the kept ones at once and
// destroyed once the toolkit is done.
void FileDialog::View::KeepWithinBounds(bool withinTheToolkit) {
    const auto letGo = [withinTheToolkit](Kept& dialog) {
        View* const view = dialog.view;
        dialog.view = nullptr;
        if (withinTheToolkit)
            view->deleteLater();
        else
            delete view;
    };
    for (;;) {
        std::vector<Kept*> waiting;
        qsizetype items = 0;
        for (Kept& dialog : KeptViews()) {
            if (!dialog.view || dialog.inUse) continue;
            if (dialog.view->IsWorn()) {
                letGo(dialog);
                continue;
            }
            waiting.push_back(&dialog);
            items += dialog.view->mItemsHeld;
        }
        if (std::ssize(waiting) <= kMostKept && items <= kItemsKept) return;
        letGo(*std::ranges::min(waiting, {}, &Kept::lastUse));
    }
}

// What the hidden dialog holds until its next use: the picture of its window, as big as the dialog, and its pictures.
// The list of each pop-up, once opened, is a window of its own with a picture as big as itself (0.4 to 1 MiB for the
// folder pop-up, as deep as the folder), which destroying the dialog's window leaves as it is.
void FileDialog::View::Rest() {
    for (const FileDialogControl& description : mControlDescriptions)
        if (description.kind == FileDialogControl::Kind::kPicture) Control<QLabel>(description.item)->clear();
    const auto destroyWindow = &View::destroy;
    for (QWidget* part : findChildren<QWidget*>())
        if (part->isWindow()) (part->*destroyWindow)(true, true);
    destroy();
}

void FileDialog::View::DestroyKept() {
    std::vector<Kept>& kept = KeptViews();
    // One in use is its owner's to give back, and goes then.
    for (Kept& dialog : kept)
        if (!dialog.inUse) delete dialog.view;
    kept.clear();
    // Those let go of as they listed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool FileDialog::View::IsWorn() const {
    return mMoves >= kMovesToWear || mItemsHeld > kItemsKept;
}

void FileDialog::View::SetUp(const FileDialogOptions& options) {
    // What the last use left undone. What the setting up does is kept: the toolkit chooses the item of the proposed
    // name, and the owner has to look at it as at any chosen item, to refuse a locked one.
    actions.clear();
    if (QWidget* parent = Window::DialogParent(); parent != parentWidget()) setParent(parent, windowFlags());
    setWindowTitle(QString::fromStdString(options.title));
    mPackageExtensions = options.packageExtensions;
    for (const auto& [popUp, choice] : mFirstChoices) {
        const QSignalBlocker notTheUsersDoing(popUp);
        popUp->setCurrentIndex(choice);
    }
    for (const FileDialogControl& description : mControlDescriptions) {
        QWidget* control = Control(description.item);
        control->setEnabled(true);
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            // A radio button would not let go otherwise.
            const bool exclusive = button->autoExclusive();
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(exclusive);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            if (description.kind == FileDialogControl::Kind::kPicture)
                label->clear();
            else
                label->setText(QString::fromStdString(description.text));
        }
    }
    findChild<QWidget*>("newFolderButton")->setVisible(mNewFolderAtFirst);
    SetShortcuts(options.shortcuts);
    const QString folder = mStartFolder = QDir::cleanPath(ToQt(StartFolder(options)));
    setDirectory(folder);
    mSelection->clear();
    // The toolkit marks the folder among the shortcuts only as it moves there, which a dialog that is already there
    // does not.
    QItemSelectionModel* shortcut = findChild<QListView*>("sidebar")->selectionModel();
    shortcut->clear();
    for (int row = 0; row < shortcut->model()->rowCount(); ++row)
        if (const QModelIndex index = shortcut->model()->index(row, 0);
            index.data(kShortcutUrlRole).toUrl() == QUrl::fromLocalFile(folder))
            shortcut->select(index, QItemSelectionModel::Select);
    for (const char* name : {"listView", "sidebar"}) findChild<QListView*>(name)->scrollToTop();
    // Quietly: the toolkit would take an emptied name for the folder itself, and choose it.
    {
        const QSignalBlocker quiet(mName);
        mName->clear();
    }
    SetName(QString::fromStdString(options.saveName));
    // Where the toolkit puts a new dialog over its window, or over the screen, however the last use left it. The
    // toolkit would place it as it shows, but counting in the frame that the window manager gave it last time, which a
    // new dialog does not have; so it is placed now, while it is off the screen, as the toolkit places a new one.
    resize(kDialogSize);
    adjustPosition(parentWidget());
    // Its own place, not its frame's.
    setGeometry(QRect(geometry().topLeft(), kDialogSize));
}

// No way to rename or delete anything, and nothing to press that a child has no use for.
void FileDialog::View::Simplify() {
    for (const char* name :
         {"backButton", "forwardButton", "listModeButton", "detailModeButton", "fileTypeLabel", "fileTypeCombo"})
        findChild<QWidget*>(name)->hide();
    // Their pictures, the style's own, are some 70 KiB each.
    for (const char* name : {"backButton", "forwardButton", "listModeButton", "detailModeButton"})
        findChild<QToolButton*>(name)->setIcon({});
    for (QShortcut* shortcut : findChildren<QShortcut*>()) shortcut->setEnabled(false);
    for (const char* name : {"listView", "sidebar"}) {
        auto* list = findChild<QListView*>(name);
        list->setContextMenuPolicy(Qt::NoContextMenu);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setDragDropMode(QAbstractItemView::NoDragDrop);
        list->setIconSize(kIconSize);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    setViewMode(List);
    findChild<QListView*>("listView")->setWrapping(false);
    findChild<QComboBox*>("lookInCombo")->setIconSize({0, 0});
    mName->setCompleter(nullptr);

    const auto dress = [this](const char* name, const QIcon& icon) {
        auto* button = findChild<QToolButton*>(name);
        button->setIcon(icon);
        button->setIconSize(kIconSize);
    };
    dress("toParentButton", FileIcons::ParentFolder());
    dress("newFolderButton", FileIcons::NewFolder());
}

void FileDialog::View::SetShortcuts(const std::vector<fs::path>& shortcuts) {
    std::vector<fs::path> folders = shortcuts;
    folders.insert(folders.end(), {DocumentsFolder(), PicturesFolder(), DesktopFolder(), HomeFolder()});
    QList<QUrl> urls;
    for (const fs::path& folder : folders) {
        const QUrl url = QUrl::fromLocalFile(ToQt(folder));
        if (IsFolder(folder) && !urls.contains(url)) urls.append(url);
    }
    setSidebarUrls(urls);
    auto* splitter = findChild<QSplitter*>("splitter");
    splitter->setSizes({kSidebarWidth, kDialogSize.width() - kSidebarWidth});
    splitter->widget(0)->setMinimumWidth(kSidebarWidth);
}

void FileDialog::View::AddOwnersParts(const FileDialogOptions& options) {
    using Kind = FileDialogControl::Kind;
    auto* grid = static_cast<QGridLayout*>(layout());
    const auto addRow = [grid](const QString& label, QWidget* widget) {
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(label), row, 0);
        grid->addWidget(widget, row, 1, 1, -1);
    };
    grid->addWidget(mName, kNameRow, 1, 1, -1);
    grid->setColumnStretch(1, 1);
    if (!options.typeChoices.empty()) {
        QComboBox* types = MakePopUp(options.typeChoices);
        types->setObjectName("types");
        connect(types, &QComboBox::currentIndexChanged, this, [this](int index) {
            actions.push_back({Action::Kind::kTypeChosen, {}, index});
        });
        addRow(labelText(FileType), types);
    }
    if (!options.message.empty()) {
        auto* message = new QLabel(QString::fromStdString(options.message));
        message->setWordWrap(true);
        addRow({}, message);
    }
    mRefusal = new QLabel;
    mRefusal->setObjectName("refusal");
    mRefusal->setTextFormat(Qt::PlainText);
    mRefusal->setWordWrap(true);
    mRefusal->hide();
    // Without a label beside it, so that the row takes no room while it is hidden.
    grid->addWidget(mRefusal, grid->rowCount(), 1, 1, -1);

    auto* side = new QWidget(this);
    auto* sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins(4, 0, 0, 0);
    auto* radios = new QHBoxLayout;
    auto* lastRow = new QHBoxLayout;
    for (const FileDialogControl& control : options.controls) {
        QWidget* widget = mControls[control.item] = MakeControl(control);
        if (control.kind == Kind::kPopUp)
            addRow(QString::fromStdString(control.text), widget);
        else
            (control.kind == Kind::kRadioButton ? radios
             : control.kind == Kind::kCheckBox  ? lastRow
                                                : static_cast<QBoxLayout*>(sideColumn))
                ->addWidget(widget);
    }
    if (sideColumn->isEmpty()) {
        delete side;
    } else {
        sideColumn->addStretch();
        side->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        findChild<QSplitter*>("splitter")->addWidget(side);
    }

    auto* buttons = findChild<QDialogButtonBox*>();
    grid->removeWidget(buttons);
    buttons->setOrientation(Qt::Horizontal);
    radios->addStretch();
    lastRow->addStretch();
    lastRow->addWidget(buttons);
    grid->addLayout(radios, grid->rowCount(), 0, 1, -1);
    grid->addLayout(lastRow, grid->rowCount(), 0, 1, -1);
}

QWidget* FileDialog::View::MakeControl(const FileDialogControl& control) {
    const QString text = QString::fromStdString(control.text);
    const auto changed = [this, item = control.item] { actions.push_back({Action::Kind::kControlChanged, {}, item}); };
    const auto clickable = [&](QAbstractButton* button) {
        connect(button, &QAbstractButton::clicked, this, changed);
        return button;
    };
    switch (control.kind) {
        case FileDialogControl::Kind::kCheckBox:
            return clickable(new QCheckBox(text));
        case FileDialogControl::Kind::kRadioButton:
            return clickable(new QRadioButton(text));
        case FileDialogControl::Kind::kPicture:
            return MakePictureFrame();
        case FileDialogControl::Kind::kCaption:
            return MakeCaption(text);
        case FileDialogControl::Kind::kPopUp:
            break;
    }
    QComboBox* popUp = MakePopUp(control.choices);
    connect(popUp, &QComboBox::currentIndexChanged, this, changed);
    return popUp;
}

void FileDialog::View::FollowTheUser() {
    connect(mSelection, &QItemSelectionModel::selectionChanged, this, [this] {
        SetAcceptAllowed(true);
        if (const fs::path item = SelectedItem(); !item.empty()) actions.push_back({Action::Kind::kSelected, item});
    });
    connect(mName, &QLineEdit::textEdited, this, [this] {
        if (ToQt(SelectedItem().filename()) != Name()) mSelection->clearSelection();
    });
    connect(mName, &QLineEdit::textChanged, this, [this] { SetAcceptAllowed(true); });
    connect(this, &QFileDialog::directoryEntered, this, [this](const QString& entered) {
        const fs::path folder = entered.toStdString();
        SetAcceptAllowed(true);
        if (!IsPackage(folder)) return;
        setDirectory(ToQt(folder.parent_path()));
        actions.push_back({Action::Kind::kAccepted, folder});
    });
    mAcceptButton->installEventFilter(this);
}

// The toolkit has its own idea of when the button can be pressed.
bool FileDialog::View::eventFilter(QObject* object, QEvent* event) {
    if (object == mAcceptButton && event->type() == QEvent::EnabledChange && mAcceptButton->isEnabled() != CanAccept())
        QMetaObject::invokeMethod(
            this, [this] { mAcceptButton->setEnabled(CanAccept()); }, Qt::QueuedConnection);
    return QFileDialog::eventFilter(object, event);
}

void FileDialog::View::SetFilter(std::function<bool(const fs::path&)> filter) {
    mFilter = std::move(filter);
    FilterAgain();
}

bool FileDialog::View::Lists(const fs::path& item) const {
    try {
        return !mFilter || mFilter(item);
    } catch (...) {
        return false;
    }
}

void FileDialog::View::FilterAgain() {
    mFilterModel->invalidateFilter();
}

QString FileDialog::View::Name() const {
    return mName->text();
}

void FileDialog::View::SetName(const QString& name) {
    mSelection->clearSelection();
    mName->setText(name);
    // Typing replaces the name and keeps its extension.
    const qsizetype dot = name.lastIndexOf('.');
    mName->setSelection(0, static_cast<int>(dot > 0 ? dot : name.size()));
    SetAcceptAllowed(true);
}

void FileDialog::View::SelectItem(const fs::path& item) {
    setDirectory(ToQt(item.parent_path()));
    if (!IsFolder(item)) SetName(ToQt(item.filename()));
    const auto* files = static_cast<QFileSystemModel*>(mFilterModel->sourceModel());
    const QModelIndex index = mFilterModel->mapFromSource(files->index(ToQt(item)));
    // As a click does: the item becomes the current one too.
    mSelection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// A chosen file that another program deletes, or that a pulled-out stick takes along, leaves nothing chosen: the child
// has to choose again rather than open a file that it never chose.
void FileDialog::View::ForgetLeavingChoice(const QModelIndex& parent, int first, int last) {
    if (!mSelection) return;
    const auto leaves = [&](const QModelIndex& index) {
        return index.isValid() && index.parent() == parent && index.row() >= first && index.row() <= last;
    };
    if (!leaves(mSelection->currentIndex()) && std::ranges::none_of(mSelection->selectedIndexes(), leaves)) return;
    mSelection->clear();
    // Quietly: the toolkit would take an emptied name for the folder itself.
    const QSignalBlocker quiet(mName);
    mName->clear();
    SetAcceptAllowed(true);
}

bool FileDialog::View::Shows(const QString& name) const {
    const QModelIndex folder = findChild<QListView*>("listView")->rootIndex();
    for (int row = 0; row < mFilterModel->rowCount(folder); ++row)
        if (mFilterModel->index(row, 0, folder).data().toString() == name) return true;
    return false;
}

void FileDialog::View::SetAcceptAllowed(bool allowed, const QString& why) {
    mAcceptAllowed = allowed;
    mAcceptButton->setEnabled(CanAccept());
    mRefusal->setText(allowed ? QString() : why);
    mRefusal->setVisible(!mRefusal->text().isEmpty());
}

QString FileDialog::View::Refusal() const {
    return mRefusal->text();
}

bool FileDialog::View::CanAccept() const {
    const fs::path target = Target();
    std::error_code ignored;
    return mAcceptAllowed && !target.empty() && (mMode == Mode::kSave || exists(target, ignored));
}

fs::path FileDialog::View::SelectedItem() const {
    const QModelIndexList selected = mSelection->selectedIndexes();
    return selected.isEmpty() ? "" : selected.first().data(QFileSystemModel::FilePathRole).toString().toStdString();
}

fs::path FileDialog::View::Target() const {
    if (fs::path selected = SelectedItem(); !selected.empty()) return selected;
    if (Name().trimmed().isEmpty()) return {};
    const fs::path folder = directory().absolutePath().toStdString();
    const fs::path typed = folder / Name().toStdString();
    if (mMode == Mode::kOpen) return typed;
    const bool throughFolders = IsFolder(typed.parent_path());
    // The name of a folder to go into.
    if (throughFolders && typed.filename().empty()) return typed;
    const std::string name =
        NameToSave(throughFolders ? typed.filename().native() : Name().replace('/', '_').toStdString());
    if (name.empty()) return {};
    return (throughFolders ? typed.parent_path() : folder) / name;
}

bool FileDialog::View::IsPackage(const fs::path& item) const {
    return std::ranges::count(mPackageExtensions, item.extension().native()) > 0;
}

void FileDialog::View::accept() {
    if (!CanAccept()) return;
    const fs::path target = Target();
    if (!IsFolder(target) || IsPackage(target)) return actions.push_back({Action::Kind::kAccepted, target});
    const bool typed = SelectedItem().empty();
    setDirectory(ToQt(target));
    if (typed) SetName({});
}

void FileDialog::View::reject() {
    actions.push_back({Action::Kind::kCancelled});
}

}  // namespace platform
