/*
 * Keeps at most one panel open beside the canvas and passes messages, frames and color picks to
 * it. ChoosePanel takes the child's choice, SwitchPanel settles the canvas and the undo, and
 * OpenPanel finds the row in kPanels whose two functions make and open the panel. DropPanelFrames
 * and RebuildPanelFrames form a pair around work that needs the page without the panel's frames,
 * and mFramedBeforeDrop carries the selected object from one to the other. There may be no panel
 * at all, so code that uses mOpenPanel outside the opening tests it first.
 */
#include <algorithm>

#include "Tintora/Sources/Interface/panels/RCutMovePanel.h"
#include "Tintora/Sources/Interface/panels/REraserPanel.h"
#include "Tintora/Sources/Interface/panels/RFillPanel.h"
#include "Tintora/Sources/Interface/panels/RMixerPanel.h"
#include "Tintora/Sources/Interface/panels/RPencilPanel.h"
#include "Tintora/Sources/Interface/panels/RWackyToolPanel.h"
#include "Tintora/Sources/Interface/panels/libraries/RBackgroundPanel.h"
#include "Tintora/Sources/Interface/panels/libraries/RStickersPanel.h"
#include "Tintora/Sources/Interface/panels/paint/RRealMediaToolPanel.h"
#include "Tintora/Sources/Interface/panels/sounds/RAudioPanel.h"
#include "Tintora/Sources/Interface/panels/stamps/RStampPanel.h"
#include "Tintora/Sources/Interface/panels/text/RAlphaPanel.h"
#include "Tintora/Sources/Interface/panels/text/RTextPanel.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Interface/widgets/pickers/RColorPicker.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/hosts/Coaching.h"
#include "Tintora/application/hosts/CoachingIds.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "content/ids/Easel.h"

