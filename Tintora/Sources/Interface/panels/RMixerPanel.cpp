/*
 * Offers two runs of consecutive tool numbers, one for each mode, as items of a single strip.
 * SetMode stores the mode and refills the strip, and PickVariant turns an item's index into a tool
 * by adding the run's first number. The mode, the size and a variant for each mode are kept in
 * mChoices, which is checked when read back and saved on destruction.
 */
#include "Tintora/Sources/Interface/panels/RMixerPanel.h"

#include "Tintora/Sources/Interface/panels/EaselMessage.h"
#include "Tintora/Sources/Interface/panels/RPanelPrefs.h"
#include "Tintora/Sources/Interface/widgets/Cursors.h"
#include "Tintora/Sources/Interface/widgets/strips/RBitmapScroller.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/hosts/Coaching.h"
#include "Tintora/application/hosts/CoachingIds.h"
#include "Tintora/tools/framework/ToolMessage.h"
#include "Tintora/tools/framework/ToolNumber.h"
#include "content/ids/Easel.h"
#include "content/ids/ToolPanels.h"

namespace Tintora {
namespace {

using Prefs = RPanelPrefsTmpl<RMixerPanel::tMixerSaveData>;

// The tools run from firstTool up to but not including endTool, so their difference is the number
// of items.
struct Mode {
    int firstTool = 0;
    int endTool = 0;
    int cursor = 0;
    int itemHelp = 0;
    int coachingDetail = 0;
};

// Rows follow MixerMessage: kEffectBrushes gives 18601 - 18600 = 1. The tool numbers within a row
// must be consecutive, since items are reached by adding an index.
constexpr Mode kModes[] = {
    {tool::kXRay, tool::kMosaic + 1, CursorID::kMixer, 76, coaching::kPictureEffectDetail},
    {tool::kSmearBrush, tool::kMosaicBrush + 1, CursorID::kEffectBrush, 202, coaching::kEffectBrushDetail},
};
constexpr int kFirstMode = static_cast<int>(MixerMessage::kPictureEffects);
constexpr int kSizeHelp = 77;

}  // namespace

RMixerPanel::~RMixerPanel() {
    RMixerPanel::SaveSettings();
    RemoveToolCursor();
    mOwner->Receive({EaselMessage::kEnableTextures});
}

Status RMixerPanel::Load() {
    mOwner->Receive({EaselMessage::kDisableTextures});
    vdDrawAnimationOnce(ids::Easel::kMixerTray);
    const Status status = LoadStrip(ids::Easel::kMixerStrip, RScroller::kNoItem);
    LoadDefaultButtons(ids::ToolPanels::kMixerModes);
    // HandleMessage answers a drawn button by its state, disabling colours for a pressed one and
    // enabling them otherwise, so notices are wanted for both states. They are turned on before
    // RestoreSettings selects a button.
    for (const auto& button : mButtons) {
        button->SetStateNotify(ButtonState::kNormal, true);
        button->SetStateNotify(ButtonState::kPressed, true);
    }
    LoadButtons(ids::ToolPanels::kSizeButtons, mSizeButtons);
    SetSizeButtonHelp(kSizeHelp);
    RestoreSettings();
    return status;
}

int RMixerPanel::GetFirstTool() const {
    return kModes[mChoices.modeIndex].firstTool;
}
int RMixerPanel::GetEndTool() const {
    return kModes[mChoices.modeIndex].endTool;
}
int RMixerPanel::GetItemHelpNumber() const {
    return kModes[mChoices.modeIndex].itemHelp;
}

void RMixerPanel::RestoreSettings() {
    const tMixerSaveData saved = Prefs(kSectionName).Read();
    // An unsaved size marks the whole record as unsaved, and the defaults remain.
    if (saved.sizeIndex != Prefs::kUnsaved) {
        mChoices.modeIndex = Prefs::InRangeOr(saved.modeIndex, 0, 1, 0);
        mChoices.sizeIndex = Prefs::InRangeOr(saved.sizeIndex, 0, kSizeCount - 1, mChoices.sizeIndex);
        // Both modes are checked, not just the restored one, because a later change of mode uses
        // the other variant as it stands. A run of 10 tools would accept 0 to 9; anything else
        // becomes 0.
        for (int i = 0; i < std::ssize(kModes); ++i)
            mChoices.variant[i] = Prefs::InRangeOr(saved.variant[i], 0, kModes[i].endTool - kModes[i].firstTool - 1, 0);
    }
    SendTo(this, kFirstMode + mChoices.modeIndex);
    SelectButton(mButtons, mChoices.modeIndex);
    // The message counts sizes from 1 and mChoices from 0: the default index 1 is sent as 2, and
    // ChooseSize turns it back into 1.
    SendTo(this, PanelMessage::kSize, {}, mChoices.sizeIndex + 1);
    SelectButton(mSizeButtons, mChoices.sizeIndex);
}

void RMixerPanel::SaveSettings() {
    Prefs(kSectionName).Write(mChoices);
}

void RMixerPanel::HandleMessage(const zfMessage& message, MessageWord extra) {
    const MessageCode code = message.code;
    if (code == MixerMessage::kPictureEffects || code == MixerMessage::kEffectBrushes)
        SetMode(static_cast<int>(code) - kFirstMode);
    else if (code == ButtonMessage::kDrawn)
        mOwner->Receive({message.shortParam == static_cast<int>(ButtonState::kPressed) ? EaselMessage::kDisableColors
                                                                                       : EaselMessage::kEnableColors});
    else if (code == PanelMessage::kSize)
        mChoices.sizeIndex = ChooseSize(message.shortParam);
    else if (code == StripMessage::kItemPicked || code == StripMessage::kItemDoubleClicked)
        PickVariant(message.shortParam, code == StripMessage::kItemDoubleClicked);
    else
        RScrollToolPanel::HandleMessage(message, extra);
}

void RMixerPanel::SetMode(int modeIndex) {
    // This comes first because GetFirstTool, GetEndTool and GetItemHelpNumber all look up the row
    // through it. Set later, the strip would get the other mode's help.
    mChoices.modeIndex = modeIndex;
    SetCoachingDetail(kModes[modeIndex].coachingDetail);
    ReleaseTool();
    FillStrip();
    mStrip->SetItemHelp(GetItemHintNumber(), GetItemHelpNumber());
    SelectItem(mChoices.variant[modeIndex]);
    ShowToolCursor(kModes[modeIndex].cursor);
}

void RMixerPanel::PickVariant(int index, bool atOnce) {
    // An index outside the current run is dropped before anything is stored, so it can neither
    // choose a tool of another kind nor reach the saved settings.
    if (index < 0 || GetFirstTool() + index >= GetEndTool()) return;
    mOwner->Receive({EaselMessage::kStopPlaying});
    mChoices.variant[mChoices.modeIndex] = index;
    ChooseTool(GetFirstTool() + index);
    // A double click applies a picture effect straight away, once its tool has been chosen.
    // Brushes are left out, as they need a stroke.
    if (atOnce && kFirstMode + mChoices.modeIndex == static_cast<int>(MixerMessage::kPictureEffects))
        Broadcast({ToolMessage::kAutoClick});
}

}  // namespace Tintora
