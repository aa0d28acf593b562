/*
 * Turns presses on category, kind and size buttons into a sub-panel with the right strip, and
 * picks in that strip into a tool. Category and kind messages meet in ChooseCategory, which
 * records the choice and rebuilds the lower part of the panel; picks come back from the sub-panel
 * through HandleMessage. The whole state is mChoices, read from the preferences by RestoreSettings
 * and written back on destruction. GetVariantSlot links that state to the kKinds table, so the
 * order of the table's rows matters.
 */
#include "Tintora/Sources/Interface/panels/paint/RRealMediaToolPanel.h"

#include "Tintora/Sources/Interface/panels/EaselMessage.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Interface/panels/RPanelPrefs.h"
#include "Tintora/Sources/Interface/panels/RRollerSubPanel.h"
#include "Tintora/Sources/Interface/panels/RSpraySubPanel.h"
#include "Tintora/Sources/Interface/panels/paint/RBrushSubPanel.h"
#include "Tintora/Sources/Interface/panels/paint/RVoiceSubPanel.h"
#include "Tintora/Sources/Interface/widgets/Cursors.h"
#include "Tintora/Sources/Interface/widgets/pickers/RColorPicker.h"
#include "Tintora/Sources/Interface/widgets/strips/RScroller.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/hosts/Coaching.h"
#include "Tintora/application/hosts/CoachingIds.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "Tintora/tools/stamps/RSprayGun.h"
#include "content/ids/Easel.h"
#include "content/ids/ToolPanels.h"

