/*
 * Runs the panel that cuts pieces out of the painting and moves the objects on the page. SetMode
 * switches between the two: cutting shows the strip and makes a cut tool, moving hides the strip
 * and frames the objects. Strip items below kCutToolCount are cutters that the user draws with,
 * later ones are fixed shapes from mShapeMasks. mCutter is the shape that follows the pointer and
 * mPiece is what has been cut. Drawn and fixed shapes both end in AdoptCut, and DropClip puts
 * cutter and piece away before the tool, the mode or the piece changes.
 */
#include "Tintora/Sources/Interface/panels/RCutMovePanel.h"

#include <algorithm>
#include <utility>

#include "Gravix/audio/audioSpatial.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Interface/panels/RPanelPrefs.h"
#include "Tintora/Sources/Interface/widgets/strips/RBitmapScroller.h"
#include "Tintora/Sources/Utility/Configuration.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/sound/RSpatialSound.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/hosts/Coaching.h"
#include "Tintora/application/hosts/CoachingIds.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/easel/frames/RFrameMaker.h"
#include "Tintora/easel/frames/RGraphicClip.h"
#include "Tintora/tools/cut/RCutCircle.h"
#include "Tintora/tools/cut/RCutFree.h"
#include "Tintora/tools/cut/RCutPoly.h"
#include "Tintora/tools/cut/RCutSquare.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "Tintora/tools/framework/ToolSection.h"
#include "content/ids/CutPanel.h"
#include "content/ids/Easel.h"
#include "platform/events/Keys.h"

