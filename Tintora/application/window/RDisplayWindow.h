#pragma once

#include <set>

#include "Gravix/Sources/ZFX/windows/zfxDisplayWindow.h"
#include "Tintora/application/hosts/MainWindow.h"
#include "Tintora/application/hosts/Menus.h"
#include "Tintora/application/messaging/CListener.h"
#include "platform/events/EventHandler.h"

namespace Tintora {

// The main window, owned by the application. It hands the user's input to the input objects in layout coordinates,
// keeps the menus, and broadcasts the messages of their commands to the current module and whoever else listens.
class RDisplayWindow : public zfxDisplayWindow, public MainWindow, public Menus {
public:
    RDisplayWindow();
    ~RDisplayWindow() override;

    void HandleMessage(const zfMessage& message, MessageWord extra) override;

    // The part of the window that the screens may fill.
    Rect GetScreenArea() const;

    void BeginModal() override;
    void EndModal() override;
    int GetModalCount() const { return mModalCount; }
    bool IsBusy() const override { return mModalCount > 0; }
    // Such a dialog, or an alert.
    bool showsModalDialog() const override;
    int GetCommandDepth() const override { return mCommandDepth; }
    Point ScreenToWindow(Point point) const override { return globalToLocal(point); }
    bool IsTrackingMenu() const { return mTrackingMenu; }

    // RDisplayWindowMenus.cpp.
    void BuildMenus(int menuSet) override;
    // Forgets which items the last screen disabled.
    void ResetMenus();
    void SetSmallKidsMenus() override;
    void UpdateMenuStates() override;
    void LockMenus(bool lock) override;
    // A bar that is shown stays, and the screens make room for it.
    void RefreshMenuBar(bool show);
    void EnableMenuItem(int item, bool enable) override;
    bool IsMenuItemEnabled(int item) const override;
    void SetMenuItemText(int item, const tString& text) override;
    tString GetMenuItemText(int item) const override;
    EditMenuStates GetMenuItemStates() const override;
    void SetMenuItemStates(const EditMenuStates& states) override;
    bool IsSpellCheckingOn() const override { return mSpellChecking; }
    void SetSpellCheckingOn(bool on) override;
    // For a user who has just logged in.
    void ReadSpellCheckingSetting();

private:
    [[nodiscard]] Status handleCarbonEvent(const platform::Event& event) override;
    void draw(const Rect& rect) override;
    void onActivate(bool active) override;
    void onIdle() override;
    void onResize() override;
    void clickGoAway(const platform::Event& event) override;
    bool keyDown(zfxKeyStroke key) override;
    bool keyUp(zfxKeyStroke key) override;
    void mouseDownInContent(const platform::Event& event, bool doubleClick) override;
    void mouseDown(bool controlClick, Point point, bool doubleClick) override;
    void mouseUp(bool flag, Point point) override;
    void mouseWheel(int delta, Point point, platform::WheelAxis axis) override;
    void adjustCursor(bool flag, Point point) override;
    bool mouseEnterExit(bool entering, Point point) override;
    using zfxDisplayWindow::keyDown;
    using zfxDisplayWindow::keyUp;
    using zfxDisplayWindow::mouseUp;

    // RDisplayWindowMenus.cpp.
    void menuBarWillTrack() override;
    void menuBarDidTrack() override;
    void setMenuBarVisible(bool show) override;
    bool menuKey(const platform::Event& event) override;
    void doCommand(std::uint16_t item) override;

    std::unique_ptr<zfxMenu> mMenus;
    int mMenuSet = 0;
    bool mMenusLocked = false;
    // What the screens have asked for. The lock and small-kids mode lie over it, so that lifting them restores it.
    std::set<int> mDisabledItems;
    bool mMenuBarStays = false;
    unsigned mPressModifiers = 0;
    int mModalCount = 0;
    int mCommandDepth = 0;
    bool mTrackingMenu = false;
    // Typed text goes to the input objects before the key does, and menu keys to the menus.
    platform::EventHandler mTextInputHandler;
    bool mSpellChecking = false;
};

}  // namespace Tintora
