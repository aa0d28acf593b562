/*
 * Runs the stamp tool's panel: it lists the sets, shows the stamps of one set in a strip and gives
 * the selected one to the tool. Choosing a set goes through SelectSet, which loads the stamps and
 * ends in SelectStamp; what is chosen is kept in mChoices, which is read by Load and written by
 * the destructor. EditStamp opens the editor on the selected stamp. The editor returns its work
 * through ReplaceStamp, and its closing message leads to CloseEditor, which hands the stamp to the
 * tool afresh.
 */
#include "Tintora/Sources/Interface/panels/stamps/RStampPanel.h"

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Interface/panels/PanelMessage.h"
#include "Tintora/Sources/Interface/panels/RPanelPrefs.h"
#include "Tintora/Sources/Interface/panels/libraries/RLibraryChooser.h"
#include "Tintora/Sources/Interface/panels/stamps/RStampEditor.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Interface/widgets/strips/RDblClckBitmapScroller.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/document/UserPortfolio.h"
#include "Tintora/tools/stamps/RStampSimpleBitmap.h"
#include "content/ids/Easel.h"
#include "content/ids/LibraryPanels.h"
#include "content/ids/ToolPanels.h"

namespace Tintora {
namespace {

using Prefs = RPanelPrefsTmpl<RStampPanel::tStampPanelSaveData>;

constexpr char kSectionName[] = "StampPanel";
constexpr int kStampHelp = 83;
// Any status other than zero counts as a failure to the callers that test it.
constexpr Status kNoSets = 1;

enum class StampMessage { kHidePreview = 6614, kEditorEnded = 8000, kNewStamp = 18700, kEditStamp = 18701 };

// The stamp with its blank pixels transparent.
platform::Image CutOut(ByteSpan stamp) {
    platform::Image picture = dcDecodeBitmap(stamp);
    // Only pixels exactly equal to the blank one become transparent; a nearly white dot stays.
    picture.View().Transform([](Pixel p) { return p == kBlankStampPixel ? 0 : p; });
    return picture;
}

// Draws the stamps as the tool gets them, with their blank dots cut out, while GetBitmap still
// returns the uncut stamp that the editor needs.
class StampStrip : public RDblClckBitmapScroller {
public:
    using RDblClckBitmapScroller::RDblClckBitmapScroller;

private:
    void DrawItem(int index, const Rect& face) override {
        DrawPicture(CutOut(GetBitmap(index)).View(), GetPictureArea(face));
    }
};

}  // namespace

RStampPanel::RStampPanel(CListener* owner) : RScrollToolPanel(owner, "LibraryPanels") {
    mItemHelpNumber = kStampHelp;
}

RStampPanel::~RStampPanel() {
    // Without a tool, Load ended before RestoreSettings, and mChoices holds only defaults that
    // would overwrite the stored choices.
    if (mStampTool) RStampPanel::SaveSettings();
    RemoveToolCursor();
    mOwner->Receive({EaselMessage::kEnableTextures});
    mOwner->Receive({EaselMessage::kEnableColors});
}

std::unique_ptr<RBitmapScroller> RStampPanel::CreateStrip() {
    return std::make_unique<StampStrip>(this, kSpriteFlags);
}

Status RStampPanel::Load() {
    mOwner->Receive({EaselMessage::kDisableTextures});
    mOwner->Receive({EaselMessage::kDisableColors});
    Register(kActivationEvents);
    vdDrawAnimationOnce(ids::Easel::kLibraryTray);
    LoadStrip(ids::Easel::kStampStrip, RScroller::kNoItem);
    LoadDefaultButtons(ids::LibraryPanels::kStampButtons);
    LoadButtons(ids::ToolPanels::kSizeButtons, mSizeButtons);
    BuildSetList();
    // Leaves before the tool is made. mStampTool then stays null, which is how the other methods
    // know that there is nothing to work with.
    if (mSets.empty()) return kNoSets;

    mChooser = std::make_unique<RLibraryChooser>(*mHotSpots, ids::LibraryPanels::kUpperChooser,
                                                 [this](int index) { SelectSet(index); });
    // RestoreSettings selects a size, a set and a stamp, and so needs the tool, the chooser and
    // the strip to be there already.
    CreateStampTool();
    RestoreSettings();
    return kNoError;
}

// The user's files only change stamps of the other sets.
void RStampPanel::BuildSetList() {
    mSets = ListLibraries(PanelHost::Find()->GetLibraryManager(), kStampLibrary);
    std::erase_if(mSets, [](const LibraryListEntry& set) { return set.file.IsUserLibrary(); });
}

void RStampPanel::CreateStampTool() {
    auto tool = std::make_unique<RStampSimpleBitmap>();
    tool->SetDotPointer([this] { ShowToolCursor(CursorID::kDot); });
    // The plain pointer is taken before the move, which leaves tool empty. mTool owns the object,
    // and mStampTool gives access to what only a stamp tool has.
    mStampTool = tool.get();
    mTool = std::move(tool);
    ActivateTool(*mTool);
    AnnounceTool(mTool.get());
}

void RStampPanel::RestoreSettings() {
    // A negative set index means that nothing usable was stored, so the defaults stay.
    if (const tStampPanelSaveData saved = Prefs(kSectionName).Read(); saved.setIndex >= 0) mChoices = saved;
    mChoices.sizeIndex = Prefs::InRangeOr(mChoices.sizeIndex, 0, kSizeCount - 1, 0);
    // The stored index counts from 0 but SelectSize counts from 1, so a stored 2 is passed as 3.
    SelectSize(mChoices.sizeIndex + 1);
    SelectButton(mSizeButtons, mChoices.sizeIndex);
    SelectSet(Prefs::InRangeOr(mChoices.setIndex, 0, static_cast<int>(mSets.size()) - 1, 0));
}

void RStampPanel::SaveSettings() {
    Prefs(kSectionName).Write(mChoices);
}

void RStampPanel::ReloadContent() {
    if (mChooser) SelectSet(mChoices.setIndex);
}

void RStampPanel::HandleMessage(const zfMessage& message, MessageWord extra) {
    const MessageCode code = message.code;
    if (!mStampTool) return;
    if (code == StripMessage::kItemPicked) {
        mOwner->Receive({EaselMessage::kStopPlaying});
        SelectStamp(message.shortParam);
    } else if (code == StripMessage::kItemDoubleClicked || code == StampMessage::kEditStamp) {
        EditStamp(RStampEditor::EditMode::kEdit);
    } else if (code == StampMessage::kNewStamp) {
        EditStamp(RStampEditor::EditMode::kBlank);
    } else if (code == StampMessage::kEditorEnded) {
        CloseEditor();
    } else if (code == PanelMessage::kSize) {
        SelectSize(message.shortParam);
    } else if (code == StampMessage::kHidePreview) {
        ShowPreview(!message.param);
    } else {
        RScrollToolPanel::HandleMessage(message, extra);
    }
}

tFilePath RStampPanel::FindUserFolder() {
    return UserPortfolio::Get().GetLibraryPathForType(kStampLibrary);
}

// A set shown under another name is copied for the child under that name.
std::string RStampPanel::GetMappedFileName(const LibraryListEntry& set) {
    // A set shown as "Boats" whose file is named "sea" gets the copy "Boats.clb"; if both names
    // are the same, the file name is kept as it is.
    return set.displayName != set.file.GetName() ? set.displayName + ".clb" : set.file.fileName;
}

std::string RStampPanel::GetSetFileName(int index) const {
    return index >= 0 && index < std::ssize(mSets) ? mSets[index].file.GetName() : std::string();
}

void RStampPanel::SelectSet(int index) {
    if (GetSetFileName(index).empty()) return;
    const LibraryListEntry& set = mSets[index];
    mSet = {set.file.path, {FindUserFolder(), GetMappedFileName(set)}};
    std::vector<Bytes> stamps;
    // A status other than zero means that the stamps weren't loaded. After the report the loop
    // tries again, so the code below runs only with a loaded set.
    while (const Status status = mSet.LoadStamps(stamps))
        if (ReportUnopenedLibrary(set.file, status, true) == AfterLibraryAlert::kQuit) QuitUnlessCancelled();
    mStrip->SetBitmaps(std::move(stamps));
    // Must be stored before SelectStamp runs, which files the stamp under mChoices.setIndex and
    // would otherwise change the entry of the previous set.
    mChoices.setIndex = static_cast<std::int16_t>(index);

    std::vector<std::string> names;
    for (const LibraryListEntry& entry : mSets) names.push_back(entry.displayName);
    mChooser->CreateLibraryPopup(std::move(names), index);

    // Only the first 50 sets have a place in the array; later ones start at their first stamp. The
    // remembered number may also be too high for the set as it is now: 12 in a set of ten stamps
    // becomes 0.
    const int remembered = index < kRememberedSets ? mChoices.stamps[index] : 0;
    const int stamp = Prefs::InRangeOr(remembered, 0, mStrip->GetItemCount() - 1, 0);
    mStrip->ScrollTo(stamp);
    mStrip->SelectItem(stamp, false);
    SelectStamp(stamp);
}

void RStampPanel::SelectSize(int size) {
    mChoices.sizeIndex = static_cast<std::int16_t>(ChooseSize(size));
    mTool->SelectSizePreset(mChoices.sizeIndex);
    ShowPreview(true);
}

Bytes RStampPanel::MakeToolPicture(ByteSpan stamp) {
    return dcBuildBitmap(CutOut(stamp).View());
}

void RStampPanel::SelectStamp(int index) {
    if (mChoices.setIndex < kRememberedSets) mChoices.stamps[mChoices.setIndex] = static_cast<std::int16_t>(index);
    mStampTool->SetStampBitmap(MakeToolPicture(mStrip->GetBitmap(index)));
    ShowPreview(true);
}

// While there is an editor the preview stays away, even if the panel is activated in the meantime.
void RStampPanel::ShowPreview(bool show) {
    if (show && !mEditor) {
        mTool->PlayFeedback(ToolFeedback::kOutlineOnly);
        ShowToolCursor(CursorID::kDot);
    } else {
        mTool->EndStrokeDisplay();
        RemoveToolCursor();
    }
}

void RStampPanel::Activate(bool active) {
    // Load registers for activation before it makes the tool, and ShowPreview uses the tool
    // without a test.
    if (mStampTool) ShowPreview(active);
}

void RStampPanel::EditStamp(RStampEditor::EditMode mode) {
    const int index = mStrip->GetSelectedIndex();
    if (mEditor || mStrip->GetBitmap(index).empty()) return;
    // OpenEditor has already cleaned up after its own failure. A failure of Edit leaves an open
    // editor behind, which has to be closed here.
    if (OpenEditor() != kNoError) return;
    if (mEditor->Edit(mStrip->GetBitmap(index), mode) != kNoError) CloseEditor();
}

Status RStampPanel::OpenEditor() {
    // CloseEditor sends the matching end, also when opening fails, so the two messages stay
    // paired.
    TellApplication({AppMessage::kActivityBegan});
    ShowPreview(false);
    mEditor = std::make_unique<RStampEditor>(*this, StampMessage::kEditorEnded);
    const Status status = mEditor->Open();
    if (status != kNoError) CloseEditor();
    return status;
}

Bytes RStampPanel::LoadOriginalStamp() const {
    return mSet.LoadOriginalStamp(mStrip->GetSelectedIndex());
}

void RStampPanel::ReplaceStamp(bool changed, Bytes picture) {
    if (!changed || picture.empty()) return;
    const int index = mStrip->GetSelectedIndex();
    // The strip must have the new picture first, because SaveLibraryChanges reads it back from
    // there.
    mStrip->SetBitmap(index, std::move(picture));
    SaveLibraryChanges();
}

void RStampPanel::SaveLibraryChanges() {
    const int index = mStrip->GetSelectedIndex();
    // A stamp put back as it was shipped leaves the child's copy of the set.
    const bool reverted = mEditor && mEditor->GetModifiedState() == StampDraft::ModifiedState::kReverted;
    if (const Status status = mSet.SaveStamp(index, reverted ? ByteSpan() : mStrip->GetBitmap(index)))
        ReportUnsavedLibrary(mSets[mChoices.setIndex].file.fileName, status);
}

void RStampPanel::CloseEditor() {
    // The editor has to go first: SelectStamp shows the preview again, and ShowPreview refuses
    // while mEditor is set.
    mEditor.reset();
    TellApplication({AppMessage::kActivityEnded});
    SelectStamp(mStrip->GetSelectedIndex());
    mOwner->Receive({EaselMessage::kObjectsChanged});
}

}  // namespace Tintora
