/*
 * Shows a dialog of folder columns over the file system, filters and sorts what they list, and
 * fills the last column with a preview of the chosen item and its attributes. The view works on
 * indexes of a sorting proxy, so an index taken from it is mapped to the source before the file
 * system model is asked about it. A choice reaches setMoview through the view's signal, and the
 * preview column is rebuilt from nothing there. A movie chosen too early is held back, and a timer
 * brings it to setMoview again. Playing is stopped by a posted notification, not by a call to the
 * preview.
 */
#include "plugins/CRNOpenPanel/CRNMovieOpenPanel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <functional>

#include <QAbstractScrollArea>
#include <QColumnView>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStorageInfo>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/base/FourCC.h"
#include "platform/base/Immortal.h"
#include "platform/dialogs/FileIcons.h"
#include "platform/dialogs/NameOrder.h"
#include "platform/files/FileType.h"
#include "plugins/CRNOpenPanel/CRNQTMoviePreview.h"

namespace {

// Pictures are scaled to fit inside this with their proportions kept, small ones upward too: 4160
// x 1600 becomes 208 x 80. It is also the least size of the label, so a flat picture takes the
// same room as a tall one.
constexpr QSize kPictureLimit{208, 160};
// The size of the program's own file dialog, which a screen of 800 x 600 shows whole with a window's frame around it.
constexpr QSize kPanelSize{760, 480};
// Three columns share the panel.
constexpr int kColumnWidth = 240;
constexpr platform::Duration kMovieReadingPoll = std::chrono::milliseconds(30);

// The step through unsigned char matters for names in UTF-8: std::tolower is undefined for the
// negative values that bytes above 127 have in a signed char.
std::string Lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Without its dot and in lower case: "Clip.MOV" gives "mov". A name such as ".profile" has no
// extension and gives an empty text.
std::string ExtensionOf(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    return extension.empty() ? std::string() : Lowered(extension.substr(1));
}

// Groups of three digits, parted by commas.
std::string Grouped(std::string digits) {
    // From the right, so that a comma put in does not shift the places still to come: "1234567"
    // becomes "1234,567", then "1,234,567". The signed count lets two digits start at -1 and skip
    // the loop.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

std::string DateText(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[96];
    const std::string format =
        CRNMovieOpenPanel::localizedStringForKey("DateFormatString", "%m/%d/%Y %I:%M %p").toStdString();
    // strftime returns 0 when the text does not fit the buffer, whose contents are then undefined,
    // so the date is left empty.
    if (!std::strftime(text, sizeof text, format.c_str(), &local)) return {};
    // An hour below ten comes padded with a space, which would leave a gap before it.
    return QString(text).simplified().toStdString();
}

bool IsMovieOfAnotherKind(const std::filesystem::path& path) {
    const platform::FourCC type = platform::FileTypeOf(path);
    return type == "MooV"_cc || type == "mpg4"_cc || type == "mpeg"_cc;
}

class CRNOpenPanelFileFiltrDelegate : public QSortFilterProxyModel {
public:
    // Read afresh for every row that is filtered; after a change the proxy must be invalidated, as
    // setAllowedTypes does, or the old rows stay.
    std::vector<std::string> types;

    // A folder whose files are still being read has them all the same, so the columns give it a column of its own.
    bool hasChildren(const QModelIndex& parent) const override {
        // The source is asked past the filter, so a folder whose files are all filtered out still
        // opens a column, an empty one.
        return sourceModel()->hasChildren(mapToSource(parent));
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = static_cast<QFileSystemModel*>(sourceModel());
        const QModelIndex index = files->index(row, 0, parent);
        // Folders pass whatever the types are: a refused folder would have no index in the proxy,
        // and nothing below it could be reached.
        if (files->isDir(index)) return true;
        return CRNShowsFile(files->filePath(index).toStdString(), types);
    }

    // Folders among the files, by name as the program's other file dialogs have them.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
        const auto* files = static_cast<QFileSystemModel*>(sourceModel());
        return platform::NameComesBefore(files->fileName(left), files->fileName(right));
    }
};

// Columns that say when the user scrolls any one of them up or down. They share the width of the view evenly, so that
// the view, slid to the newest column, never shows a column cut down to its arrows at the left.
class Columns : public QColumnView {
public:
    Columns(QWidget* parent, std::function<void()> scrolled) : QColumnView(parent), mScrolled(std::move(scrolled)) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        constexpr int kDeepest = 64;
        const int room = viewport()->width();
        // As many columns as fit at the usual width, then stretched to fill the view: 750 pixels
        // hold three, of 250 each. Below 240 pixels the count would be 0, and the maximum keeps it
        // at one column as wide as the view.
        const int width = room / std::max(1, room / kColumnWidth);
        // The widths are set only when they change, and before the base class lays the columns out
        // with them.
        if (width != mColumnWidth) {
            mColumnWidth = width;
            setColumnWidths(QList<int>(kDeepest, width));
        }
        QColumnView::resizeEvent(event);
    }

