/*
 * Tests how windows and controls are ordered, focused, closed and laid out, using real desktop
 * windows opened over the rig's main window. Input goes through the event queue or straight to the
 * layer manager, and the outcome is read from the stacking list, the shared window state and the
 * main window's log.
 */
#include "Gravix/Sources/ZFX/controls/zfxEditor.h"
#include "Gravix/Sources/ZFX/controls/zfxScrollBar.h"
#include "Gravix/Sources/ZFX/windows/zfxDesktopWindow.h"
#include "Gravix/Sources/ZFX/windows/zfxLayerManager.h"
#include "platform/windows/Window.h"
#include "tests/Gravix/Sources/ZFX/framework/Rig.h"

namespace test {
namespace {

using namespace platform;
using testing::ElementsAre;

zfxDesktopWindow* Open(const char* title, std::uint16_t attributes = 0, zfxWindow* parent = nullptr) {
    auto* const window = new zfxDesktopWindow(parent, title, {100, 100, 300, 250}, attributes);
    window->show();
    return window;
}

// Lists titles from front to back, so the first entry is the topmost window.
Log Stacking() {
    Log titles;
    for (const Window* window : Window::All()) titles.push_back(window->Title());
    return titles;
}

TEST_F(Framework, WindowsKeepToTheirLayersWithChildrenAboveParents) {
    Open("floating", zfxWindow::kFloating);
    zfxWindow* const parent = Open("parent");
    Open("child", 0, parent);
    Open("other");
    EXPECT_THAT(Stacking(), ElementsAre("floating", "other", "child", "parent", "Framework"));

    // Selecting the parent lifts its child with it, past "other" but not past the floating window.
    // "late" is the newest window, yet it stays below the modal and floating layers.
    zfxLayerManager::selectWindow(*parent);
    Open("modal", zfxWindow::kModal);
    Open("late");
    EXPECT_THAT(Stacking(), ElementsAre("modal", "floating", "late", "child", "parent", "other", "Framework"));
}

TEST_F(Framework, NothingPointsAtAWindowOrControlThatIsGone) {
    zfxWindow* const parent = Open("parent", zfxWindow::kCloseBox);
    zfxWindow* const child = Open("child", 0, parent);
    auto* const editor = new zfxLineEditor(*child, 1, {10, 10, 100, 30}, "");
    child->setFocus(editor);
    delete editor;
    EXPECT_EQ(child->getFocus(), nullptr);

    parent->captureMouse(true);
    // The close goes through normal event dispatch while the parent holds the mouse capture. The
    // child outlives its parent, so the test deletes it later.
    PostEvent({.kind = EventKind::kMouseDown, .window = parent->getWindowRef(), .part = WindowPart::kGoAway});
    Settle();
    EXPECT_FALSE(zfxWindow::exists(parent));
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(zfxWindow::state().capture, nullptr);
    EXPECT_EQ(zfxWindow::state().eventTarget, nullptr);

    delete child;
    Press(Key::kA);
    // With both windows gone the key reaches the main window: key code 65, character 97, which is
    // a lower-case a.
    EXPECT_THAT(Main().log, ElementsAre("key 65 97"));
}

TEST_F(Framework, ControlsAreFoundNewestFirstAndTheNextOneWrapsRound) {
    zfxDesktopWindow* const window = Open("controls");
    auto* const older = new zfxLineEditor(*window, 1, {10, 10, 100, 30}, "");
    // Both editors share the id 1 on purpose, so finding by id has to choose between them.
    auto* const newer = new zfxLineEditor(*window, 1, {10, 40, 100, 60}, "");
    EXPECT_EQ(window->findControl(1), newer);
    EXPECT_EQ(window->nextControl(newer), older);
    EXPECT_EQ(window->nextControl(older), newer);
    EXPECT_EQ(window->nextControl(nullptr), nullptr);

    const Rect content = window->getContentBounds();
    // The content area includes its left and top edges but not its right and bottom ones.
    EXPECT_TRUE(window->containsPoint(content.TopLeft()));
    EXPECT_FALSE(window->containsPoint({content.right, content.top}));
    EXPECT_FALSE(window->containsPoint({content.left, content.bottom}));
}

TEST_F(Framework, SelectingAModalWindowLeavesAnotherModalOneActive) {
    zfxWindow* const first = Open("first", zfxWindow::kModal | zfxWindow::kCloseBox);
    zfxWindow* const second = Open("second", zfxWindow::kModal);
    zfxLayerManager::selectWindow(*first);
    EXPECT_TRUE(first->isActive() && second->isActive());
    EXPECT_EQ(zfxLayerManager::activeWindow(), first);
    EXPECT_EQ(static_cast<zfxDesktopWindow*>(first)->getAttributes(), zfxWindow::kModal | 0x000B);

    // Showing a window that is already visible must not take activation from the selected one.
    second->show();
    EXPECT_EQ(zfxLayerManager::activeWindow(), first);
}

TEST_F(Framework, EdgeScrollBarsFollowTheSizeAndTakeClicks) {
    zfxDesktopWindow* const window =
        Open("scrolling", zfxWindow::kGrowBox | zfxWindow::kVerticalScrollBar | zfxWindow::kHorizontalScrollBar);
    EXPECT_EQ(window->getAttributes(), 0xC00D);
    window->setBounds({50, 50, 350, 250});
    // The bounds are 300 by 200 and each bar takes 15 from the content, leaving 285 by 185. The
    // bars are 16 thick, so their outer edges reach one past the window, to 301 and 201.
    EXPECT_EQ(window->getPortBounds(), (Rect{0, 0, 285, 185}));
    EXPECT_EQ(window->getHScrollBar()->getBounds(), (Rect{-1, 185, 286, 201}));
    EXPECT_EQ(window->getVScrollBar()->getBounds(), (Rect{285, -1, 301, 186}));
    // The point is in screen coordinates: less the window's corner at 50,50 it is 290,50, which
    // lies inside the vertical bar.
    EXPECT_EQ(window->controlAt({340, 100}), window->getVScrollBar());
    EXPECT_EQ(zfxDesktopWindow::getFrameMetrics(zfxWindow::kVerticalScrollBar), (Rect{0, 0, 15, 0}));
}

}  // namespace
}  // namespace test
