/*
 * Lists the libraries of one type, opens one of them and fills the strip, the chooser and the item
 * name from it. The library, strip and chooser steps meet in OpenLibrary(), which releases the old
 * library, loads the new one and then rebuilds what is shown. mShown names the library on show and
 * outlives mLibrary, so category, chooser position and saved page can still be found while nothing
 * is open. Indices count into mLibraryList, so they hold only until the list is built again.
 * Load() must come before ShowLastLibrary(), which needs the strip and the chooser.
 */
#include "Tintora/Sources/Interface/panels/libraries/RLibPanel.h"

#include <algorithm>

#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Interface/panels/PanelMessage.h"
#include "Tintora/Sources/Interface/panels/libraries/RLibraryChooser.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Interface/widgets/strips/RDblClckBitmapScroller.h"
#include "Tintora/Sources/Interface/widgets/strips/RStripCounter.h"
#include "Tintora/Sources/Utility/EndProgram.h"
#include "Tintora/Sources/vDriver/RDrawnSprite.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/sound/RSound.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/hosts/MainWindow.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/easel/frames/RFrameMaker.h"
#include "content/ids/Easel.h"
#include "content/ids/LibraryPanels.h"

namespace Tintora {
namespace {

using platform::Value;

constexpr char kCurrentNameKey[] = "Current Library Name";
constexpr char kNamesKey[] = "Library Names";
constexpr char kPagesKey[] = "Current Pages";
constexpr std::size_t kMostSavedPages = 75;

constexpr int kNameHeight = 21;
constexpr int kNameSize = 15;

void TellEasel(std::initializer_list<EaselMessage> messages) {
    for (const EaselMessage message : messages)
        if (PanelHost* easel = PanelHost::Find()) easel->Tell({message});
}

// JPEG thumbnails are decoded and rebuilt as bitmaps, while other data passes through unchanged.
Bytes ToBitmap(Bytes thumbnail) {
    return IsJPEGImage(thumbnail) ? dcBuildBitmap(DecodeImage(thumbnail).View()) : thumbnail;
}

}  // namespace

RLibPanel::RLibPanel(CListener* owner, RLibraryMgr& manager, FourCC senderKind)
    : RPanel(owner, senderKind, "LibraryPanels"), ClipNode({kBitmapObject}), mManager(manager) {}

// The frame observer captures this panel, so it is removed before the members go. Saving reads the
// current page from the strip, which still exists here because members are destroyed after the
// body.
RLibPanel::~RLibPanel() {
    if (GetFrameMaker()) GetFrameMaker()->SetEditFrameObserver(nullptr);
    RLibPanel::SaveSettings();
    StopPreview();
    TellEasel({EaselMessage::kEnableTextures, EaselMessage::kEnableColors});
}

int RLibPanel::GetListLayoutId() const {
    return ids::Easel::kLibraryStrip;
}

void RLibPanel::LoadChooserButtons() {
    mChooser = MakeChooser(ids::LibraryPanels::kChooser);
}

// The category is looked up when a library is chosen, not when the chooser is made, so one chooser
// serves whichever category is on show.
std::unique_ptr<RLibraryChooser> RLibPanel::MakeChooser(int buttonSetID) {
    return std::make_unique<RLibraryChooser>(*mHotSpots, buttonSetID,
                                             [this](int position) { ChooseInCategory(GetCategory(), position); });
}

// The type selects the libraries to list and is also the key of the saved settings. No library is
// opened yet.
Status RLibPanel::SetItemType(FourCC type) {
    mItemType = type;
    return Load();
}

// A failure of the base class is returned, but the chooser and strip are still made, so later
// calls find them.
Status RLibPanel::Load() {
    TellEasel({EaselMessage::kDisableTextures, EaselMessage::kDisableColors});
    Register(kAllEvents);
    const Status status = RPanel::Load();
    vdDrawAnimationOnce(ids::Easel::kLibraryTray);
    LoadChooserButtons();
    CreateThumbnails();
    return status;
}

void RLibPanel::CreateThumbnails() {
    mThumbnails = std::make_unique<RDblClckBitmapScroller>(this, kSpriteFlags);
    mThumbnails->SetUpForPanel(GetListLayoutId(), GetListHelpNumber(), GetListHelpNumber());
    // The arrow keys walk the strip while nothing on the page is framed, and move the framed object when something is.
    mThumbnails->EnableArrowKeys(!GetFrameMaker()->GetEditFrame());
    // Follows later changes of the framed object. The lambda uses mThumbnails, which must exist
    // for as long as the observer is set.
    GetFrameMaker()->SetEditFrameObserver([this](bool framed) { mThumbnails->EnableArrowKeys(!framed); });
    mPageCounter = std::make_unique<RStripCounter>(GetListLayoutId());
    CreateItemNameDisplay();
}

// Below the strip's cells.
void RLibPanel::CreateItemNameDisplay() {
    if (mItemNameDisplay) return;
    Rect cells;
    for (const Rect& cell : vdGetAnimationPartRects(GetListLayoutId())) cells = cells.Union(cell);
    // The name gets a band as wide as the joined part rectangles, directly under them: a bottom
    // edge of 400 gives a band from 400 to 421.
    const Rect below{cells.left, cells.bottom, cells.right, cells.bottom + kNameHeight};
    mItemNameDisplay = std::make_unique<RDrawnSprite>(
        below, [this, below] { DrawItemName(below); }, kSpriteFlags);
    mItemNameHotSpot = mHotSpots->AddHotSpot({.kind = HotSpotKind::kArea,
                                              .rect = below,
                                              .hoverCursor = CursorID::kArrow,
                                              .hintNumber = GetNameHelpNumber(),
                                              .helpNumber = GetNameHelpNumber()});
}

void RLibPanel::DrawItemName(const Rect& rect) const {
    if (!mItemName.empty()) DrawCaption(tString(mItemName).utf16(), rect, kNameSize, HouseColor::kKey);
}

// The list has to be built before the settings are restored, because LoadState() finds the saved
// library by comparing names with the list. When the saved library is not listed, the default one
// opens. With no libraries at all the program ends.
void RLibPanel::ShowLastLibrary() {
    BuildLibraryList();
    if (mLibraryList.empty()) {
        ShowStandardAlert(StandardAlert::kResourceNotFound);
        EndProgram();
    }
    RestoreSettings();
    const int last = FindLibrary(mShown.path);
    ChooseLibrary(last != kNoItem ? last : GetDefaultLibraryIndex());
    if (GetLibrary()->GetStoredType() == kFlashObject) GetFrameMaker()->CreateObjectFrames(kFlashObject);
}

void RLibPanel::SetActive(bool active) {
    RPanel::SetActive(active);
    if (mThumbnails) mThumbnails->UpdateHotSpots(active);
}

// mShown is kept, so the default library is taken from the category shown before, or from category
// 0 if that library has left the list.
void RLibPanel::ReloadContent() {
    mSavedPages.clear();
    BuildLibraryList();
    ChooseLibrary(GetDefaultLibraryIndex());
}

// The page must be remembered first, since RememberPage() does nothing once the library is
// released.
void RLibPanel::ReleaseContent() {
    RememberPage();
    ReleaseItems();
}

// The strip keeps its pictures, but with mItemIds empty GetCurrentItemId() answers kNoItem until
// ShowItems() fills it again.
void RLibPanel::ReleaseItems() {
    StopPreview();
    mDragPicture.reset();
    mItemIds.clear();
    mLibrary.reset();
}

void RLibPanel::HandleMessage(const zfMessage& message, MessageWord extra) {
    const MessageCode code = message.code;
    if (code == StripMessage::kItemPicked) {
        PickItem(message.shortParam);
    } else if (code == StripMessage::kItemDoubleClicked) {
        PlaceByDoubleClick();
    } else if (code == Message::kPlaceItem) {
        PlaceItem(message.param.AsInt(), message.data.AsPoint());
    } else if (code == StripMessage::kScrolled) {
        StopPreview();
        ShowPage();
    } else if (code == AppMessage::kLibraryChanged) {
        ReloadIfShowing(*message.param.As<const tFilePath*>());
    } else if (code == AppMessage::kLibraryCreated) {
        RebuildLibraryPopup();
    } else if (code == Message::kRefresh) {
        Refresh();
    } else if (code == PanelMessage::kSmallKidsChanged) {
        UpdateButtonStates();
    } else if (code == FrameMessage::kFlattenSelected || code == FrameMessage::kFlattenType) {
        GetFrameMaker()->HandleMessage(message, extra);
    }
}

void RLibPanel::BuildLibraryList() {
    mLibraryList = ListLibraries(mManager, mItemType, GetCategoryKeys());
}

std::vector<int> RLibPanel::GetLibrariesOf(int category) const {
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(mLibraryList); ++index)
        if (mLibraryList[index].category == category) indices.push_back(index);
    return indices;
}

