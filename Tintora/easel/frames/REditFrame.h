// The frame around the one page object that is being edited: an outline by which it is moved, four handles that resize
// it, and rows of buttons. The frame maker owns it and feeds it the mouse.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Tintora/Sources/Interface/widgets/HSInfo.h"
#include "Tintora/easel/frames/FrameArt.h"
#include "Tintora/easel/frames/UndoFrame.h"

namespace Tintora {

class RDrawnSprite;
class RHotSpotItem;
class RHotSpotList;
class RPageObject;
class vObject;

class REditFrame {
public:
    // Both outlive the frame, which shows nothing until it is opened.
    REditFrame(RPageObject& object, RHotSpotList& hotSpots);
    REditFrame(const REditFrame&) = delete;
    REditFrame& operator=(const REditFrame&) = delete;
    virtual ~REditFrame();

    void Open();
    RPageObject& GetObject() const { return mObject; }

    // The object's screen rectangle, unless the kind of frame adds to it.
    virtual Rect GetBounds() const;
    // Moves or resizes the object, without undo.
    void SetBounds(const Rect& bounds, FrameAction action);
    // Follows an object that has changed by itself.
    void Relayout();
    // Puts the frame over everything else on the page, its handles in front of the outline.
    virtual void RestackHandles();
    // With its handles and buttons.
    Rect GetFrameRect() const;
    // The same for an object that has no frame yet.
    static Rect GetObjectExtent(const RPageObject& object);
    // Whether a handle or a button is there.
    bool HitTest(Point point) const;

    // Both can be undone, and answer whether anything changed.
    bool MoveBy(Point by);
    bool FitToCanvas();
    // Where a frame of that size may go.
    virtual Rect GetMoveLimits(const Rect& bounds) const;

    // Takes a press on the body, a handle or a button; false when `item` is none of these.
    bool MouseDown(const RHotSpotItem& item, Point point);
    // A press on a handle starts a resize, one on the body a move.
    void BeginDrag(Point point, FrameCorner corner);
    void BeginMove(Point point);
    // Follows the pointer during either.
    void MoveOrResize(Point point);
    // Ends the resize or the move, or lets go of a button. Without `apply` the object goes back to where it was.
    // Answers where the drag had got to.
    Rect EndDrag(Point point, bool apply = true);
    bool IsPressed() const { return mDrag || mPressedButton; }
    bool IsMoving() const { return mDrag && !GetGrabbedHandle(); }
    bool IsResizing() const { return GetGrabbedHandle().has_value(); }
    // The handle of a resize, none during a move or between drags.
    std::optional<FrameCorner> GetGrabbedHandle() const { return mDrag ? mDrag->corner : std::nullopt; }

    virtual void Play() {}
    virtual void Stop() {}
    virtual bool IsPlaying() const { return false; }
    // Shows Play again once the object has stopped by itself.
    virtual void FollowPlaying() {}

    // An object with nothing in it, such as a text without words, is deleted when Tab leaves it.
    virtual bool IsBlank() const { return false; }

protected:
    // Gives the object the rectangle that goes with these bounds, and marks it modified. It may refuse.
    virtual void ApplyBounds(const Rect& bounds, FrameAction action);
    // Shows the object at these bounds while it is dragged, and at its own again when the drag is over.
    virtual void DrawMovePreview(const Rect& /*bounds*/) {}
    // Around a resize and a move, which take the mouse and the canvas's hot spot for themselves.
    virtual void BeginResize();
    virtual void EndResize();
    virtual void StartMove();
    virtual void EndMove();
    virtual Size GetMinimumSize() const;
    // Where the handles may go.
    virtual Rect GetResizeLimits() const;
    // The part by which the frame is moved.
    virtual Rect GetBodyRect() const { return GetBounds(); }

    // Into the current port, clipped to the canvas. During a drag `bounds` is where that has got to.
    virtual void DrawOutline(const Rect& bounds);
    virtual FrameButtonRows GetButtons() const { return {}; }
    virtual void ClickButton(FrameButton /*button*/) {}

    // Called after every change. An override adds its own with AddHotSpot; the later ones lie on top.
    virtual void AddHotSpots();
    void AddButtonHotSpots();
    // Where a press takes that handle: the handle as it is drawn, on the canvas.
    Rect GetHandleHotRect(FrameCorner corner) const;
    // Moves the handles and buttons to the corners and edges of the frame.
    void PlaceHandles();
    // Draws the handles and buttons again where they are.
    void ShowHandles();
    // After the handles have been placed, for a kind of frame that redraws more of itself.
    virtual void RefreshHandles() {}
    // Clipped to the canvas, and removed by the frame.
    RHotSpotItem* AddHotSpot(HSInfo info);
    // The screen object that draws the outline, the handles and the buttons. Null until Open.
    vObject* GetFrameSprite() const;

private:
    struct Drag {
        std::optional<FrameCorner> corner;
        Point pressPoint;
        Rect start;
        Rect present;

        FrameAction Action() const { return corner ? FrameAction::kResize : FrameAction::kMove; }
    };

    struct PlacedButton {
        FrameButton button = FrameButton::kPlay;
        Rect rect;
    };

    std::vector<PlacedButton> PlaceButtons() const;
    // The lower row hangs from the middle of the bottom edge, the upper row sits on the middle of the top edge; a
    // frame too narrow for a row has it further out. Empty for a row without buttons.
    Rect GetLowerButtonRowRect() const;
    Rect GetUpperButtonRowRect() const;
    void CreateSprites();
    void Draw();
    void RemoveHotSpots();
    void Grab(std::optional<FrameCorner> corner, Point point);
    // Where the dragged corner takes the frame.
    Rect TrackHandles(Point by) const;
    void DisableCanvasHotSpot();
    void EnableCanvasHotSpot();
    bool Change(const Rect& bounds, FrameAction action);

    RPageObject& mObject;
    RHotSpotList& mHotSpots;
    std::vector<RHotSpotItem*> mItems;
    std::unique_ptr<RDrawnSprite> mSprite;
    UndoFrame mUndo{*this};
    std::optional<Drag> mDrag;
    std::optional<FrameButton> mPressedButton;
};

}  // namespace Tintora