    QAbstractItemView* createColumn(const QModelIndex& root) override {
        QAbstractItemView* column = QColumnView::createColumn(root);
        // A scroll bar sends actionTriggered for what the user does with it and not for a value
        // set by code, so only the user's scrolling counts.
        QObject::connect(column->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { mScrolled(); });
        return column;
    }

private:
    std::function<void()> mScrolled;
    int mColumnWidth = 0;
};

}  // namespace

// The unit is chosen before rounding, so 1,048,575 bytes is still below 1024 KB and reads "1,024
// KB". Nothing goes above GB. Kilobytes are rounded to whole numbers, and a file of 500 bytes
// reads "0 KB" with its exact count below.
std::string CRNFileSizeText(std::uint64_t bytes) {
    float value = static_cast<float>(bytes) / 1024;
    const char* unit = "KB";
    int decimals = 0;
    if (value >= 1024) {
        value /= 1024;
        unit = "MB";
        decimals = 1;
        if (value >= 1024) {
            value /= 1024;
            unit = "GB";
            decimals = 2;
        }
    }
    // Whole part and decimals are cut from one rounded integer, so a carry reaches both. For
    // 1,572,864 bytes the value is 1.5, scaled to 15: 15 / 10 gives "1" and 15 % 10 gives "5",
    // hence "1.5 MB".
    const double scale = std::pow(10, decimals);
    const auto scaled = static_cast<long long>(std::llround(value * scale));
    std::string text = Grouped(std::to_string(scaled / static_cast<long long>(scale)));
    if (decimals) {
        std::string fraction = std::to_string(scaled % static_cast<long long>(scale));
        // The remainder loses its leading zeros as a number: 1.05 GB is scaled to 105, which
        // leaves 5, and must read "05" and not "5".
        fraction.insert(0, decimals - fraction.size(), '0');
        // The format shows a decimal only when it is not zero.
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        if (!fraction.empty()) text += "." + fraction;
    }
    return text + " " + CRNMovieOpenPanel::localizedStringForKey(unit, {}).toStdString() + "\n(" +
           Grouped(std::to_string(bytes)) + " " + CRNMovieOpenPanel::localizedStringForKey("bytes", {}).toStdString() +
           ")";
}

// The codes are taken one at a time, not combined: 3 is answered like any unknown code. stat
// follows links, so a link shows the size and dates of its target.
std::optional<std::string> CRNMovieOpenPanel::fileAttribute(int code, const std::filesystem::path& path) {
    struct stat info {};
    const bool readable = ::stat(path.c_str(), &info) == 0;
    switch (code) {
        case kSizeAttribute:
            return readable ? CRNFileSizeText(static_cast<std::uint64_t>(info.st_size)) : std::string();
        case kCreatedAttribute: {
            struct statx extended {};
            // Not every file system records when a file was made; the mask tells whether the field
            // was filled in. Otherwise the time of the last status change is shown.
            if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &extended) == 0 && (extended.stx_mask & STATX_BTIME))
                return DateText(extended.stx_btime.tv_sec);
            return readable ? DateText(info.st_ctime) : std::string();
        }
        case kModifiedAttribute:
            return readable ? DateText(info.st_mtime) : std::string();
        case kVolumeAttribute: {
            if (!readable) return std::string();
            // A disk without a name is shown by the path where it is mounted.
            const QStorageInfo volume(QString::fromStdString(path.string()));
            return volume.isValid() ? (volume.name().isEmpty() ? volume.rootPath() : volume.name()).toStdString()
                                    : std::string();
        }
        default:
            return std::nullopt;
    }
}

