/*
 * Shows a movie with its controller bar and, below it, rows of text about the file. A path enters
 * by setMovieWithPath, which has the movie view open it, takes duration and dimensions from the
 * reader and calls layOut to size both children for the present width. Playing runs on a timer:
 * start notes position and time, and each tick works out the new position from them and renders
 * that picture. One routine both measures and paints the rows, so the height reserved agrees with
 * what is drawn.
 */
#include "plugins/CRNOpenPanel/CRNQTMoviePreview.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Gravix/audio/audio.h"
#include "platform/system/Bundle.h"
#include "platform/system/Clock.h"

namespace {

const char kBundleAnchor = 0;

constexpr int kMargin = 16;

// Captions break between words, and inside a word only where it is wider than the whole line.
QTextOption CaptionWrapping() {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

}  // namespace

QString CRNLocalizedString(const char* key) {
    // Read once, at the first call, and kept from then on.
    static const platform::Value strings = [] {
        const std::optional<platform::Bundle> bundle = platform::Bundle::Containing(&kBundleAnchor);
        return bundle ? bundle->ReadResource("Localizable.plist") : platform::Value();
    }();
    return QString::fromStdString(strings[key].AsString(""));
}

std::string CRNDurationText(double seconds) {
    // Rounding comes before the choice of form: 59.2 gives 60 and "01'00", while 3599.5 gives 3600
    // and so the hour form, also "01'00". 3725 s is 1 h and 62 min, of which 62 % 60 leaves
    // "01'02". A negative length counts as zero.
    const auto whole = static_cast<long long>(std::ceil(std::max(0.0, seconds)));
    char text[48];
    if (whole >= 3600)
        std::snprintf(text, sizeof text, "%02lld'%02lld", whole / 3600 % 24, whole / 60 % 60);
    else
        std::snprintf(text, sizeof text, "%02lld'%02lld", whole / 60, whole % 60);
    return text;
}

std::string CRNDimensionsText(double width, double height) {
    char text[48];
    std::snprintf(text, sizeof text, "%.f x %.f", width, height);
    return text;
}

CRNBrowserInfoView::CRNBrowserInfoView(QWidget* parent) : QWidget(parent) {
    QFont small = font();
    // A font set in pixels reports a point size of -1, so each kind is scaled in its own unit. In
    // pixels 13 becomes 11, while 10 would become 8 and is held at 9.
    if (small.pointSizeF() > 0) {
        small.setPointSizeF(small.pointSizeF() * 0.85);
    } else {
        small.setPixelSize(std::max(9, small.pixelSize() * 85 / 100));
    }
    // The font has to be in place before the labels are measured, as calcMaxLabelSize uses the
    // view's own metrics.
    setFont(small);
    const char* keys[] = {"PreviewNameLabel", "PreviewKindLabel", "PreviewSizeLabel", "PreviewCreatedLabel",
                          "PreviewModifiedLabel"};
    for (std::size_t i = 0; i < mLabels.size(); ++i) mLabels[i] = CRNLocalizedString(keys[i]);
    calcMaxLabelSize();
}

void CRNBrowserInfoView::calcMaxLabelSize() {
    mMaxLabelSize = {};
    for (const QString& label : mLabels)
        mMaxLabelSize = mMaxLabelSize.expandedTo({fontMetrics().horizontalAdvance(label), fontMetrics().height()});
}

// The setters only store their text; they neither measure nor repaint, so this has to follow them.
void CRNBrowserInfoView::updateInformation() {
    mCaptions = {itemName(), itemKind(), itemSize(), itemCreated(), itemModified()};
    // What a screen reader says of it: every row, as it is drawn.
    QStringList rows;
    if (!mDuration.isEmpty()) rows << CRNLocalizedString("PreviewDurationLabel") + " " + mDuration;
    if (!mDimensions.isEmpty()) rows << CRNLocalizedString("PreviewDimensionsLabel") + " " + mDimensions;
    for (std::size_t i = 0; i < mCaptions.size(); ++i) rows << mLabels[i] + " " + mCaptions[i];
    setAccessibleDescription(rows.join('\n'));
    mLastHeight = draw(nullptr);
    if (parentWidget() && parentWidget()->layout()) setMinimumHeight(mLastHeight);
    update();
}

void CRNBrowserInfoView::resizeEvent(QResizeEvent*) {
    mLastHeight = draw(nullptr);
    if (parentWidget() && parentWidget()->layout()) setMinimumHeight(mLastHeight);
}

int CRNBrowserInfoView::linesOfCaption(int index) const {
    const int room = std::max(1, width() - mMaxLabelSize.width() - 4);
    QString caption = mCaptions[index];
    // QTextLayout takes a line separator as a forced break, but not a plain newline.
    caption.replace('\n', QChar::LineSeparator);
    QTextLayout layout(caption, font());
    layout.setTextOption(CaptionWrapping());
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        ++lines;
    }
    layout.endLayout();
    // An empty caption still takes one line. A name that wraps to 2 lines reports 3, any other
    // caption 2.
    lines = std::max(1, lines);
    // The name keeps a line in hand, so that a long one is never cut.
    return lines > 1 && index == 0 ? lines + 1 : lines;
}

