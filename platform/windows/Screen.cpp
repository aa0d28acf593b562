/*
 * Answers how large the screen is and keeps the presentation mode, which also decides whether the
 * menu bar shows.
 */
#include "platform/windows/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/events/EventLoop.h"
#include "platform/events/TestDriver.h"
#include "platform/windows/Desktop.h"
#include "platform/windows/Menu.h"
#include "platform/windows/WindowWidget.h"

namespace platform {
namespace {

Size gOffScreenSize{800, 600};
PresentationMode gMode = PresentationMode::kNormal;
std::uint32_t gOptions = 0;

}  // namespace

Rect MainScreenBounds() {
    if (desktop::IsOffScreen()) return Rect::OfSize(gOffScreenSize);
    const WindowWidget* const fullScreen = WindowWidget::FullScreen();
    // A full-screen window's own size goes before that of the primary screen.
    const QSize size = fullScreen ? fullScreen->size() : QGuiApplication::primaryScreen()->size();
    return {0, 0, size.width(), size.height()};
}

void InjectScreenSize(Size size) {
    gOffScreenSize = size;
    // The new size shows in MainScreenBounds only when drawing off screen. With no windows, no
    // event is posted.
    if (!Window::All().empty()) PostEvent(MakeEvent(EventKind::kDisplayChanged));
}

void SetPresentationMode(PresentationMode mode, std::uint32_t options) {
    gMode = mode;
    gOptions = options;
    // The bar is hidden in kAllHidden alone; the options are just stored.
    SetMenuBarVisible(mode != PresentationMode::kAllHidden);
}

void GetPresentationMode(PresentationMode* mode, std::uint32_t* options) {
    *mode = gMode;
    *options = gOptions;
}

}  // namespace platform