namespace Tintora {
namespace {

using Prefs = RPanelPrefsTmpl<RRealMediaToolPanel::tRealMediaSaveData>;
using enum PaintMessage;

// These values index kCategories and mChoices.kinds, and match the order of the messages from
// kBrushes to kRollersAndSprays.
enum Category { kBrushCategory, kVoiceCategory, kPatternCategory };

struct CategoryRow {
    int kindButtons = 0;
    int cursor = 0;
    int coachingDetail = 0;
    int sizeHelp = 0;
};

constexpr CategoryRow kCategories[] = {
    {ids::ToolPanels::kBrushKindButtons, CursorID::kBrush, coaching::kBrushDetail, 66},
    {ids::ToolPanels::kVoiceKindButtons, CursorID::kPointingHand, coaching::kVoiceBrushDetail, 133},
    {ids::ToolPanels::kPatternKindButtons, CursorID::kSpray, coaching::kPatternBrushDetail, kNoHelp},
};

// A row's index is its slot: twice the category, plus 0 or 1. For brushes and voices, firstTool
// plus the item's index gives the tool, and the count is the distance to the next range.
struct KindRow {
    PaintMessage kind{};
    int firstTool = tool::kNoNumber;
    int variantCount = 0;
};

// Patterns have no tool range to count, so this merely bounds a saved variant, to 0 through 499.
constexpr int kMostPatterns = 500;

// Two for each category, in the order of their buttons.
constexpr KindRow kKinds[] = {
    {kPlainBrushes, tool::kRealBrush, tool::kHalo - tool::kRealBrush},
    {kWackyBrushes, tool::kHalo, tool::kCustomVoiceBrush1 - tool::kHalo},
    {kVoiceBrushes, tool::kCustomVoiceBrush1, tool::kTouchless1 - tool::kCustomVoiceBrush1},
    {kHandsFreeBrushes, tool::kTouchless1, tool::kXRay - tool::kTouchless1},
    {kRollers, tool::kNoNumber, kMostPatterns},
    {kSprays, tool::kNoNumber, kMostPatterns},
};

}  // namespace

RRealMediaToolPanel::~RRealMediaToolPanel() {
    RRealMediaToolPanel::SaveSettings();
    RemoveToolCursor();
}

Status RRealMediaToolPanel::Load() {
    const Status status = RToolPanel::Load();
    vdDrawAnimationOnce(ids::Easel::kPaintTray);
    // Both button sets must be loaded before RestoreSettings, which selects a button in each.
    LoadDefaultButtons(ids::ToolPanels::kPaintButtons);
    LoadButtons(ids::ToolPanels::kSizeButtons, mSizeButtons);
    RestoreSettings();
    return status;
}

void RRealMediaToolPanel::RestoreSettings() {
    const tRealMediaSaveData saved = Prefs(kSectionName).Read();
    // With nothing saved, the defaults in tRealMediaSaveData stand, and the messages below still
    // go out, so the panel opens with a strip either way.
    if (saved.category != Prefs::kUnsaved) {
        mChoices.category = Prefs::InRangeOr(saved.category, 0, kCategoryCount - 1, mChoices.category);
        mChoices.sizeIndex = Prefs::InRangeOr(saved.sizeIndex, 0, kSizeCount - 1, mChoices.sizeIndex);
        for (int slot = 0; slot < std::ssize(kKinds); ++slot) {
            // A saved kind is accepted when it is one of its own category's two. Slots 2 and 3,
            // for instance, both test kinds[1], against kVoiceBrushes and kHandsFreeBrushes;
            // another value leaves the default in place.
            if (saved.kinds[slot / 2] == static_cast<int>(kKinds[slot].kind))
                mChoices.kinds[slot / 2] = saved.kinds[slot / 2];
            mChoices.variants[slot] = Prefs::InRangeOr(saved.variants[slot], 0, kKinds[slot].variantCount - 1, 0);
        }
    }
    // The message counts sizes from 1 while sizeIndex counts from 0, so the default index 1 is
    // sent as 2.
    SendTo(this, PanelMessage::kSize, {}, mChoices.sizeIndex + 1);
    SelectButton(mSizeButtons, mChoices.sizeIndex);
    SendTo(this, static_cast<int>(kBrushes) + mChoices.category);
    SelectButton(mButtons, mChoices.category);
}

void RRealMediaToolPanel::SaveSettings() {
    Prefs(kSectionName).Write(mChoices);
}

int RRealMediaToolPanel::GetVariantSlot() const {
    const int first = 2 * mChoices.category;
    // A kind that is not the category's first counts as its second. With category 1 and
    // kHandsFreeBrushes chosen, first is 2, the row there holds kVoiceBrushes, and the result is
    // 3.
    return mChoices.kinds[mChoices.category] == static_cast<int>(kKinds[first].kind) ? first : first + 1;
}

void RRealMediaToolPanel::HandleMessage(const zfMessage& message, MessageWord extra) {
    const int code = static_cast<int>(message.code);
    if (code >= static_cast<int>(kBrushes) && code <= static_cast<int>(kRollersAndSprays)) {
        ChooseCategory(code - static_cast<int>(kBrushes));
    } else if (code >= static_cast<int>(kPlainBrushes) && code <= static_cast<int>(kSprays)) {
        // The six kind codes lie in pairs by category: 18005 and 18006 both give 1. Within that
        // pair the codes run the other way round from the rows of kKinds, so a slot must come from
        // GetVariantSlot and not from the code.
        const int category = (code - static_cast<int>(kPlainBrushes)) / 2;
        mChoices.kinds[category] = code;
        ChooseCategory(category);
    } else if (message.code == PanelMessage::kSize) {
        mChoices.sizeIndex = ChooseSize(message.shortParam);
    } else if (message.code == StripMessage::kItemPicked) {
        ChooseVariant(message);
    } else if (message.code == PatternMessage::kSprayChosen || message.code == PatternMessage::kRollerChosen) {
        RememberVariant(message.shortParam);
    } else if (message.code == PatternMessage::kSprayPattern) {
        // A pattern is passed on when the current tool is a spray gun and dropped for another tool
        // or none.
        if (auto* gun = dynamic_cast<RSprayGun*>(mTool.get()))
            gun->SetPattern(message.param.As<int>(), message.shortParam);
    } else if (message.code == ColorMessage::kColorChosen || message.code == ColorMessage::kColorChanging ||
               message.code == PanelMessage::kSelectItem || message.code == PanelMessage::kSmallKidsChanged) {
        if (mSubPanel) mSubPanel->HandleMessage(message, extra);
    }
}

void RRealMediaToolPanel::ChooseCategory(int category) {
    // Set first, because the size buttons, the selected kind and the sub-panel below are all
    // worked out from it.
    mChoices.category = category;
    const CategoryRow& row = kCategories[category];
    // No click may reach the new strip before the messages that it queues while it loads.
    RHotSpotList::SetHandling(false);
    SetCoachingDetail(row.coachingDetail);
    ShowSizeButtons();
    LoadButtons(row.kindButtons, mKindButtons);
    SelectButton(mKindButtons, GetVariantSlot() % 2);
    SwitchSubPanel();
    ShowToolCursor(row.cursor);
    // Sent as a message so that it is handled after those the strip has queued; a direct call
    // would let clicks in too early.
    SendTo(mHotSpots.get(), HotSpotListMessage::kSetHandling, {}, 1);
}

void RRealMediaToolPanel::ShowSizeButtons() {
    using enum RHotSpotList::Operation;
    const bool sized = mChoices.category != kPatternCategory;
    mHotSpots->ApplyToRange(static_cast<int>(PanelMessage::kSize), 0, sized ? kEnableButtons : kDisableButtons);
    // Patterns have no sizes: their buttons are disabled and the stored sizeIndex waits for the
    // next category that uses it.
    if (!sized) return;
    SelectButton(mSizeButtons, mChoices.sizeIndex);
    SetSizeButtonHelp(kCategories[mChoices.category].sizeHelp);
}

void RRealMediaToolPanel::SwitchSubPanel() {
    const PaintMessage kind = kKinds[GetVariantSlot()].kind;
    const int variant = mChoices.variants[GetVariantSlot()];
    // Returns a reference of the panel's own type after mSubPanel has taken ownership, so that the
    // caller can still use that type's load method. The canvas rectangle is set before loading
    // begins.
    const auto install = [this]<typename Panel>(std::unique_ptr<Panel> made) -> Panel& {
        Panel& panel = *made;
        panel.SetCanvasRect(mCanvasRect);
        mSubPanel = std::move(made);
        return panel;
    };

    // The old panel must be gone before the new one is constructed. RVoiceSubPanel's destructor
    // turns the coach on and its constructor turns it off for hands-free brushes, so the opposite
    // order would leave the coach speaking over them.
    mSubPanel.reset();
    if (mChoices.category == kBrushCategory) {
        install(std::make_unique<RBrushSubPanel>(this, kind)).LoadStrip(ids::Easel::kBrushStrip, variant);
    } else if (mChoices.category == kVoiceCategory) {
        install(std::make_unique<RVoiceSubPanel>(this, kind)).LoadStrip(ids::Easel::kBrushStrip, variant);
    } else {
        std::unique_ptr<RPatternSubPanel> panel;
        if (kind == kRollers) {
            panel = std::make_unique<RRollerSubPanel>(this);
            panel->AddListener(PanelHost::FindToolManager());
        } else {
            panel = std::make_unique<RSpraySubPanel>(this);
        }
        panel->AddListener(this);
        install(std::move(panel)).LoadWithVariant(variant);
    }
}

void RRealMediaToolPanel::ChooseVariant(const zfMessage& message) {
    // Brush and voice picks carry an index in the strip: item 2 of the hands-free strip gives
    // kTouchless1 + 2. Pattern picks carry the tool number itself, and their index comes
    // separately with kSprayChosen or kRollerChosen.
    if (mChoices.category != kPatternCategory) {
        RememberVariant(message.shortParam);
        ChooseTool(kKinds[GetVariantSlot()].firstTool + message.shortParam);
        return;
    }
    mOwner->Receive({EaselMessage::kStopPlaying});
    if (message.param.As<int>() == kRollerTakesOver)
        ReleaseTool();
    else
        ChooseTool(message.shortParam);
}

void RRealMediaToolPanel::RememberVariant(int index) {
    mOwner->Receive({EaselMessage::kStopPlaying});
    // Stored under the slot of the current kind, so mChoices must already name the kind that the
    // pick came from.
    mChoices.variants[GetVariantSlot()] = index;
}

}  // namespace Tintora
