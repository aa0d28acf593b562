/*
 * Builds the painting screen, takes it down, and keeps its buttons, pickers and play state in
 * step. Load makes the controls, then the canvas, the color picker and the library manager, and
 * only then sends itself the messages for the first panel and a blank page. While a page plays or
 * its sounds are on, MouseDown sees a press first and turns it into a message that stops them. The
 * small helpers below that pass over a missing button, canvas or hot spot are shared by the
 * command handlers, which leave the state of buttons and colors to them.
 */
#include "Tintora/easel/REasel.h"

#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "Tintora/Sources/Interface/dialogs/RDlgEnterName.h"
#include "Tintora/Sources/Interface/dialogs/RDlgWarnings.h"
#include "Tintora/Sources/Interface/panels/PanelMessage.h"
#include "Tintora/Sources/Interface/panels/RPanel.h"
#include "Tintora/Sources/Interface/panels/sounds/RAudioPanel.h"
#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Interface/widgets/pickers/RSmallColorPicker.h"
#include "Tintora/Sources/Interface/widgets/pickers/RTexturePicker.h"
#include "Tintora/Sources/vDriver/effects/RStarsDraw.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/hosts/Coaching.h"
#include "Tintora/application/hosts/MainWindow.h"
#include "Tintora/application/hosts/Menus.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/document/libraries/RLibraryMgr.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/frames/REditFrame.h"
#include "Tintora/easel/frames/RFrameMaker.h"
#include "Tintora/tools/erasers/REraser.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "content/ids/Easel.h"

