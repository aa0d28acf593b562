/*
 * Animates a strip of pictures: a timer asks for repaints, and paintEvent itself moves on to the
 * next picture, so an extra repaint while running also advances it.
 */
#include "plugins/CRNPrefPanel/CRNProgressIndicator.h"

#include <QPainter>
#include <chrono>

CRNProgressIndicator::CRNProgressIndicator(QPixmap strip)
    : mImage(std::move(strip)), mImageSize(mImage.deviceIndependentSize()) {
    const int side = static_cast<int>(mImageSize.height());
    setFixedSize(side, side);
    // A strip 240 wide and 20 high holds 12 pictures. A height of 0 leaves the count at 0 and
    // avoids a division by zero.
    if (side > 0) mCount = static_cast<int>(mImageSize.width() / mImageSize.height());
}

void CRNProgressIndicator::start() {
    if (mTimer) return;
    const auto interval =
        std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(kDefaultTimeInterval));
    mTimer.emplace([this] { onTimerChange(); });
    mTimer->Start(interval, interval);
}

void CRNProgressIndicator::stop() {
    if (!mTimer) return;
    mTimer.reset();
    // With the timer gone, this repaint wipes the last picture.
    update();
}

// Picture 0 shows for two ticks of each round: once as the last step wraps, once as the first.
void CRNProgressIndicator::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!mTimer || mCount == 0) return;
    int frame = 0;
    if (mShift < mCount)
        frame = mShift++;
    else
        mShift = 0;
    const qreal side = mImageSize.height() * mImage.devicePixelRatio();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(rect()), mImage, QRectF(frame * side, 0, side, side));
}
