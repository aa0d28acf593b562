/*
 * Turns mouse, key and tool messages into calls on the current tool, and keeps the picture's undo
 * snapshot. A press opens a stroke: it saves the snapshot, hides the cursor and registers for
 * events, and EndStroke reverses the last two. Calls that paint go through Paint, which refreshes
 * the context, selects the picture's port and invalidates what changed. The tool belongs to
 * someone else and can be replaced during such a call, so mTool is tested again after calls that
 * may do that.
 */
#include "Tintora/tools/framework/RToolMgr.h"

#include <algorithm>

#include "Gravix/Sources/ZFX/zfxKeyStroke.h"
#include "Gravix/graphics/cursors/dcCursor.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/panels/CanvasArea.h"
#include "Tintora/Sources/Interface/widgets/CurrentColor.h"
#include "Tintora/Sources/Utility/OffscreenPorts.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/hosts/MainWindow.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/tools/framework/HeldKeys.h"
#include "Tintora/tools/framework/RTool.h"

namespace Tintora {
namespace {

// Marking out a piece changes nothing until the piece is moved.
bool OnlySelects(const RTool* tool) {
    // Having no tool counts as a change, so the page is then marked as modified.
    if (!tool) return false;
    const int number = tool->GetToolNumber();
    return number == tool::kNoNumber || (number >= tool::kModifierCutFree && number <= tool::kModifierCutPoly);
}

}  // namespace

RToolMgr::~RToolMgr() {
    // The tool points at this object's context, which is about to go, so it must be detached
    // first.
    AbortStroke();
    if (UndoManager* undo = FindUndoManager()) undo->ForgetTarget(this);
}

void RToolMgr::CreateWorkSurface(const Rect& canvas) {
    mCanvasRect = canvas;
    mUndoPort = CreateOffscreenPort(mCanvasRect);
}

void RToolMgr::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    switch (message.code.As<ToolMessage>()) {
        case ToolMessage::kAttach:
            // Whatever the tool reads as it is activated, such as the colour, is already the child's.
            if (RTool* tool = message.param.As<RTool*>()) {
                FillContext();
                tool->SetContext(mContext);
            }
            break;
        case ToolMessage::kBorn:
            // The old tool ends its stroke and lets go of the context before the new one takes its
            // place.
            AbortStroke();
            mTool = message.param.As<RTool*>();
            FillContext();
            if (mTool) {
                mTool->SetContext(mContext);
                // Until the tool holds the sounds, its Sounds() returns the silent ones.
                mToolSounds.TakeUp(*mTool);
            }
            break;
        case ToolMessage::kKilled:
            AbortStroke();
            break;
        case ToolMessage::kChanged:
            // Copied for the next press; a stroke under way keeps the settings it began with.
            mSettings = *message.param.As<const ToolSettings*>();
            break;
        case ToolMessage::kLock:
            FillContext();
            if (mTool) mTool->Lock();
            break;
        case ToolMessage::kUnlock:
            FillContext();
            if (mTool) mTool->Unlock();
            break;
        case ToolMessage::kAutoClick:
            ClickAutomatically();
            break;
        case ToolMessage::kActivate:
        case ToolMessage::kEraseEnded:
            mEnabled = true;
            break;
        case ToolMessage::kDeactivate:
        case ToolMessage::kEraseBegan:
            // The order matters: once mEnabled is false, MouseUp returns early and the stroke
            // would not be finished.
            FinishStroke();
            SettleTool();
            mEnabled = false;
            break;
        case ToolMessage::kUndo:
            SwapWithSnapshot();
            PassMessage(message, mUndoListener);
            break;
    }
}

// Runs one call of the tool on the picture, and shows what it changed. The tool may be replaced meanwhile.
template <typename Step>
void RToolMgr::Paint(Step step) {
    // Read before the step, after which mTool may be null or another tool.
    const Rect bounds = mTool->GetClipBounds();
    FillContext();
    dcRegion dirty;
    {
        const dcPortScope picture(GetPicturePort());
        step(dirty);
    }
    const Rect changed = dirty.bounds().Intersection(bounds);
    if (!changed.IsEmpty()) vdInvalRect(changed);
}

bool RToolMgr::MouseDown(const MousePress& press) {
    if (press.contextual || !mEnabled || !mTool) return false;
    if (!mCanvasRect.Contains(press.where)) {
        // A press outside the canvas acts as a release there, which can end a stroke still open
        // from earlier presses.
        MouseUp(press.where);
        return true;
    }

    Register(kAllEvents);
    mMouse = press.where;
    // A polygon gets several presses in one stroke. Only the first saves and hides, so one undo
    // takes back the whole shape.
    if (!mStroking) {
        // Comes before mStroking is set, because SettleTool does nothing during a stroke.
        SaveUndoState(mCanvasRect, nullptr);
        dcHideCursor();
        mStroking = true;
    }
    mSettings.colour = GetCurrentColor();
    // The settings outlive the press, so the flag of the previous one has to be cleared.
    mSettings.modifiers &= ~ToolSettings::kModifiedPress;
    if (press.modifiers != 0) mSettings.modifiers |= ToolSettings::kModifiedPress;
    Paint([this](dcRegion& dirty) {
        mTool->MouseDown(mMouse, dirty, mSettings);
        if (mTool) mTool->StartSound(mMouse);
    });
    return true;
}