namespace Tintora {
namespace {

// The destructor stops these by number, so that none of them sounds on after the screen has gone.
constexpr InterfaceSound kItemSounds[] = {InterfaceSound::kItemClicked, InterfaceSound::kItemPlaced,
                                          InterfaceSound::kFlattened, InterfaceSound::kRefused,
                                          InterfaceSound::kItemRemoved};
// Each number serves its hot spot both as the hint and as the help number.
constexpr int kColorsHint = 1092;
constexpr int kUndoHint = 1094;

}  // namespace

REasel* FindEasel() {
    return FindCurrentModuleAs<REasel>();
}

// Also null while there is an easel whose Load has not yet come to CreateCanvas.
RCanvas* FindEaselCanvas() {
    const REasel* easel = FindEasel();
    return easel ? easel->GetCanvas() : nullptr;
}

PanelCanvas* REasel::GetPanelCanvas() const {
    return mCanvas.get();
}

REasel::REasel()
    : RModule(kModuleName), mStars(std::make_unique<RStarsDraw>([this] {
          // True while the whole picture is being erased or a tool is in the middle of a stroke.
          // The stars are made before the canvas, so there may be no tool manager yet.
          const RToolMgr* const tools = GetToolManager();
          return mErasing || (tools && tools->IsStroking());
      })) {
    mBackgroundId = ids::Easel::kBackground;
    SetCoachingScreen(0);
    SetCoachingTool(0);
    SetCoachingDetail(0);
}

// What goes here may call back, so each member is null before its object is destroyed.
REasel::~REasel() {
    for (const InterfaceSound sound : kItemSounds) vdStopSound(static_cast<int>(sound));
    mWholePictureEraser.reset();
    vdRemoveObjectRef(&mWashBubblesID);
    mNameDialog.reset();
    mTexturePicker.reset();
    ClosePage();
    // The panel goes before the color picker and the canvas, because it can reach both through the
    // easel, which is its PanelHost.
    mOpenPanel.reset();
    mColorPicker.reset();
    mCanvas.reset();
    vdRemoveObjectRef(&mUndoFigureID);
    vdUnloadAnimation(ids::Easel::kPanels);
    vdUnloadAnimation(ids::Easel::kScreen);
    // A refusal that SetUndoState passed to the undo manager must not outlast the screen.
    GetUndoManager().SetUndoAllowed(true);
}

Status REasel::Load() {
    // Sent on every way out of Load, also when the base class fails and the rest is skipped.
    const ScopeExit applySounds([] { TellApplication({AppMessage::kApplyToolSounds}); });
    if (const Status status = RModule::Load(); status != kNoError) return status;

    vdLoadAnimation(ids::Easel::kScreen);
    mStars->Start();
    DrawBackground();
    vdLoadAnimation(ids::Easel::kPanels);
    vdLoadAnimation(ids::Easel::kWashBubbles);
    vdInvalScreen();

    LoadControls();
    CreateCanvas();
    CreateColorPicker();
    mLibraryMgr = std::make_unique<RLibraryMgr>();
    // HandleMessage drops whatever arrives before there is a canvas, and GetLibraryManager
    // dereferences its pointer, so both objects have to exist before these two messages.
    Receive({EaselMessage::kPencilPanel});
    Receive({EaselMessage::kBlankPage});
    MainWindow::Find()->AddListener(this);
    if (IsSmallKidsMode()) {
        for (const int id : {ids::Easel::kShow, ids::Easel::kPrint, ids::Easel::kSave}) EnableButton(id, false);
        Menus::Find()->SetSmallKidsMenus();
    }
    LoadPageObjectLimits();

    // What was pressed while the screen was being built is dropped before the screen shows, so that a press on
    // what is shown counts.
    zfxApplication::flushKeyEvents();
    zfxApplication::flushMouseEvents();
    vdUpdateScreen();
    return kNoError;
}

void REasel::LoadControls() {
    // The hot spot covers the first part of the resting figure, or an empty rectangle if that
    // picture has no parts.
    const std::vector<Rect> figure = vdGetAnimationPartRects(ids::Easel::kUndoFigureAtRest);
    mHotSpots->AddHotSpot({.name = "Undo",
                           .rect = figure.empty() ? Rect{} : figure.front(),
                           .pressMessage = EaselMessage::kUndoPressed,
                           .releaseMessage = EaselMessage::kUndoReleased,
                           .hoverCursor = CursorID::kPointingHand,
                           .pressCursor = CursorID::kPointingHand,
                           .hintNumber = kUndoHint,
                           .helpNumber = kUndoHint});
    // Kept as a number. Those who animate the figure look it up each time and do nothing if it is
    // not found.
    mUndoFigureID = vdNewObject(vObject::kStopAfterFirstStep | vObject::kStopAtEnd, ids::Easel::kUndoFigure);

    LoadButtons(ids::Easel::kButtons);
    // Play starts out enabled but dimmed, until CountPlayableObjects has looked at a page.
    SetPlayButtons(PlayButtons::kUnusable);
    if (RButton* wash = GetButton(ids::Easel::kWash)) {
        // ForwardMessage switches undo and the eraser panel by whether this button is down, so
        // both states have to be reported.
        wash->SetHotSpotFlags(true);
        wash->SetStateNotify(ButtonState::kPressed, true);
        wash->SetStateNotify(ButtonState::kNormal, true);
    }
    if (RButton* paper = GetButton(ids::Easel::kPaper)) {
        // Smooth paper would be a blank, so the key keeps its own picture for that.
        paper->SetDrawProcs({}, {}, [this, paper](vObject&) {
            // The swatch lies on top of the key, so the key is drawn first.
            paper->DrawKey();
            if (mTextureIndex != 0) DrawPicture(mTextureSwatch.View(), paper->GetIconRect());
        });
    }
}

void REasel::CreateCanvas() {
    mCanvas = std::make_unique<RCanvas>(RSmartLayout::GetCurrent().GetCanvasRect());
    mCanvas->Init(*mHotSpots);
    mCanvas->PaintWhite();
}

// Runs again whenever the small kids' mode changes, and so replaces the picker and its hot spot
// together.
void REasel::CreateColorPicker() {
    const bool small = IsSmallKidsMode();
    // Without this the new picker would be built while the old one still existed.
    mColorPicker.reset();
    mColorPicker = small ? std::make_unique<RSmallColorPicker>() : std::make_unique<RColorPicker>();
    mColorPicker->Init();
    mColorPicker->AddListener(this);

    const int cursor = small ? CursorID::kSmallKidsColor : CursorID::kColor;
    mHotSpots->RemoveHotSpot(mColorHotSpot);
    mColorHotSpot = mHotSpots->AddHotSpot({.name = "Colors",
                                           .rect = mColorPicker->GetBounds(),
                                           .pressMessage = EaselMessage::kColorsPressed,
                                           .hoverCursor = cursor,
                                           .pressCursor = cursor,
                                           .hintNumber = kColorsHint,
                                           .helpNumber = kColorsHint});
    // The new hot spot knows nothing of an earlier kDisableColors, so the remembered state is
    // applied to it.
    SetColorsEnabled(mColorHotSpotEnabled);
}

RToolMgr* REasel::GetToolManager() const {
    return mCanvas ? mCanvas->GetToolManager() : nullptr;
}

// True keeps the press from going any further. A press that stops something is kept only inside
// the canvas; outside it, the same press still reaches the button it was meant for.
bool REasel::MouseDown(const MousePress& press) {
    if (mPlayMode) {
        const RButton* stop = GetButton(ids::Easel::kStop);
        // Left to the Stop button itself. If playing ended here, Play would already have taken
        // over the same place under this press.
        if (stop && stop->GetRect().Contains(press.where)) return false;
        // A button in a playing animation is the animation's own, and the page plays on.
        if (!press.contextual && mCanvas->TrackMediaPointer(InputEvent::Kind::kMouseDown, press.where)) return true;
        Receive({EaselMessage::kStopPlaying});
    } else if (mPageSoundsPending) {
        // Comes round to ForwardToCanvas, which clears the flag and takes the easel off the input
        // list.
        Receive({CanvasMessage::kStopPageSounds});
    } else {
        return false;
    }
    // The click that stops the show must not paint.
    return mCanvas->GetRect().Contains(press.where);
}

bool REasel::MouseUp(Point point) {
    return mPlayMode && mCanvas->TrackMediaPointer(InputEvent::Kind::kMouseUp, point);
}

// The page sees the move while it plays, but the move is still left for others.
bool REasel::MouseMoved(Point point) {
    if (mPlayMode) mCanvas->TrackMediaPointer(InputEvent::Kind::kMouseMoved, point);
    return false;
}

void REasel::Idle(std::uint32_t /*now*/) {
    if (mPlayMode && !mCanvas->IsMediaPlaying()) StopPlaying();
}

// kHeld counts as allowed for the undo manager, although IsUndoStateZero answers false for it.
// With kRefused and no `apply`, the state is only noted here and the manager stays as it was.
void REasel::SetUndoState(UndoState state, bool apply) {
    mUndoState = state;
    const bool allowed = state != UndoState::kRefused;
    if (allowed || apply) GetUndoManager().SetUndoAllowed(allowed);
}

// Gives a Wash button that is down the release it still waits for; in any other state nothing
// happens.
void REasel::ReleaseHeldButton() {
    RButton* wash = GetButton(ids::Easel::kWash);
    if (wash && wash->GetState() == ButtonState::kPressed) wash->HandleHotSpotMessage(ButtonMessage::kRelease);
}

void REasel::StopActivity() {
    if (mCanvas) mCanvas->SettleTool();
    // The test is needed: outside play mode StopPlaying sends kStopMedia, which ForwardToCanvas
    // answers by calling StopActivity again, without end.
    if (mPlayMode) StopPlaying();
    if (const RFrameMaker* frames = FindFrameMaker(); frames && frames->GetEditFrame()) frames->GetEditFrame()->Stop();
    if (RAudioPanel* sounds = GetOpenPanelAs<RAudioPanel>()) sounds->StopSound();
}

// The color picker lives on and only shuts its popup, while the texture picker exists just as long
// as it is open.
void REasel::ClosePickers() {
    if (mColorPicker) mColorPicker->Receive({ColorMessage::kClosePopup});
    if (mTexturePicker) FreeTexturePicker();
}

// Leaves mColorHotSpotEnabled alone, so that a passing block can be lifted again by applying the
// remembered value.
void REasel::SetColorsEnabled(bool enabled) {
    if (!mColorHotSpot) return;
    if (enabled)
        mColorHotSpot->Enable();
    else
        mColorHotSpot->Disable();
}

// Does nothing while the picker is open, which keeps DisableHotSpot paired with the one
// EnableHotSpot in FreeTexturePicker.
void REasel::ShowTexturePicker() {
    const RButton* paper = GetButton(ids::Easel::kPaper);
    if (!paper || mTexturePicker) return;
    mCanvas->DisableHotSpot();
    mTexturePicker = std::make_unique<RTexturePicker>(this);
    mTexturePicker->Show(paper->GetRect(), mTextureIndex);
    TellButton(ids::Easel::kPaper, ButtonMessage::kShowPressed);
}

void REasel::FreeTexturePicker() {
    mTexturePicker.reset();
    TellButton(ids::Easel::kPaper, ButtonMessage::kShowReleased);
    mCanvas->EnableHotSpot();
    // Sent however the picker came to close, also when ClosePickers shuts it without a new choice.
    TellPanel({PanelMessage::kTextureChosen});
}

// An index outside 0 to kTextureCount - 1 is ignored and the present paper stays.
void REasel::SetTextureIndex(int index) {
    if (index < 0 || index >= RTexturePicker::kTextureCount) return;
    mTextureIndex = index;
    if (RToolMgr* tools = GetToolManager()) tools->SetPaper(index);
    if (RButton* paper = GetButton(ids::Easel::kPaper)) {
        // Made before the button is drawn, because the draw procedure from LoadControls copies
        // this swatch.
        mTextureSwatch = RTexturePicker::MakeSwatch(index, paper->GetIconRect().GetSize());
        paper->Draw();
    }
}

// The two share one place.
void REasel::SetPlayButtons(PlayButtons mode) {
    // In either case one button is disabled before the other is enabled, so that they are not both
    // active in their common place.
    RButton* play = GetButton(ids::Easel::kPlay);
    RButton* stop = GetButton(ids::Easel::kStop);
    if (!play || !stop) return;
    if (mode == PlayButtons::kStop) {
        play->Disable();
        stop->Enable();
    } else {
        stop->Disable();
        play->Enable();
        // Even kPlay gives a dimmed button while nothing on the page can play.
        play->SetDimmed(mode == PlayButtons::kUnusable || mPlayableCount == 0);
    }
}

void REasel::TellButton(int id, ButtonMessage message) {
    if (RButton* button = GetButton(id)) button->HandleHotSpotMessage(message);
}

void REasel::EnableButton(int id, bool enable) {
    if (RButton* button = GetButton(id)) button->EnableHotSpot(enable);
}

}  // namespace Tintora