bool CRNIsMovie(const std::filesystem::path& path) {
    if (ExtensionOf(path) == "mov") return true;
    // A file with any other extension is refused by its name alone and is never opened.
    if (!path.extension().empty()) return false;
    // A QuickTime movie begins with a box whose type is one of these, four bytes into the file.
    std::ifstream file(path, std::ios::binary);
    // Four bytes of size, four of type and, for "ftyp", four of brand: "ftyp" with "qt  " is
    // accepted, "ftyp" with "isom" is not. A file shorter than 12 bytes is refused, whatever its
    // type.
    char head[12] = {};
    if (!file.read(head, sizeof head)) return false;
    const std::string type(head + 4, 4);
    return type == "moov" || type == "mdat" || type == "wide" || type == "free" ||
           (type == "ftyp" && std::string(head + 8, 4) == "qt  ");
}

bool CRNShowsFile(const std::filesystem::path& path, const std::vector<std::string>& types) {
    std::error_code error;
    // The link itself is looked at, not its target, so a link to a folder goes on to the tests for
    // files. A path that cannot be examined does so too, as the error is not thrown.
    if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::directory) return true;
    const std::string extension = ExtensionOf(path);
    // Ahead of the tests for reading and type, so saved searches are listed whatever types are
    // allowed. The spelling must match exactly.
    if (extension == "savedsearch" && path.extension() == ".savedSearch") return true;
    if (::access(path.c_str(), R_OK) != 0) return false;
    if (types.empty()) return true;
    // A type matches in either of two ways: as an extension without its dot, in any case, or as
    // the code that the name stands for, where case counts. An empty type matches files without an
    // extension.
    const std::string code = platform::FourCCToText(platform::FileTypeOfName(path.filename().string()));
    for (const std::string& type : types)
        if (Lowered(type) == extension || type == code) return true;
    return false;
}

