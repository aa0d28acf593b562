#pragma once

#include "Gravix/Sources/ZFX/windows/zfxWindow.h"

// The black window that fills the screen. It hides the menu bar while it is active; a click on the screen's top row
// brings the bar back until the next key, command or click.
class zfxDisplayWindow : public zfxWindow {
public:
    static constexpr std::string_view kClassName = "zfxDisplayWindow";

    // Flags.
    static constexpr std::uint32_t kFlashRevealsMenuBar = 0x1;
    static constexpr std::uint32_t kTopRowRevealsMenuBar = 0x2;

    explicit zfxDisplayWindow(const char* title);
    ~zfxDisplayWindow() override;
    bool isKindOf(std::string_view name) const override;

    void activate() override;
    void deactivate() override;
    void suspend() override;
    void resume() override;
    bool containsPoint(Point globalPoint) const override;
    void displayChanged(int depth, int width, int height) override;
    void flashMenu(const zfxPopup& popup) override;
    void menuCommand(std::uint16_t id) override;
    using zfxWindow::keyDown;
    bool keyDown(const platform::Event& event) override;
    using zfxWindow::mouseUp;
    void mouseUp(const platform::Event& event) override;

    virtual std::uint32_t getFlags() const { return mFlags; }
    virtual void setFlags(std::uint32_t flags) { mFlags = flags; }
    // Does nothing unless the window is active and has a menu.
    virtual void setMenuBarVisible(bool show);
    virtual void menuBarVisibilityChanging(bool /*show*/) {}

protected:
    void mouseDownInContent(const platform::Event& event, bool doubleClick) override;
    void mouseMovedOutside(const platform::Event& event) override;
    // After a key, a menu bar that a click in the top row revealed hides again.
    void concealRevealedMenuBar();

    bool mMenuBarRevealed = false;

private:
    bool canRevealMenuBar() const;

    std::uint32_t mFlags = kFlashRevealsMenuBar | kTopRowRevealsMenuBar;
    bool mMenuCursorShown = false;
    bool mRevealingPress = false;
};
