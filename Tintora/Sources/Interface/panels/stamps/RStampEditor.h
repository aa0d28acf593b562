// The dialog in which the child changes a stamp dot by dot, or draws a new one. The stamp panel owns it, and takes the
// draft from it when it has ended with OK.
#pragma once

#include "Gravix/graphics/dcTypes.h"
#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"
#include "Tintora/Sources/Interface/panels/stamps/StampDraft.h"
#include "Tintora/application/messaging/RTimer.h"

namespace Tintora {

class RHotSpotItem;

class RStampEditor : public RDlgBase {
public:
    // `original` is the stamp as it was shipped.
    RStampEditor(CListener* owner, MessageCode replyCode, StampDraft draft, Bytes original);
    ~RStampEditor() override;

    [[nodiscard]] Status Open();
    const StampDraft& GetDraft() const { return mDraft; }

    void HandleMessage(const zfMessage& message, MessageWord extra) override;
    bool MouseDown(const MousePress& press) override;
    bool MouseMoved(Point point) override;
    bool MouseUp(Point point) override;

private:
    enum class Message : FourCC;

    void DrawContents() override;
    void DrawSquare(PixelView pixels, const Rect& rect) const;
    void SetFillMode(bool fill);
    void BeginAction(Message action);
    Point GetCellAt(Point point) const;
    void PressGrid(Point cell, bool alternative);
    void ChooseColour(Point point);
    void SetColour(Pixel colour);
    void Revert();
    void StartWipe();
    void WipeStep();

    StampDraft mDraft;
    Bytes mOriginal;
    platform::Image mPalette;
    Pixel mColour = 0xFFFFFFCD;
    dcColor mSavedDrawingColour;
    bool mUndoWasAllowed = true;
    RHotSpotItem* mGridHotSpot = nullptr;
    bool mFillMode = false;

    // During a stroke of the pencil.
    std::optional<Point> mLastCell;
    Pixel mStrokeColour = 0;

    // What the grid still shows of a stamp that has been cleared, around a growing hole. Empty at other times.
    platform::Image mWipePicture;
    int mWipeRadius = 0;
    RTimer mWipeTimer;
};

}  // namespace Tintora