int RLibPanel::GetLibraryIndex(int position) const {
    const std::vector<int> offered = GetLibrariesOf(GetCategory());
    return position >= 0 && position < std::ssize(offered) ? offered[position] : kNoItem;
}

// With libraries in categories 0, 1, 0, 1, index 3 gives category 1 and position 1, because that
// category offers indices 1 and 3. The search always succeeds, as the category was read from the
// same entry.
std::optional<RLibPanel::CategoryPosition> RLibPanel::GetCategoryPosition(int libraryIndex) const {
    if (libraryIndex < 0 || libraryIndex >= std::ssize(mLibraryList)) return {};
    const int category = mLibraryList[libraryIndex].category;
    const std::vector<int> offered = GetLibrariesOf(category);
    return CategoryPosition{category, static_cast<int>(std::ranges::find(offered, libraryIndex) - offered.begin())};
}

std::string RLibPanel::GetLibraryName(int libraryIndex) const {
    if (libraryIndex < 0 || libraryIndex >= std::ssize(mLibraryList)) return {};
    const LibraryFile& file = mLibraryList[libraryIndex].file;
    return file.path.isValid() ? file.GetName() : std::string();
}

int RLibPanel::FindLibrary(const tFilePath& path) const {
    for (int index = 0; path.isValid() && index < std::ssize(mLibraryList); ++index)
        if (mLibraryList[index].file.path == path) return index;
    return kNoItem;
}

