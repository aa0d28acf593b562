/*
 * Lets the child draw on a square stamp with pencil, eraser and fill, turn, mirror, revert or wipe
 * it, and hand it back to the panel. Open must succeed before Edit, which puts a working copy in
 * mDraft; mouse presses and messages then change that draft, and Accept gives the result to the
 * panel. BeginAction comes before each change made with the mouse or the buttons, so that the
 * draft holds a state to go back to and the undo manager knows whom to call. During a wipe the
 * grid shows mWipePicture instead of the draft, which is cleared when the wipe ends.
 */
#include "Tintora/Sources/Interface/panels/stamps/RStampEditor.h"

#include <algorithm>
#include <cstdlib>

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/panels/stamps/RStampPanel.h"
#include "Tintora/Sources/Interface/widgets/CurrentColor.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Interface/widgets/RButtonSet.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"
#include "Tintora/Sources/vDriver/vObject.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/document/libraries/LibraryTypes.h"
#include "content/ids/StampEditor.h"

namespace Tintora {

// The type is FourCC so that plain numbers and the undo manager's letter codes share one switch in
// HandleMessage. BeginAction registers the letter codes. They all lead to Undo, because the draft
// keeps a single earlier state, whatever the action was.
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

// SetColour replaces the program's current colour, so the old one is noted first. The destructor
// puts it back, together with the permission to undo.
RStampEditor::RStampEditor(RStampPanel& owner, MessageCode replyCode)
    : RDlgBase(&owner, replyCode, "StampEditor"),
      mPanel(owner),
      mSavedDrawingColour(GetCurrentColor()),
      mUndoWasAllowed(GetUndoManager().IsUndoAllowed()),
      mWipeTimer(this, RTimer::kPeriodic, Message::kWipeStep) {
    SetColour(mColour);
}

RStampEditor::~RStampEditor() {
    vdStopAllSounds();
    // BeginAction gave the undo manager a pointer to this object, which it must drop before the
    // object is gone.
    GetUndoManager().ForgetTarget(this);
    GetUndoManager().SetUndoAllowed(mUndoWasAllowed);
    SetCurrentColor(mSavedDrawingColour);
}

// When the screen can't be built, the undo manager is left as it was. Otherwise older actions are
// cleared from it, so that Undo in here can't reach something done before the editor opened.
Status RStampEditor::Open() {
    if (const Status status = BuildScreen()) return status;
    Reset();
    GetUndoManager().Clear();
    GetUndoManager().SetUndoAllowed(true);
    return kNoError;
}

Status RStampEditor::BuildScreen() {
    if (const Status status = RDlgBase::Open("StampEditor", id::kEditor)) return status;
    mPalette = dcDecodeBitmap(LoadBitmapResource(id::kPalette));
    if (mPalette.IsEmpty()) return kCannotOpen;
    GridShown();
    PaletteShown();
    return kNoError;
}

// Once the grid is on the screen it takes the pencil, which is chosen to begin with.
void RStampEditor::GridShown() {
    mGridHotSpot = GetHotSpots().AddHotSpot({.kind = HotSpotKind::kArea, .name = "Grid", .rect = GetPartRect(kGrid)});
    // SetFillMode sets the cursors of mGridHotSpot, so the hot spot has to exist by now.
    SetFillMode(false);
    GetButtons()[0].HandleHotSpotMessage(ButtonMessage::kLock);
}

void RStampEditor::PaletteShown() {
    GetHotSpots().AddHotSpot({.kind = HotSpotKind::kArea,
                              .name = "Palette",
                              .rect = GetPartRect(kPalette),
                              .hoverCursor = CursorID::kDropper,
                              .pressCursor = CursorID::kDropper,
                              .hintNumber = kPaletteHint});
}

Status RStampEditor::Edit(ByteSpan picture, EditMode mode) {
    if (!IsOpen() || picture.empty()) return kCannotOpen;
    // Comes before the new draft because it drops mDraft. It also ends a wipe or a stroke that
    // belonged to the former stamp.
    Reset();
    mDraft.emplace(picture, mode == EditMode::kBlank);
    Redraw();
    return kNoError;
}

Bytes RStampEditor::TakeResult() const {
    return IsChanged() ? mDraft->ToBitmap() : Bytes();
}

void RStampEditor::Reset() {
    mWipeTimer.Stop();
    mWipePicture = {};
    mLastCell.reset();
    mDraft.reset();
    // An undo registered for this stamp must not be applied to the next one.
    GetUndoManager().ForgetTarget(this);
}

StampDraft::ModifiedState RStampEditor::GetModifiedState() const {
    return mDraft ? mDraft->GetModifiedState() : StampDraft::ModifiedState::kUntouched;
}

PixelView RStampEditor::GetGridPicture() const {
    return IsWiping() ? mWipePicture.View() : GetWorkPicture();
}

PixelView RStampEditor::GetWorkPicture() const {
    return mDraft ? mDraft->GetPixels() : PixelView();
}

void RStampEditor::HandleMessage(const zfMessage& message, MessageWord extra) {
    if (!IsOpen()) return;
    switch (message.code.As<Message>()) {
        case Message::kPencil:
        case Message::kFill:
            return SetFillMode(message.code == Message::kFill);
        case Message::kUndo:
            vdPlaySound(id::kUndoSound);
            return GetUndoManager().Undo();
        case Message::kEraseAll:
            return StartWipe();
        case Message::kMirror:
            return Mirror();
        case Message::kRotate:
            return Rotate();
        case Message::kRevert:
            return Revert();
        case Message::kWipeStep:
            return WipeStepDone();
        case Message::kUndoPencil:
        case Message::kUndoFill:
        case Message::kUndoMirror:
        case Message::kUndoRotate:
        case Message::kUndoRevert:
        case Message::kUndoEraseAll:
            return Undo();
        default:
            RDlgBase::HandleMessage(message, extra);
    }
}

void RStampEditor::SetFillMode(bool fill) {
    mFillMode = fill;
    const int cursor = fill ? CursorID::kBucket : CursorID::kPencil;
    mGridHotSpot->SetCursors(cursor, cursor);
}

// Needs a draft, which the callers check. It has to run before the pixels change, since it saves
// them as the state that Undo returns to.
void RStampEditor::BeginAction(Message action) {
    mDraft->SaveUndo();
    GetUndoManager().Register(this, action);
    Redraw();
}

Point RStampEditor::GetCellAt(Point point) const {
    const Rect grid = GetPartRect(kGrid);
    const int side = mDraft ? mDraft->GetSide() : 0;
    // Scales an offset on the screen to a cell: with 32 cells across 256 pixels, offset 100 gives
    // 100 * 32 / 256 = 12. Negative offsets are caught first, because the division rounds towards
    // zero and would turn -3 into cell 0. Offsets past the far edge give a cell of side or more,
    // which the draft ignores.
    const auto cell = [side](int offset, int extent) { return offset < 0 ? -1 : offset * side / extent; };
    return {cell(point.x - grid.left, grid.Width()), cell(point.y - grid.top, grid.Height())};
}

bool RStampEditor::MouseDown(const MousePress& press) {
    // Presses during a wipe are swallowed, as EndWipe clears the draft and a dot drawn now would
    // be lost.
    if (!IsOpen() || !mDraft || IsWiping()) return true;
    if (GetPartRect(kGrid).Contains(press.where))
        PressGrid(press.where, press.contextual);
    else
        ChooseColour(press.where);
    return true;
}

// The alternative of the pencil is the eraser, and that of the fill reaches unconnected areas too.
void RStampEditor::PressGrid(Point point, bool alternative) {
    const Point cell = GetCellAt(point);
    // Saved once for each press, so a whole pencil stroke is undone in one go. SetPixel and Fill
    // save nothing themselves.
    BeginAction(mFillMode ? Message::kUndoFill : Message::kUndoPencil);
    if (!mFillMode) {
        vdPlaySound(id::kPencilSound);
        mLastCell = cell;
        mStrokeErases = alternative;
        SetPixel(cell.x, cell.y, mStrokeErases);
        GetHotSpots().SetMoveTracking(false);
        return;
    }
    if (alternative)
        mDraft->ReplaceColour(cell, mColour);
    else
        Fill(cell.x, cell.y);
    PlaySoundAt(id::kFillSound, point);
}

void RStampEditor::PlaySoundAt(int soundId, Point point) const {
    vdPlaySound(soundId, {.spatialKind = vObject::SoundPlacement::kOnScreen,
                          .position = RSmartLayout::GetCurrent().LayoutToWindow(point)});
}

void RStampEditor::SetPixel(int x, int y, bool erase) {
    if (!mDraft) return;
    mDraft->SetPixel({x, y}, erase ? kBlankStampPixel : mColour);
    Redraw();
}

void RStampEditor::Fill(int x, int y) {
    if (!mDraft) return;
    mDraft->Fill({x, y}, mColour);
    Redraw();
}

// A quick stroke skips cells between two mouse positions, so the cells on the way are drawn too.
bool RStampEditor::MouseMoved(Point point) {
    if (!mLastCell) return true;
    const Point to = GetCellAt(point);
    const Point from = *std::exchange(mLastCell, to);
    const Point way = to - from;
    const int steps = std::max(std::abs(way.x), std::abs(way.y));
    // The longer axis sets the number of steps, so there are no gaps. From (2,3) to (6,5) there
    // are 4 steps, which draw (3,3), (4,4), (5,4) and (6,5). If the mouse is still in the same
    // cell, steps is 0 and the division is never reached.
    for (int step = 1; step <= steps; ++step)
        SetPixel(from.x + way.x * step / steps, from.y + way.y * step / steps, mStrokeErases);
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
    // Every press outside the grid arrives here, so the bounds test also drops those beside the
    // palette. Pixels that aren't fully opaque don't count as colours.
    if (!mPalette.Bounds().Contains(at) || AlphaOf(mPalette.View().At(at.x, at.y)) != 255) return;
    SetColour(mPalette.View().At(at.x, at.y));
    PlaySoundAt(id::kColourSound, point);
    Redraw();
}

void RStampEditor::SetColour(Pixel colour) {
    mColour = colour;
    SetCurrentColor(dcColor::fromPixel(colour));
}

void RStampEditor::Rotate() {
    if (!mDraft) return;
    BeginAction(Message::kUndoRotate);
    mDraft->Rotate();
}

void RStampEditor::Mirror() {
    if (!mDraft) return;
    BeginAction(Message::kUndoMirror);
    mDraft->Mirror();
}

void RStampEditor::Revert() {
    // A second revert in a row would save the reverted stamp as the undo state, and the child's
    // drawing could no longer be brought back.
    if (!mDraft || mDraft->GetModifiedState() == StampDraft::ModifiedState::kReverted) return;
    BeginAction(Message::kUndoRevert);
    mDraft->Revert(mPanel.LoadOriginalStamp());
}

// The preview keeps the stamp until the disc has covered the grid; only then is the stamp itself cleared.
void RStampEditor::StartWipe() {
    if (!mDraft || IsWiping()) return;
    BeginAction(Message::kUndoEraseAll);
    // IsWiping only asks whether this picture is there, so it is true from here on. The disc is
    // drawn on this copy and leaves the draft alone.
    mWipePicture = platform::Image(mDraft->GetPixels());
    mWipeRadius = 0;
    vdPlaySound(id::kEraseSound);
    GetHotSpots().StopTracking();
    mWipeTimer.Start(kWipePeriod);
    WipeStep();
}

void RStampEditor::WipeStep() {
    const int side = mDraft->GetSide();
    const PixelView pixels = mWipePicture.View();
    // The radius grows by a sixteenth of the side, but by at least 1, or a side below 16 would
    // never finish. With a side of 32 it goes 2, 4 and so on to 18, the first value above 16,
    // which makes nine steps.
    mWipeRadius += std::max(side / kWipeStepsPerSide, 1);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const Point away{x - side / 2, y - side / 2};
            if (away.x * away.x + away.y * away.y <= mWipeRadius * mWipeRadius) pixels.At(x, y) = kBlankStampPixel;
        }
    }
    Redraw();
    // The corners are still outside the disc at this point; clearing the draft blanks them.
    // EndWipe also empties mWipePicture, so the view in pixels must not be used after it.
    if (mWipeRadius > side / 2) EndWipe();
}

