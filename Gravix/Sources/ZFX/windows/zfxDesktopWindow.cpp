/*
 * Implements a window with optional scroll bars along its edges and a grow box. The attributes
 * decide on these parts: creation completes the attributes, makes the platform window and then
 * adds the bars. The usable port is the window's area less the strips kept for bars and grow box,
 * so code dealing with the strips asks the base class for the whole area. Size changes run through
 * setSize, which fits the bars to the new area before onResize is called.
 */
#include "Gravix/Sources/ZFX/windows/zfxDesktopWindow.h"

#include "Gravix/Sources/OS/dbgPrintf.h"
#include "Gravix/Sources/ZFX/controls/zfxRegion.h"
#include "Gravix/Sources/ZFX/controls/zfxScrollBar.h"
#include "Gravix/Sources/ZFX/menus/zfxMenu.h"
#include "Gravix/Sources/ZFX/windows/zfxLayerManager.h"
#include "platform/controls/ControlPainter.h"
#include "platform/windows/Theme.h"
#include "platform/windows/Window.h"

namespace {

// A scroll bar overlaps the window's edge by one pixel.
constexpr int kEdgeBand = zfxDesktopWindow::kScrollBarWidth - 1;
constexpr int kLeastSize = 20;
constexpr int kGreatestSize = 16000;

// The first step may add the title bar that the second one tests, so the order matters: kCloseBox
// alone ends up with kTitleBar and kFramed as well.
std::uint16_t normalised(std::uint16_t attributes) {
    if (attributes & (zfxWindow::kCloseBox | zfxWindow::kGrowBox)) attributes |= zfxWindow::kTitleBar;
    if (attributes & (zfxWindow::kTitleBar | zfxWindow::kVerticalScrollBar | zfxWindow::kHorizontalScrollBar))
        attributes |= zfxWindow::kFramed;
    return attributes;
}

// The lower limit wins if the two conflict, as max is applied last. With default limits 5 becomes
// 20 and 20000 becomes 16000.
int limited(int size, int least, int greatest) {
    if (least == zfxDesktopWindow::kDefaultLimit) least = kLeastSize;
    if (greatest == zfxDesktopWindow::kDefaultLimit) greatest = kGreatestSize;
    return std::max(least, std::min(size, greatest));
}

}  // namespace

// Leaves the platform window to create; setSize, setBounds and drawGrowBox do nothing while
// getWindowRef is null.
zfxDesktopWindow::zfxDesktopWindow(zfxWindow* parent, std::uint16_t attributes)
    : zfxWindow(parent), mAttributes(attributes) {
    setColors(platform::theme::kInk, std::nullopt);
}

zfxDesktopWindow::zfxDesktopWindow(zfxWindow* parent, const char* title, const Rect& bounds, std::uint16_t attributes)
    : zfxDesktopWindow(parent, attributes) {
    create(title, bounds, attributes);
}

bool zfxDesktopWindow::isKindOf(std::string_view name) const {
    return name == kClassName || zfxWindow::isKindOf(name);
}

void zfxDesktopWindow::create(const char* title, const Rect& bounds, std::uint16_t attributes) {
    // Set first, because the window options, the scroll bar tests and scrollBarBounds all depend
    // on it.
    mAttributes = normalised(attributes);
    dbgReportingText("zfxDesktopWindow::create() : '%s'", [&] {
        createWindow(bounds, title,
                     {.closeBox = hasAttributes(kCloseBox),
                      .resizable = hasAttributes(kGrowBox),
                      .modal = hasAttributes(kModal)});
        if (hasAttributes(kHorizontalScrollBar)) mHScrollBar = new zfxScrollBar(*this, 0, scrollBarBounds(false));
        if (hasAttributes(kVerticalScrollBar)) mVScrollBar = new zfxScrollBar(*this, 0, scrollBarBounds(true));
    });
}

// Measures a real window, which is destroyed on return. The result holds four margins, not
// coordinates: content from 100 to 300 across with a port from 101 to 284 gives left 1 and right
// 16.
Rect zfxDesktopWindow::getFrameMetrics(std::uint16_t attributes) {
    // Read before the probe is made, so it cannot be the probe itself.
    zfxWindow* const front = state().list.empty() ? nullptr : state().list.front();
    zfxDesktopWindow probe(nullptr, "zfxTestWindow", Rect::OfSize({kLeastSize, kLeastSize}), attributes);
    zfxLayerManager::placeWindow(probe, front);
    const Rect content = probe.getContentBounds();
    const Rect port = probe.getPortBounds().Offset(content.TopLeft());
    return {port.left - content.left, port.top - content.top, content.right - port.right, content.bottom - port.bottom};
}