void CRNBrowserInfoView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    mLastHeight = draw(&painter);
}

// Draws when given a painter; the height taken, in either case.
int CRNBrowserInfoView::draw(QPainter* painter) const {
    const QFontMetrics metrics = fontMetrics();
    int y = 0;
    const auto pair = [&](const QString& label, const QString& value, int advance) {
        // An empty text takes no row and no height, so the rows below move up.
        if (value.isEmpty()) return;
        const int labelWidth = metrics.horizontalAdvance(label);
        if (painter) {
            painter->drawText(QPoint(0, y + metrics.ascent()), label);
            painter->drawText(QPoint(labelWidth + 4, y + metrics.ascent()), value);
        }
        y += metrics.height() + advance;
    };
    pair(CRNLocalizedString("PreviewDurationLabel"), mDuration, 2);
    pair(CRNLocalizedString("PreviewDimensionsLabel"), mDimensions, 16);
    const int room = std::max(1, width() - mMaxLabelSize.width() - 4);
    for (std::size_t i = 0; i < mCaptions.size(); ++i) {
        const int height = metrics.lineSpacing() * linesOfCaption(static_cast<int>(i));
        if (painter) {
            const int labelWidth = metrics.horizontalAdvance(mLabels[i]);
            // Labels end where the widest one ends: with a widest of 60, a label of 40 starts at
            // 20 and its caption at 64.
            painter->drawText(QPoint(mMaxLabelSize.width() - labelWidth, y + metrics.ascent()), mLabels[i]);
            painter->drawText(QRectF(mMaxLabelSize.width() + 4, y, room, height), mCaptions[i], CaptionWrapping());
        }
        y += height + 2;
    }
    return y;
}

CRNMovieView::CRNMovieView(QWidget* parent) : QWidget(parent) {
    setObjectName("CRNMovieView");
    setFocusPolicy(Qt::NoFocus);
}

CRNMovieView::~CRNMovieView() {
    forgetSound();
}

bool CRNMovieView::setMovie(const std::filesystem::path& path) {
    // The timer stops before the reader is replaced, because step uses mMovie without a test. The
    // sound goes too, as it belongs to the old file.
    stopPlaying();
    forgetSound();
    mFrame = {};
    mFramesShown = 0;
    mPlayed = 0;
    mPath = path;
    platform::Status error = platform::kNoError;
    // A movie of sound alone plays too, with its controller and no picture.
    mMovie = platform::OpenMovieFile(path, error, false);
    if (mMovie) showFrameAt(0);
    update();
    return mMovie != nullptr;
}

void CRNMovieView::showFrameAt(double seconds) {
    const platform::Size size = mMovie->GetSize();
    if (size.IsEmpty()) return update();
    // Rendered into a fresh image, so that a failure leaves the former picture on show.
    QImage frame(size.width, size.height, QImage::Format_ARGB32);
    const platform::PixelView into{reinterpret_cast<platform::Pixel*>(frame.bits()), size.width, size.height,
                                   static_cast<int>(frame.bytesPerLine() / sizeof(platform::Pixel))};
    if (!mMovie->RenderFrame(seconds, into)) return;
    mFrame = std::move(frame);
    ++mFramesShown;
    update();
}

void CRNMovieView::start() {
    if (!mMovie || mPlaying) return;
    // The tick follows the movie's frame length within limits: 0.04 s stays, 0 becomes 0.01 and 2
    // becomes 0.5.
    const double seconds = std::clamp(mMovie->GetFrameDuration(), 0.01, 0.5);
    mStep = std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(seconds));
    mPlaying = true;
    mPlayedBefore = mPlayed;
    mStartedAt = platform::Now();
    startSound();
    mClock.Start(mStep, mStep);
    update();
}

// mPlayed stays as the last tick left it, so that start goes on from there.
void CRNMovieView::stopPlaying() {
    mClock.Stop();
    if (mPlaying) stopSound();
    mPlaying = false;
    update();
}

// The pictures follow the clock, as the sound does, so that a late tick skips a picture instead of falling behind.
void CRNMovieView::step() {
    // Worked out from the start rather than added up tick by tick: started at 12 s and 1.5 s ago,
    // it is at 13.5.
    mPlayed = mPlayedBefore + std::chrono::duration<double>(platform::Now() - mStartedAt).count();
    if (mPlayed >= mMovie->GetDuration()) {
        // At the end it stops on the last picture, and begins again when played.
        stopPlaying();
        mPlayed = 0;
        return;
    }
    showFrameAt(mPlayed);
}