// Every position counts, however many arrive between two idle passes: a fast curve stays round.
bool RToolMgr::MouseMoved(Point point) {
    mMouse = point;
    MouseDrag();
    return mStroking;
}

void RToolMgr::MouseDrag() {
    if (!mTool || !mStroking || !mEnabled) return;
    Paint([this](dcRegion& dirty) {
        // Sound first, since Track moves the last point that the sound's direction is measured
        // from.
        mTool->UpdateSound(mMouse);
        mTool->Track(mMouse, dirty);
    });
}

bool RToolMgr::MouseUp(Point point) {
    // A click too quick for any poll still gets one.
    MouseMoved(point);
    if (!mEnabled || !mTool || !mStroking) return false;
    Paint([this](dcRegion& dirty) {
        // When the tool returns false the stroke stays open, with events still registered and the
        // cursor hidden.
        if (mTool->MouseUp(mMouse, dirty)) EndStroke();
    });
    TellApplication({AppMessage::kCoachOn});
    return true;
}

bool RToolMgr::KeyDown(const zfxKeyStroke& key) {
    // While disabled, keys are reported as handled and go no further.
    if (!mEnabled) return true;
    if (key.code != zfxKey::kEscape || !mTool) return false;
    CancelStroke();
    return true;
}

void RToolMgr::FinishStroke() {
    if (mStroking) MouseUp(mMouse);
    // A polygon would still be waiting for its next corner.
    CancelStroke();
}

void RToolMgr::SettleTool() {
    if (!mTool || mStroking) return;
    FillContext();
    mTool->PrepareStroke();
}

void RToolMgr::AbortStroke() {
    CancelStroke();
    // Gives back the sprite and sounds and leaves the tool with the unattached context.
    if (mTool) mTool->ForgetContext();
    mTool = nullptr;
}

void RToolMgr::CancelStroke() {
    if (!mTool || !mStroking) return;
    Paint([this](dcRegion& dirty) {
        mTool->CancelStroke(mMouse, dirty);
        // Ends the stroke whatever the tool did, unlike MouseUp, which asks it.
        EndStroke();
    });
}

void RToolMgr::EndStroke() {
    if (!mStroking) return;
    // Cleared first, so that a call coming back in through the messages below finds the stroke
    // already over.
    mStroking = false;
    Unregister();
    // What lies under the mouse now sets the cursor.
    if (MainWindow* window = MainWindow::Find())
        window->Receive({.code = WindowMessage::kMouseMoved, .data = GetMouseInLayout()});
    dcShowCursor();
    if (mTool) mTool->StopSound(mMouse);
}

void RToolMgr::ClickAutomatically() {
    if (!mTool) return;
    const Point point = mTool->GetAutoClickPoint();
    // Goes the way of a real click, so it saves an undo state and is ignored while disabled.
    MouseDown({.where = point});
    MouseUp(point);
}

void RToolMgr::SaveUndoState(const Rect& rect, CListener* listener) {
    // Anything PrepareStroke changes in the picture must be there before the copy, or undo would
    // lose it.
    SettleTool();
    (void)dcCopyBits(mUndoPort.id(), GetPicturePort(), rect, rect);
    GetUndoManager().Register(this, ToolMessage::kUndo);
    mUndoListener = listener;
    if (RPage* page = GetCurrentPage())
        mPreviousModified = page->SetModified(page->IsModified() || !OnlySelects(mTool));
}

// A swap, so the next one is the redo.
void RToolMgr::SwapWithSnapshot() {
    // A stroke that went on afterwards would paint on a page that counts as unchanged.
    FinishStroke();
    FillContext();
    if (mTool) mTool->PrepareStroke();
    const PixelView picture = dcGetPixels(GetPicturePort()).Crop(mCanvasRect);
    const PixelView snapshot = mUndoPort.pixels();
    // The rows are swapped in pairs, so with unequal sizes both pictures and the modified flag
    // stay as they are.
    if (picture.GetSize() != snapshot.GetSize()) return;

    for (int y = 0; y < picture.height; ++y) std::ranges::swap_ranges(picture.RowSpan(y), snapshot.RowSpan(y));
    vdInvalRect(mCanvasRect);
    // The flag is swapped with the pixels: after the first stroke on an unchanged page, undo sets
    // it to false and keeps true for the redo.
    if (RPage* page = GetCurrentPage()) mPreviousModified = page->SetModified(mPreviousModified);
}

// The tool keeps a pointer to mContext, so refilling it here reaches the tool without another
// SetContext.
void RToolMgr::FillContext() {
    mContext.picture = GetPicturePort();
    mContext.canvas = mCanvasRect;
    mContext.snapshot = mUndoPort.id();
    mContext.colour = GetCurrentColor();
    mContext.paper = mPaper;
    mContext.keys = HeldModifiers();
}

}  // namespace Tintora
