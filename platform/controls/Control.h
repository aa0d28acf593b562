#pragma once

#include <functional>
#include <string>

#include "platform/base/Pixel.h"
#include "platform/controls/ControlKind.h"

namespace platform {

class ControlPainter;
class Window;

enum class ControlPart {
    kNone = 0,
    kButton = 10,
    kUpArrow = 20,
    kDownArrow,
    kPageUp,
    kPageDown,
    kThumb = 129,
    kInactive = 255,  // As a highlight: the whole control is dimmed and takes no clicks.
};

// A button, check box, radio button or scroll bar, drawn into a window's pixels. It redraws itself after each change.
// Points and rectangles are the window's own. The window must outlive it.
class Control {
public:
    // Called while a part is held: repeatedly for a scroll bar's arrows and page areas, and when its thumb has changed
    // the value.
    using Action = std::function<void(ControlPart)>;

    Control(Window& window, ControlKind kind, const Rect& bounds, std::string title, int maximum);

    ControlKind Kind() const { return mKind; }
    const Rect& Bounds() const { return mBounds; }
    const std::string& Title() const { return mTitle; }
    int Value() const { return mValue; }
    int Maximum() const { return mMaximum; }
    bool IsVisible() const { return mVisible; }
    bool IsDefault() const { return mDefault; }

    void SetBounds(const Rect& bounds);
    void SetTitle(std::string title);
    // Kept between zero and the maximum.
    void SetValue(int value);
    void SetMaximum(int maximum);
    void SetVisible(bool visible);
    void SetDefault(bool isDefault);
    void SetHighlight(ControlPart part);

    void Draw() const;
    ControlPart PartAt(Point point) const;
    // Follows a press until the release. Gives the part pressed, or kNone when the pointer had left it.
    ControlPart Track(Point start, const Action& action = {});

private:
    // A scroll bar's parts, as distances along it.
    struct ScrollLayout {
        int arrowLength = 0;
        int thumbStart = 0;
        int thumbLength = 0;
        int travel = 0;
    };

    bool IsVertical() const { return mBounds.Height() > mBounds.Width(); }
    int Along(Point point) const;
    Rect Slice(int start, int length) const;
    ScrollLayout LayOut() const;
    void TrackThumb(Point start, const Action& action);
    Pixel InkColor() const;
    Pixel FaceColor(bool chosen) const;
    void DrawPushButton(ControlPainter& painter) const;
    void DrawChoice(ControlPainter& painter) const;
    void DrawScrollBar(ControlPainter& painter) const;

    Window& mWindow;
    ControlKind mKind;
    Rect mBounds;
    std::string mTitle;
    int mValue = 0;
    int mMaximum = 0;
    ControlPart mHighlight = ControlPart::kNone;
    bool mVisible = true;
    bool mDefault = false;
};

}  // namespace platform
