// The dialog in which the child changes a stamp dot by dot, or draws a new one. The stamp panel owns it, and takes the
// result from it when it has ended with OK.
#pragma once

#include <optional>

#include "Gravix/graphics/dcTypes.h"
#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"
#include "Tintora/Sources/Interface/panels/stamps/StampDraft.h"
#include "Tintora/application/messaging/RTimer.h"

namespace Tintora {

class RHotSpotItem;
class RStampPanel;

class RStampEditor : public RDlgBase {
public:
    enum class EditMode { kEdit, kBlank };

    RStampEditor(RStampPanel& owner, MessageCode replyCode);
    ~RStampEditor() override;

    [[nodiscard]] Status Open();
    // Works on a copy of `picture`, or on a blank square as wide as it. Fails before Open.
    [[nodiscard]] Status Edit(ByteSpan picture, EditMode mode);
    // The stamp as the child left it; empty when there is nothing to hand back.
    Bytes TakeResult() const;
    // Forgets the stamp and its undo.
    void Reset();

    bool IsChanged() const { return mDraft && mDraft->IsChanged(); }
    StampDraft::ModifiedState GetModifiedState() const;
    bool IsWiping() const { return !mWipePicture.IsEmpty(); }
    bool IsPencilMode() const { return !mFillMode; }
    bool IsFillMode() const { return mFillMode; }
    // What the enlarged grid shows: the stamp, or during the wipe the stamp being wiped. Empty without a stamp.
    PixelView GetGridPicture() const;
    PixelView GetWorkPicture() const;
    Pixel GetColour() const { return mColour; }

    // Cells outside the square are ignored.
    void SetPixel(int x, int y, bool erase);
    void Fill(int x, int y);
    void Rotate();
    void Mirror();
    void Revert();
    void StartWipe();
    void Undo();

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    bool MouseDown(const MousePress& press) override;
    bool MouseMoved(Point point) override;
    bool MouseUp(Point point) override;

private:
    enum class Message : FourCC;

    [[nodiscard]] Status BuildScreen();
    // Their hot spots, once they are drawn.
    void GridShown();
    void PaletteShown();
    void DrawContents() override;
    void DrawGrid() const;
    void DrawPreview() const;
    void DrawSwatch() const;
    void DrawSquare(PixelView pixels, const Rect& rect) const;
    void SetFillMode(bool fill);
    void BeginAction(Message action);
    Point GetCellAt(Point point) const;
    void PressGrid(Point point, bool alternative);
    void PlaySoundAt(int soundId, Point point) const;
    void ChooseColour(Point point);
    void SetColour(Pixel colour);
    void WipeStep();
    void WipeStepDone();
    void EndWipe();
    bool Accept() override;

    RStampPanel& mPanel;
    // Between Edit and Reset.
    std::optional<StampDraft> mDraft;
    platform::Image mPalette;
    Pixel mColour = 0xFFFFFFCD;
    dcColor mSavedDrawingColour;
    bool mUndoWasAllowed = true;
    RHotSpotItem* mGridHotSpot = nullptr;
    bool mFillMode = false;

    // During a stroke of the pencil.
    std::optional<Point> mLastCell;
    bool mStrokeErases = false;

    // What the grid shows of the stamp while a white disc grows over it. Empty at other times.
    platform::Image mWipePicture;
    int mWipeRadius = 0;
    RTimer mWipeTimer;
};

}  // namespace Tintora
