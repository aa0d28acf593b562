#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/audio/audioSpatial.h"
#include "Gravix/graphics/cursors/dcCursor.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "platform/events/EventLoop.h"
#include "platform/windows/Window.h"

namespace Tintora {
namespace {

// Where the pointer is in the window, whose screen area is the space that the sounds are placed in. It is asked on the
// render thread, so it asks the window nothing: the window's offset is taken when the window is laid out.
sysPositionProvider ApplicationTrackingPoint(Point windowOffset) {
    return [windowOffset] { return platform::MousePosition() + windowOffset; };
}

}  // namespace

RSmartLayout& RApplication::GetLayout() {
    return RSmartLayout::GetCurrent();
}

const Rect& RApplication::GetLayoutCanvasRect() {
    return GetLayout().GetCanvasRect();
}

const Rect& RApplication::GetLayoutDesignRect() {
    return GetLayout().GetDesignRect();
}

Point RApplication::GetMouseInLayout() {
    const Point mouse = platform::MousePosition();
    return GlobalToLayoutPoint(mWindow ? mWindow->globalToLocal(mouse) : mouse);
}

Point RApplication::GlobalToLayoutPoint(Point point) {
    return GetLayout().WindowToLayout(point);
}

Point RApplication::LayoutToGlobalPoint(Point point) {
    return GetLayout().LayoutToWindow(point);
}

Rect RApplication::LayoutToGlobalRect(const Rect& rect) {
    return GetLayout().LayoutToWindow(rect);
}

void RApplication::FitToWindow() {
    if (!mWindow || !mOffscreenPort) return;
    platform::Window* const window = mWindow->getWindowRef();
    const Rect area = mWindow->GetScreenArea();
    mLayout->SetWindowSize(area.GetSize(), area.TopLeft());
    // The tools' pointers are drawn for the layout, and grow with it.
    dcSetCursorScale(static_cast<double>(mLayout->GetMappedDisplayRect().Width()) / mLayout->GetDisplayRect().Width());
    if (mWindowPort.rect() != window->LocalBounds())
        mWindowPort = dcOwnedPort(dcCreateWindowPort(window->LocalBounds(), window));
    (void)audioSetSpatialSpace(&area);
    (void)sysSetPositionProvider(ApplicationTrackingPoint(mWindow->globalToLocal(Point())));
    if (!mDriver) return;
    mDriver->windowPort = GetWindowPort();
    window->Erase(window->LocalBounds());
    vdBlitWholeScreen();
    vdInvalScreen();
}

void RApplication::OpenWindow() {
    if (!mWindow || std::exchange(mWindowOpened, true)) return;
    mWindow->show();
    // Its pixels hold the screen already, or will as soon as the screen is composed, so nothing is drawn twice.
    mWindow->validateRect(mWindow->getPortBounds());
}

void RApplication::UpdateMenusForModule() {
    if (!mWindow) return;
    const auto bar = mScreen == Screen::kEasel    ? kEaselMenus
                     : mScreen == Screen::kPicker ? kPickerMenus
                                                  : kMinimalMenus;
    mWindow->BuildMenus(bar);
}

}  // namespace Tintora
