/*
 * Orders windows by working out, for each one, the window that it must lie directly behind, with
 * null meaning the very front. Showing or selecting a window places it, deactivates the ordinary
 * window that was active, and then makes the new one active. Members of a family move together:
 * raiseInFamily reorders the child lists up to the root, and placeFamily stacks everything above
 * that root. The active window is kept in zfxWindow::state(), as is the window list, which placing
 * a window updates along with the platform's own order.
 */
#include "Gravix/Sources/ZFX/windows/zfxLayerManager.h"

#include <ranges>

#include "Gravix/Sources/ZFX/windows/zfxWindow.h"
#include "Gravix/graphics/cursors/CMCursorManager.h"
#include "platform/windows/Window.h"

namespace zfxLayerManager {
namespace {

bool isOrdinary(const zfxWindow& window) {
    // The base hasAttributes answers false, so a window that does not override it counts as
    // ordinary.
    return !window.hasAttributes(zfxWindow::kModal) && !window.hasAttributes(zfxWindow::kFloating);
}

bool isActiveIn(const zfxWindow* window, std::uint16_t layer) {
    return window && window->hasAttributes(layer) && window->isActive();
}

zfxWindow* backWindowOf(std::uint16_t layer) {
    // Searches from the back. Platform windows that have no zfxWindow are passed over.
    for (const platform::Window* shown : platform::Window::All() | std::views::reverse)
        if (zfxWindow* window = zfxWindow::findByWindowRef(shown); isActiveIn(window, layer)) return window;
    return nullptr;
}

// The window just above the top of this one's layer; null when that is the very front.
zfxWindow* windowAboveLayerOf(const zfxWindow& window) {
    if (window.hasAttributes(zfxWindow::kModal)) return nullptr;
    // With an active modal M and an active floating F, an ordinary window goes behind F, a
    // floating one behind M.
    zfxWindow* const floating = window.hasAttributes(zfxWindow::kFloating) ? nullptr : backFloatingWindow();
    return floating ? floating : backModalWindow();
}

// Makes the window its parent's first child, and so on upwards. Returns the topmost ancestor, or the window itself.
zfxWindow& raiseInFamily(zfxWindow& window) {
    zfxWindow* const parent = window.getParent();
    if (!parent) return window;
    // Adding a child again moves it to the front of the list, the order that placeChildren
    // follows.
    parent->addChildWindow(&window);
    return raiseInFamily(*parent);
}

// Stacks downwards from `last`, each window after its own descendants. For children A, with a
// child A1, and B, the order is A1, A, B, and `last` ends as B. A hidden child is skipped with all
// below it.
void placeChildren(const zfxWindow& parent, zfxWindow*& last) {
    for (zfxWindow* child : parent.getChildWindows()) {
        if (!isOrdinary(*child) || !child->isVisible()) continue;
        placeChildren(*child, last);
        placeWindow(*child, std::exchange(last, child));
    }
}

// Modal and floating windows stay active, since the searches by layer count active ones alone.
void deactivateOrdinaryActiveWindow() {
    if (zfxWindow* active = activeWindow(); active && isOrdinary(*active)) active->deactivate();
}

void makeActive(zfxWindow& window) {
    // Recorded first, so that code run by the activation already finds this window as the active
    // one. The window must have a platform window.
    zfxWindow::state().active = &window;
    window.getWindowRef()->Focus();
    window.activate();
}

}  // namespace

std::unique_ptr<platform::Window> createCustomWindow(const zfxWindow& window, const Rect& bounds, std::string title,
                                                     const platform::WindowStyle& style) {
    // Looked up before the new platform window exists, so it plays no part in the search.
    const zfxWindow* const above = windowAboveLayerOf(window);
    auto created = std::make_unique<platform::Window>(bounds, std::move(title), style);
    if (above) created->SendBehind(*above->getWindowRef());
    return created;
}

void showWindow(zfxWindow& window) {
    if (window.isVisible() || !window.getWindowRef()) return;
    zfxWindow* above = windowAboveLayerOf(window);
    // Children are listed front to back, so this ends at the rearmost visible one and the window
    // goes behind them all.
    for (zfxWindow* child : window.getChildWindows())
        if (child->isVisible()) above = child;

    deactivateOrdinaryActiveWindow();
    window.getWindowRef()->SetVisible(true);
    placeWindow(window, above);
    makeActive(window);

    // Ancestors must be visible before the family is placed, because placeChildren skips a hidden
    // window together with its descendants.
    for (const zfxWindow* parent = window.getParent(); parent; parent = parent->getParent())
        if (parent->getWindowRef()) parent->getWindowRef()->SetVisible(true);
    if (zfxWindow& root = raiseInFamily(window); &root != &window) placeWindow(root, placeFamily(root));
}

void hideWindow(zfxWindow& window) {
    if (!window.isVisible()) return;
    // Children go first; those of a window that is already hidden are not visited.
    for (zfxWindow* child : window.getChildWindows()) hideWindow(*child);
    window.getWindowRef()->SetVisible(false);
}

void selectWindow(zfxWindow& window) {
    if (isActiveWindow(&window) || !window.getWindowRef()) return;
    // A window with relatives brings its whole family forward; a lone, modal or floating one moves
    // by itself within its layer.
    if (isOrdinary(window) && (window.getParent() || !window.getChildWindows().empty())) {
        zfxWindow& root = raiseInFamily(window);
        placeWindow(root, placeFamily(root));
    } else {
        placeWindow(window, windowAboveLayerOf(window));
    }
    deactivateOrdinaryActiveWindow();
    makeActive(window);
}

void dragWindow(zfxWindow& window) {
    if (window.getWindowRef()) window.getWindowRef()->BeginDrag();
}

zfxWindow* activeWindow() {
    return zfxWindow::state().active;
}

bool isActiveWindow(const zfxWindow* window) {
    return window == activeWindow();
}

zfxWindow* frontModalWindow() {
    for (const platform::Window* shown : platform::Window::All()) {
        zfxWindow* const window = zfxWindow::findByWindowRef(shown);
        // A platform window without a zfxWindow ends the search with null when it lies in front of
        // the modal one.
        if (!window || isActiveIn(window, zfxWindow::kModal)) return window;
    }
    return nullptr;
}

zfxWindow* backModalWindow() {
    return backWindowOf(zfxWindow::kModal);
}

zfxWindow* backFloatingWindow() {
    return backWindowOf(zfxWindow::kFloating);
}

void suspendAll() {
    zfxWindow::forEach([](zfxWindow& window) { window.suspend(); });
    cursorSetSystemCursor(platform::StandardCursor::kArrow);
}

void resumeAll() {
    zfxWindow::forEach([](zfxWindow& window) { window.resume(); });
    // Suspending deactivated the windows but left state().active alone, so the window that had the
    // keys gets them back.
    if (zfxWindow* active = activeWindow()) active->activate();
}

void placeWindow(zfxWindow& window, zfxWindow* behind) {
    if (behind)
        window.sendBehind(*behind);
    else
        window.bringToFront();
}

zfxWindow* placeFamily(zfxWindow& root) {
    zfxWindow* last = nullptr;
    for (const std::uint16_t layer : {zfxWindow::kModal, zfxWindow::kFloating}) {
        // forEach walks a copy of the list, so reordering it in the loop is harmless.
        zfxWindow::forEach([&](zfxWindow& window) {
            if (!window.isVisible() || !window.hasAttributes(layer)) return;
            // The first window found is placed behind null, at the very front, and each later one
            // behind the one before. For a modal M, a floating F and a child A of the root, the
            // order is M, F, A, and A is returned.
            placeWindow(window, std::exchange(last, &window));
            window.activate();
        });
    }
    placeChildren(root, last);
    return last;
}

}  // namespace zfxLayerManager
