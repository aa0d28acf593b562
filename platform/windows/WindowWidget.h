#pragma once

#include <QWidget>
#include <chrono>

#include "platform/windows/Window.h"

namespace platform {

// Inside the layer: a Window's presence on the desktop. It paints from the window's pixels and turns the toolkit's
// input into queued events; it never calls the program.
class WindowWidget : public QWidget {
public:
    explicit WindowWidget(Window& window);

    // The one on the desktop that fills the screen, or null.
    static WindowWidget* FullScreen();
    // A button released over a dialog or a menu that opened meanwhile is not reported to the window it was pressed in.
    static void CatchMissedRelease();

    void Show();
    void FollowBounds();
    void MarkDirty(const Rect& area);
    void Present();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Every pixel shown is the program's own, and the program redraws what the focus changes: the toolkit would
    // paint the whole window again.
    void focusInEvent(QFocusEvent* /*event*/) override {}
    void focusOutEvent(QFocusEvent* /*event*/) override {}
    void inputMethodEvent(QInputMethodEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool /*next*/) override { return false; }

private:
    Point GlobalPoint(const QPointF& local) const;

    Window& mWindow;
    QRegion mDirty;
    std::chrono::steady_clock::time_point mDirtySince;
    QPoint mWheelRemainder;
    // The pointer went over another window of the toolkit, where its moves were not followed.
    bool mPointerAway = false;
};

}  // namespace platform
