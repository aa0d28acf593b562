#include "platform/windows/WindowWidget.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/events/EventLoop.h"
#include "platform/events/Input.h"
#include "platform/windows/Desktop.h"
#include "platform/windows/ToolkitKeys.h"

namespace platform {
namespace {

// Beyond this many pieces, one rectangle around them is cheaper to keep and to send.
constexpr int kMaxDirtyRects = 48;

bool gRealButtonDown = false;

std::optional<MouseButton> ButtonOf(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) return MouseButton::kPrimary;
    if (event.button() == Qt::RightButton) return MouseButton::kSecondary;
    return std::nullopt;
}

// With Ctrl held, and for some keys always, the toolkit gives a control code; the key's own character serves then.
std::u16string PrintableText(const QKeyEvent& event) {
    const QString text = event.text();
    return text.isEmpty() || text.front().category() == QChar::Other_Control ? u"" : text.toStdU16String();
}

Qt::WindowFlags FlagsFor(const WindowStyle& style) {
    if (style.fullScreen) return Qt::Window;
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    return flags.setFlag(Qt::WindowCloseButtonHint, style.closeBox);
}

QPoint ScreenOrigin() {
    const WindowWidget* const fullScreen = WindowWidget::FullScreen();
    return (fullScreen ? fullScreen->screen() : QGuiApplication::primaryScreen())->geometry().topLeft();
}

// The toolkit takes the top byte of a pixel to be 255, but in the window's pixels it is scratch.
Pixel Opaque(Pixel pixel) {
    return pixel | MakePixel(0, 0, 0);
}

// Writes the window's pixels under `region` straight into the picture that `painter` paints, made opaque on the way,
// where that picture holds them as they are and unscaled: one pass over them instead of a copy, a pass and a drawing.
bool PaintInPlace(QPainter& painter, const PixelView& pixels, const QRegion& region) {
    QPaintDevice* const device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return false;
    auto& target = *static_cast<QImage*>(device);
    const QImage::Format format = target.format();
    const bool sameWords = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                           format == QImage::Format_ARGB32_Premultiplied;
    const QTransform& placing = painter.deviceTransform();
    if (!sameWords || target.devicePixelRatio() != 1 || placing.type() > QTransform::TxTranslate ||
        placing.dx() != std::floor(placing.dx()) || placing.dy() != std::floor(placing.dy()))
        return false;

    const QPoint offset(static_cast<int>(placing.dx()), static_cast<int>(placing.dy()));
    // Taken once: the painter has the picture to itself, so this shares it with nobody.
    uchar* const bits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    const QRect source(0, 0, pixels.width, pixels.height);
    for (const QRect& area : region) {
        const QRect placed = (area & source).translated(offset) & target.rect();
        for (int y = placed.top(); y <= placed.bottom(); ++y) {
            const Pixel* const from =
                pixels.pixels + qsizetype{pixels.stride} * (y - offset.y()) + (placed.left() - offset.x());
            auto* const to = reinterpret_cast<Pixel*>(bits + targetStride * y) + placed.left();
            std::transform(from, from + placed.width(), to, Opaque);
        }
    }
    return true;
}

}  // namespace

WindowWidget::WindowWidget(Window& window) : QWidget(nullptr, FlagsFor(window.Style())), mWindow(window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_InputMethodEnabled);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setWindowTitle(QString::fromStdString(window.Title()));
    if (window.Style().modal) setWindowModality(Qt::ApplicationModal);
    FollowBounds();
}

WindowWidget* WindowWidget::FullScreen() {
    for (const Window* window : Window::All())
        if (window->Style().fullScreen && window->Widget() && window->Widget()->isVisible()) return window->Widget();
    return nullptr;
}

void WindowWidget::CatchMissedRelease() {
    if (!gRealButtonDown || QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton)) return;
    gRealButtonDown = false;
    input::ReleaseButton();
}

void WindowWidget::Show() {
    if (isVisible()) return;
    if (mWindow.Style().fullScreen && !desktop::IsOffScreen()) {
        showFullScreen();
    } else {
        // Otherwise the desktop would keep the full-screen window above this one.
        if (const WindowWidget* const below = FullScreen()) {
            create();
            windowHandle()->setTransientParent(below->windowHandle());
        }
        show();
    }
    setFocus();
}

void WindowWidget::FollowBounds() {
    const Rect bounds = mWindow.Bounds();
    const QRect place = QRect(bounds.left, bounds.top, bounds.Width(), bounds.Height()).translated(ScreenOrigin());
    const WindowStyle& style = mWindow.Style();
    if (!style.fullScreen && !style.resizable) setFixedSize(place.size());
    if (!isFullScreen()) setGeometry(place);
}

void WindowWidget::MarkDirty(const Rect& area) {
    const auto now = std::chrono::steady_clock::now();
    if (mDirty.isEmpty()) mDirtySince = now;

    // Smooth enlargement lets a pixel colour its neighbours.
    const int spread = devicePixelRatio() == 1 ? 0 : 1;
    const Rect shown = area.Inset(-spread, -spread);
    mDirty += QRect(shown.left, shown.top, shown.Width(), shown.Height());
    if (mDirty.rectCount() > kMaxDirtyRects) mDirty = mDirty.boundingRect();

    if (now - mDirtySince >= desktop::kFrameTime) Present();
}

