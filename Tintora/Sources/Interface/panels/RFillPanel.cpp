/*
 * Pairs each fill mode with a tool, a strip of thumbnails and a range of pattern numbers, all
 * taken from one table. A mode message leads to SetFillMode, which rebuilds the strip and chooses
 * the tool; a strip message leads to SelectVariant, which hands the pattern number to that tool.
 * The panel remembers a variant for each mode, so going back to a mode brings back its last pick.
 */
#include "Tintora/Sources/Interface/panels/RFillPanel.h"

#include "Tintora/Sources/Interface/panels/EaselMessage.h"
#include "Tintora/Sources/Interface/panels/RPanelPrefs.h"
#include "Tintora/Sources/Interface/widgets/Cursors.h"
#include "Tintora/Sources/Interface/widgets/pickers/RColorPicker.h"
#include "Tintora/Sources/Interface/widgets/strips/RAlphaBitmapScroller.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/hosts/Coaching.h"
#include "Tintora/application/hosts/CoachingIds.h"
#include "Tintora/tools/fills/RFill.h"
#include "content/ids/Easel.h"
#include "content/ids/ToolPanels.h"

namespace Tintora {
namespace {

using Prefs = RPanelPrefsTmpl<RFillPanel::tFillPanelSaveData>;

struct Mode {
    int toolNumber = 0;
    int coachingDetail = 0;
    int firstThumbnail = 0;
    int firstVariant = 0;
};

// The rows must stay in the order of FillMessage, because a message minus kFirstMode is the row:
// kPattern gives 18302 - 18300 = 2. Item 3 of that row sets pattern 20403, while its thumbnail is
// resource 21403.
constexpr Mode kModes[RFillPanel::kModeCount] = {
    {tool::kFillSolid, coaching::kSolidFillDetail, 21500, 20500},
    {tool::kFillGradient, coaching::kGradientFillDetail, 21300, 21300},
    {tool::kFillPattern, coaching::kPatternFillDetail, 21400, 20400},
};
constexpr int kFirstMode = static_cast<int>(FillMessage::kSolid);
constexpr int kItemHelp = 73;

std::vector<Bytes> LoadFillThumbnails(int id) {
    std::vector<Bytes> thumbnails;
    // Reads consecutive resources until one comes back empty, so a gap in the numbers ends the
    // strip there. An item's index is thus its distance from the first number.
    for (Bytes next; !(next = LoadBitmapResource(id)).empty(); ++id) thumbnails.push_back(std::move(next));
    return thumbnails;
}

}  // namespace

RFillPanel::RFillPanel(CListener* owner) : RScrollToolPanel(owner, "Fills") {
    mItemHintNumber = mItemHelpNumber = kItemHelp;
}

RFillPanel::~RFillPanel() {
    RFillPanel::SaveSettings();
    ReleaseTool();
    RemoveToolCursor();
    mOwner->Receive({EaselMessage::kEnableTextures});
}

Status RFillPanel::Load() {
    mOwner->Receive({EaselMessage::kDisableTextures});
    vdDrawAnimationOnce(ids::Easel::kFillTray);
    const Status status = LoadStrip(ids::Easel::kFillStrip, RScroller::kNoItem);
    LoadDefaultButtons(ids::ToolPanels::kFillModes);
    RestoreSettings();
    return status;
}

void RFillPanel::RestoreSettings() {
    const tFillPanelSaveData saved = Prefs(kSectionName).Read();
    // Only the mode is checked here, since it indexes kModes. The variants can't be checked until
    // a strip is loaded and its length known, which SetFillMode does.
    if (saved.modeIndex >= 0 && saved.modeIndex < kModeCount) mChoices = saved;
    SendTo(this, kFirstMode + mChoices.modeIndex);
    SelectButton(mButtons, mChoices.modeIndex);
}

void RFillPanel::SaveSettings() {
    Prefs(kSectionName).Write(mChoices);
}

void RFillPanel::HandleMessage(const zfMessage& message, MessageWord extra) {
    const MessageCode code = message.code;
    if (code == FillMessage::kSolid || code == FillMessage::kGradient || code == FillMessage::kPattern)
        SetFillMode(static_cast<int>(code) - kFirstMode);
    else if (code == ColorMessage::kColorChanging)
        mStrip->Redraw();
    else if (code == ColorMessage::kColorChosen)
        RedrawVariantButtons();
    else if (code == StripMessage::kItemPicked || code == StripMessage::kItemDoubleClicked)
        SelectVariant(message.shortParam);
    else
        RScrollToolPanel::HandleMessage(message, extra);
}

void RFillPanel::RedrawVariantButtons() {
    RScrollToolPanel::RedrawVariantButtons();
    mStrip->Redraw();
}

void RFillPanel::SetFillMode(int modeIndex) {
    // Choosing the current mode again keeps its strip and tool. The test of mTool lets the first
    // call through, when a restored mode 0 already equals the default but nothing is set up yet.
    if (mTool && modeIndex == mChoices.modeIndex) return;
    mChoices.modeIndex = modeIndex;
    // The new strip reads the mode index stored above, and its item count bounds the saved variant
    // below. A variant beyond the strip's end becomes 0.
    ReplaceStrip();
    SetCoachingDetail(kModes[modeIndex].coachingDetail);
    ChooseTool(kModes[modeIndex].toolNumber);
    ShowToolCursor(CursorID::kBucket);
    SelectItem(Prefs::InRangeOr(mChoices.variants[modeIndex], 0, mStrip->GetItemCount() - 1, 0));
}

void RFillPanel::ReplaceStrip() {
    const Mode& mode = kModes[mChoices.modeIndex];
    // The two kinds of strip are different classes, so a change of mode replaces the object and
    // sets it up afresh instead of refilling it.
    if (mode.toolNumber == tool::kFillSolid)
        mStrip = std::make_unique<RAlphaBitmapScroller>(this);
    else
        mStrip = std::make_unique<RBitmapScroller>(this, kSpriteFlags);
    SetUpStrip(ids::Easel::kFillStrip);
    mStrip->SetBitmaps(LoadFillThumbnails(mode.firstThumbnail));
}

void RFillPanel::SelectVariant(int variant) {
    mOwner->Receive({EaselMessage::kStopPlaying});
    // Stored under the current mode even if the tool is no RFill; only the pattern number needs
    // the tool.
    mChoices.variants[mChoices.modeIndex] = variant;
    if (auto* fill = dynamic_cast<RFill*>(mTool.get()))
        fill->SetPatternID(kModes[mChoices.modeIndex].firstVariant + variant);
}

}  // namespace Tintora
