// The yardstick for the program's own start, latency and memory: the least Qt program that paints where it is dragged.
// A white window that fills the screen and draws a round black line under the pressed mouse.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

class PaperWindow final : public QWidget {
public:
    PaperWindow() { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void resizeEvent(QResizeEvent*) override {
        mPaper = QImage(size(), QImage::Format_RGB32);
        mPaper.fill(Qt::white);
    }

    void paintEvent(QPaintEvent* event) override { QPainter(this).drawImage(event->rect(), mPaper, event->rect()); }

    void mousePressEvent(QMouseEvent* event) override {
        mLast = event->position().toPoint();
        DrawTo(mLast);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons() & Qt::LeftButton) DrawTo(event->position().toPoint());
    }

private:
    static constexpr int kWidth = 8;

    void DrawTo(QPoint to) {
        QPainter painter(&mPaper);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, kWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(mLast, to);
        update(QRect(mLast, to).normalized().adjusted(-kWidth, -kWidth, kWidth, kWidth));
        mLast = to;
    }

    QImage mPaper;
    QPoint mLast;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    PaperWindow window;
    window.showFullScreen();
    return QApplication::exec();
}
