#pragma once

#include <memory>
#include <optional>

#include "Gravix/graphics/cursors/dcCursor.h"
#include "platform/events/EventHandler.h"
#include "platform/windows/Cursor.h"

// Shows a full-colour cursor in place of the system's while the pointer is over a region of the target window. It is
// active from setCustomCursor until a system cursor is set. One exists for the process; use the functions below it.
class CMCursorManager {
public:
    virtual ~CMCursorManager() = default;

    void setTargetWindow(platform::Window* window, CursorRegion region);
    void setTargetRegion(CursorRegion region);
    platform::Window* getTargetWindow() const { return mTarget; }
    // False without a target window.
    bool setCustomCursor(platform::CursorImage image);
    void setSystemCursor(platform::Cursor cursor);
    bool isActive() const { return mActive; }
    // These nest.
    void hideCursor();
    void showCursor();
    // Shows or drops the custom cursor for a pointer at this global point.
    virtual void trackMouse(Point point);

protected:
    CMCursorManager() = default;

    bool isShown() const { return mShown; }
    bool isWanted() const { return mVisibleLevel >= 0; }
    virtual Rect targetRegion() const;
    void refresh();

    virtual void targetChanged() {}
    virtual bool installHandlers();
    virtual void removeHandlers();
    virtual void enterCustomCursor();
    virtual void leaveCustomCursor();
    void showSystemCursor();
    void hideSystemCursor();

    // What the handlers do with each kind of event.
    virtual void onTargetMouseMoved(const platform::Event& event) { trackMouse(event.where); }
    virtual void onAppMouseMoved();
    virtual void onMenuBeginTracking();
    virtual void onMenuEndTracking() { refresh(); }
    virtual void onAppActivated() { refresh(); }
    virtual void onAppDeactivated();

private:
    void onEvent(const platform::Event& event);
    // Shows the custom cursor or the system's, whichever is due, or neither.
    void present();
    void showOverlay();
    void hideOverlay();

    platform::CursorImage mImage;
    platform::Window* mTarget = nullptr;
    CursorRegion mRegion = CursorRegion::kContent;
    std::optional<platform::EventHandler> mHandler;
    int mVisibleLevel = 0;
    bool mActive = false;
    bool mShown = false;
};

// The manager that suits the system's version; null when none does.
std::unique_ptr<CMCursorManager> cursorCreateManager();
CMCursorManager* cursorGetManager();

// Without a manager these do nothing and answer false.
bool cursorSetTargetWindow(platform::Window* window, CursorRegion region);
bool cursorSetCustomImage(platform::CursorImage image);
bool cursorSetColorCursor(platform::CursorImage image);
bool cursorSetSystemCursor(platform::Cursor cursor);
bool cursorIsCustomActive();
void cursorHide();
void cursorShow();
void cursorTrackMouse();
// For a window that is going away.
void cursorForgetWindow(const platform::Window* window);
