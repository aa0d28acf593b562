#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Event.h"

namespace platform {

class TextLine;

// Plain editable text, drawn into a window's pixels. Texts are UTF-8, lines end in a carriage return, and offsets count
// bytes. Only Click and Idle draw by themselves.
class TextField {
public:
    TextField(Window& window, const Rect& bounds, bool wraps);

    const Rect& Bounds() const { return mBounds; }
    void SetBounds(const Rect& bounds);
    // An active field shows its selection or its caret.
    void SetActive(bool active) { mActive = active; }
    void SetEnabled(bool enabled) { mEnabled = enabled; }

    std::string Text() const;
    // Leaves the caret at the end.
    void SetText(std::string_view text);
    // Before the selection, which stays selected.
    void Insert(std::string_view text);
    int LineCount() const { return static_cast<int>(mLineStarts.size()); }
    // The text's length for a line past the last.
    int LineStart(int line) const;

    int SelectionStart() const { return ToBytes(std::min(mAnchor, mCaret)); }
    int SelectionEnd() const { return ToBytes(std::max(mAnchor, mCaret)); }
    // An end before the start gives a caret at the start.
    void Select(int start, int end);
    void RevealSelection();

    void Key(const Event& keyPress);
    // Follows a press until the release.
    void Click(Point point, bool extend, bool doubleClick);
    // Blinks the caret.
    void Idle();
    void Draw() const;

private:
    // Where the letters go: the bounds less a margin on either side.
    Rect TextArea() const;
    // These count UTF-16 units.
    int Length() const { return static_cast<int>(mText.size()); }
    int ToBytes(int offset) const;
    int FromBytes(int bytes) const;
    int Step(int offset, int direction) const;
    int LineOf(int offset) const;
    int LineEnd(int line) const;
    TextLine Shape(int line) const;
    Point PlaceOf(int offset) const;
    int OffsetAt(Point place) const;
    void Replace(int from, int to, std::u16string_view text);
    void MoveCaret(int offset, bool extend);
    void SelectWord();
    void Wrap();

    Window& mWindow;
    Rect mBounds;
    std::u16string mText;
    std::vector<int> mLineStarts{0};
    Point mScroll;
    int mAnchor = 0;
    int mCaret = 0;
    std::uint32_t mBlinkTime = 0;
    bool mCaretLit = true;
    bool mWraps = false;
    bool mActive = false;
    bool mEnabled = true;
};

}  // namespace platform
