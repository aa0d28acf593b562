#pragma once

// What the open panel shows beside a movie: the movie with a play button, and under it what the file is.

#include <array>
#include <filesystem>
#include <string>

#include <QWidget>

#include "platform/events/Timer.h"
#include "platform/movies/MovieReader.h"
#include "platform/system/DistributedNotifications.h"

class audioObj;

// From the bundle's "Localizable" table; empty when it has no such text.
QString CRNLocalizedString(const char* key);

// Rounded up to whole seconds: minutes'seconds, or hours'minutes from an hour on ("01'00" for both 60 and 3600 s).
std::string CRNDurationText(double seconds);
// "640 x 480".
std::string CRNDimensionsText(double width, double height);

// The seven texts about the item, drawn as label and caption rows.
class CRNBrowserInfoView : public QWidget {
public:
    explicit CRNBrowserInfoView(QWidget* parent = nullptr);

    void setItemDuration(const QString& text) { mDuration = text; }
    void setItemDimensions(const QString& text) { mDimensions = text; }
    void setItemName(const QString& text) { mName = text; }
    void setItemKind(const QString& text) { mKind = text; }
    void setItemSize(const QString& text) { mSize = text; }
    void setItemCreated(const QString& text) { mCreated = text; }
    void setItemModified(const QString& text) { mModified = text; }
    const QString& itemDuration() const { return mDuration; }
    const QString& itemDimensions() const { return mDimensions; }
    const QString& itemName() const { return mName; }
    const QString& itemKind() const { return mKind; }
    const QString& itemSize() const { return mSize; }
    const QString& itemCreated() const { return mCreated; }
    const QString& itemModified() const { return mModified; }

    void updateInformation();
    // The width of the view and the height that the last drawing took.
    QSize minSizeNeeded() const { return {width(), mLastHeight}; }
    // How many lines caption `index` takes at the present width, wrapped between words where it can be.
    int linesOfCaption(int index) const;

protected:
    void paintEvent(QPaintEvent*) override;
    // A view in a layout asks for the height that its rows take at the new width.
    void resizeEvent(QResizeEvent*) override;

private:
    // The widest label as drawn, whose width the captions start after.
    void calcMaxLabelSize();
    int draw(QPainter* painter) const;

    QString mDuration, mDimensions, mName, mKind, mSize, mCreated, mModified;
    std::array<QString, 5> mCaptions;
    std::array<QString, 5> mLabels;
    QSize mMaxLabelSize;
    int mLastHeight = 0;
};

// Shows the pictures of a movie, with a bar under them that plays and pauses it. Its sound is heard through the
// program's sound engine, where the panel runs inside the program.
class CRNMovieView : public QWidget {
public:
    static constexpr int kControllerHeight = 16;

    explicit CRNMovieView(QWidget* parent = nullptr);
    ~CRNMovieView() override;

    // False, and no movie, when the file has no pictures.
    bool setMovie(const std::filesystem::path& path);
    bool hasMovie() const { return mMovie != nullptr; }
    // Null without a movie.
    const platform::MovieReader* movie() const { return mMovie.get(); }
    void start();
    void stopPlaying();
    bool isPlaying() const { return mPlaying; }
    // Pictures shown since the movie was set.
    int framesShown() const { return mFramesShown; }
    const QImage& currentFrame() const { return mFrame; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void step();
    void showFrameAt(double seconds);
    void startSound();
    void stopSound();
    void forgetSound();

    std::unique_ptr<platform::MovieReader> mMovie;
    std::filesystem::path mPath;
    QImage mFrame;
    platform::Timer mClock{[this] { step(); }};
    platform::Duration mStep{};
    // Where the movie was when it last started, and when that was.
    double mPlayedBefore = 0;
    platform::Duration mStartedAt{};
    // Null for a movie without sound, and before it first plays.
    audioObj* mSound = nullptr;
    bool mHasNoSound = false;
    bool mPlaying = false;
    int mFramesShown = 0;
    double mPlayed = 0;
};

// Posted by the panel when whatever plays in a preview is to stop: the columns moved, or the panel ends.
inline constexpr char kStopPlayingMsg[] = "CRNMoviewViewStop";

// The preview column's view for a movie.
class CRNQTMoviePreview : public QWidget {
public:
    explicit CRNQTMoviePreview(QWidget* parent = nullptr);

    // False for an unreadable file, one that is no movie and a movie without pictures. Duration and dimensions then
    // stay as they were.
    bool setMovieWithPath(const std::filesystem::path& path);
    CRNBrowserInfoView& information() { return *mInformation; }
    CRNMovieView& movieView() { return *mMovieView; }
    void stopPlaying() { mMovieView->stopPlaying(); }
    // Places the movie and the information for the present width.
    void layOut();

protected:
    void resizeEvent(QResizeEvent*) override { layOut(); }

private:
    CRNMovieView* mMovieView;
    CRNBrowserInfoView* mInformation;
    // The present movie's own size.
    platform::Size mRealMovieSize;
    platform::NotificationObserver mStopObserver{kStopPlayingMsg, "", [this](const auto&) { stopPlaying(); }};
};
