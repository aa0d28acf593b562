#pragma once

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/tString.h"
#include "Gravix/Sources/ZFX/controls/zfxNotification.h"
#include "Gravix/Sources/ZFX/zfxObject.h"

namespace platform {
struct Event;
class Window;
}  // namespace platform

class zfxWindow;

// The base of all controls. A control is made with new and belongs to its window from then on. It never calls the
// application: it posts notifications to the window.
class zfxControl : public zfxObject {
public:
    static constexpr std::string_view kClassName = "zfxControl";

    zfxControl(zfxWindow& owner, std::uint16_t id);
    zfxControl(const zfxControl&) = delete;
    zfxControl& operator=(const zfxControl&) = delete;
    ~zfxControl() override;
    bool isKindOf(std::string_view name) const override;

    virtual std::uint16_t getId() const { return mId; }
    virtual zfxWindow& getOwner() const { return mOwner; }

    virtual Rect getBounds() const = 0;
    virtual void setBounds(const Rect& bounds) = 0;
    virtual tString getText() const = 0;
    virtual int getTextLength() const = 0;
    virtual void setText(const char* text) = 0;
    virtual int getValue() const = 0;
    virtual void setValue(int value) = 0;
    virtual int getMaximum() const = 0;
    virtual void setMaximum(int maximum) = 0;

    virtual bool isEnabled() const { return mEnabled; }
    virtual void setEnabled(bool on) { mEnabled = on; }
    virtual bool isVisible() const { return mVisible; }
    // Hides a control by moving it far outside the window.
    virtual void setVisible(bool on);
    virtual bool canFocus() const { return false; }
    bool hasFocus() const { return mFocus; }
    virtual void setFocus(bool on);
    virtual bool isHitTestable() const { return true; }
    bool isHitBy(Point localPoint) const;

    virtual void idle(zfxWindow&) {}
    virtual void keyDown(const platform::Event&) { notify(kNotifyKeyDown); }
    virtual void keyUp(const platform::Event&) { notify(kNotifyKeyUp); }
    virtual void mouseDown(const platform::Event&, bool /*doubleClick*/) { notify(kNotifyMouseDown); }
    virtual void mouseMoved(const platform::Event&) { notify(kNotifyMouseMoved); }
    virtual void mouseUp(const platform::Event&) { notify(kNotifyMouseUp); }
    virtual bool postNotification(const zfxNotification& record);

    virtual void draw(const Rect&) {}
    // Draws what lies in the area, if the control is visible.
    void drawPart(const Rect& area);

protected:
    void notify(zfxNotificationKind kind, int value = 0);
    // After following a press to its end: the loop never saw the release, but needs it to tell a double click.
    static void reportTrackedRelease();
    void redraw() { drawPart(getBounds()); }
    // Throws when the owner has none.
    platform::Window& getWindowRef() const;

private:
    zfxWindow& mOwner;
    Rect mSavedRect;
    std::uint16_t mId = 0;
    bool mFocus = false;
    bool mEnabled = true;
    bool mVisible = true;
};