CRNMovieOpenPanel::CRNMovieOpenPanel(QWidget* parent)
    : QDialog(parent),
      mFiles(new QFileSystemModel(this)),
      mFileNameFilterDelegate(new CRNOpenPanelFileFiltrDelegate),
      mBrowser(new Columns(this, [this] { stopMoviePreview(); })),
      mPreviewColumn(new QWidget) {
    setObjectName("CRNOpenPanel");
    // Called before anything can be chosen; setMoview asks later whether movies can be read yet.
    platform::PrepareMovieReading();
    setWindowTitle(tr("Open"));
    mFileNameFilterDelegate->setParent(this);
    mFiles->setIconProvider(&platform::Immortal<platform::FileIcons>());
    // QDir::Hidden is not among the flags, so names that begin with a dot are not listed.
    mFiles->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::AllDirs);
    mFiles->setRootPath("/");
    mFileNameFilterDelegate->setSourceModel(mFiles);
    // The file system model reads folders in the background; rows that arrive later are sorted
    // into place as they come.
    mFileNameFilterDelegate->setDynamicSortFilter(true);
    mFileNameFilterDelegate->sort(0);
    mBrowser->setModel(mFileNameFilterDelegate);
    mBrowser->setRootIndex(mFileNameFilterDelegate->mapFromSource(mFiles->index("/")));
    mBrowser->setResizeGripsVisible(false);
    // As wide as a column leaves beside its scroll bar, so that the preview column is no wider than the others.
    mPreviewColumn->setMinimumWidth(kColumnWidth - style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    mPreviewColumn->installEventFilter(this);
    // As tall as what it shows, which the columns then scroll.
    (new QVBoxLayout(mPreviewColumn))->setSizeConstraint(QLayout::SetMinimumSize);
    mBrowser->setPreviewWidget(mPreviewColumn);
    QObject::connect(mBrowser, &QColumnView::updatePreviewWidget, this,
                     [this](const QModelIndex& index) { setMoview(index); });
    // Scrolling the columns, across or in one of them, stops the movie; the columns' own slide to show a new one does
    // not.
    QObject::connect(mBrowser->horizontalScrollBar(), &QScrollBar::actionTriggered, this,
                     [this] { stopMoviePreview(); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    mDefaultButton = buttons->button(QDialogButtonBox::Open);
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click on a folder only opens its column; on a file it is the same as the Open
    // button.
    QObject::connect(mBrowser, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!mFiles->isDir(mFileNameFilterDelegate->mapToSource(index))) accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mBrowser, 1);
    layout->addWidget(buttons);
    // Sized before its first layout: the toolkit keeps the column widths of an earlier layout for the deeper columns.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    resize(screen ? kPanelSize.boundedTo(screen->availableGeometry().size()) : kPanelSize);
    setDirectory(QDir::homePath().toStdString());
}

CRNMovieOpenPanel::~CRNMovieOpenPanel() {
    stopMoviePreview();
}

// The distance between the two centres is added to the position: with the screen's at 400, 300 and
// the frame's at 380, 240, the panel moves 20 right and 60 down.
void CRNMovieOpenPanel::showEvent(QShowEvent* event) {
    // In the middle of the screen, frame and all.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
    QDialog::showEvent(event);
}

bool CRNMovieOpenPanel::eventFilter(QObject* object, QEvent* event) {
    if (object != mPreviewColumn || event->type() != QEvent::Resize) return QDialog::eventFilter(object, event);
    QWidget* viewport = mPreviewColumn->parentWidget();
    auto* column = viewport ? qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
    // The preview must sit in the viewport of a scroll area, which is not so until the view has
    // taken it in; without that there are no scroll bars to set.
    if (!column || column->viewport() != viewport) return false;
    const QSize room = viewport->size();
    const QSize size = mPreviewColumn->size();
    column->horizontalScrollBar()->setRange(0, std::max(0, size.width() - room.width()));
    column->horizontalScrollBar()->setPageStep(room.width());
    // A preview 600 pixels tall in a room of 440 can scroll by 160; one that fits gets a range of
    // 0.
    column->verticalScrollBar()->setRange(0, std::max(0, size.height() - room.height()));
    column->verticalScrollBar()->setPageStep(room.height());
    // The event is only watched: the preview column must still receive it to lay out its rows.
    return false;
}

void CRNMovieOpenPanel::setAllowedTypes(std::vector<std::string> types) {
    mTypes = types;
    static_cast<CRNOpenPanelFileFiltrDelegate*>(mFileNameFilterDelegate)->types = std::move(types);
    mFileNameFilterDelegate->invalidate();
}

void CRNMovieOpenPanel::setDirectory(const std::filesystem::path& folder) {
    const QModelIndex index = mFiles->index(QString::fromStdString(folder.string()));
    // A folder that does not exist leaves the columns where they are.
    if (!index.isValid()) return;
    mBrowser->setCurrentIndex(mFileNameFilterDelegate->mapFromSource(index));
}

void CRNMovieOpenPanel::setPrompt(const QString& prompt) {
    mDefaultButton->setText(prompt);
}

std::vector<std::string> CRNMovieOpenPanel::URLs() const {
    std::vector<std::string> urls;
    const QModelIndex current = mFileNameFilterDelegate->mapToSource(mBrowser->currentIndex());
    if (current.isValid() && !mFiles->isDir(current))
        urls.push_back(QUrl::fromLocalFile(mFiles->filePath(current)).toString(QUrl::FullyEncoded).toStdString());
    return urls;
}

void CRNMovieOpenPanel::select(const std::filesystem::path& item) {
    const QModelIndex index = mFiles->index(QString::fromStdString(item.string()));
    mBrowser->setCurrentIndex(mFileNameFilterDelegate->mapFromSource(index));
    // Called directly, so the preview column is filled on return without waiting for the view's
    // signal.
    setMoview(mBrowser->currentIndex());
}

void CRNMovieOpenPanel::stopMoviePreview() {
    platform::PostNotification({kStopPlayingMsg});
}

QString CRNMovieOpenPanel::localizedStringForKey(const char* key, const QString& defaultValue) {
    const QString text = CRNLocalizedString(key);
    return text.isEmpty() ? defaultValue : text;
}

// Accepting, rejecting and closing the window all come through here, so playing is told to stop
// before the finished signal goes out.
void CRNMovieOpenPanel::done(int code) {
    stopMoviePreview();
    QDialog::done(code);
}

// Runs at each tick of the timer until movies can be read. If the user has chosen something else
// meanwhile, the awaited item is dropped and the preview left alone.
void CRNMovieOpenPanel::showAwaitedMovie() {
    if (!platform::MovieReadingReady()) return;
    mAwaitMovieReading.Stop();
    if (mAwaitedMovie.isValid() && mAwaitedMovie == mBrowser->currentIndex()) setMoview(mAwaitedMovie);
    mAwaitedMovie = QPersistentModelIndex();
}

void CRNMovieOpenPanel::setMoview(const QModelIndex& index) {
    QLayout* layout = mPreviewColumn->layout();
    // takeAt hands over the layout item but does not delete its widget, so both are deleted here.
    // The two pointers are cleared next, or moviePreview and picturePreview would give out deleted
    // widgets.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    mMoviePreview = nullptr;
    mPicture = nullptr;
    mAwaitMovieReading.Stop();
    mAwaitedMovie = QPersistentModelIndex();
    const QModelIndex source = mFileNameFilterDelegate->mapToSource(index);
    if (!source.isValid() || mFiles->isDir(source)) return;
    const std::filesystem::path path = mFiles->filePath(source).toStdString();

    // Belongs to no parent until it enters the layout. A movie preview brings an information view
    // of its own, so this one is deleted then and the pointer moved to the other.
    auto* information = new CRNBrowserInfoView;
    const bool movie = CRNIsMovie(path);
    // The standard preview plays a movie of every other kind that the program reads too, such as the ".m4v" that it
    // exports for a portable player.
    const bool playable = movie || IsMovieOfAnotherKind(path);
    if (playable && !platform::MovieReadingReady()) {
        // Kept as a persistent index, which follows its item when rows are added or sorted during
        // the wait. Meanwhile the item gets the picture or icon below.
        mAwaitedMovie = index;
        mAwaitMovieReading.Start(kMovieReadingPoll, kMovieReadingPoll);
    } else if (playable) {
        auto* preview = new CRNQTMoviePreview;
        // A file that cannot be opened as a movie falls through to the picture or icon.
        if (preview->setMovieWithPath(path)) {
            mMoviePreview = preview;
            delete information;
            information = &preview->information();
            layout->addWidget(preview);
        } else {
            delete preview;
        }
    }
    if (!mMoviePreview) {
        // The standard preview: the picture, or the file's icon.
        mPicture = new QLabel;
        mPicture->setAlignment(Qt::AlignCenter);
        mPicture->setMinimumSize(kPictureLimit);
        QImageReader reader(QString::fromStdString(path.string()));
        // Turns the picture as its metadata asks, so the dimensions shown are those of the turned
        // picture: 4000 x 3000 with a quarter turn reads as 3000 x 4000.
        reader.setAutoTransform(true);
        QImage picture = reader.read();
        if (!picture.isNull()) {
            mPicture->setPixmap(
                QPixmap::fromImage(picture.scaled(kPictureLimit, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            information->setItemDimensions(
                QString::fromStdString(CRNDimensionsText(picture.width(), picture.height())));
        } else {
            mPicture->setPixmap(
                mFiles->iconProvider()->icon(QFileInfo(QString::fromStdString(path.string()))).pixmap(96));
        }
        layout->addWidget(mPicture);
        layout->addWidget(information);
    }
    QString kind = mFiles->type(source);
    if (movie) kind = tr("QuickTime Movie");
    if (kind.isEmpty()) kind = localizedStringForKey("DefaultItemKind", {});
    information->setItemName(QString::fromStdString(path.filename().string()));
    information->setItemKind(kind);
    information->setItemSize(QString::fromStdString(fileAttribute(kSizeAttribute, path).value_or("")));
    information->setItemCreated(QString::fromStdString(fileAttribute(kCreatedAttribute, path).value_or("")));
    information->setItemModified(QString::fromStdString(fileAttribute(kModifiedAttribute, path).value_or("")));
    if (mMoviePreview) mMoviePreview->layOut();
    information->updateInformation();
    // Each item starts as tall as its own rows: the layout alone would only ever make the column taller.
    mPreviewColumn->resize(mPreviewColumn->width(), layout->minimumSize().height());
}
