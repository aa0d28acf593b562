#pragma once

#include "Tintora/easel/frames/REditFrame.h"

namespace Tintora {

class Editor;
class RTextPageObject;
struct EditorTextStyle;

// The frame of a loaded text. Under the text panel it is editable: the editor is active, a press in the text is the
// panel's, and the frame is moved by a bar above it. Under any other panel it only moves and resizes.
class RTextEditFrame final : public REditFrame {
public:
    static constexpr int kBarHeight = 10;

    // The least that holds one character.
    static Size GetSizeForOneCharacter(const EditorTextStyle& style);

    RTextEditFrame(RTextPageObject& text, RHotSpotList& hotSpots);
    ~RTextEditFrame() override;

    // Opens the frame and gives its editor the keys. Editable, the text is typed into and moved by the bar.
    void SetTextObject(bool editable);
    Rect GetBounds() const override;
    Rect GetMoveLimits(const Rect& bounds) const override;
    bool IsBlank() const override;

    Editor& GetEditor() const { return mEditor; }
    bool IsEditable() const { return mEditable; }
    // Of the bottom-right handle: the room the handles take beside the text.
    Size GetHandleSize() const;
    // Whether a press there moves or resizes the frame.
    bool IsGrip(Point point) const;
    // Catches up with an editor that has changed its own frame.
    void FollowText();
    // Puts the text of an editable frame in front of the frame, so that nothing of the frame covers the letters.
    void RestackText();
    void RestackHandles() override;

private:
    void ApplyBounds(const Rect& bounds, FrameAction action) override;
    void DrawMovePreview(const Rect& bounds) override;
    void RefreshHandles() override;
    void BeginResize() override;
    void EndResize() override;
    void StartMove() override;
    void EndMove() override;
    Size GetMinimumSize() const override;
    Rect GetResizeLimits() const override;
    Rect GetBodyRect() const override;
    void DrawOutline(const Rect& bounds) override;
    void AddHotSpots() override;

    int GetBarHeight() const { return IsEditable() ? kBarHeight : 0; }
    Rect GetTextRect(Rect bounds) const;
    // Where the text laid out in `rect` ends, below its last line.
    Point MeasureText(const Rect& rect) const;
    void UpdateGrowthLimit();
    // The editor rests while its frame is dragged.
    void SuspendEditing();
    void ResumeEditing();

    RTextPageObject& mText;
    Editor& mEditor;
    bool mEditable = false;
    // What was selected when a move or a resize began, selected again after it.
    int mHeldStart = 0;
    int mHeldEnd = 0;
};

}  // namespace Tintora
