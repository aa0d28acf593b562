#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Pixel.h"
#include "platform/events/Event.h"

class QWidget;

namespace platform {

class WindowWidget;

struct WindowStyle {
    bool fullScreen = false;
    bool closeBox = false;
    bool resizable = false;
    bool modal = false;
};

// A window and the pixels that it shows. The owner draws into Pixels() at any time and says where with MarkDirty; the
// desktop never asks for a redraw. Windows start hidden, in front of the others.
class Window {
public:
    Window(const Rect& bounds, std::string title, WindowStyle style = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Valid until the size changes. Alpha is ignored.
    PixelView Pixels();
    // The area is shown before the program next waits, or within a frame if it keeps drawing.
    void MarkDirty(const Rect& area);
    // Shows the dirty areas now.
    void Present();

    // The content area, in global coordinates and in its own.
    Rect Bounds() const { return mBounds; }
    Rect LocalBounds() const { return Rect::OfSize(mBounds.GetSize()); }
    // The content area with the frame that the desktop puts around it.
    Rect FrameBounds() const;
    void Move(Point origin);
    void Resize(Size size);

    const WindowStyle& Style() const { return mStyle; }
    const std::string& Title() const { return mTitle; }
    void SetTitle(std::string title);
    // Fills the window, and later whatever Erase and growth uncover.
    void SetContentColor(Pixel color);
    Pixel ContentColor() const { return mContentColor; }
    void Erase(const Rect& area);
    // Where controls may draw; everywhere unless set. Setting returns what was set before.
    Rect ControlClip() const { return mControlClip.value_or(LocalBounds()); }
    std::optional<Rect> SetControlClip(std::optional<Rect> clip) { return std::exchange(mControlClip, clip); }

    bool IsVisible() const { return mVisible; }
    // A full-screen window that is hidden while the program is in the background stays on the desktop, behind the
    // others, so that the user can come back to it.
    void SetVisible(bool visible);
    // Asks for the keyboard focus, if the program is in front.
    void Focus();
    void BringToFront();
    void SendBehind(const Window& other);

    // A visible window with an invalid area gets a kUpdate event.
    void Invalidate(const Rect& area);
    void Validate(const Rect& area);
    Rect InvalidBounds() const { return mInvalid; }

    // Lets the desktop move the window while the button is held.
    void BeginDrag();
    // The size that the user has pulled the frame to, which comes as a click in WindowPart::kGrow.
    Size RequestedSize() const;

    // Front to back, hidden ones too.
    static const std::vector<Window*>& All();
    static Window* Front();
    // The frontmost visible window at a global point.
    static Window* At(Point point);
    // The parent for native dialogs: the frontmost window on the desktop, or null.
    static QWidget* DialogParent();

    // For the layer. Null until the window is first shown.
    WindowWidget* Widget() const { return mWidget.get(); }
    void DropWidget();
    void NoteMoved(Point origin);
    void NoteFocused();

private:
    void PassFocusOn();

    Rect mBounds;
    std::string mTitle;
    WindowStyle mStyle;
    Pixel mContentColor = 0;
    std::vector<Pixel> mPixels;
    Rect mInvalid;
    std::optional<Rect> mControlClip;
    bool mVisible = false;
    std::unique_ptr<WindowWidget> mWidget;
};

}  // namespace platform
