/*
 * Keeps each window as a buffer of pixels with bounds and a place in one front-to-back list, and
 * mirrors it in a toolkit widget that is made when the window is first shown. Calls from the
 * program change this state first and then make the widget follow. News from the desktop comes
 * back through NoteMoved and NoteFocused, which post events. The list and gFocused are shared by
 * all windows, so hiding or destroying one has to hand the focus on.
 */
#include "platform/windows/Window.h"

#include <QApplication>
#include <QWindow>

#include "platform/base/Immortal.h"
#include "platform/events/EventLoop.h"
#include "platform/windows/Application.h"
#include "platform/windows/Desktop.h"
#include "platform/windows/Theme.h"
#include "platform/windows/WindowWidget.h"

namespace platform {
namespace {

struct WindowList : std::vector<Window*> {};

// The one of these windows that had the focus last. Native dialogs do not count.
Window* gFocused = nullptr;

std::vector<Window*>& Windows() {
    return Immortal<WindowList>();
}

// A negative side would turn into a huge count when Resize casts it for the buffer: {-5, 20}
// becomes {0, 20}.
Size AtLeastNothing(Size size) {
    return {std::max(size.width, 0), std::max(size.height, 0)};
}

}  // namespace

Window::Window(const Rect& bounds, std::string title, WindowStyle style)
    : mBounds(Rect::At(bounds.TopLeft(), {})), mTitle(std::move(title)), mStyle(style), mContentColor(theme::kKey) {
    // The bounds start out empty, so Resize sees a change and makes the buffer, filled with the
    // content colour set above.
    Resize(bounds.GetSize());
    Windows().insert(Windows().begin(), this);
}

Window::~Window() {
    DropWidget();
    std::erase(Windows(), this);
    desktop::DropEventsOf(this);
    // The window is hidden and off the list by now, so Front cannot choose it again. In the
    // background PassFocusOn does nothing, and the next line keeps gFocused from pointing at a
    // dead window.
    PassFocusOn();
    if (gFocused == this) gFocused = nullptr;
}

PixelView Window::Pixels() {
    return {mPixels.data(), mBounds.Width(), mBounds.Height(), mBounds.Width()};
}

void Window::MarkDirty(const Rect& area) {
    const Rect inside = area.Intersection(LocalBounds());
    if (mWidget && !inside.IsEmpty()) mWidget->MarkDirty(inside);
}

void Window::Present() {
    if (mWidget) mWidget->Present();
}

Rect Window::FrameBounds() const {
    if (!mWidget || !mWidget->windowHandle()) return mBounds;
    const QMargins frame = mWidget->windowHandle()->frameMargins();
    return {mBounds.left - frame.left(), mBounds.top - frame.top(), mBounds.right + frame.right(),
            mBounds.bottom + frame.bottom()};
}

void Window::Move(Point origin) {
    NoteMoved(origin);
    if (mWidget) mWidget->FollowBounds();
}

void Window::NoteMoved(Point origin) {
    if (origin == mBounds.TopLeft()) return;
    mBounds = mBounds.MovedTo(origin);
    PostEvent(MakeEvent(EventKind::kBoundsChanged, this));
}

void Window::Resize(Size size) {
    size = AtLeastNothing(size);
    if (size != mBounds.GetSize()) {
        std::vector<Pixel> pixels(static_cast<std::size_t>(size.width) * size.height, mContentColor);
        // A view into the old buffer, which must live until the rows are copied. From 100 by 50 to
        // 80 by 60, 50 rows of 80 pixels are kept and the last ten rows stay in the content
        // colour.
        const PixelView kept = Pixels().Crop(Rect::OfSize(size));
        for (int y = 0; y < kept.height; ++y) std::ranges::copy(kept.RowSpan(y), pixels.begin() + y * size.width);
        mPixels = std::move(pixels);
        mBounds = Rect::At(mBounds.TopLeft(), size);
        mInvalid = LocalBounds();
        if (mVisible) PostEvent(MakeEvent(EventKind::kBoundsChanged, this));
    }
    // Done even when the size is unchanged, which brings a widget that the user has pulled to
    // another size back to the window's bounds.
    if (mWidget) mWidget->FollowBounds();
    MarkDirty(LocalBounds());
}

Size Window::RequestedSize() const {
    return mWidget ? Size{mWidget->width(), mWidget->height()} : mBounds.GetSize();
}

void Window::SetTitle(std::string title) {
    mTitle = std::move(title);
    if (mWidget) mWidget->setWindowTitle(QString::fromStdString(mTitle));
}

void Window::SetContentColor(Pixel color) {
    mContentColor = color;
    Erase(LocalBounds());
}

void Window::Erase(const Rect& area) {
    Pixels().Crop(area).Fill(mContentColor);
    MarkDirty(area);
}

void Window::SetVisible(bool visible) {
    // The flag changes before anything else, so PassFocusOn below already passes over a window
    // that is being hidden.
    if (std::exchange(mVisible, visible) == visible) return;
    if (visible) {
        // The toolkit needs its application object before any widget is made.
        StartApplication();
        if (!mWidget) mWidget = std::make_unique<WindowWidget>(*this);
        mWidget->Show();
        Invalidate(LocalBounds());
    } else {
        if (mWidget && (!mStyle.fullScreen || IsApplicationInFront())) mWidget->hide();
        PassFocusOn();
    }
}

// The pixels and bounds stay, so a later SetVisible(true) makes a new widget for them. Clearing
// mVisible first makes NoteFocused ignore this window while it hides.
void Window::DropWidget() {
    mVisible = false;
    // Hiding sends events that the widget should still be whole for.
    if (mWidget) mWidget->hide();
    mWidget.reset();
}

void Window::Focus() {
    // Set without an event. When the desktop then activates the widget, NoteFocused finds nothing
    // new and posts no kActivate.
    gFocused = this;
    if (mWidget && mVisible && IsApplicationInFront() && !mWidget->isActiveWindow()) mWidget->activateWindow();
}

void Window::NoteFocused() {
    if (gFocused == this || !mVisible) return;
    if (gFocused && gFocused->mVisible) PostEvent(MakeEvent(EventKind::kDeactivate, gFocused));
    gFocused = this;
    PostEvent(MakeEvent(EventKind::kActivate, this));
}

void Window::PassFocusOn() {
    if (gFocused != this || !IsApplicationInFront()) return;
    // Cleared first, so that NoteFocused posts no kDeactivate for the window that is going.
    gFocused = nullptr;
    if (Window* const next = Front()) next->NoteFocused();
}

void Window::BringToFront() {
    std::erase(Windows(), this);
    Windows().insert(Windows().begin(), this);
    if (mWidget && mVisible && !mStyle.fullScreen && !desktop::IsOffScreen()) mWidget->raise();
}

void Window::SendBehind(const Window& other) {
    if (&other == this) return;
    std::erase(Windows(), this);
    // The other window must be in the list, as it is from construction to destruction. With A, B,
    // C, sending A behind B leaves B, C and then gives B, A, C. Only the list changes, not the
    // widgets' order on the desktop.
    Windows().insert(std::ranges::find(Windows(), &other) + 1, this);
}

void Window::Invalidate(const Rect& area) {
    mInvalid = mInvalid.Union(area.Intersection(LocalBounds()));
}

void Window::Validate(const Rect& area) {
    const auto toolkitRect = [](const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); };
    // One rectangle has to hold what is left. Validating the left 40 columns of a 100 by 100 area
    // leaves the right 60, but validating a hole in its middle leaves all of it invalid.
    const QRect rest = (QRegion(toolkitRect(mInvalid)) - toolkitRect(area)).boundingRect();
    mInvalid = Rect::At({rest.x(), rest.y()}, {rest.width(), rest.height()});
}

void Window::BeginDrag() {
    if (mWidget && mWidget->windowHandle()) mWidget->windowHandle()->startSystemMove();
}

const std::vector<Window*>& Window::All() {
    return Windows();
}

Window* Window::Front() {
    const auto found = std::ranges::find_if(Windows(), &Window::IsVisible);
    return found != Windows().end() ? *found : nullptr;
}

Window* Window::At(Point point) {
    // Only the content area counts, so a point on the frame finds the window beneath or null.
    for (Window* window : Windows())
        if (window->mVisible && window->mBounds.Contains(point)) return window;
    return nullptr;
}

QWidget* Window::DialogParent() {
    // Asks the widget and not mVisible, since a full-screen window hidden in the background keeps
    // its widget on the desktop.
    for (const Window* window : Windows())
        if (window->mWidget && window->mWidget->isVisible()) return window->mWidget.get();
    return nullptr;
}

}  // namespace platform
