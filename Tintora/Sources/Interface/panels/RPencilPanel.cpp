/*
 * Combines a pencil with an optional shape: mTool is the pencil, and mShapeTool, when there is
 * one, takes it as its inner tool and is announced in its place. Button presses and restored
 * choices arrive as the same messages in HandleMessage, which keeps mChoices up to date for the
 * destructor to save. A new pencil under a shape is swapped in without a new announcement, while a
 * new shape withdraws the old tool and announces the result.
 */
#include "Tintora/Sources/Interface/panels/RPencilPanel.h"

#include "Tintora/Sources/Interface/panels/RPanelPrefs.h"
#include "Tintora/Sources/Interface/widgets/Cursors.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/hosts/Coaching.h"
#include "Tintora/application/hosts/CoachingIds.h"
#include "Tintora/tools/framework/RTool.h"
#include "Tintora/tools/framework/ToolMessage.h"
#include "Tintora/tools/shapes/RCurve.h"
#include "Tintora/tools/shapes/RFilledCircle.h"
#include "Tintora/tools/shapes/RFilledPoly.h"
#include "Tintora/tools/shapes/RFilledSquare.h"
#include "Tintora/tools/shapes/RLine.h"
#include "content/ids/Easel.h"
#include "content/ids/ToolPanels.h"

namespace Tintora {
namespace {

using Prefs = RPanelPrefsTmpl<RPencilPanel::tPencilPanelSaveData>;

constexpr int kFirstShape = static_cast<int>(PencilMessage::kFirstShape);
constexpr int kFreehand = static_cast<int>(PencilMessage::kFreehand);

// Indexed by the pencil, as are the tools from tool::kCircle and the coaching details in
// ChoosePencil; all three must keep one order.
constexpr int kPencilCursors[] = {CursorID::kPencil, CursorID::kChalk, CursorID::kCrayon, CursorID::kMarker};

template <typename Shape>
std::unique_ptr<RToolModifier> MakeShape(CListener* listener) {
    return std::make_unique<Shape>(listener);
}

// Indexed by the message code less kFirstShape: 18452 gives entry 2, ROSquare. Freehand, 18458,
// lies just past the end and has no entry.
constexpr std::array kShapes{MakeShape<RLine>,         MakeShape<RCurve>,     MakeShape<ROSquare>,
                             MakeShape<RFilledSquare>, MakeShape<ROCircle>,   MakeShape<RFilledCircle>,
                             MakeShape<ROPoly>,        MakeShape<RFilledPoly>};

}  // namespace

RPencilPanel::~RPencilPanel() {
    RPencilPanel::SaveSettings();
    // The tool manager must let go of the shape while that still exists.
    ReleaseTool();
    RemoveToolCursor();
}

Status RPencilPanel::Load() {
    const Status status = RToolPanel::Load();
    vdDrawAnimationOnce(ids::Easel::kPencilTray);
    LoadDefaultButtons(ids::ToolPanels::kPencilButtons);
    LoadButtons(ids::ToolPanels::kSizeButtons, mSizeButtons);
    mDisplayObjectID = vdNewObject(vObject::kStopAtEnd, ids::Easel::kPencilDividers);
    RestoreSettings();
    return status;
}

void RPencilPanel::RestoreSettings() {
    const tPencilPanelSaveData saved = Prefs(kSectionName).Read();
    // An unsaved first word stands for a whole unsaved block; the choices then stay at pencil 0,
    // size index 1 and freehand.
    if (saved.pencilIndex != Prefs::kUnsaved) {
        mChoices.pencilIndex = Prefs::InRangeOr(saved.pencilIndex, 0, kPencilCount - 1, mChoices.pencilIndex);
        mChoices.sizeIndex = Prefs::InRangeOr(saved.sizeIndex, 0, kSizeCount - 1, mChoices.sizeIndex);
        mChoices.shapeCode = Prefs::InRangeOr(saved.shapeCode, kFirstShape, kFreehand, mChoices.shapeCode);
    }

    // SelectButton sends no message, so the panel sends its own. The pencil goes before the shape,
    // which takes it as its inner tool. Size index 1 goes out as size 2, and ChooseSize turns it
    // back into 1.
    SendTo(this, PanelMessage::kSize, {}, mChoices.sizeIndex + 1);
    SelectButton(mSizeButtons, mChoices.sizeIndex);
    SendTo(this, PencilMessage::kPencil, {}, mChoices.pencilIndex);
    SelectButton(mButtons, mChoices.pencilIndex);
    SendTo(this, mChoices.shapeCode);
    // The shape buttons follow the four pencils: code 18452 is button 4 + 2 = 6, and freehand is
    // button 12.
    SelectButton(mButtons, kPencilCount + mChoices.shapeCode - kFirstShape);
}

void RPencilPanel::SaveSettings() {
    Prefs(kSectionName).Write(mChoices);
}

void RPencilPanel::HandleMessage(const zfMessage& message, MessageWord extra) {
    const int code = static_cast<int>(message.code);
    if (message.code == PencilMessage::kPencil)
        ChoosePencil(message.shortParam);
    else if (code >= kFirstShape && code <= kFreehand)
        ChooseShape(code);
    else if (message.code == PanelMessage::kSize)
        mChoices.sizeIndex = ChooseSize(message.shortParam);
    else
        RToolPanel::HandleMessage(message, extra);
}

void RPencilPanel::ChoosePencil(int index) {
    if (index < 0 || index >= kPencilCount) return;
    mChoices.pencilIndex = index;
    if (mShapeTool) {
        // The tool manager keeps the shape, which from now on draws with the new pencil.
        mShapeTool->SetInnerTool(nullptr);
        // This deletes the old pencil, which is why the shape has let go of it first.
        mTool = CreateTool(tool::kCircle + index);
        if (mTool) ActivateTool(*mTool);
        mShapeTool->SetInnerTool(mTool.get());
    } else {
        ChooseTool(tool::kCircle + index);
    }
    if (!mTool) return RemoveToolCursor();
    SetCoachingDetail(coaching::kFirstPencilDetail + index);
    ShowToolCursor(kPencilCursors[index]);
}

void RPencilPanel::ChooseShape(int shapeCode) {
    mChoices.shapeCode = shapeCode;
    // Sent while the old shape still exists, as the next line deletes it. The pencil in mTool
    // stays and serves the new choice.
    Broadcast({ToolMessage::kKilled});
    mShapeTool = shapeCode != kFreehand ? kShapes[shapeCode - kFirstShape](this) : nullptr;
    if (mShapeTool) ActivateTool(*mShapeTool);
    AnnounceChoice();
}

void RPencilPanel::AnnounceChoice() {
    if (mShapeTool) mShapeTool->SetInnerTool(mTool.get());
    AnnounceTool(mShapeTool ? mShapeTool.get() : mTool.get());
}

}  // namespace Tintora
