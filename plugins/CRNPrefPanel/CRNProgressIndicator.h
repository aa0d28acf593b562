#pragma once

#include <QPixmap>
#include <QWidget>
#include <optional>

#include "platform/events/Timer.h"

// Seconds between two pictures of the progress animation.
inline constexpr double kDefaultTimeInterval = 0.04;

// The update page's sign that a check runs: a strip of square pictures, side by side, shown one after another from
// start() to stop(). It draws nothing while stopped.
class CRNProgressIndicator : public QWidget {
public:
    // The strip's height is the side of each picture and of the view; a null strip leaves the view empty.
    explicit CRNProgressIndicator(QPixmap strip);

    void start();
    void stop();
    bool isRunning() const { return mTimer.has_value(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onTimerChange() { update(); }

    std::optional<platform::Timer> mTimer;
    QPixmap mImage;
    QSizeF mImageSize;
    int mShift = 0;
    int mCount = 0;
};
