#include "Tintora/Sources/Interface/panels/stamps/RStampEditor.h"

#include <algorithm>

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/widgets/CurrentColor.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Interface/widgets/RButtonSet.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/document/libraries/LibraryTypes.h"
#include "content/ids/StampEditor.h"

namespace Tintora {

enum class RStampEditor::Message : FourCC {
    kPencil = 19000,
    kFill = 19001,
    kUndo = 19002,
    kEraseAll = 19003,
    kMirror = 19004,
    kRotate = 19005,
    kRevert = 19006,
    kWipeStep = 19011,

    // From the undo manager.
    kUndoPencil = "txEd"_cc,
    kUndoFill = "txFi"_cc,
    kUndoMirror = "txFl"_cc,
    kUndoRotate = "txRo"_cc,
    kUndoRevert = "txRe"_cc,
    kUndoEraseAll = "txEx"_cc,
};

namespace {

namespace id = ids::StampEditor;

enum Part { kGrid = 1, kPreview, kPalette, kSwatch };

constexpr int kPaletteHint = 19009;
constexpr int kWipePeriod = 40;
constexpr int kWipeStepsPerSide = 16;

}  // namespace

RStampEditor::RStampEditor(CListener* owner, MessageCode replyCode, StampDraft draft, Bytes original)
    : RDlgBase(owner, replyCode, "StampEditor"),
      mDraft(std::move(draft)),
      mOriginal(std::move(original)),
      mSavedDrawingColour(GetCurrentColor()),
      mUndoWasAllowed(App().GetUndoManager().IsUndoAllowed()),
      mWipeTimer(this, RTimer::kPeriodic, Message::kWipeStep) {
    SetColour(mColour);
}

RStampEditor::~RStampEditor() {
    vdStopAllSounds();
    App().GetUndoManager().ForgetTarget(this);
    App().GetUndoManager().SetUndoAllowed(mUndoWasAllowed);
    SetCurrentColor(mSavedDrawingColour);
}

Status RStampEditor::Open() {
    if (const Status status = RDlgBase::Open("StampEditor", id::kEditor)) return status;
    mPalette = dcDecodeBitmap(LoadBitmapResource(id::kPalette));
    if (mPalette.IsEmpty()) return kCannotOpen;

    mGridHotSpot = GetHotSpots().AddHotSpot({.kind = HotSpotKind::kArea, .name = "Grid", .rect = GetPartRect(kGrid)});
    GetHotSpots().AddHotSpot({.kind = HotSpotKind::kArea,
                              .name = "Palette",
                              .rect = GetPartRect(kPalette),
                              .hoverCursor = CursorID::kDropper,
                              .pressCursor = CursorID::kDropper,
                              .hintNumber = kPaletteHint});
    SetFillMode(false);
    GetButtons()[0].HandleHotSpotMessage(ButtonMessage::kLock);
    App().GetUndoManager().Clear();
    App().GetUndoManager().SetUndoAllowed(true);
    return kNoError;
}

void RStampEditor::HandleMessage(const zfMessage& message, MessageWord extra) {
    if (!IsOpen()) return;
    switch (message.code.As<Message>()) {
        case Message::kPencil:
        case Message::kFill:
            return SetFillMode(message.code == Message::kFill);
        case Message::kUndo:
            vdPlaySound(id::kUndoSound);
            return App().GetUndoManager().Undo();
        case Message::kEraseAll:
            return StartWipe();
        case Message::kMirror:
            BeginAction(Message::kUndoMirror);
            return mDraft.Mirror();
        case Message::kRotate:
            BeginAction(Message::kUndoRotate);
            return mDraft.Rotate();
        case Message::kRevert:
            return Revert();
        case Message::kWipeStep:
            return WipeStep();
        case Message::kUndoPencil:
        case Message::kUndoFill:
        case Message::kUndoMirror:
        case Message::kUndoRotate:
        case Message::kUndoRevert:
        case Message::kUndoEraseAll:
            Redraw();
            return mDraft.Undo();
        default:
            RDlgBase::HandleMessage(message, extra);
    }
}

void RStampEditor::SetFillMode(bool fill) {
    mFillMode = fill;
    const int cursor = fill ? CursorID::kBucket : CursorID::kPencil;
    mGridHotSpot->SetCursors(cursor, cursor);
}

void RStampEditor::BeginAction(Message action) {
    mDraft.SaveUndo();
    App().GetUndoManager().Register(this, action);
    Redraw();
}

Point RStampEditor::GetCellAt(Point point) const {
    const Rect grid = GetPartRect(kGrid);
    const auto cell = [this](int offset, int extent) { return offset < 0 ? -1 : offset * mDraft.GetSide() / extent; };
    return {cell(point.x - grid.left, grid.Width()), cell(point.y - grid.top, grid.Height())};
}

bool RStampEditor::MouseDown(const MousePress& press) {
    if (!IsOpen() || !mWipePicture.IsEmpty()) return true;
    if (GetPartRect(kGrid).Contains(press.where))
        PressGrid(GetCellAt(press.where), press.contextual);
    else
        ChooseColour(press.where);
    return true;
}

// The alternative of the pencil is the eraser, and that of the fill reaches unconnected areas too.
void RStampEditor::PressGrid(Point cell, bool alternative) {
    BeginAction(mFillMode ? Message::kUndoFill : Message::kUndoPencil);
    vdPlaySound(mFillMode ? id::kFillSound : id::kPencilSound);
    if (!mFillMode) {
        mLastCell = cell;
        mStrokeColour = alternative ? kBlankStampPixel : mColour;
        mDraft.DrawLine(cell, cell, mStrokeColour);
        GetHotSpots().SetMoveTracking(false);
    } else if (alternative) {
        mDraft.ReplaceColour(cell, mColour);
    } else {
        mDraft.Fill(cell, mColour);
    }
}

bool RStampEditor::MouseMoved(Point point) {
    if (!mLastCell) return true;
    const Point cell = GetCellAt(point);
    if (cell == *mLastCell) return true;
    mDraft.DrawLine(*std::exchange(mLastCell, cell), cell, mStrokeColour);
    Redraw();
    return true;
}

bool RStampEditor::MouseUp(Point) {
    mLastCell.reset();
    GetHotSpots().SetMoveTracking(true);
    vdStopSound(id::kPencilSound);
    return true;
}

void RStampEditor::ChooseColour(Point point) {
    const Point at = point - GetPartRect(kPalette).TopLeft();
    if (!mPalette.Bounds().Contains(at) || AlphaOf(mPalette.View().At(at.x, at.y)) != 255) return;
    SetColour(mPalette.View().At(at.x, at.y));
    vdPlaySound(id::kColourSound);
    Redraw();
}

void RStampEditor::SetColour(Pixel colour) {
    mColour = colour;
    SetCurrentColor(dcColor::fromPixel(colour));
}

void RStampEditor::Revert() {
    if (mDraft.GetModifiedState() == StampDraft::ModifiedState::kReverted) return;
    BeginAction(Message::kUndoRevert);
    mDraft.Revert(mOriginal);
}

void RStampEditor::StartWipe() {
    BeginAction(Message::kUndoEraseAll);
    mWipePicture = platform::Image(mDraft.GetPixels());
    mWipeRadius = 0;
    mDraft.Clear();
    vdPlaySound(id::kEraseSound);
    GetHotSpots().StopTracking();
    mWipeTimer.Start(kWipePeriod);
}

void RStampEditor::WipeStep() {
    const int side = mDraft.GetSide();
    const PixelView pixels = mWipePicture.View();
    mWipeRadius += std::max(side / kWipeStepsPerSide, 1);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const Point away{x - side / 2, y - side / 2};
            if (away.x * away.x + away.y * away.y <= mWipeRadius * mWipeRadius) pixels.At(x, y) = kBlankStampPixel;
        }
    }
    Redraw();
    if (mWipeRadius <= side / 2) return;
    mWipeTimer.Stop();
    mWipePicture = {};
    vdStopSound(id::kEraseSound);
    GetHotSpots().StartTracking();
}

void RStampEditor::DrawContents() {
    DrawSquare(mWipePicture.IsEmpty() ? mDraft.GetPixels() : mWipePicture.View(), GetPartRect(kGrid));
    DrawSquare(mDraft.GetPixels(), GetPartRect(kPreview));
    DrawPicture(mPalette.View(), GetPartRect(kPalette));
    DrawRoundBox(GetPartRect(kSwatch), 32, mColour, HouseColor::kKey, 3);
}

// Enlarged without smoothing, so that the child sees the dots.
void RStampEditor::DrawSquare(PixelView pixels, const Rect& rect) const {
    DrawRoundBox(rect.Inset(-4, -4), 6, HouseColor::kChosen);
    const platform::Image enlarged(rect.GetSize());
    const PixelView view = enlarged.View();
    for (int y = 0; y < view.height; ++y) {
        const Pixel* row = pixels.Row(y * pixels.height / view.height);
        for (int x = 0; x < view.width; ++x) view.At(x, y) = row[x * pixels.width / view.width];
    }
    DrawPicture(view, rect);
}

}  // namespace Tintora
