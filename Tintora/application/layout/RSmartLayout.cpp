/*
 * Works out the display area, design and canvas rectangles from the display modes, then relates
 * them to the window. SetWindowSize() computes the mapped display rectangle, and the conversions
 * between window and layout read it, so they follow the latest window size. Living layouts form a
 * linked list whose head, sCurrent, is what GetCurrent() answers.
 */
#include "Tintora/application/layout/RSmartLayout.h"

#include <cmath>

#include "Gravix/resources/ini/ini.h"
#include "Tintora/Sources/Utility/Configuration.h"
#include "Tintora/application/hosts/MainWindow.h"
#include "platform/events/EventLoop.h"

namespace Tintora {
namespace {

// In design coordinates; the constructor shifts it by the design's place on the display.
constexpr Rect kStandardCanvas{112, 48, 712, 500};

RSmartLayout* sCurrent = nullptr;

struct Extent {
    float width = 0;
    float height = 0;

    Extent(Size size) : width(static_cast<float>(size.width)), height(static_cast<float>(size.height)) {}
    void Scale(float factor) {
        width *= factor;
        height *= factor;
    }
    Size Rounded() const { return {static_cast<int>(width + 0.5F), static_cast<int>(height + 0.5F)}; }
};

// Enlarges in proportion to reach the minimum, then shrinks in proportion to respect the maximum;
// the final clamp may give up the proportions. Between 800x600 and 1024x768, a size of 1920x1080
// shrinks to 1024x576 and is then clamped to 1024x600. Both sides must be above zero, since they
// are divisors.
Extent FitBetween(Extent size, Extent minimum, Extent maximum) {
    size.Scale(std::max({1.0F, minimum.width / size.width, minimum.height / size.height}));
    size.Scale(std::min({1.0F, maximum.width / size.width, maximum.height / size.height}));
    size.width = std::min(std::max(size.width, minimum.width), maximum.width);
    size.height = std::min(std::max(size.height, minimum.height), maximum.height);
    return size;
}

Size SurveyDisplay(std::span<const Size> modes, Size minimum, Size maximum) {
    Size largest;
    for (const Size mode : modes) {
        if (mode.IsEmpty()) continue;
        const Size fitted = FitBetween(mode, minimum, maximum).Rounded();
        // Width and height are maximised separately, so the result need not match a single mode:
        // 1024x600 and 800x768 together give 1024x768.
        largest = {std::max(largest.width, fitted.width), std::max(largest.height, fitted.height)};
    }
    return largest;
}

// `inset` is how far into the pixel the position lies.
int Rescale(int position, double inset, int from, int to) {
    // Rounding down, not towards zero, keeps positions left of or above the origin outside: at
    // half size with an inset of 0.5, position -1 becomes -0.25 and then -1, where a plain cast
    // would give 0.
    return from == 0 ? position : static_cast<int>(std::floor((position + inset) * to / from));
}

}  // namespace

// The initialisers build on each other: the design is centred in the display area, and the canvas
// is offset by the design. The members must therefore stay declared in that order.
RSmartLayout::RSmartLayout(Size minimum, Size maximum, std::span<const Size> displayModes)
    : mPrevious(std::exchange(sCurrent, this)),
      mDisplayRect(Rect::OfSize(SurveyDisplay(displayModes, minimum, maximum))),
      mDesignRect(Rect::OfSize(minimum).CenteredIn(mDisplayRect)),
      mCanvasRect(kStandardCanvas.Offset(mDesignRect.TopLeft())) {
    // The default zone reads the design and display rectangles, so it can be set only once they
    // are known.
    mZoneList.SetDefaultZone(*this);
    SetWindowSize(mDisplayRect.GetSize());
}

RSmartLayout::~RSmartLayout() {
    // Unlinks this layout wherever it stands in the list, so layouts need not be destroyed in
    // reverse order of creation.
    RSmartLayout** link = &sCurrent;
    while (*link != this) link = &(*link)->mPrevious;
    *link = mPrevious;
}

RSmartLayout& RSmartLayout::GetCurrent() {
    if (sCurrent) return *sCurrent;
    // Its constructor links it into the list like any other, so a layout created later takes
    // precedence until it is destroyed.
    static RSmartLayout design(kDesignSize, kDesignSize, {&kDesignSize, 1});
    return design;
}

void RSmartLayout::Load(const std::string& sectionName) {
    const auto read = [&](const char* key, int value) {
        (void)iniGetLong(GetSettingsFile(), sectionName, key, value, INT16_MIN, INT16_MAX);
        return value;
    };
    // The section holds design coordinates, so the present canvas is unmapped to supply the
    // starting values and the result is mapped again. With the design at 112, 84, a canvas corner
    // at 224, 132 is offered as 112, 48.
    const Rect last = mZoneList.GetZoneForRect(mCanvasRect).UnmapRect(mCanvasRect);
    mCanvasRect = mZoneList.MapRect(Rect::At({read("canvasLeft", last.left), read("canvasTop", last.top)},
                                             {read("canvasWidth", last.Width()), read("canvasHeight", last.Height())}));
}

void RSmartLayout::SetWindowSize(Size size, Point origin) {
    // An empty size leaves the previous rectangles in force and keeps FitBetween() from dividing
    // by zero.
    if (size.IsEmpty() || mDisplayRect.IsEmpty()) return;
    mScreenRect = Rect::At(origin, size);
    const Extent window(size);
    const Extent fitted = FitBetween(window, mDesignRect.GetSize(), mDisplayRect.GetSize());
    mFittedRect = Rect::OfSize(fitted.Rounded()).CenteredIn(mDisplayRect);
    // The smaller ratio lets the whole fitted part into the window. For an 800x600 design on a
    // 1024x768 display area, a 1920x1080 window is fitted to 1024x600; the ratios are 1.875 and
    // 1.8, so the display area maps to 1843x1382, and its top and bottom fall outside the window.
    Extent mapped(mDisplayRect.GetSize());
    if (mFittedRect.GetSize() != size)
        mapped.Scale(std::min(window.width / fitted.width, window.height / fitted.height));
    mMappedDisplayRect = Rect::OfSize(mapped.Rounded()).CenteredIn(mScreenRect);
    mWindowRect = mMappedDisplayRect.Intersection(mScreenRect);
}

Point RSmartLayout::WindowToLayout(Point point) const {
    const Point inside = point - mMappedDisplayRect.TopLeft();
    return {Rescale(inside.x, 0.5, mMappedDisplayRect.Width(), mDisplayRect.Width()),
            Rescale(inside.y, 0.5, mMappedDisplayRect.Height(), mDisplayRect.Height())};
}

Point RSmartLayout::LayoutToWindow(Point point) const {
    return mMappedDisplayRect.TopLeft() +
           Point{Rescale(point.x, 0.5, mDisplayRect.Width(), mMappedDisplayRect.Width()),
                 Rescale(point.y, 0.5, mDisplayRect.Height(), mMappedDisplayRect.Height())};
}

Rect RSmartLayout::LayoutToWindow(const Rect& rect) const {
    if (mDisplayRect.IsEmpty()) return rect;
    // Edges are rounded instead of pixel middles, so rectangles that share an edge in the layout
    // still share it in the window.
    const auto x = [&](int edge) {
        return std::lround(1.0 * edge * mMappedDisplayRect.Width() / mDisplayRect.Width());
    };
    const auto y = [&](int edge) {
        return std::lround(1.0 * edge * mMappedDisplayRect.Height() / mDisplayRect.Height());
    };
    return Rect{int(x(rect.left)), int(y(rect.top)), int(x(rect.right)), int(y(rect.bottom))}.Offset(
        mMappedDisplayRect.TopLeft());
}

Point GetMouseInLayout() {
    const Point mouse = platform::MousePosition();
    const MainWindow* const window = MainWindow::Find();
    // Without a main window the screen position is taken as a window position.
    return RSmartLayout::GetCurrent().WindowToLayout(window ? window->ScreenToWindow(mouse) : mouse);
}

}  // namespace Tintora