// Sound comes from the file itself; a movie without any, or a process without the engine, plays in silence.
void CRNMovieView::startSound() {
    // Opened at the first play and kept for the next ones. mHasNoSound remembers a failure, so
    // that later plays of the same movie don't try the file again.
    if (!mSound && !mHasNoSound) {
        audioHandle sound = audioNewFromFile(tFilePath(mPath));
        if (sound && audioOpen(sound) == platform::kNoError) {
            mSound = sound;
        } else {
            audioDispose(sound);
            mHasNoSound = true;
        }
    }
    if (!mSound) return;
    (void)audioSetPosition(mSound, static_cast<std::uint32_t>(mPlayed * 1000));
    (void)audioPlay(mSound);
}

void CRNMovieView::stopSound() {
    if (mSound) (void)audioStop(mSound);
}

void CRNMovieView::forgetSound() {
    audioDispose(mSound);
    mSound = nullptr;
    mHasNoSound = false;
}

void CRNMovieView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // In a view 256 high the picture covers rows 0 to 239 and the bar begins at 240. The frame is
    // stretched to fill its part; the proportions come from layOut.
    const QRect picture(0, 0, width(), height() - kControllerHeight);
    painter.fillRect(picture, Qt::black);
    if (!mFrame.isNull()) painter.drawImage(picture, mFrame);

    const QRect bar(0, picture.bottom() + 1, width(), kControllerHeight);
    painter.fillRect(bar, QColor(236, 236, 236));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 60, 60));
    const QPointF c(bar.left() + 9.5, bar.center().y() + 0.5);
    if (isPlaying()) {
        painter.drawRect(QRectF(c.x() - 4, c.y() - 5, 3, 10));
        painter.drawRect(QRectF(c.x() + 1, c.y() - 5, 3, 10));
    } else {
        const QPointF triangle[] = {{c.x() - 3, c.y() - 5}, {c.x() + 5, c.y()}, {c.x() - 3, c.y() + 5}};
        painter.drawPolygon(triangle, 3);
    }
    // Runs from 22 to 8 short of the right edge: a bar 230 wide has a track of 200, and 30 s of
    // 120 puts the knob 50 along it.
    const QRectF track(bar.left() + 22, c.y() - 2, std::max(0, bar.width() - 30), 4);
    painter.setBrush(QColor(190, 190, 190));
    painter.drawRoundedRect(track, 2, 2);
    const double duration = mMovie ? mMovie->GetDuration() : 0;
    const double done = duration > 0 ? std::min(1.0, mPlayed / duration) : 0;
    painter.setBrush(QColor(70, 130, 220));
    painter.drawEllipse(QPointF(track.left() + done * track.width(), c.y()), 4, 4);
}

// A press anywhere toggles between playing and pausing, on the picture as on the bar. Without a
// movie, start returns at once.
void CRNMovieView::mousePressEvent(QMouseEvent* event) {
    if (event->position().y() < height() - kControllerHeight * 2 && !isPlaying()) return start();
    if (isPlaying())
        stopPlaying();
    else
        start();
}

CRNQTMoviePreview::CRNQTMoviePreview(QWidget* parent)
    : QWidget(parent), mMovieView(new CRNMovieView(this)), mInformation(new CRNBrowserInfoView(this)) {}

bool CRNQTMoviePreview::setMovieWithPath(const std::filesystem::path& path) {
    // An unreadable file is turned away before the view is touched, so the former movie stays; one
    // that fails to open leaves the view without a movie.
    if (::access(path.c_str(), R_OK) != 0 || !mMovieView->setMovie(path)) return false;
    const platform::MovieReader& movie = *mMovieView->movie();
    mInformation->setItemDuration(QString::fromStdString(CRNDurationText(movie.GetDuration())));
    mRealMovieSize = movie.GetSize();
    mInformation->setItemDimensions(
        QString::fromStdString(CRNDimensionsText(mRealMovieSize.width, mRealMovieSize.height)));
    layOut();
    return true;
}

void CRNQTMoviePreview::layOut() {
    // For a column 352 wide the children get 320. A movie of 640 x 480 is then 240 high, its view
    // is 256 high from 16 on, and the information starts at 280. Before any movie, 3/4 of the
    // width serves as the height.
    const int width = std::max(0, this->width() - 2 * kMargin);
    const platform::Size natural = mMovieView->movie() ? mRealMovieSize : platform::Size{};
    // A movie without pictures is its controller alone.
    const int pictureHeight = natural.width > 0     ? width * natural.height / natural.width
                              : mMovieView->movie() ? 0
                                                    : width * 3 / 4;
    mMovieView->setGeometry(kMargin, kMargin, width, pictureHeight + CRNMovieView::kControllerHeight);
    // The height of 1 is provisional: captions wrap by width, so the rows are measured at the new
    // width first and the height then follows from minSizeNeeded.
    mInformation->setGeometry(kMargin, mMovieView->geometry().bottom() + 1 + 8, width, 1);
    mInformation->updateInformation();
    mInformation->resize(width, std::max(1, mInformation->minSizeNeeded().height()));
    // As tall as the movie and every row of the information under it.
    setMinimumHeight(mInformation->geometry().bottom() + 1 + kMargin);
}
