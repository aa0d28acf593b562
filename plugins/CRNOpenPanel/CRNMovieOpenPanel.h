#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QPersistentModelIndex>

#include "platform/events/Timer.h"

class QColumnView;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class CRNQTMoviePreview;

// "12 KB\n(12,288 bytes)".
std::string CRNFileSizeText(std::uint64_t bytes);
// Whether the preview column shows a movie for this item: a name ending in ".mov", in any case, or a file without an
// extension that holds a QuickTime movie.
bool CRNIsMovie(const std::filesystem::path& path);
// What the panel lists besides folders: readable files of the given types (all, when none are given), and saved
// searches. A type is an extension, in any case, or a four-character code as in "JPEG".
bool CRNShowsFile(const std::filesystem::path& path, const std::vector<std::string>& types);

// The open panel: folders in columns, and in the last column a preview of the chosen item, where a movie plays.
class CRNMovieOpenPanel : public QDialog {
public:
    explicit CRNMovieOpenPanel(QWidget* parent);
    ~CRNMovieOpenPanel() override;

    void setAllowedTypes(std::vector<std::string> types);
    void setDirectory(const std::filesystem::path& folder);
    void setPrompt(const QString& prompt);
    // The chosen items, as absolute file URLs.
    std::vector<std::string> URLs() const;

    // What the user does, for tests.
    void select(const std::filesystem::path& item);
    CRNQTMoviePreview* moviePreview() const { return mMoviePreview; }
    // The picture that stands for a file that is not a movie; null when there is none.
    const QLabel* picturePreview() const { return mPicture; }
    void stopMoviePreview();

    void done(int code) override;

    // The attributes of a file that have a text: its size, when it was made, when it was last changed, and the name of
    // the disk that holds it.
    static constexpr int kSizeAttribute = 1;
    static constexpr int kCreatedAttribute = 2;
    static constexpr int kModifiedAttribute = 4;
    static constexpr int kVolumeAttribute = 8;
    // Text of one attribute of a file. Nothing for other codes; an empty text when the file cannot be read.
    static std::optional<std::string> fileAttribute(int code, const std::filesystem::path& path);
    // From the bundle's "Localizable" table, or the given text when the table has none for the key.
    static QString localizedStringForKey(const char* key, const QString& defaultValue);

private:
    // Fills the preview column for the chosen item: a movie that plays, or the picture or icon of any other file. A
    // movie chosen before the movie library is ready shows as a file until it is, and then as a movie.
    void setMoview(const QModelIndex& index);
    void showAwaitedMovie();
    void showEvent(QShowEvent* event) override;
    // The columns scroll their preview only as far as it reached when they were last resized: a preview that grows
    // later, as its rows are filled in or wrap, has its reach set here.
    bool eventFilter(QObject* object, QEvent* event) override;

    QFileSystemModel* mFiles;
    QSortFilterProxyModel* mFileNameFilterDelegate;
    QColumnView* mBrowser;
    QWidget* mPreviewColumn;
    CRNQTMoviePreview* mMoviePreview = nullptr;
    QLabel* mPicture = nullptr;
    QPushButton* mDefaultButton;
    std::vector<std::string> mTypes;
    QPersistentModelIndex mAwaitedMovie;
    platform::Timer mAwaitMovieReading{[this] { showAwaitedMovie(); }};
};