// A grow box reserves both strips, even without scroll bars.
Rect zfxDesktopWindow::getPortBounds() const {
    Rect bounds = zfxWindow::getPortBounds();
    if (mAttributes & (kGrowBox | kVerticalScrollBar)) bounds.right -= kEdgeBand;
    if (mAttributes & (kGrowBox | kHorizontalScrollBar)) bounds.bottom -= kEdgeBand;
    return bounds;
}

// The extra pixel on the outer side brings the thickness from kEdgeBand to kScrollBarWidth. This
// holds for a bar whose attribute is set, since that is what moves the inner edge away from the
// whole one.
Rect zfxDesktopWindow::scrollBarBounds(bool vertical) const {
    const Rect whole = zfxWindow::getPortBounds();
    const Rect inner = zfxDesktopWindow::getPortBounds();
    return vertical ? Rect{inner.right, whole.top - 1, whole.right + 1, inner.bottom + 1}
                    : Rect{whole.left - 1, inner.bottom, inner.right + 1, whole.bottom + 1};
}

zfxControl* zfxDesktopWindow::controlAt(Point globalPoint) const {
    for (zfxScrollBar* bar : {mHScrollBar, mVScrollBar})
        if (bar && bar->isHitBy(globalToLocal(globalPoint))) return bar;
    return zfxWindow::controlAt(globalPoint);
}

void zfxDesktopWindow::mouseDownInControl(zfxControl* control, const platform::Event& event, bool doubleClick) {
    const bool isEdgeBar = control == mHScrollBar || control == mVScrollBar;
    // The edge bars lie outside the reduced port and need the whole area. The region has to be a
    // named local to last through the call below.
    const zfxRegion clip(*getWindowRef(), isEdgeBar ? zfxWindow::getPortBounds() : getPortBounds());
    zfxWindow::mouseDownInControl(control, event, doubleClick);
}

void zfxDesktopWindow::setMenu(zfxMenu* menu) {
    zfxWindow::setMenu(menu);
    if (menu) zfxMenu::drawMenuBar();
}

void zfxDesktopWindow::resume() {
    if (mAttributes & (kModal | kFloating)) activate();
    zfxWindow::resume();
}

// The bars and the grow box come after the base class's controls, so they end up on top where
// these overlap.
void zfxDesktopWindow::drawControls(const Rect& rect) {
    zfxWindow::drawControls(rect);
    for (zfxScrollBar* bar : {mHScrollBar, mVScrollBar})
        if (bar) bar->drawPart(rect);
    drawGrowBox();
}

void zfxDesktopWindow::drawGrowBox() {
    if (!hasAttributes(kGrowBox) || !getWindowRef()) return;
    const Rect box = Rect::At(getPortBounds().BottomRight(), {kEdgeBand, kEdgeBand}).Inset(2, 2);
    platform::ControlPainter painter(*getWindowRef(), box);
    painter.Erase();
    // Draws diagonals that shorten towards the bottom right corner; a box 11 pixels wide gets them
    // at 0, 4 and 8.
    for (int inset = 0; inset < box.Width(); inset += 4)
        painter.GetCanvas().StrokeLine(platform::PointF::From({box.left + inset, box.bottom}),
                                       platform::PointF::From({box.right, box.top + inset}), platform::theme::kLip);
}

void zfxDesktopWindow::setBounds(const Rect& bounds) {
    if (getWindowRef()) getWindowRef()->Move(bounds.TopLeft());
    setSize(bounds.Width(), bounds.Height());
}

// Applies no limits of its own; clickGrow does so beforehand. The platform window is resized first
// because the bars take their bounds from its new area.
void zfxDesktopWindow::setSize(int width, int height) {
    if (!getWindowRef()) return;
    getWindowRef()->Resize({width, height});
    eraseRect(zfxWindow::getPortBounds());
    invalidateRect(zfxWindow::getPortBounds());
    if (mHScrollBar) mHScrollBar->setBounds(scrollBarBounds(false));
    if (mVScrollBar) mVScrollBar->setBounds(scrollBarBounds(true));
    onResize();
}

void zfxDesktopWindow::clickDrag(const platform::Event&) {
    zfxLayerManager::dragWindow(*this);
}

void zfxDesktopWindow::clickGoAway(const platform::Event&) {
    // Requires a window made with new, and neither this method nor its caller may touch the object
    // afterwards.
    if (canClose()) delete this;
}

void zfxDesktopWindow::clickGrow(const platform::Event&) {
    const Size wanted = getWindowRef()->RequestedSize();
    // The rectangle carries limits, not a place: left and top are the least width and height,
    // right and bottom the greatest.
    const Rect limits = getSizeLimits();
    setSize(limited(wanted.width, limits.left, limits.right), limited(wanted.height, limits.top, limits.bottom));
}
