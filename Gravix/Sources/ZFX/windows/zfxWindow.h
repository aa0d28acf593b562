#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/tString.h"
#include "Gravix/Sources/ZFX/zfxKeyStroke.h"
#include "Gravix/Sources/ZFX/zfxObject.h"
#include "platform/events/Event.h"

namespace platform {
class EventHandler;
struct WindowStyle;
}  // namespace platform

class zfxControl;
class zfxMenu;
class zfxPopup;
class zfxWindow;
struct zfxNotification;

// The windows that the loop routes events to. A window that is destroyed leaves all of these.
struct zfxWindowState {
    std::vector<zfxWindow*> list;      // Every live window, front to back.
    zfxWindow* capture = nullptr;      // Gets the pointer wherever it is.
    zfxWindow* eventTarget = nullptr;  // Got the last press, so gets the release.
    zfxWindow* active = nullptr;
    zfxWindow* mouseOver = nullptr;
};

// The base of all windows. It turns the loop's events into calls of hooks, and owns its controls, but not its child
// windows or its menu.
class zfxWindow : public zfxObject {
public:
    static constexpr std::string_view kClassName = "zfxWindow";

    // Attributes.
    static constexpr std::uint16_t kFramed = 0x0001;
    static constexpr std::uint16_t kCloseBox = 0x0002;
    static constexpr std::uint16_t kGrowBox = 0x0004;
    static constexpr std::uint16_t kTitleBar = 0x0008;
    static constexpr std::uint16_t kFloating = 0x0010;
    static constexpr std::uint16_t kModal = 0x0020;
    static constexpr std::uint16_t kVerticalScrollBar = 0x4000;
    static constexpr std::uint16_t kHorizontalScrollBar = 0x8000;

    static constexpr Pixel kDefaultForeColor = MakePixel(0, 0, 0);
    static constexpr Pixel kDefaultBackColor = MakePixel(255, 255, 255);

    explicit zfxWindow(zfxWindow* parent);
    zfxWindow(const zfxWindow&) = delete;
    zfxWindow& operator=(const zfxWindow&) = delete;
    ~zfxWindow() override;
    bool isKindOf(std::string_view name) const override;

    static zfxWindowState& state();
    static zfxWindow* findByWindowRef(const platform::Window* window);
    // Visits the window list in order. The function may make and destroy windows.
    template <typename Function>
    static void forEach(Function function) {
        for (zfxWindow* window : std::vector(state().list))
            if (exists(window)) function(*window);
    }
    static bool exists(const zfxWindow* window);

    platform::Window* getWindowRef() const { return mWindow.get(); }
    zfxWindow* getParent() const { return mParent; }
    const std::vector<zfxWindow*>& getChildWindows() const { return mChildWindows; }
    // Puts the child first, also when it is one already.
    void addChildWindow(zfxWindow* child);
    void removeChildWindow(zfxWindow* child);
    void bringToFront();
    void sendBehind(zfxWindow& other);

    // State and geometry.
    virtual void show();
    virtual void hide();
    virtual void activate();
    virtual void deactivate();
    virtual void suspend();
    virtual void resume();
    virtual bool isActive() const { return mActive; }
    virtual bool isVisible() const;
    virtual bool isSuspendHidden() const { return mSuspendHidden; }
    virtual bool isChildOf(const zfxWindow* window) const;
    virtual bool hasAttributes(std::uint16_t /*mask*/) const { return false; }
    // Whether a modal dialog of the program's own lies over the window, as a zfxModalDialog would: while the window is
    // in front, a click on the menu bar beeps and opens nothing.
    virtual bool showsModalDialog() const { return false; }
    virtual tString getTitle() const;
    virtual void setTitle(const char* text);
    virtual Rect getPortBounds() const;
    virtual Rect getContentBounds() const;
    virtual Point localToGlobal(Point point) const;
    virtual Point globalToLocal(Point point) const;
    virtual bool containsPoint(Point globalPoint) const;
    virtual void captureMouse(bool on);
    virtual void displayChanged(int depth, int width, int height);

    // Drawing.
    virtual void update();
    virtual void invalidateRect(const Rect& rect);
    virtual void validateRect(const Rect& rect);
    virtual void eraseRect(const Rect& rect);
    // Without a background colour the window is erased in its content colour.
    void setColors(std::optional<Pixel> fore, std::optional<Pixel> back);
    Pixel getForeColor() const { return mForeColor; }

