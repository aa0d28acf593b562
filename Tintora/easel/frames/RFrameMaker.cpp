/*
 * Keeps one outline per framed page object and at most one edit frame, which stands in for the
 * outline of the object being edited. Selecting goes through OpenEditFrame, which closes the old
 * edit frame, makes the new one and then writes the selection to the page, so the page and
 * mEditFrame agree. CloseEditFrame brings the outline back, while DiscardEditFrame only takes the
 * edit frame away, for callers that are about to drop the outline too. mFilter outlives
 * DropFrames, which is what lets RebuildFrames restore the same set.
 */
#include "Tintora/easel/frames/RFrameMaker.h"

#include <algorithm>

#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Interface/panels/RPanel.h"
#include "Tintora/Sources/Interface/panels/text/RTextPanel.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/objects/RTextPageObject.h"
#include "Tintora/document/objects/RVectorGraphicPageObject.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/frames/RFlashEditFrame.h"
#include "Tintora/easel/frames/RMBitmapEditFrame.h"
#include "Tintora/easel/frames/RMovieEditFrame.h"
#include "Tintora/easel/frames/RObjectFrame.h"
#include "Tintora/easel/frames/RTextEditFrame.h"

namespace Tintora {
namespace {

void SelectOnPage(RPageObject* object) {
    if (RPage* page = GetCurrentPage()) page->GetData().SetSelectedObject(object);
}

}  // namespace

RFrameMaker* FindFrameMaker() {
    const PanelHost* easel = PanelHost::Find();
    return easel && easel->GetOpenPanel() ? easel->GetOpenPanel()->GetFrameMaker() : nullptr;
}

RFrameMaker::RFrameMaker(RHotSpotList& hotSpots) : RSender("dlgs"_cc), mHotSpots(hotSpots) {}

RFrameMaker::~RFrameMaker() {
    DropFrames();
}

void RFrameMaker::RegisterInput() {
    Register(kMouseButtonEvents | kMouseMovedEvents | kKeyEvents | kIdleEvents);
}

void RFrameMaker::Idle(std::uint32_t /*now*/) {
    if (mEditFrame) mEditFrame->FollowPlaying();
}

// While mFilter is empty both comparisons with it are false, so after ClearFrames no type is
// framed.
bool RFrameMaker::IsFraming(FourCC type) const {
    if (type == kAnimationObject) type = kFlashObject;
    const bool hasFrames = type == kFlashObject || type == kMovieObject || type == kTextObject;
    return hasFrames && (mFilter == kAnyObjectType || mFilter == type);
}

int RFrameMaker::CreateObjectFrames(FourCC filter) {
    const RPage* page = GetCurrentPage();
    // Read before ClearFrames, because discarding the edit frame also clears the page's selection.
    const RPageObject* selected = page ? page->GetData().GetSelectedObject() : nullptr;
    ClearFrames();
    mFilter = filter == kAnimationObject ? kFlashObject : filter;
    if (!page) return 0;

    for (RPageObject* object : page->GetData().GetExistingObjects()) {
        if (IsFraming(object->GetType()) && !object->HasPageMark()) AddObjectFrame(*object, false);
    }
    SelectOnPage(nullptr);
    // With no earlier selection the first frame opens. If the selected object got no frame,
    // FindFrame gives -1, OpenEditFrame ignores it and nothing stays selected.
    OpenEditFrame(selected ? FindFrame(selected) : 0);
    return GetFrameCount();
}

void RFrameMaker::ClearFrames() {
    DropFrames();
    mFilter.reset();
}

bool RFrameMaker::DropFrames() {
    DiscardEditFrame();
    mFrames.clear();
    if (PanelCanvas* canvas = PanelHost::FindCanvas()) canvas->ResetPastePosition();
    return mFilter.has_value();
}

void RFrameMaker::RebuildFrames() {
    // The filter is passed by value, since CreateObjectFrames resets mFilter before setting it
    // again.
    if (mFilter) CreateObjectFrames(*mFilter);
}

// A null object matches no frame, so GetSelectedIndex gives kNoSelection when nothing is edited.
int RFrameMaker::FindFrame(const RPageObject* object) const {
    const auto found = std::ranges::find(mFrames, object, [](const auto& frame) { return &frame->GetObject(); });
    return found == mFrames.end() ? kNoSelection : static_cast<int>(found - mFrames.begin());
}

void RFrameMaker::AddObjectFrame(RPageObject& object, bool select) {
    if (FindFrame(&object) == kNoSelection) {
        mFrames.push_back(std::make_unique<RObjectFrame>(object, mHotSpots));
        mFrames.back()->Init(object.GetScreenRect(), !select);
    }
    if (select)
        OpenEditFrame(FindFrame(&object));
    else if (mEditFrame) {
        // The new object's outline and hot spot must not cover the edited frame.
        mEditFrame->RestackHandles();
        mEditFrame->Relayout();
    }
}

void RFrameMaker::RemoveObjectFrame(const RPageObject& object) {
    if (FindFrame(&object) == kNoSelection) return;
    PageScreen::DropEditFrame();
    ForgetObject(object);
    // An edit frame on another object stays open. Otherwise the last frame opens: with three left
    // that is index 2, and with none left the index is -1, which OpenEditFrame ignores.
    if (!mEditFrame) OpenEditFrame(GetFrameCount() - 1);
}

void RFrameMaker::RemoveEditedFrame() {
    if (mEditFrame) ForgetObject(mEditFrame->GetObject());
}

void RFrameMaker::ForgetObject(const RPageObject& object) {
    // Discarded rather than closed, as closing would show again the outline that the next line
    // erases.
    if (GetEditedObject() == &object) DiscardEditFrame();
    std::erase_if(mFrames, [&](const auto& frame) { return &frame->GetObject() == &object; });
}

void RFrameMaker::ShowObjectFrames() {
    for (const auto& frame : mFrames) {
        if (&frame->GetObject() == GetEditedObject()) continue;
        // The object may have moved since its outline was last placed.
        frame->SetRect(frame->GetObject().GetScreenRect());
        frame->Show();
    }
}

void RFrameMaker::HideObjectFrames() {
    for (const auto& frame : mFrames) frame->Hide();
}

RPageObject* RFrameMaker::GetEditedObject() const {
    return mEditFrame ? &mEditFrame->GetObject() : nullptr;
}

int RFrameMaker::GetSelectedIndex() const {
    return FindFrame(GetEditedObject());
}

// Null means that the object cannot be edited now, as with a graphic or text that is not loaded;
// its outline then stays and it is not selected. Bitmaps are turned down by IsFraming, so they get
// here only through AddObjectFrame, which takes any type.
std::unique_ptr<REditFrame> RFrameMaker::MakeEditFrame(RPageObject& object) const {
    if (auto* flash = dynamic_cast<RVectorGraphicPageObject*>(&object))
        return flash->IsLoaded() ? std::make_unique<RFlashEditFrame>(*flash, mHotSpots) : nullptr;
    if (auto* text = dynamic_cast<RTextPageObject*>(&object))
        return text->IsLoaded() ? std::make_unique<RTextEditFrame>(*text, mHotSpots) : nullptr;
    switch (object.GetType()) {
        case kMovieObject:
            return std::make_unique<RMovieEditFrame>(object, mHotSpots);
        case kBitmapObject:
            return std::make_unique<RMBitmapEditFrame>(object, mHotSpots);
        default:
            return nullptr;
    }
}

void RFrameMaker::OpenEditFrame(int index) {
    if (index < 0 || index >= GetFrameCount()) return;
    RObjectFrame& frame = *mFrames[index];
    // Opening the object already being edited keeps its frame and whatever state that holds, and
    // only selects it on the page again.
    if (GetEditedObject() != &frame.GetObject()) {
        CloseEditFrame();
        mEditFrame = MakeEditFrame(frame.GetObject());
        if (mEditFrame) {
            frame.Hide();
            if (auto* text = dynamic_cast<RTextEditFrame*>(mEditFrame.get())) {
                // Under any other panel a text only moves and resizes.
                text->SetTextObject(FindTextPanel() != nullptr);
            } else {
                mEditFrame->Open();
            }
            if (mEditFrameObserver) mEditFrameObserver(true);
        }
    }
    // Needed after CloseEditFrame, which has cleared the page's selection. It writes null when no
    // edit frame could be made.
    SelectOnPage(GetEditedObject());
    PageScreen::ObjectsChanged();
}

void RFrameMaker::CloseEditFrame() {
    // Taken first, because the index is found through mEditFrame, which the next line destroys.
    const int index = GetSelectedIndex();
    DiscardEditFrame();
    if (index == kNoSelection) return;
    RObjectFrame& frame = *mFrames[index];
    frame.SetRect(frame.GetObject().GetScreenRect());
    frame.Show();
    PageScreen::ObjectsChanged();
}

void RFrameMaker::DiscardEditFrame() {
    if (!mEditFrame) return;
    // Reset before the page and the observer are told, so that an observer asking for the edited
    // object already gets null.
    mEditFrame.reset();
    SelectOnPage(nullptr);
    if (mEditFrameObserver) mEditFrameObserver(false);
}

}  // namespace Tintora