void WindowWidget::Present() {
    if (!mDirty.isEmpty()) repaint(std::exchange(mDirty, {}));
}

void WindowWidget::paintEvent(QPaintEvent* event) {
    const PixelView pixels = mWindow.Pixels();
    const QImage image(reinterpret_cast<const uchar*>(pixels.pixels), pixels.width, pixels.height,
                       qsizetype{pixels.stride} * 4, QImage::Format_RGB32);
    QPainter painter(this);
    for (const QRect& uncovered : event->region() - image.rect()) painter.fillRect(uncovered, Qt::black);
    if (devicePixelRatio() == 1 && PaintInPlace(painter, pixels, event->region())) return;

    // Otherwise from an opaque copy. Its margin gives smooth enlargement the same neighbours as it would have had in
    // the whole picture.
    constexpr int kMargin = 2;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatio() != 1);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& area : event->region()) {
        const QRect source = area.adjusted(-kMargin, -kMargin, kMargin, kMargin) & image.rect();
        if (source.isEmpty()) continue;
        QImage piece = image.copy(source);
        auto* const words = reinterpret_cast<Pixel*>(piece.bits());
        for (Pixel& pixel : std::span(words, piece.sizeInBytes() / sizeof(Pixel))) pixel = Opaque(pixel);
        painter.setClipRect(area);
        painter.drawImage(source.topLeft(), piece);
    }
}

Point WindowWidget::GlobalPoint(const QPointF& local) const {
    // Not every desktop tells a window where it is, so global points are made from where the program thinks it is.
    const Point inside{static_cast<int>(std::floor(local.x())), static_cast<int>(std::floor(local.y()))};
    return mWindow.Bounds().TopLeft() + inside;
}

bool WindowWidget::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Enter: {
            // A window that closed above this one kept the pointer's moves to itself: the pointer is here now, and
            // whatever is under it must know, before it moves again.
            const Point where = GlobalPoint(static_cast<QEnterEvent*>(event)->position());
            if (std::exchange(mPointerAway, false) && where != MousePosition())
                input::MouseMoved(&mWindow, where, CurrentModifiers());
            PostEvent(MakeEvent(EventKind::kMouseEntered, &mWindow));
            break;
        }
        case QEvent::Leave:
            mPointerAway = true;
            PostEvent(MakeEvent(EventKind::kMouseExited, &mWindow));
            break;
        case QEvent::WindowActivate:
            mWindow.NoteFocused();
            break;
        case QEvent::WindowDeactivate:
            if (!desktop::IsOffScreen()) input::ReleaseKeys();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
    const auto button = ButtonOf(*event);
    if (!button) return;
    gRealButtonDown = true;
    input::MouseDown(&mWindow, GlobalPoint(event->position()), ModifiersFrom(event->modifiers()), *button);
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (const auto button = ButtonOf(*event))
        input::MouseUp(GlobalPoint(event->position()), ModifiersFrom(event->modifiers()), *button);
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
    desktop::ThinOutMovements();
    input::MouseMoved(&mWindow, GlobalPoint(event->position()), ModifiersFrom(event->modifiers()));
}

void WindowWidget::wheelEvent(QWheelEvent* event) {
    // A touch pad reports fractions of a notch.
    constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
    mWheelRemainder += event->angleDelta();
    const QPoint notches(mWheelRemainder.x() / kNotch, mWheelRemainder.y() / kNotch);
    mWheelRemainder -= notches * kNotch;

    const Point where = GlobalPoint(event->position());
    if (notches.y() != 0) input::Wheel(&mWindow, where, notches.y(), WheelAxis::kVertical);
    if (notches.x() != 0) input::Wheel(&mWindow, where, notches.x(), WheelAxis::kHorizontal);
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
    input::SetModifiers(ModifiersAfter(*event));
    const Key key = KeyFrom(*event);
    const std::u16string text = PrintableText(*event);
    if (key != Key::kNone || !text.empty()) input::KeyDown(&mWindow, key, text, event->isAutoRepeat());
}

void WindowWidget::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    input::SetModifiers(ModifiersAfter(*event));
    if (const Key key = KeyFrom(*event); key != Key::kNone) input::KeyUp(&mWindow, key);
}

void WindowWidget::inputMethodEvent(QInputMethodEvent* event) {
    const QString& text = event->commitString();
    if (!text.isEmpty()) input::KeyDown(&mWindow, Key::kNone, text.toStdU16String(), false);
}

void WindowWidget::moveEvent(QMoveEvent* event) {
    if (mWindow.Style().fullScreen || !event->spontaneous()) return;
    const QPoint origin = geometry().topLeft() - ScreenOrigin();
    mWindow.NoteMoved({origin.x(), origin.y()});
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
    if (!event->spontaneous() || Size{width(), height()} == mWindow.Bounds().GetSize()) return;
    if (mWindow.Style().fullScreen)
        PostEvent(MakeEvent(EventKind::kDisplayChanged));
    else if (mWindow.Style().resizable)
        input::ClickPart(&mWindow, mWindow.Bounds().BottomRight(), WindowPart::kGrow);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (mWindow.Style().fullScreen)
        PostEvent(MakeEvent(EventKind::kQuit));
    else if (mWindow.Style().closeBox)
        input::ClickPart(&mWindow, mWindow.Bounds().TopLeft(), WindowPart::kGoAway);
}

}  // namespace platform
