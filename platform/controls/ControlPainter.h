#pragma once

#include <string_view>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"

namespace platform {

class Window;

const Font& ControlFont();
int ControlLineHeight();

// Draws the pieces that controls are made of into one area of a window, and has that area shown.
class ControlPainter {
public:
    enum class Align { kLeft, kCenter };

    ControlPainter(Window& window, const Rect& area);
    ~ControlPainter();

    Canvas& GetCanvas() { return mCanvas; }
    // With the window's content colour.
    void Erase();
    void Box(const Rect& rect, double radius, Pixel color);
    void Outline(const Rect& rect, double radius, Pixel color);
    // One line, centred in height and shortened to fit.
    void Label(const Rect& rect, std::string_view utf8, Align align, Pixel color);
    // Wrapped lines, from the top.
    void Paragraphs(const Rect& rect, std::string_view utf8, Pixel color);

private:
    Window& mWindow;
    Rect mArea;
    Canvas mCanvas;
};

// The frame of a text field or a list, which lies in a band of kFieldFrameWidth around `inside`.
inline constexpr int kFieldFrameWidth = 4;
void DrawFieldFrame(Window& window, const Rect& inside, bool enabled, bool focused);

}  // namespace platform
