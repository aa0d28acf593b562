/*
 * Keeps the wanted look of the pointer in one shared Pointer and applies it later. The setters
 * only record a value and raise the changed flag; PresentCursor works out what should show,
 * compares it with what was last presented, and sets a toolkit cursor on the windows that need
 * one. A look that is changed and put back between two presents therefore sets nothing anew.
 */
#include "platform/windows/Cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>

#include "platform/base/Immortal.h"
#include "platform/windows/Desktop.h"
#include "platform/windows/WindowWidget.h"

namespace platform {
namespace {

struct Pointer {
    Cursor system = StandardCursor::kArrow;
    bool systemVisible = true;
    std::optional<CursorImage> overlay;
    double overlayScale = 1;

    bool changed = false;
    std::optional<Cursor> presented = StandardCursor::kArrow;
    double presentedScale = 1;
};

// Raises the flag on every call, so functions that only read take Immortal<Pointer>() directly.
Pointer& ChangePointer() {
    auto& pointer = Immortal<Pointer>();
    pointer.changed = true;
    return pointer;
}

Qt::CursorShape ShapeOf(StandardCursor cursor) {
    switch (cursor) {
        case StandardCursor::kIBeam:
            return Qt::IBeamCursor;
        case StandardCursor::kCross:
            return Qt::CrossCursor;
        case StandardCursor::kWatch:
            return Qt::WaitCursor;
        case StandardCursor::kHand:
            return Qt::PointingHandCursor;
        case StandardCursor::kArrow:
            break;
    }
    return Qt::ArrowCursor;
}

QCursor MakeCursor(const std::optional<Cursor>& cursor, double scale, double density) {
    if (!cursor) return Qt::BlankCursor;
    if (const auto* standard = std::get_if<StandardCursor>(&*cursor)) return ShapeOf(*standard);

    const auto& [size, pixels, hotSpot] = std::get<CursorImage>(*cursor);
    // With fewer pixels than the size promises, the image below would read past the end of the
    // vector. The product is computed in ptrdiff_t, which is wider than int on 64-bit Windows and
    // Linux.
    if (size.IsEmpty() || std::ssize(pixels) < std::ptrdiff_t{size.width} * size.height) return Qt::ArrowCursor;
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), size.width, size.height, QImage::Format_ARGB32);
    // Scaled to device pixels: a 16 by 16 image at scale 2 and density 1.5 becomes 48 by 48
    // pixels, which the pixel ratio then shows as 32 by 32 points.
    QPixmap pixmap = QPixmap::fromImage(
        image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(image.size() * scale * density, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(density);

    // X11 counts a hot spot in the picture's pixels, other desktops in points.
    const double hotScale = QGuiApplication::platformName() == u"xcb" ? scale * density : scale;
    // Aims at the middle of the enlarged pixel: 3 of 16 at a hotScale of 2 gives 3.5 * 2 = 7. A
    // hot spot outside the image moves to its edge, so 20 counts as 15.
    const auto place = [&](int at, int extent) {
        return static_cast<int>((std::clamp(at, 0, extent - 1) + 0.5) * hotScale);
    };
    return QCursor(pixmap, place(hotSpot.x, size.width), place(hotSpot.y, size.height));
}

}  // namespace

void SetSystemCursor(Cursor cursor) {
    ChangePointer().system = std::move(cursor);
}

void SetSystemCursorVisible(bool visible) {
    ChangePointer().systemVisible = visible;
}

bool IsSystemCursorVisible() {
    return Immortal<Pointer>().systemVisible;
}

void SetCursorOverlay(std::optional<CursorImage> image) {
    ChangePointer().overlay = std::move(image);
}

void SetCursorOverlayScale(double scale) {
    ChangePointer().overlayScale = scale;
}

std::optional<Cursor> ShownCursor() {
    const auto& pointer = Immortal<Pointer>();
    if (pointer.overlay) return *pointer.overlay;
    return pointer.systemVisible ? std::optional(pointer.system) : std::nullopt;
}

void desktop::PresentCursor() {
    auto& pointer = Immortal<Pointer>();
    bool differs = false;
    if (std::exchange(pointer.changed, false)) {
        auto shown = ShownCursor();
        // Without an overlay the scale counts as 1, so a new overlay scale alone does not touch
        // the system cursor.
        const double scale = pointer.overlay ? pointer.overlayScale : 1;
        differs = shown != pointer.presented || scale != pointer.presentedScale;
        pointer.presented = std::move(shown);
        pointer.presentedScale = scale;
    }
    for (const Window* window : Window::All()) {
        WindowWidget* const widget = window->Widget();
        // setCursor sets WA_SetCursor, so a widget without it is a new one and gets its cursor
        // even when nothing differs.
        if (!widget || (!differs && widget->testAttribute(Qt::WA_SetCursor))) continue;
        widget->setCursor(MakeCursor(pointer.presented, pointer.presentedScale, widget->devicePixelRatio()));
    }
}

}  // namespace platform
