// The grid of slots: a thumbnail, a transition picture and a timing caption for each.
#include <cstdio>

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Gravix/resources/archives/StringList.h"
#include "Tintora/Sources/Interface/widgets/strips/RBMOBitmapScroller.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/RDrawnSprite.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/application/hosts/Help.h"
#include "Tintora/application/hosts/MenuItems.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/picker/RPicker.h"
#include "content/ids/Picker.h"

namespace Tintora {
namespace {

// Transition pictures are numbered in step with the transitions, so a slide with transition 5
// shows resource 12005.
constexpr int kFirstTransitionPicture = 12000;
// The picture of the first slot, which nothing comes before.
constexpr int kFirstSlotPicture = kFirstTransitionPicture + SlideEntry::kNoTransition;
// Also the scroll step of the strip, so scrolling moves by whole rows.
constexpr int kColumns = 4;
constexpr std::size_t kLongestCaption = 29;
// What help mode says of a slot.
constexpr int kSlotHelp = 5085;

}  // namespace

// Gives a copy of the slide's stored thumbnail. A missing thumbnail and one that cannot be
// prepared both give empty bytes, which the callers take as the sign to show the placeholder.
Bytes RPicker::GetSlideThumbnail(RPage& page) const {
    const OwnedHandle thumbnail = page.GetData().ReadThumbnail();
    // The handle is tested before it is passed on, and prepared before its bytes are read below.
    if (!thumbnail || PrepareBitmapHandle(thumbnail.get(), 0) != kNoError) return {};
    const ByteSpan bitmap = memBytes(thumbnail);
    // Copied, because the handle that holds the bytes ends with this call.
    return {bitmap.begin(), bitmap.end()};
}

// A real slide in the first slot still shows its own transition; the picture for nothing before it
// goes to a grey page there.
std::shared_ptr<const Bytes> RPicker::GetTransitionPicture(const RPage& page, int slot) {
    if (slot == 0 && page.IsGreyPage()) return SharedResourcePicture(kFirstSlotPicture);
    return SharedResourcePicture(kFirstTransitionPicture + page.GetTransition());
}

// Loads a picture at its first request and shares the same bytes with every later one, so many
// slots with one transition cost one bitmap.
std::shared_ptr<const Bytes> RPicker::SharedResourcePicture(int id) {
    // A reference to the cache entry itself, so that the assignment below fills the cache. A load
    // that gives no bytes is cached too and is not tried again.
    std::shared_ptr<const Bytes>& picture = mResourcePictures[id];
    if (!picture) picture = std::make_shared<const Bytes>(LoadBitmapResource(id));
    return picture;
}

// Builds either a number with its unit, such as "2.5 " followed by word 0 of the list, or just the
// words for the mode. Without the word list the caption is empty.
std::string RPicker::MakeTimingCaption(const RPage& page) const {
    StringList words;
    if (words.load(ids::Picker::kTimingWords) != kNoError) return {};
    float interval = 0;
    SlideEntry::TimingMode mode{};
    page.GetSlideTiming(interval, mode);
    std::string caption;
    if (mode == SlideEntry::TimingMode::kAfterInterval) {
        std::array<char, 16> seconds{};
        // The size limit cuts a very long number instead of writing past the 16 characters.
        std::snprintf(seconds.data(), seconds.size(), "%.1f", static_cast<double>(interval));
        caption = std::string(seconds.data()) + " " + words.copyString(0).value_or("");
    } else {
        // The number of the mode is the index of its words, so the enum and the word list must
        // keep the same order.
        caption = words.copyString(static_cast<int>(mode)).value_or("");
    }
    return caption.substr(0, kLongestCaption);
}

// For slots that show the empty look: it goes by the slot and the default transition, without
// asking the page.
std::shared_ptr<const Bytes> RPicker::LoadTransitionPicture(int slot) {
    if (slot == 0) return SharedResourcePicture(kFirstSlotPicture);
    return SharedResourcePicture(kFirstTransitionPicture + SlideEntry::Defaults().mTransition);
}

// Every project's grey page is the same.
std::shared_ptr<const Bytes> RPicker::GetPlaceholderThumbnail() {
    if (mPlaceholderThumbnail) return mPlaceholderThumbnail;
    const RDocument* project = GetCurrentProject();
    Bytes thumbnail = project ? GetSlideThumbnail(*project->GetPage(RPage::kGreyPageNumber)) : Bytes{};
    // An empty result is not stored, so a later call tries again, for example once a project is
    // open.
    if (thumbnail.empty()) return std::make_shared<const Bytes>();
    mPlaceholderThumbnail = std::make_shared<const Bytes>(std::move(thumbnail));
    return mPlaceholderThumbnail;
}

// Writes the default interval into the grey page itself and then reads it back through
// MakeTimingCaption, so that empty slots and slides share one wording.
std::string RPicker::MakePlaceholderCaption() const {
    const RDocument* project = GetCurrentProject();
    if (!project) return {};
    RPage& grey = *project->GetPage(RPage::kGreyPageNumber);
    grey.SetSlideTiming(SlideEntry::Defaults().mInterval, SlideEntry::TimingMode::kAfterInterval);
    return MakeTimingCaption(grey);
}

// Reads all slots afresh into three lists, hands them to the strip and then restores scroll
// position and selection. It is the full counterpart of RefreshSlot.
void RPicker::RebuildSlideStrip(int firstSlot, int selectedSlot) {
    RDocument* project = GetCurrentProject();
    if (!project) {
        // The next call that finds a project builds a new strip.
        mSlideStrip.reset();
        mSlideName = mEmptySlideText;
        RefreshSlideNameLabel();
        return;
    }
    SetCurrentProjectPath(project->GetPath());

    // A slot whose picture cannot be read shows the empty look, so that every slot stays in its place.
    std::vector<std::shared_ptr<const Bytes>> thumbnails;
    // Entry n of each of the three lists belongs to slot n, so every pass of the loop must add one
    // entry to each.
    std::vector<std::shared_ptr<const Bytes>> pictures;
    std::vector<std::string> captions;
    const std::shared_ptr<const Bytes> placeholder = GetPlaceholderThumbnail();
    for (int slot = 0; slot < mSlotCount; ++slot) {
        // Slots count from 0 and pages from 1: slot 0 shows page 1.
        RPage& page = *project->GetPage(slot + 1);
        Bytes thumbnail = page.IsGreyPage() ? Bytes{} : GetSlideThumbnail(page);
        // Noted before the move below takes the bytes away, since the picture and caption depend
        // on it too.
        const bool shown = !thumbnail.empty();
        thumbnails.push_back(shown ? std::make_shared<const Bytes>(std::move(thumbnail)) : placeholder);
        pictures.push_back(shown ? GetTransitionPicture(page, slot) : LoadTransitionPicture(slot));
        captions.push_back(shown ? MakeTimingCaption(page) : MakePlaceholderCaption());
    }

    // The strip is set up once and kept; later calls replace just its contents. The inactive flag
    // is therefore read at creation and not again.
    if (!mSlideStrip) {
        mSlideStrip = std::make_unique<RBMOBitmapScroller>(this);
        mSlideStrip->Setup(ids::Picker::kSlotCells);
        mSlideStrip->SetName("Slot");
        mSlideStrip->SetScrollStep(kColumns);
        mSlideStrip->SetDetailMessages(PickerMessage::kEditTransition, PickerMessage::kEditTiming);
        mSlideStrip->SetTrashRect(GetTrashRect());
        mSlideStrip->SetItemHelp(kNoHelp, kSlotHelp);
        mStripInactive = sStripInactive;
        if (!mStripInactive) mSlideStrip->Activate();
        if (RButton* details = GetButton(ids::Picker::kDetails); details && !mStripInactive)
            details->Enable(ButtonState::kSelected);
    }
    mSlideStrip->SetThumbnails(std::move(thumbnails));
    mSlideStrip->SetTransitionPictures(std::move(pictures));
    mSlideStrip->SetCaptions(std::move(captions));
    // Rounds down to the start of a row: slot 10 gives 10 / 4 * 4 = 8. With no slots the inner max
    // keeps the upper limit at 0, as std::clamp needs a limit no lower than the first.
    mSlideStrip->SetFirstVisible(std::clamp(firstSlot, 0, std::max(mSlotCount - 1, 0)) / kColumns * kColumns);
    mSlideStrip->MakeItemVisible(std::clamp(selectedSlot, 0, std::max(mSlotCount - 1, 0)));
    // Goes by the selection the strip reports, not by the argument, which may have been out of
    // range.
    ShowSlideName(project->GetPage(mSlideStrip->GetSelectedIndex() + 1));
    EnableProjectMenuItems(project->GetPageCount() > 0);
}

// Reads one slot again and leaves the others as they are. Returns the page of the slot, or null
// without a project or strip.
RPage* RPicker::RefreshSlot(int slot) {
    RDocument* project = GetCurrentProject();
    if (!project || !mSlideStrip) return nullptr;
    RPage* page = project->GetPage(slot + 1);
    Bytes thumbnail = page->IsGreyPage() ? Bytes{} : GetSlideThumbnail(*page);
    // Covers both a grey page and a slide whose picture cannot be read.
    if (thumbnail.empty()) {
        ShowEmptySlot(slot);
    } else {
        mSlideStrip->SetThumbnail(slot, std::make_shared<const Bytes>(std::move(thumbnail)));
        mSlideStrip->SetTransitionPicture(slot, GetTransitionPicture(*page, slot));
        mSlideStrip->SetCaption(slot, MakeTimingCaption(*page));
        EnableMenuItem215(true);
    }
    // Depends on the page and not on its picture, so a slide without a readable thumbnail still
    // shows its name.
    ShowSlideName(page);
    EnableProjectMenuItems(project->GetPageCount() > 0);
    return page;
}

// Needs an existing strip, which RefreshSlot has checked.
void RPicker::ShowEmptySlot(int slot) {
    mSlideStrip->SetThumbnail(slot, GetPlaceholderThumbnail());
    mSlideStrip->SetTransitionPicture(slot, LoadTransitionPicture(slot));
    mSlideStrip->SetCaption(slot, MakePlaceholderCaption());
    EnableMenuItem215(false);
}

// After slides have moved in the project, the strip's items follow without being read again.
void RPicker::SyncStripOrder() {
    RDocument* project = GetCurrentProject();
    if (!project || !mSlideStrip) return;
    // The place the next slide must take. Grey pages do not advance it, so the slides close up at
    // the front.
    int next = 1;
    for (int slot = 1; slot <= mSlotCount; ++slot) {
        const RPage* page = project->GetPage(slot);
        if (page->IsGreyPage()) continue;
        // With a grey page first and then slides numbered 2 and 3, item 1 moves to 0 and then item
        // 2 to 1.
        if (page->GetNumber() != next) mSlideStrip->MoveItem(page->GetNumber() - 1, next - 1);
        ++next;
    }
}

void RPicker::ShowSlideName(const RPage* page) {
    if (page && !page->IsGreyPage()) {
        const std::string name = page->GetPath().getFileName();
        // Cuts at the last point: "a.b.c" becomes "a.b". A name without a point stays whole, as
        // rfind then gives npos.
        mSlideName = name.substr(0, name.rfind('.'));
    } else {
        mSlideName = mEmptySlideText;
    }
    RefreshSlideNameLabel();
}

}  // namespace Tintora
