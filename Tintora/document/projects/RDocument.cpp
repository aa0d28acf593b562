/*
 * Keeps a project's slides in step with the numbered lines of its project file, and offers one
 * step of undo. Of two copies of the project, the active one takes the changes while the other
 * holds the state before the latest change. An operation calls BeginChange once, then alters the
 * lines and the slides in the same way. Undo and Redo swap the copies and build the slides anew
 * from the lines, so slide pointers do not outlive them. The current and previous slides are plain
 * pointers into the same list and are cleared before their slide is destroyed.
 */
#include "Tintora/document/projects/RDocument.h"

#include <algorithm>
#include <utility>

#include "Tintora/application/locator/ContentArchives.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/document/UserPortfolio.h"
#include "Tintora/document/files/PageFileNames.h"
#include "Tintora/document/pages/RPage.h"

namespace Tintora {
namespace {

constexpr char kGreyPageFile[] = "Data/graypage.dat";
// Of a page that is on its way to another number, and so out of reach of a shift.
constexpr int kUnnumbered = 0;

}  // namespace

// Only a new project may lack a readable file; for others the configuration's constructor throws.
RDocument::RDocument(const tFilePath& project, bool isNew) : mConfig1(project, isNew), mConfig2(mConfig1) {
    ReloadPlaceholderPage();
    if (const platform::Value color = CopyUserSetting(kBackgroundColorKey); isNew && !color.IsNull())
        SetBackgroundColor(color.AsInt());
    // Setting the colour marks both copies as modified. The flag is cleared first, so that
    // ResetUndo copies the cleared state to the other one.
    mConfig1.SetModified(false);
    ResetUndo();
}

RDocument::RDocument(const ProjectConfigFile& source) : mConfig1(source), mConfig2(source), mNextNumber(-1) {
    ReloadPlaceholderPage();
}

// Defined here, where RPage is complete, because the owning pointers must be able to delete their
// pages.
RDocument::~RDocument() = default;

std::string RDocument::GetNameWithoutExtension() const {
    return GetPath().native().stem();
}

// Both copies get the colour, so Undo and Redo do not change it.
void RDocument::SetBackgroundColor(int color) {
    constexpr auto kSetting = ProjectConfigFile::Setting::kBackgroundColor;
    mConfig1.SetValue(kSetting, color);
    mConfig2.SetValue(kSetting, color);
}

void RDocument::ReloadPlaceholderPage() {
    // The old placeholder is about to be destroyed, and neither pointer may go on naming it.
    if (mCurrentPage == mGreyPage.get()) mCurrentPage = nullptr;
    if (mPreviousPage == mGreyPage.get()) mPreviousPage = nullptr;
    mGreyPage.reset();
    mGreyPage = std::make_unique<RPage>(LocateContentFile(kGreyPageFile).value_or(tFilePath()), nullptr,
                                        RPage::kGreyPageNumber);
}

RPage* RDocument::FindPage(int number) const {
    const auto found = std::ranges::find(mSlides, number, &RPage::GetNumber);
    return found == mSlides.end() ? nullptr : found->get();
}

// Unlike FindPage, this answers with the placeholder when there is no such slide. A slide's own
// number is tried before the two special values.
RPage* RDocument::GetPage(int number) const {
    if (RPage* page = FindPage(number)) return page;
    if (number == kFirstPage && !mSlides.empty()) return GetPages().front();
    if (number == kLastPage && !mSlides.empty()) return GetPages().back();
    return mGreyPage.get();
}

RPage* RDocument::FirstPage() const {
    return mSlides.empty() ? nullptr : GetPages().front();
}

// The list is a sorted copy, so a caller may renumber slides while walking through it.
std::vector<RPage*> RDocument::GetPages() const {
    std::vector<RPage*> pages;
    for (const auto& slide : mSlides) pages.push_back(slide.get());
    std::ranges::sort(pages, {}, &RPage::GetNumber);
    return pages;
}

int RDocument::GetLastPageNumber() const {
    return std::max(GetNextNumber() - 1, 1);
}

void RDocument::UpdateNextNumber() {
    int highest = 0;
    for (const auto& slide : mSlides) highest = std::max(highest, slide->GetNumber());
    // Gaps do not matter: slides 1, 2 and 7 give 8, and no slides give 1. After slide 99 it is
    // 100, which is no valid slide number.
    mNextNumber = highest + 1;
}

// Unstable: two slides never share a number.
void RDocument::SortPages() {
    std::ranges::sort(mSlides, {}, &RPage::GetNumber);
}

int RDocument::FindFreeNumber(int start) const {
    // Gaps below the count are passed over: with slides 1, 2 and 5, a start of 1 gives 4 and not
    // 3.
    int number = std::max(start, GetPageCount() + 1);
    // Where there are gaps, slides lie beyond the count.
    while (FindPage(number)) ++number;
    return ProjectConfigFile::IsPageNumber(number) ? number : 0;
}

// With slides 1 and 99, a start of 99 runs past the end and gives 0; the second search then finds
// 3.
int RDocument::FindFreeNumberWrapping(int start) const {
    const int number = FindFreeNumber(start);
    return number != 0 ? number : FindFreeNumber(1);
}

void RDocument::SetCurrentPage(RPage* page) {
    // Otherwise the current slide would become its own previous one and lose its objects.
    if (page == mCurrentPage) return;
    mPreviousPage = std::exchange(mCurrentPage, page);
    // A picture that is used for two slides has one set of objects.
    if (mPreviousPage && !(page && &page->GetData() == &mPreviousPage->GetData()))
        mPreviousPage->GetData().SetObjectsLoaded(false);
}

void RDocument::UnloadAllObjects() {
    for (const auto& slide : mSlides) slide->GetData().SetObjectsLoaded(false);
}

Status RDocument::AddPage(std::unique_ptr<RPage> page) {
    // The line comes first, so a refused one leaves the slides as they were. The earlier undo step
    // is gone even then.
    if (const Status status = StorePageEntryUndoable(*page)) return status;
    // Its line has replaced that of any slide with this number.
    if (RPage* replaced = FindPage(page->GetNumber())) DestroyPage(replaced);
    page->SetDocument(this);
    mSlides.push_back(std::move(page));
    UpdateNextNumber();
    return kNoError;
}

// Unlike AddPage, this neither stores a line for the slide nor removes another slide with the same
// number.
RPage* RDocument::CreatePage(const tFilePath& picture, int number, const SlideEntry& entry, bool loadAll) {
    RPage* page = mSlides.emplace_back(std::make_unique<RPage>(picture, this, number, entry)).get();
    UpdateNextNumber();
    // A failure leaves the data closed, which is what callers look at.
    (void)(loadAll ? page->GetData().LoadAll() : page->GetData().Load());
    return page;
}

RPage* RDocument::DuplicatePage(int from, int to, const tFilePath* destination) {
    RPage* source = FindPage(from);
    // Checked before BeginChange, so that a refused call keeps the earlier undo step.
    if (!source || !ProjectConfigFile::IsPageNumber(to) || FindPage(to)) return nullptr;
    BeginChange();
    return AddDuplicate(*source, to, destination);
}

// The caller has already begun the change. The copy joins the slides last, once its file has
// loaded and its line is stored.
RPage* RDocument::AddDuplicate(RPage& source, int to, const tFilePath* destination) {
    tFilePath copy = destination ? *destination : tFilePath();
    std::string name = source.GetPath().getFileName();
    if (!destination && MakeUniquePageFileName(source.GetPath().parent(), name, copy) != kNoError) return nullptr;
    if (source.GetData().CopyFileTo(copy) != kNoError) return nullptr;
    auto page = std::make_unique<RPage>(copy, this, to, source.GetSlideEntry());
    if (page->GetData().Load() != kNoError || StorePageEntry(*page) != kNoError) return nullptr;
    RPage* added = mSlides.emplace_back(std::move(page)).get();
    UpdateNextNumber();
    return added;
}

// Finds the lowest free number in the range, or 0. The number `vacated` counts as free because its
// slide is leaving; passing 0 means that none is, as the search starts at 1 or above.
int RDocument::FindGap(int first, int last, int vacated) const {
    for (int number = std::max(first, 1); number <= std::min(last, ProjectConfigFile::kMaxPages); ++number)
        if (number == vacated || !FindPage(number)) return number;
    return 0;
}

// Slides move up only as far as the first gap. With slides 1, 2, 3 and 5, moving 5 to 2 finds the
// gap at 4, shifts 2 and 3 to 3 and 4, and leaves 5 free. Without a gap, MovePage shifts the
// slides between the two numbers instead.
Status RDocument::MoveSlide(int from, int to, int last) {
    RPage* page = FindPage(from);
    if (!page || to < 1 || to > last) return kNoSuchPage;
    if (from == to) return kNoError;
    const int gap = FindGap(to, last, from);
    if (gap == 0) return MovePage(from, to);
    BeginChange().RemovePage(from);
    // When 3 moves to 2, slide 2 shifts to 3 and would destroy the moving slide if it still had
    // that number.
    page->SetNumber(kUnnumbered, false);
    if (const Status status = Shift(to, gap - 1, 1)) return status;
    page->SetNumber(to, false);
    return StorePageEntry(*page);
}

RPage* RDocument::CopySlide(int from, int to, int last) {
    RPage* source = FindPage(from);
    const int gap = to >= 1 ? FindGap(to, last, 0) : 0;
    if (!source || gap == 0) return nullptr;
    BeginChange();
    // The shift may renumber the source as well, as when 2 is copied to 2, so it is passed on as a
    // page and not by its number.
    RPage* copy = Shift(to, gap - 1, 1) == kNoError ? AddDuplicate(*source, to, nullptr) : nullptr;
    if (!copy) {
        // Undo restores the lines from before the shift but keeps the failed state for Redo, which
        // must not bring it back.
        Undo();
        mRedoConfig = nullptr;
    }
    return copy;
}

void RDocument::CloseGaps(int last) {
    BeginChange();
    int next = 1;
    // Going upwards, each target is free by the time it is needed. Slides 1, 3, 4 and 9 with a
    // `last` of 5 become 1, 2, 3 and 9.
    for (RPage* page : GetPages()) {
        if (page->GetNumber() > last) break;
        if (page->GetNumber() != next) {
            mActiveConfig->RenamePage(page->GetNumber(), next);
            page->SetNumber(next, false);
        }
        ++next;
    }
}

Status RDocument::RemovePage(int number, bool removeEntry) {
    RPage* page = FindPage(number);
    if (!page) return kNoSuchPage;
    // Without `removeEntry` the line stays and no undo step begins.
    if (removeEntry) BeginChange().RemovePage(number);
    DestroyPage(page);

    if (mSlides.empty()) return kNoError;
    if (!mCurrentPage) {
        // Making the previous slide current for a moment lets SetCurrentPage record it as the
        // previous one again and unload its objects, while the first slide becomes current.
        mCurrentPage = mPreviousPage;
        SetCurrentPage(FirstPage());
    }
    if (!mPreviousPage) mPreviousPage = mCurrentPage;
    return kNoError;
}

// Leaves the slide's line alone; callers remove or replace it themselves. The pointer passed in is
// dangling afterwards.
void RDocument::DestroyPage(RPage* page) {
    if (page == mCurrentPage) {
        page->GetData().SetObjectsLoaded(false);
        mCurrentPage = nullptr;
    }
    if (page == mPreviousPage) mPreviousPage = nullptr;
    std::erase_if(mSlides, [page](const auto& slide) { return slide.get() == page; });
    UpdateNextNumber();
}

void RDocument::DeleteAllPages() {
    mCurrentPage = nullptr;
    mPreviousPage = nullptr;
    mSlides.clear();
    UpdateNextNumber();
}

Status RDocument::MovePage(int from, int to) {
    if (const Status status = BeginChange().MovePage(from, to)) return status;
    for (const auto& slide : mSlides) {
        const int number = slide->GetNumber();
        // `from` lies within the range tested next, so it must be handled first. Moving 4 to 2
        // turns 2 into 3 and 3 into 4.
        if (number == from)
            slide->SetNumber(to, false);
        else if (number >= std::min(from, to) && number <= std::max(from, to))
            slide->SetNumber(from > to ? number + 1 : number - 1, false);
    }
    return kNoError;
}

Status RDocument::ShiftPages(int first, int last, int delta) {
    BeginChange();
    return Shift(first, last, delta);
}

// Needs a change already begun; a BeginChange here would overwrite the undo state of the operation
// that calls it.
Status RDocument::Shift(int first, int last, int delta) {
    if (const Status status = mActiveConfig->ShiftPages(first, last, delta)) return status;
    // With no distance to go, each slide would find itself at its target below and be destroyed.
    if (delta == 0) return kNoError;
    for (int done = 0; done <= last - first; ++done) {
        // Starts at the end that the slides move towards, as the configuration does. Shifting 2 to
        // 4 up by one moves 4, then 3, then 2; the other way round, 2 would destroy 3.
        const int number = delta > 0 ? last - done : first + done;
        RPage* page = FindPage(number);
        if (!page) continue;
        if (RPage* overwritten = FindPage(number + delta)) DestroyPage(overwritten);
        page->SetNumber(number + delta, false);
    }
    return kNoError;
}

Status RDocument::ChangePageNumber(int number, int newNumber, int last) {
    RPage* page = FindPage(number);
    if (!page) return kNoSuchPage;
    // The shift takes `last` to `last` + 1, which must still be a valid number.
    if (!ProjectConfigFile::IsPageNumber(newNumber) || last >= ProjectConfigFile::kMaxPages)
        return ProjectConfigFile::kRefused;
    BeginChange().RemovePage(number);
    page->SetNumber(kUnnumbered, false);
    // The numbers are checked above.
    (void)Shift(newNumber, last, 1);
    // When `last` is below the new number, nothing has shifted and a slide may still be there; its
    // line is about to be replaced.
    if (RPage* overwritten = FindPage(newNumber)) DestroyPage(overwritten);
    page->SetNumber(newNumber, false);
    return StorePageEntry(*page);
}

Status RDocument::StorePageEntry(const RPage& page) {
    return mActiveConfig->SetPageEntry(page.GetPath(), page.GetSlideEntry(), page.GetNumber());
}

Status RDocument::StorePageEntryUndoable(const RPage& page) {
    BeginChange();
    return StorePageEntry(page);
}

Status RDocument::MakeNewPagePath(std::string name, tFilePath& path) {
    return MakeUniquePageFileName(UserPortfolio::Get().GetEaselDocumentsPath(), name, path);
}

// Call this once, before the first change of an operation: a second call would save a half-changed
// state. After an Undo the second copy may be active, but ResetUndo has made both equal, so the
// first can take over again.
ProjectConfigFile& RDocument::BeginChange() {
    ResetUndo();
    mActiveConfig = &mConfig1;
    mUndoConfig = &mConfig2;
    return mConfig1;
}

void RDocument::ResetUndo() {
    GetInactiveConfig() = *mActiveConfig;
    mUndoConfig = nullptr;
    mRedoConfig = nullptr;
}

void RDocument::Undo() {
    SwitchConfig(mUndoConfig, mRedoConfig);
}

void RDocument::Redo() {
    SwitchConfig(mRedoConfig, mUndoConfig);
}

// The pointers trade places and no configuration is copied. With nothing to switch to, the slides
// are still reloaded from the active lines.
void RDocument::SwitchConfig(ProjectConfigFile*& from, ProjectConfigFile*& to) {
    if (from) {
        to = std::exchange(mActiveConfig, from);
        from = nullptr;
    }
    DeleteAllPages();
    (void)LoadSlides(true, true);
}

}  // namespace Tintora