// Skips the user's libraries, which are listed first. If the category holds nothing else, the
// answer is the first entry of the whole list, which may belong to another category.
int RLibPanel::GetDefaultLibraryIndex() const {
    for (const int index : GetLibrariesOf(GetCategory()))
        if (!mLibraryList[index].file.IsUserLibrary()) return index;
    return 0;
}

int RLibPanel::GetCategory() const {
    const int index = FindLibrary(mShown.path);
    return index != kNoItem ? mLibraryList[index].category : 0;
}

int RLibPanel::GetChooserPosition() const {
    const std::optional<CategoryPosition> shown = GetCategoryPosition(FindLibrary(mShown.path));
    return shown ? shown->position : 0;
}

void RLibPanel::BuildChooser() {
    std::vector<std::string> names;
    int separator = RPopup::kNoIndex;
    for (const int index : GetLibrariesOf(GetCategory())) {
        // The separator's index counts within this category's names, so it is taken before the
        // name is added: after two user libraries it is 2.
        if (mLibraryList[index].file.IsSeparator()) separator = static_cast<int>(names.size());
        names.push_back(mLibraryList[index].displayName);
    }
    mChooser->CreateLibraryPopup(std::move(names), GetChooserPosition(), separator);
}

void RLibPanel::RebuildLibraryPopup() {
    BuildLibraryList();
    BuildChooser();
}

// A position that is out of range, perhaps saved when there were more libraries, or that falls on
// the separator, opens the category's first entry instead.
void RLibPanel::ChooseInCategory(int category, int position) {
    const std::vector<int> offered = GetLibrariesOf(category);
    if (offered.empty()) return;
    const bool isLibrary =
        position >= 0 && position < std::ssize(offered) && !GetLibraryName(offered[position]).empty();
    ChooseLibrary(offered[isLibrary ? position : 0]);
}

// The empty name stands for both an index outside the list and the separator, so neither opens
// anything.
void RLibPanel::ChooseLibrary(int index) {
    if (!GetLibraryName(index).empty()) OpenLibrary(mLibraryList[index].file);
}

void RLibPanel::SelectLibraryByName(std::string_view name) {
    if (name.empty()) return;
    BuildLibraryList();
    const std::optional<LibraryFile> file = mManager.FindLibraryByName(name, mItemType);
    if (!file || !file->path.isValid()) return ChooseLibrary(GetDefaultLibraryIndex());
    OpenLibrary(*file);
    // OpenLibrary() has already gone to the remembered page. This moves on to the last item.
    ShowItem(mThumbnails->GetItemCount() - 1);
}

