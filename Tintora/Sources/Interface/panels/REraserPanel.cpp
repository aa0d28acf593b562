/*
 * Switches between a dragged eraser, held as the panel's tool, and a whole-picture effect, held in
 * mEffect. Button and strip messages arrive in HandleMessage, which passes them to SetMode,
 * SetShape or PickEffect; restoring the settings sends the same messages, so a saved choice takes
 * the path of a click. The choices live in mChoices, which outlasts each change of mode and is
 * written back when the panel is destroyed.
 */
#include "Tintora/Sources/Interface/panels/REraserPanel.h"

#include "Tintora/Sources/Interface/panels/EaselMessage.h"
#include "Tintora/Sources/Interface/panels/RPanelPrefs.h"
#include "Tintora/Sources/Interface/widgets/Cursors.h"
#include "Tintora/Sources/Interface/widgets/strips/RBitmapScroller.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/hosts/Coaching.h"
#include "Tintora/application/hosts/CoachingIds.h"
#include "Tintora/tools/erasers/RDFirecracker.h"
#include "Tintora/tools/erasers/REraserTool.h"
#include "Tintora/tools/erasers/RFullCutEraser.h"
#include "Tintora/tools/erasers/RQuickTimeEraser.h"
#include "content/ids/Easel.h"
#include "content/ids/ToolPanels.h"