namespace Tintora {
namespace {

using Prefs = RPanelPrefsTmpl<RCutMovePanel::tCutMoveSaveData>;
using enum CutPanelMessage;

constexpr int kFirstThumbnail = 13000;
constexpr int kVariantHelp = 98;
// Indexed by the kind of sound, as mCutSounds is, so the order has to match the numbers of the
// kinds.
constexpr const char* kSoundSections[] = {"CutShapePosSnd", "CutShapeActiveSnd", "CutShapeDragSnd", "CutShapeEndSnd"};

}  // namespace

RCutMovePanel::RCutMovePanel(CListener* owner) : RScrollToolPanel(owner, "CutPanel"), ClipNode({kBitmapObject}) {
    mItemHelpNumber = kVariantHelp;
}

RCutMovePanel::~RCutMovePanel() {
    RCutMovePanel::SaveSettings();
    // The tool and the piece hold a pointer to this panel, so they are put away while it is still
    // whole.
    ReleaseCutTool();
    RemoveToolCursor();
    // These two undo what Load switched off.
    mOwner->Receive({EaselMessage::kEnableTextures});
    mOwner->Receive({EaselMessage::kEnableColors});
}

Status RCutMovePanel::Load() {
    mOwner->Receive({EaselMessage::kDisableTextures});
    mOwner->Receive({EaselMessage::kDisableColors});
    vdDrawAnimationOnce(ids::Easel::kCutTray);
    // A failure is only reported at the end, and the rest of the panel is set up all the same.
    const Status status = LoadStrip(ids::Easel::kCutStrip, RScroller::kNoItem);
    LoadDefaultButtons(ids::CutPanel::kButtons);
    LoadCutSounds();
    ChooseSize(1);
    Register(kMouseButtonEvents | kMouseMovedEvents | kKeyEvents | kIdleEvents | kActivationEvents);
    // Needs the strip, to check the saved variant against its length, and the buttons, to select
    // one.
    RestoreSettings();
    return status;
}

void RCutMovePanel::FillStrip() {
    mStrip->SetBitmaps(LoadVariants());
}

// A cutter whose mask is missing keeps its place, and cuts nothing.
std::vector<Bytes> RCutMovePanel::LoadVariants() {
    std::vector<Bytes> thumbnails;
    mShapeMasks.clear();
    // The first missing thumbnail ends the search, so the numbers must follow each other without a
    // gap.
    for (int id = kFirstThumbnail;; ++id) {
        Bytes thumbnail = LoadBitmapResource(id);
        if (thumbnail.empty()) break;
        thumbnails.push_back(std::move(thumbnail));
        // Mask and thumbnail share a number. An unreadable mask is stored as an empty region, so
        // that mShapeMasks[i] still belongs to strip item kCutToolCount + i.
        if (id >= kFirstThumbnail + kCutToolCount)
            mShapeMasks.push_back(dcReadRegion(LoadResourceHandle("MRGN"_cc, id)).value_or(dcRegion()));
    }
    return thumbnails;
}

void RCutMovePanel::RestoreSettings() {
    const tCutMoveSaveData saved = Prefs(kSectionName).Read();
    mVariant = Prefs::InRangeOr(saved.variant, 0, mStrip->GetItemCount() - 1, kFree);
    // Any saved mode but kCutMode means moving, yet the panel opens that way only if there is an
    // object to frame. For a saved kCutMode no frames are made here.
    const bool moves = saved.mode != static_cast<int>(kCutMode) && mFrameMaker->CreateObjectFrames() > 0;
    SelectButton(mButtons, mButtons.FindIndex(moves ? ids::CutPanel::kMove : ids::CutPanel::kSnip));
    SetMode(moves ? kMoveMode : kCutMode);
}

void RCutMovePanel::SaveSettings() {
    Prefs(kSectionName).Write({static_cast<std::int16_t>(mMode), static_cast<std::int16_t>(mVariant)});
}

// The buttons, the strip, the cut tool and the clips report here. With kAreaSelected the parameter
// must point to a region, which is read during the call. The short parameter of kMoved is a kind
// of sound, and that of kSelected is zero when nothing is selected.
void RCutMovePanel::HandleMessage(const zfMessage& message, MessageWord extra) {
    const MessageCode code = message.code;
    if (code == kCutMode || code == kMoveMode)
        SetMode(code.As<CutPanelMessage>());
    else if (code == StripMessage::kItemPicked || code == StripMessage::kItemDoubleClicked)
        ChooseVariant(message.shortParam);
    else if (code == kCopy)
        Copy();
    else if (code == kPaste)
        Paste();
    else if (code == kCut)
        Cut();
    else if (code == CutMessage::kAreaSelected)
        AdoptCut(*message.param.As<const dcRegion*>());
    else if (code == CutMessage::kNothingSelected || code == CanvasMessage::kDropClip)
        DropClip();
    else if (code == ClipMessage::kMoved)
        PlayCutSound(message.shortParam);
    else if (code == ClipMessage::kSelected)
        EnableCutCopy(message.shortParam != 0);
    else
        RScrollToolPanel::HandleMessage(message, extra);
}

void RCutMovePanel::SetMode(CutPanelMessage mode) {
    ReleaseCutTool();
    // Takes away the advice that EnterMoveMode put up, so entering that mode again does not add a
    // second one.
    vdRemoveObjectRef(&mDisplayObjectID);
    mMode = mode;
    if (IsCutting())
        EnterCutMode();
    else
        EnterMoveMode();
    UpdateButtonStates();
}

void RCutMovePanel::EnterCutMode() {
    SetCoachingDetail(coaching::kCutDetail);
    // Makes the next change to move mode start by showing the frames.
    mFramesShown = false;
    mFrameMaker->ClearFrames();
    // Comes before SelectCutTool, which hands mTool on to the new cut tool.
    ChooseTool(tool::kMarchingAnts);
    SelectCutTool(mVariant);
    mStrip->Show();
    SelectItem(mVariant);
    ShowToolCursor(CursorID::kScissors);
}

// Pressing the button again takes the frames away, or brings them back.
void RCutMovePanel::EnterMoveMode() {
    SetCoachingDetail(coaching::kMoveDetail);
    ReleaseTool();
    mStrip->Hide();
    mDisplayObjectID = vdNewObject(vObject::kStopAtEnd, ids::Easel::kMoveAdvice);
    if (mFramesShown) {
        mFrameMaker->ClearFrames();
        mFramesShown = false;
    } else {
        // On a page without objects the count is 0 and the flag stays false, so the next press
        // tries again.
        mFramesShown = mFrameMaker->CreateObjectFrames() > 0;
    }
    ShowToolCursor(CursorID::kMove);
}

void RCutMovePanel::ChooseVariant(int index) {
    if (!IsCutting()) return;
    mVariant = index;
    SelectCutTool(index);
    // Drawn cutters are ready at this point. A fixed shape appears under the pointer at once,
    // without waiting for the mouse to move.
    if (!WantsShapeCutter()) return;
    StartShapeCutter(GetMouseInLayout());
    PlayCutSound(kCutterTaken);
}

// A cookie cutter keeps the freehand tool in the manager's hands, which never gets a press but tells when to drop.
void RCutMovePanel::SelectCutTool(int index) {
    ReleaseCutTool();
    if (index == kPolygon)
        mCutTool = std::make_unique<RCutPoly>(this);
    else if (index == kOval)
        mCutTool = std::make_unique<RCutCircle>(this);
    else if (index == kRectangle)
        mCutTool = std::make_unique<RCutSquare>(this);
    else
        mCutTool = std::make_unique<RCutFree>(this);
    ActivateTool(*mCutTool);
    // The cut tool only borrows mTool, which stays with the panel.
    mCutTool->SetInnerTool(mTool.get());
    AnnounceTool(mCutTool.get());
}

void RCutMovePanel::ReleaseCutTool() {
    // Listeners hear of the end while the tool still exists, and the piece is dropped before the
    // tool is deleted.
    Broadcast({ToolMessage::kKilled});
    DropClip();
    mCutTool.reset();
}

bool RCutMovePanel::WantsShapeCutter() const {
    // Item kCutToolCount gives 0, the first mask; the drawn cutters give a negative number and are
    // turned down. The checks below run before the index is used.
    const int shape = mVariant - kCutToolCount;
    if (!mCutTool || shape < 0 || shape >= std::ssize(mShapeMasks) || mShapeMasks[shape].isEmpty()) return false;
    const PanelHost* easel = PanelHost::Find();
    return easel && !easel->IsPlaying() && !easel->GetPanelCanvas()->IsInObjectEditMode() &&
           easel->GetToolManager()->IsEnabled() && !mCutTool->IsLocked() && !HasPiece();
}

// Call only after WantsShapeCutter has said yes, because the mask is looked up without a check.
// The cutter is made once and merely moved by later calls.
void RCutMovePanel::StartShapeCutter(Point point) {
    if (!mCutter) {
        // The cutter has no owner to report to, unlike the piece in AdoptCut, which is given this
        // panel.
        mCutter = std::make_unique<RGraphicClip>(nullptr, true);
        mCutter->SetContent({}, mShapeMasks[mVariant - kCutToolCount], mCanvasRect, nullptr);
        // The panel moves the cutter itself from MouseMoved.
        mCutter->Unregister();
    }
    mCutter->CenterOn(point);
}

void RCutMovePanel::PressShapeCutter(Point point) {
    // The state for Undo has to be saved before the cut.
    PanelHost::FindToolManager()->SaveUndoState(mCanvasRect, nullptr);
    AdoptCut(mShapeMasks[mVariant - kCutToolCount]);
    // AdoptCut has removed the cutter and made a new piece from the mask as it was loaded, so the
    // piece still has to go where the press was.
    mPiece->CenterOn(point);
}

void RCutMovePanel::AdoptCut(const dcRegion& area) {
    // The old piece must be dropped before the assignment below deletes it.
    DropClip();
    mPiece = std::make_unique<RGraphicClip>(this, false);
    mPiece->SetContent({}, area, mCanvasRect, mHotSpots.get());
    PlayCutSound(kAtRest);
    EnableCutCopy(true);
}

// The piece may be in the middle of one of its own calls, so it is only deleted when the next one is made.
void RCutMovePanel::DropClip() {
    mCutter.reset();
    if (mPiece) mPiece->Drop();
}

bool RCutMovePanel::HasPiece() const {
    // mPiece stays set after a drop, so the pointer alone does not tell whether a piece is
    // floating.
    return mPiece && mPiece->IsFloating();
}

bool RCutMovePanel::MouseDown(const MousePress& press) {
    // While a piece floats WantsShapeCutter is false, so a press does not cut another one.
    if (!mCanvasRect.Contains(press.where) || !WantsShapeCutter()) return false;
    PressShapeCutter(press.where);
    return true;
}

// Whatever has sent the cutter away, it is back as soon as the pointer is over the canvas.
bool RCutMovePanel::MouseMoved(Point point) {
    // The cutter first appears over the canvas, but once it exists it follows the pointer outside
    // as well.
    if ((mCutter || mCanvasRect.Contains(point)) && WantsShapeCutter()) StartShapeCutter(point);
    return false;
}

bool RCutMovePanel::TextInput(std::u16string_view text) {
    // Both keys arrive as characters. The text must hold at least one, since the first is read
    // directly.
    const bool deletes = text.front() == platform::kBackspaceCharacter || text.front() == platform::kDeleteCharacter;
    if (!deletes || !HasPiece()) return false;
    DeleteSelection();
    return true;
}

// The frame maker tells nobody what is selected.
void RCutMovePanel::Idle(std::uint32_t /*now*/) {
    EnableCutCopy(HasSelection());
}

// Another program may have copied a picture meanwhile.
void RCutMovePanel::Activate(bool active) {
    if (active) UpdateButtonStates();
}

void RCutMovePanel::LoadCutSounds() {
    for (int kind = 0; kind < kCutSoundCount && GetConfigFile(); ++kind) {
        int id = 0;
        ToolSection(*GetConfigFile(), kSoundSections[kind]).Read("startSoundID", id);
        // An id of 0 leaves the slot null, and PlayCutSound passes over it.
        if (id == 0) continue;
        // The drag sound goes along with the piece; the others are heard where they happened.
        const int placement = kind == kDragged ? kAudioFollowsPointer : kAudioStaysInPlace;
        mCutSounds[kind] = std::make_unique<RSpatialSound>(id, SpatialRecord{placement});
        mCutSounds[kind]->Load();
    }
}

void RCutMovePanel::PlayCutSound(int kind) {
    // Stopping the others first keeps the cut sounds from overlapping. With kSilence this is all
    // that is heard of the call.
    for (const auto& sound : mCutSounds)
        if (sound && sound->IsPlaying()) sound->Stop();
    // kSilence is ruled out before the kind is used as an index.
    if (kind != kSilence && mCutSounds[kind] && ToolSounds::AreOn()) {
        mCutSounds[kind]->SetPosition(RSmartLayout::GetCurrent().LayoutToWindow(GetMouseInLayout()));
        (void)mCutSounds[kind]->Play();
    }
    // Reached with sounds off or missing too, because the cursor shows the state of the piece:
    // kCutting while it rests or is dragged, scissors otherwise.
    ShowToolCursor(kind == kAtRest || kind == kDragged ? CursorID::kCutting : CursorID::kScissors);
}

}  // namespace Tintora