// The file is a copy, since the list may be rebuilt while an alert shows.
void RLibPanel::OpenLibrary(LibraryFile file) {
    // The library on show is the fallback while its file exists and it is not the one being
    // opened; otherwise the type's default library is. This is settled before LoadLibrary()
    // overwrites mShown. If the fallback would be the same file, or there is none, the alert is
    // told that no other is left.
    std::optional<LibraryFile> fallback = mShown;
    if (!mShown.path.isFile() || mShown.path == file.path) fallback = mManager.GetDefaultLibrary(mItemType);
    const bool isLast = !fallback || fallback->path == file.path;
    ReleaseContent();
    // Leaves only with an open library. Trying again repeats the requested file, and a cancelled
    // quit also comes back to it. The fallback is loaded as the last one, so its own failure
    // offers no further library.
    while (!mLibrary) {
        AfterLibraryAlert next = LoadLibrary(file, isLast);
        if (!mLibrary && next == AfterLibraryAlert::kUseAnother) next = LoadLibrary(*fallback, true);
        if (!mLibrary && next == AfterLibraryAlert::kQuit) QuitUnlessCancelled();
    }
    // The chooser takes its category and position from mShown, and LibraryLoaded() comes last so
    // that derived panels see the new library in place.
    BuildChooser();
    ShowItems();
    LibraryLoaded();
}

// Sets mLibrary, or answers what is to happen instead. A library whose header is damaged shows as empty.
AfterLibraryAlert RLibPanel::LoadLibrary(const LibraryFile& file, bool isLast) {
    // The library is read into a local, so a failed header leaves mLibrary empty and mShown as it
    // was. OpenLibrary() tests mLibrary before the answer, so the default value returned on
    // success has no effect.
    RLibrary library(file.path, mItemType, !file.IsUserLibrary(), file.IsUserLibrary());
    const Status status = library->ReadHeader();
    if (status != kNoError && status != RLibraryData::kDamaged && status != RGVXFile::kMissingResource)
        return ReportUnopenedLibrary(file, status, isLast);
    mLibrary = std::move(library);
    mShown = file;
    return {};
}

// Ids and pictures are added in the same order, so a cell's index finds its id. mItemIds must be
// empty on entry, which ReleaseItems() sees to.
void RLibPanel::ShowItems() {
    std::vector<Bytes> pictures;
    RIterator iterator;
    while (const RLibHeader::Entry* item = GetLibrary()->NextItem(iterator)) {
        mItemIds.push_back(item->itemId);
        pictures.push_back(
            ToBitmap(GetLibrary()->ReadItemCompanion(item->itemId, RLibraryData::Companion::kThumbnail)));
    }
    mThumbnails->SetBitmaps(std::move(pictures));
    // Page 2 with 6 visible cells starts at item 12. If only 12 items remain, 12 is out of range
    // and the first item is shown. A library without a saved page gets 0. The 64-bit product keeps
    // a large saved number from overflowing.
    const std::int64_t first = std::int64_t{mSavedPages[mShown.GetName()]} * mThumbnails->GetVisibleCount();
    ShowItem(first > 0 && first < std::ssize(mItemIds) ? static_cast<int>(first) : 0);
}

void RLibPanel::ShowItem(int index) {
    mThumbnails->SelectItem(index, false);
    mThumbnails->ScrollTo(index);
    ShowPage();
}

// The chosen item's name shows only while it is on the shown page.
void RLibPanel::ShowPage() {
    // Pages count from 0 in the strip and from 1 on the counter.
    mPageCounter->SetPageCounter(mThumbnails->GetPage() + 1);
    const bool showing = mLibrary && !mThumbnails->GetItemRect(mThumbnails->GetSelectedIndex()).IsEmpty();
    if (showing)
        ShowItemName(GetCurrentItemId());
    else
        SetItemName("");
    UpdateButtonStates();
}

void RLibPanel::ShowItemName(int id) {
    SetItemName(GetLibrary()->ReadItemName(id));
}

void RLibPanel::SetItemName(std::string name) {
    mItemName = std::move(name);
    mItemNameDisplay->Invalidate();
}

