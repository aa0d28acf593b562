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

    virtual void Open();
    RPageObject& GetObject() const { return mObject; }

    // The object's screen rectangle, unless the kind of frame adds to it.
    virtual Rect GetBounds() const;
    // Moves or resizes the object, without undo.
    void SetBounds(const Rect& bounds, FrameAction action);
    // Follows an object that has changed by itself.
    void Relayout();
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
    // Without `apply` the object goes back to where it was. Answers where the drag had got to.
    Rect MouseUp(Point point, bool apply = true);
    bool IsPressed() const { return mDrag || mPressedButton; }
    bool IsMoving() const { return mDrag && !mDrag->corner; }
    bool IsResizing() const { return mDrag && mDrag->corner; }

    virtual void Play() {}
    virtual void Stop() {}
    virtual bool IsPlaying() const { return false; }

    // An object with nothing in it, such as a text without words, is deleted when Tab leaves it.
    virtual bool IsBlank() const { return false; }

protected:
    // Gives the object the rectangle that goes with these bounds, and marks it modified. It may refuse.
    virtual void ApplyBounds(const Rect& bounds, FrameAction action);
    // Shows the object at these bounds while it is dragged, and at its own again when the drag is over.
    virtual void PreviewBounds(const Rect& /*bounds*/) {}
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