// A step may still be queued when the wipe has ended or the stamp has been put away.
void RStampEditor::WipeStepDone() {
    if (IsWiping()) WipeStep();
}

void RStampEditor::EndWipe() {
    mWipeTimer.Stop();
    mWipePicture = {};
    // StartWipe saved the stamp before the wipe, so a single undo brings it back.
    mDraft->Clear();
    Redraw();
    vdStopSound(id::kEraseSound);
    GetHotSpots().StartTracking();
}

// An undo while the disc still grows would be overwritten when the wipe ends.
void RStampEditor::Undo() {
    if (!mDraft || IsWiping()) return;
    mDraft->Undo();
    Redraw();
}

// OK during the wipe still hands back a cleared stamp.
bool RStampEditor::Accept() {
    if (IsWiping()) EndWipe();
    // While it saves, the panel asks this editor for GetModifiedState, so the draft must still be
    // there.
    mPanel.ReplaceStamp(IsChanged(), TakeResult());
    return true;
}

void RStampEditor::DrawContents() {
    DrawGrid();
    DrawPreview();
    DrawPicture(mPalette.View(), GetPartRect(kPalette));
    DrawSwatch();
}

void RStampEditor::DrawGrid() const {
    if (const PixelView picture = GetGridPicture(); !picture.IsEmpty()) DrawSquare(picture, GetPartRect(kGrid));
}

void RStampEditor::DrawPreview() const {
    if (const PixelView picture = GetWorkPicture(); !picture.IsEmpty()) DrawSquare(picture, GetPartRect(kPreview));
}

// White is the blank dot, which is no colour at all.
void RStampEditor::DrawSwatch() const {
    if (GetColour() == kBlankStampPixel) return;
    DrawRoundBox(GetPartRect(kSwatch), 32, GetColour(), HouseColor::kKey, 3);
}

// Enlarged without smoothing, so that the child sees the dots.
void RStampEditor::DrawSquare(PixelView pixels, const Rect& rect) const {
    DrawRoundBox(rect.Inset(-4, -4), 6, HouseColor::kChosen);
    const platform::Image enlarged(rect.GetSize());
    const PixelView view = enlarged.View();
    for (int y = 0; y < view.height; ++y) {
        // The nearest dot is taken by the same scaling as in GetCellAt, so a press changes the
        // very dot that is seen under the mouse. Change both together.
        const Pixel* row = pixels.Row(y * pixels.height / view.height);
        for (int x = 0; x < view.width; ++x) view.At(x, y) = row[x * pixels.width / view.width];
    }
    DrawPicture(view, rect);
}

}  // namespace Tintora