namespace Tintora {
namespace {

// Zero cannot mean "leave it alone", because the text row really sets its detail to 0.
constexpr int kCoachingUnchanged = -1;

// A row makes its panel and then opens it. In between the panel becomes the easel's, since loading may ask for it.
struct PanelRow {
    EaselMessage message{};
    // OpenPanel calls both functions without a test, so a row must give them. Only the two
    // coaching fields may be left out.
    std::unique_ptr<RPanel> (*make)(REasel&) = nullptr;
    void (*open)(REasel&, RPanel&) = nullptr;
    int coachingTool = kCoachingUnchanged;
    int coachingDetail = kCoachingUnchanged;
};

template <typename Panel>
std::unique_ptr<RPanel> MakeToolPanel(REasel& easel) {
    // The canvas must exist by now. Its rectangle is set here so that the panel knows it before
    // OpenToolPanel loads it.
    auto panel = std::make_unique<Panel>(&easel);
    panel->SetCanvasRect(easel.GetCanvas()->GetRect());
    return panel;
}

// The mode is read once, when the panel is made. A change of mode shows only after the panel has
// been made anew, as FinishLogOut does through SwitchPanel.
std::unique_ptr<RPanel> MakeTextPanel(REasel& easel) {
    return IsSmallKidsMode() ? MakeToolPanel<RAlphaPanel>(easel) : MakeToolPanel<RTextPanel>(easel);
}

// The tool manager and the canvas listen before the load, so they hear what the panel sends during
// it. The panel starts listening to the canvas only when it is loaded.
void OpenToolPanel(REasel& easel, RPanel& panel) {
    panel.AddListener(easel.GetToolManager());
    panel.AddListener(easel.GetCanvas());
    panel.Load();
    easel.GetCanvas()->AddListener(&panel);
}

template <typename Panel>
std::unique_ptr<RPanel> MakeLibraryPanel(REasel& easel) {
    return std::make_unique<Panel>(easel.GetCanvas(), easel.GetLibraryManager());
}

template <FourCC kType>
void OpenLibraryPanel(REasel&, RPanel& panel) {
    // The cast is unchecked: a row may use this function only with a panel derived from RLibPanel.
    // The item type comes before ShowLastLibrary, which would otherwise run without it.
    auto& libraryPanel = static_cast<RLibPanel&>(panel);
    libraryPanel.SetItemType(kType);
    libraryPanel.ShowLastLibrary();
}

// Each message may appear once, since the search stops at the first match. The wacky row gives no
// coaching, so opening that panel leaves the coaching tool and detail as the previous one set
// them.
constexpr PanelRow kPanels[] = {
    {EaselMessage::kEraserPanel, MakeToolPanel<REraserPanel>, OpenToolPanel, coaching::kEraserTool,
     coaching::kPlainEraserDetail},
    {EaselMessage::kFillPanel, MakeToolPanel<RFillPanel>, OpenToolPanel, coaching::kFillTool,
     coaching::kSolidFillDetail},
    {EaselMessage::kMixerPanel, MakeToolPanel<RMixerPanel>, OpenToolPanel, coaching::kMixerTool,
     coaching::kPictureEffectDetail},
    {EaselMessage::kStickersPanel, MakeLibraryPanel<RStickersPanel>, OpenLibraryPanel<kFlashObject>,
     coaching::kStickersTool, coaching::kStickersDetail},
    {EaselMessage::kToonsPanel, MakeLibraryPanel<RLibPanel>, OpenLibraryPanel<kToonLibrary>, coaching::kToonsTool,
     coaching::kToonsDetail},
    {EaselMessage::kBackgroundsPanel, MakeLibraryPanel<RBackgroundPanel>, OpenLibraryPanel<kBitmapObject>,
     coaching::kBackgroundsTool, coaching::kBackgroundsDetail},
    {EaselMessage::kSoundsPanel, MakeLibraryPanel<RAudioPanel>, OpenLibraryPanel<kSoundObject>, coaching::kSoundsTool,
     coaching::kSoundLibraryDetail},
    {EaselMessage::kCutPanel, MakeToolPanel<RCutMovePanel>, OpenToolPanel, coaching::kCutMoveTool,
     coaching::kMoveDetail},
    {EaselMessage::kTextPanel, MakeTextPanel, OpenToolPanel, coaching::kTextTool, 0},
    {EaselMessage::kWackyPanel, MakeToolPanel<RWackyToolPanel>, OpenToolPanel},
    {EaselMessage::kStampPanel, MakeToolPanel<RStampPanel>, OpenToolPanel, coaching::kStampTool,
     coaching::kStampDetail},
    {EaselMessage::kPencilPanel, MakeToolPanel<RPencilPanel>, OpenToolPanel, coaching::kPencilsTool,
     coaching::kFirstPencilDetail},
    {EaselMessage::kPaintPanel, MakeToolPanel<RRealMediaToolPanel>, OpenToolPanel, coaching::kPaintTool,
     coaching::kBrushDetail},
};

// Null for a message that opens no panel. ChoosePanel uses this as its test before it changes
// anything.
const PanelRow* FindPanelRow(EaselMessage message) {
    const auto* row = std::ranges::find(kPanels, message, &PanelRow::message);
    return row != std::end(kPanels) ? row : nullptr;
}

}  // namespace

void REasel::ChoosePanel(EaselMessage message) {
    StopActivity();
    // Pressing the button of the panel that is already open does not rebuild it; only the button's
    // look is renewed below.
    if (message != mCurrentPanelMessage && FindPanelRow(message)) {
        mCurrentPanelMessage = message;
        // No click may reach the new panel before the messages that it queues while it loads.
        RHotSpotList::SetHandling(false);
        SwitchPanel(message);
        // Sent and not called directly, so that clicks come back only after the messages already
        // waiting in the queue.
        SendTo(mHotSpots.get(), HotSpotListMessage::kSetHandling, {}, 1);
    }
    ShowPanelButton();
}

// The framed object is finished and the undo cleared while the old panel still exists, because an
// undo step may refer to that panel and OpenPanel destroys it.
void REasel::SwitchPanel(EaselMessage message) {
    mCanvas->FinishFramedObject(false);
    GetUndoManager().Clear();
    OpenPanel(message);
    SendTo(this, EaselMessage::kActivateTools);
    Receive({EaselMessage::kObjectsChanged});
}

void REasel::OpenPanel(EaselMessage message) {
    const PanelRow* row = FindPanelRow(message);
    // An unknown message returns before the reset, so the panel that is open stays.
    if (!row) return;
    // The old panel goes before the new one is made, so the two never exist together and whatever
    // the old one saves on its way out is already stored.
    mOpenPanel.reset();
    EnableButton(ids::Easel::kWash, true);

    SetCoachingScreen(coaching::kEaselScreen);
    if (row->coachingTool != kCoachingUnchanged) {
        // The letters of small-kids mode have no coaching of their own.
        const bool letters = message == EaselMessage::kTextPanel && IsSmallKidsMode();
        // For example, kTextPanel normally sets kTextTool with detail 0, but in small-kids mode it
        // sets 0 and 0.
        SetCoachingTool(letters ? 0 : row->coachingTool);
        SetCoachingDetail(letters ? 0 : row->coachingDetail);
    }
    mOpenPanel = row->make(*this);
    row->open(*this, *mOpenPanel);
}

void REasel::ShowPanelButton() {
    for (const auto& button : mButtons) {
        const RHotSpotItem* hotSpot = button->GetHotSpot();
        if (hotSpot && hotSpot->GetMessage() == mCurrentPanelMessage)
            button->HandleHotSpotMessage(ButtonMessage::kLock);
    }
}

RHotSpotList* REasel::GetHotSpotList() {
    return mOpenPanel ? mOpenPanel->GetHotSpotList() : nullptr;
}

// The result says whether the panel dropped frames. Print and PageSetup rebuild only if it did,
// while LoadPage rebuilds in any case.
bool REasel::DropPanelFrames() {
    if (!mOpenPanel) return false;
    // A drop inside another finds nothing framed, and the outer one's choice stands.
    if (const RPageObject* framed = mPage ? mPage->GetData().GetSelectedObject() : nullptr)
        mFramedBeforeDrop = ObjectKey{framed->GetType(), framed->GetId()};
    // The selected object had to be noted before this, since finishing it may leave nothing
    // selected.
    mCanvas->FinishFramedObject(false);
    mOpenPanel->EndEditing();
    return mOpenPanel->DropFrames();
}

void REasel::RebuildPanelFrames() {
    // The note is taken out even when no panel is open, so it serves one rebuild at most and
    // cannot turn up again after a later drop.
    const std::optional<ObjectKey> framed = std::exchange(mFramedBeforeDrop, std::nullopt);
    if (!mOpenPanel) return;
    // Ids are unique among the objects of one type on a page, and a save keeps them.
    if (framed && mPage) {
        // Found by type and id and not by a kept pointer, because the object may have been
        // replaced or removed in between. If it is gone, the selection is left as it is.
        if (RPageObject* object = mPage->GetData().FindObject(framed->type, framed->id))
            mPage->GetData().SetSelectedObject(object);
    }
    // Comes after the selection is restored, so that the panel builds its frames with the right
    // object selected.
    mOpenPanel->RebuildFrames();
}

// An open panel takes the place of the base class here and gets next along with the message.
void REasel::PassMessage(const zfMessage& message, CListener* next) {
    if (mOpenPanel)
        mOpenPanel->PassMessage(message, next);
    else
        CListener::PassMessage(message, next);
}

void REasel::TellPanel(const zfMessage& message, MessageWord extra) {
    if (mOpenPanel) mOpenPanel->HandleMessage(message, extra);
}

// While the page plays or an object is being edited, the picker does not open at all. Without a
// panel it still opens, but no panel hears the choice.
void REasel::AttachPanelToColorPicker(Point where) {
    if (!mPage || mPlayMode || mCanvas->IsInObjectEditMode()) return;
    if (const RPageObject* selected = mPage->GetData().GetSelectedObject(); selected && selected->IsPlaying()) return;
    if (mOpenPanel) mColorPicker->AddListener(mOpenPanel.get());
    mColorPicker->Activate(where);
}

void REasel::DetachPanelFromColorPicker() {
    if (mOpenPanel) mColorPicker->RemoveListener(mOpenPanel.get());
}

void REasel::SuspendPanel(bool suspend) {
    // Undo is refused even when there is no panel to suspend, so this stands before the test of
    // the list.
    if (suspend) SetUndoState(UndoState::kRefused, false);
    RHotSpotList* list = GetHotSpotList();
    if (!list) return;
    if (suspend)
        list->StopTracking();
    else
        list->StartTracking();
}

}  // namespace Tintora