int RLibPanel::GetCurrentItemId() const {
    const int index = mThumbnails ? mThumbnails->GetSelectedIndex() : kNoItem;
    return index >= 0 && index < std::ssize(mItemIds) ? mItemIds[index] : kNoItem;
}

// The old selection and count are read before reopening refills the strip. If 8 items became 9,
// the new last item, 8, is shown; if they became 7, a selection of 3 stays and one of 7 moves to
// 6. The path is compared again because opening may have ended at the fallback library.
void RLibPanel::ReloadIfShowing(const tFilePath& path) {
    if (!mLibrary || mShown.path != path) return;
    const int selected = mThumbnails->GetSelectedIndex();
    const int count = mThumbnails->GetItemCount();
    OpenLibrary(mShown);
    const int last = mThumbnails->GetItemCount() - 1;
    if (mShown.path == path) ShowItem(last >= count ? last : std::min(selected, last));
}

bool RLibPanel::CanDeleteCurrentItem() const {
    return !IsSmallKidsMode() && mShown.IsUserLibrary() && GetCurrentItemId() != kNoItem;
}

void RLibPanel::DeleteCurrentItem() {
    if (!CanDeleteCurrentItem()) return;
    StopPreview();
    Status status = GetLibrary()->DeleteItem(GetCurrentItemId());
    // The file is closed only after a successful deletion, and a failure of either step is
    // reported. The library is reloaded in both cases, so the strip shows what the file holds.
    if (status == kNoError) status = GetLibrary()->Close();
    if (status != kNoError) ReportUnsavedLibrary(mShown.fileName, status);
    // A copy of the path is passed, since reopening may assign mShown, and a reference into it
    // would then always match.
    ReloadIfShowing(tFilePath(mShown.path));
}

void RLibPanel::Activate(bool active) {
    if (active) SendTo(this, Message::kRefresh);
}

void RLibPanel::Refresh() {
    // A drag or a running command keeps its library, as reloading would drop the drag picture and
    // the item ids.
    if (!mLibrary || mDragPicture || MainWindow::Find()->GetCommandDepth() > 0) return;
    if (!mThumbnails->IsActive()) return RebuildLibraryPopup();
    BuildLibraryList();
    if (FindLibrary(mShown.path) == kNoItem) return ChooseLibrary(GetDefaultLibraryIndex());
    const int first = mThumbnails->GetFirstVisible();
    ReloadIfShowing(tFilePath(mShown.path));
    // Reloading scrolls to the selected item, so the first visible cell is put back afterwards.
    mThumbnails->SetFirstVisible(first);
}

void RLibPanel::RememberPage() {
    if (mLibrary) mSavedPages[mShown.GetName()] = mThumbnails->GetPage();
}

void RLibPanel::RestoreSettings() {
    LoadState(std::to_string(mItemType));
}

// With no library open nothing is written, and the earlier settings stay.
void RLibPanel::SaveSettings() {
    if (mLibrary) SaveState(std::to_string(mItemType));
}

// The library shown last and the page shown last in each, by the libraries' names.
void RLibPanel::LoadState(const std::string& key) {
    // Names and pages are parallel arrays. emplace() leaves existing entries alone, so a page
    // remembered in this session wins over the saved one. mShown changes only if the saved name is
    // still listed.
    const Value state = CopyUserSetting(key);
    for (std::size_t i = 0; i < state[kNamesKey].AsArray().size(); ++i)
        mSavedPages.emplace(state[kNamesKey].At(i).AsString(), state[kPagesKey].At(i).AsInt());
    for (const LibraryListEntry& entry : mLibraryList)
        if (entry.file.GetName() == state[kCurrentNameKey].AsString()) mShown = entry.file;
}

void RLibPanel::SaveState(const std::string& key) {
    // Brings the page on show into mSavedPages before it is written. Libraries that were never
    // opened are saved with page 0.
    RememberPage();
    Value::Array names;
    Value::Array pages;
    for (const LibraryListEntry& entry : mLibraryList) {
        names.emplace_back(entry.file.GetName());
        if (pages.size() < kMostSavedPages) pages.emplace_back(mSavedPages[entry.file.GetName()]);
    }
    SetUserSetting(Value::Dictionary{{kCurrentNameKey, mShown.GetName()}, {kNamesKey, names}, {kPagesKey, pages}}, key);
}

}  // namespace Tintora