    // Controls, the newest first.
    void addControl(zfxControl* control);
    virtual void removeControl(zfxControl* control);
    virtual zfxControl* controlAt(Point globalPoint) const;
    virtual zfxControl* findControl(std::uint16_t id) const;
    virtual zfxControl* nextControl(const zfxControl* control) const;
    virtual zfxControl* getFocus() const { return mFocus; }
    virtual void setFocus(zfxControl* control);
    virtual void updateControls();
    virtual void drawControls(const Rect& rect);
    virtual void idleControl(zfxControl* control);
    virtual bool postNotification(const zfxNotification& record);

    // Menus.
    virtual zfxMenu* getMenu() const { return mMenu; }
    virtual void setMenu(zfxMenu* menu);
    virtual void flashMenu(const zfxPopup& popup);
    virtual void menuCommand(std::uint16_t id);

    // The loop's entry points.
    virtual void idle();
    virtual bool menuKey(const platform::Event& event);
    virtual bool keyDown(const platform::Event& event);
    virtual bool keyUp(const platform::Event& event);
    void dispatchMouseDown(const platform::Event& event, platform::WindowPart part, bool doubleClick);
    virtual void mouseMoved(const platform::Event& event);
    virtual void mouseUp(const platform::Event& event);
    void setMouseInside(bool inside, Point globalPoint);
    // The main window is offered every key press, click and command here first. One that wants the hooks below to be
    // called must answer platform::kEventNotHandled.
    [[nodiscard]] virtual Status handleCarbonEvent(const platform::Event&) { return kNoError; }
    [[nodiscard]] virtual Status mouseEntered(const platform::Event&) { return kNoError; }
    [[nodiscard]] virtual Status mouseExited(const platform::Event&) { return kNoError; }
    [[nodiscard]] virtual Status mouseWheelMoved(const platform::Event& event);

    // Hooks. Their points are local.
    virtual void draw(const Rect&) {}
    virtual void onActivate(bool /*active*/) {}
    virtual void onIdle() {}
    virtual void onResize() {}
    virtual void onDisplayChanged(int /*depth*/, int /*width*/, int /*height*/) {}
    virtual bool canClose() { return true; }
    virtual bool handleNotification(const zfxNotification&) { return false; }
    virtual bool keyDown(zfxKeyStroke) { return false; }
    virtual bool keyUp(zfxKeyStroke) { return false; }
    virtual void doCommand(std::uint16_t /*id*/) {}
    virtual void menuBarWillTrack() {}
    virtual void menuBarDidTrack() {}
    // True takes the key away from its menu command.
    virtual bool filterMenuKey(zfxKeyStroke) { return false; }
    virtual void mouseDown(bool /*controlClick*/, Point, bool /*doubleClick*/) {}
    virtual void mouseUp(bool /*flag*/, Point) {}
    virtual void mouseWheel(int /*delta*/, Point, platform::WheelAxis) {}
    // Called for every movement inside the window, with the button up or down.
    virtual void adjustCursor(bool flag, Point point);
    // Answers whether the pointer now counts as inside.
    virtual bool mouseEnterExit(bool /*entering*/, Point) { return false; }

protected:
    void createWindow(const Rect& bounds, const char* title, const platform::WindowStyle& style);

    virtual void mouseDownInContent(const platform::Event& event, bool doubleClick);
    virtual void mouseMovedOutside(const platform::Event& event);
    virtual void mouseDownInControl(zfxControl* control, const platform::Event& event, bool doubleClick);
    virtual void mouseMovedInControl(zfxControl* control, const platform::Event& event);
    virtual void mouseUpInControl(zfxControl* control, const platform::Event& event);
    virtual void clickDrag(const platform::Event&) {}
    virtual void clickGoAway(const platform::Event&) {}
    virtual void clickGrow(const platform::Event&) {}
    virtual void clickMenuBar(const platform::Event&) {}
    virtual void clickZoom(const platform::Event&) {}

    zfxControl* mTracking = nullptr;  // When set, it gets the pointer in place of the control under it.
    bool mSuspendHidden = false;

private:
    [[nodiscard]] Status handleWindowEvent(const platform::Event& event);
    zfxControl* mouseControl(Point globalPoint) const;

    zfxWindow* mParent = nullptr;
    std::vector<zfxWindow*> mChildWindows;
    std::vector<zfxControl*> mControls;
    zfxControl* mFocus = nullptr;
    zfxMenu* mMenu = nullptr;
    std::unique_ptr<platform::Window> mWindow;
    std::unique_ptr<platform::EventHandler> mHandler;
    Pixel mForeColor = kDefaultForeColor;
    std::optional<Pixel> mBackColor;
    bool mActive = false;
    bool mShown = false;
    bool mSuspended = false;
    bool mMouseInside = false;
};