namespace Tintora {
namespace {

using Prefs = RPanelPrefsTmpl<REraserPanel::tEraserSaveData>;
using enum EraserMessage;

// Both ends count, hence the added 1; strip items run from 0 to kEffectCount - 1.
constexpr int kEffectCount = tool::kVanish - tool::kClockFace + 1;
constexpr int kItemHelp = 148;
constexpr int kSizeHelp = 101;

constexpr std::int16_t Word(EraserMessage message) {
    return static_cast<std::int16_t>(message);
}

}  // namespace

REraserPanel::REraserPanel(CListener* owner) : RScrollToolPanel(owner, "Transitions") {
    mItemHelpNumber = kItemHelp;
}

REraserPanel::~REraserPanel() {
    // This must precede the reset of mEffect, because SaveSettings writes effect mode only while
    // mEffect is set. In the other order the panel would always be saved in plain mode.
    REraserPanel::SaveSettings();
    mEffect.reset();
    RemoveToolCursor();
    mOwner->Receive({EaselMessage::kEnableTextures});
    mOwner->Receive({EaselMessage::kEnableColors});
}

Status REraserPanel::Load() {
    mOwner->Receive({EaselMessage::kDisableTextures});
    mOwner->Receive({EaselMessage::kDisableColors});
    vdDrawAnimationOnce(ids::Easel::kEraserTray);
    const Status status = LoadStrip(ids::Easel::kEraserStrip, RScroller::kNoItem);
    LoadDefaultButtons(ids::ToolPanels::kEraserModes);
    // The strip and the mode buttons must exist by now: restoring effect mode fills the strip, and
    // either mode selects a button.
    RestoreSettings();
    return status;
}

void REraserPanel::RestoreSettings() {
    const tEraserSaveData saved = Prefs(kSectionName).Read();
    // The size field stands for the whole record: if it reads as unsaved, the defaults in mChoices
    // stay. Otherwise each field is checked by itself, and one that is out of range keeps its
    // default without spoiling the rest.
    if (saved.size != Prefs::kUnsaved) {
        mChoices.mode = Prefs::InRangeOr(saved.mode, Word(kEffectMode), Word(kPlainMode), mChoices.mode);
        mChoices.size = Prefs::InRangeOr(saved.size, 1, kSizeCount, mChoices.size);
        mChoices.shape = Prefs::InRangeOr(saved.shape, Word(kCircle), Word(kSquare), mChoices.shape);
        mChoices.variant = Prefs::InRangeOr(saved.variant, 0, kEffectCount - 1, mChoices.variant);
    }
    // Sizes count from 1 in mChoices and buttons from 0, so the default size 3 selects button 2.
    // The size goes ahead of the mode because plain mode ends up in SetShape, which selects the
    // size button.
    SendTo(this, PanelMessage::kSize, {}, mChoices.size);
    SendTo(this, static_cast<EraserMessage>(mChoices.mode));
    SelectButton(mButtons, mChoices.mode - Word(kEffectMode));
}

void REraserPanel::SaveSettings() {
    // Effect mode is kept only with an effect in hand, which a panel that was not active when it entered it lacks.
    tEraserSaveData saved = mChoices;
    saved.mode = Word(mEffect ? kEffectMode : kPlainMode);
    Prefs(kSectionName).Write(saved);
}

void REraserPanel::HandleMessage(const zfMessage& message, MessageWord extra) {
    const MessageCode code = message.code;
    if (code == kEffectMode || code == kPlainMode)
        SetMode(code.As<EraserMessage>());
    else if (code == kCircle || code == kSquare)
        SetShape(code.As<EraserMessage>());
    else if (code == PanelMessage::kSize)
        mChoices.size = ChooseSize(message.shortParam) + 1;
    else if (code == EaselMessage::kSetPanelActive)
        SetActive(message.shortParam != 0);
    else if (code == StripMessage::kItemPicked || code == StripMessage::kItemDoubleClicked)
        PickEffect(message.shortParam, code == StripMessage::kItemDoubleClicked);
    else
        RScrollToolPanel::HandleMessage(message, extra);
}

void REraserPanel::SetMode(EraserMessage mode) {
    mChoices.mode = Word(mode);
    ReleaseTool();
    // The look changes before the mode is entered, since EnterPlainMode selects a shape button
    // that HideModeSprites may first have to load.
    ApplyModeLook(mode);
    ShowStrip(mode == kEffectMode);
    if (mode == kEffectMode)
        EnterEffectMode();
    else
        EnterPlainMode();
}

void REraserPanel::EnterPlainMode() {
    SetCoachingDetail(coaching::kPlainEraserDetail);
    mEffect.reset();
    // SetShape finds its eraser in mTool and stops early without one, so the tool is chosen first.
    ChooseTool(tool::kEraser);
    SetShape(static_cast<EraserMessage>(mChoices.shape));
    ShowToolCursor(CursorID::kEraser);
}

void REraserPanel::EnterEffectMode() {
    SetCoachingDetail(coaching::kEffectEraserDetail);
    std::vector<int> icons;
    // Each effect is built only to ask for its icon and is destroyed at once. Item i stands for
    // tool number kClockFace + i, the same sum that SelectEffect uses.
    for (int i = 0; i < kEffectCount; ++i) icons.push_back(MakeEffect(this, tool::kClockFace + i)->GetIconID());
    mStrip->SetBitmapIDs(icons);
    SelectItem(mChoices.variant);
    ShowToolCursor(CursorID::kMagicEraser);
}

void REraserPanel::ApplyModeLook(EraserMessage mode) {
    if (mode == kEffectMode)
        ShowModeSprites();
    else
        HideModeSprites();
}

// The shape and size buttons belong to the eraser that is dragged, so the effects take them off the panel.
void REraserPanel::ShowModeSprites() {
    mShapeButtons.Clear();
    mSizeButtons.Clear();
}

void REraserPanel::HideModeSprites() {
    // Only the shapes are loaded here. The size buttons depend on the shape, so SetShape loads
    // them.
    if (mShapeButtons.IsEmpty()) LoadButtons(ids::ToolPanels::kEraserShapes, mShapeButtons);
}

void REraserPanel::SetShape(EraserMessage shape) {
    // Recorded ahead of the tool check, so the choice is kept even when no dragged eraser is there
    // to take it.
    mChoices.shape = Word(shape);
    auto* eraser = dynamic_cast<REraserTool*>(mTool.get());
    if (!eraser) return;
    eraser->SetShape(shape == kCircle ? EraserShape::kCircle : EraserShape::kSquare);
    mSizeButtons.Clear();
    LoadButtons(shape == kCircle ? ids::ToolPanels::kSizeButtons : ids::ToolPanels::kSquareSizeButtons, mSizeButtons);
    SelectButton(mSizeButtons, mChoices.size - 1);
    SelectButton(mShapeButtons, mChoices.shape - Word(kCircle));
    SetSizeButtonHelp(kSizeHelp);
}

void REraserPanel::PickEffect(int index, bool atOnce) {
    if (mChoices.mode != Word(kEffectMode)) return;
    mOwner->Receive({EaselMessage::kStopPlaying});
    // An inactive panel neither stores nor readies the pick. A double click also presses at the
    // centre of the canvas, but only if an effect is in hand.
    if (IsActive()) {
        mChoices.variant = index;
        SelectEffect(index);
    }
    if (atOnce && mEffect) mEffect->MouseDown({.where = mCanvasRect.Center()});
}

void REraserPanel::SelectEffect(int index) {
    mEffect = MakeEffect(this, tool::kClockFace + index);
    mEffect->Install(mCanvasRect);
}

std::unique_ptr<REraser> REraserPanel::MakeEffect(CListener* owner, int number) {
    if (number == tool::kVanish) return std::make_unique<RFullCutEraser>(owner, number);
    if (number >= tool::kClockFace && number <= tool::kWipeRight)
        return std::make_unique<RQuickTimeEraser>(owner, number);
    return std::make_unique<RDFirecracker>(owner);
}

}  // namespace Tintora
