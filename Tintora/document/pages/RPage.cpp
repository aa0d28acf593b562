/*
 * A page is a view, with its own number and slide settings, on page data that it may share with
 * other pages of the same file. Construction looks in the registry before making data. Saving to
 * the same path writes that data; saving elsewhere writes a copy and moves this page alone to the
 * data of the new file. Changes of path, number and entry are passed on to the document, if there
 * is one.
 */
#include "Tintora/document/pages/RPage.h"

#include <strings.h>

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/document/clipboard/Clipboard.h"
#include "Tintora/document/dialogs/OpenDialogStuff.h"
#include "Tintora/document/files/PageFileNames.h"
#include "Tintora/document/pages/OpenPageRegistry.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/projects/RDocument.h"

namespace Tintora {
namespace {

// The extension is compared without regard to case; a file in the idea folder counts whatever its
// extension.
bool IsTemplateFile(const tFilePath& path) {
    if (!path.isValid()) return false;
    const std::string extension = "." + GetLocalizedString("FileExtensions", "Template").bytes();
    if (strcasecmp(path.native().extension().c_str(), extension.c_str()) == 0) return true;
    return LiesInIdeaFolder(path);
}

// The objects on the clipboard may read from the file of the page that they were copied from.
void DropObjectClips() {
    if (Clipboard* clipboard = FindClipboard()) clipboard->RemoveNonBitmapClips();
}

}  // namespace

RPage::RPage(const tFilePath& path, RDocument* document, int number, const SlideEntry& slide, bool pristine, bool clean)
    : mData(FindOpenPageData(path)),
      mDocument(document),
      mNumber(number),
      mSlide(slide),
      mTemplate(IsTemplateFile(path)) {
    // Data that is already open keeps its own state: `pristine` and `clean` matter only for data
    // made here.
    if (mData) {
        mData->RereadIfChanged();
        return;
    }
    mData = std::make_shared<RPageData>(path, !IsGreyPage(), pristine);
    mData->SetCleanBeforeEdit(clean);
    RegisterOpenPageData(mData);
}

RPage::~RPage() {
    // Runs before mData is released, while the clips' source can still be there.
    DropObjectClips();
}

std::unique_ptr<RPage> RPage::CreateUntitled(const tFilePath& folder) {
    std::string name;
    tFilePath path;
    if (MakeUniquePageFileName(folder, name, path) != kNoError) return nullptr;
    auto page = std::make_unique<RPage>(path, nullptr, 0, SlideEntry::Defaults(), true, true);
    page->mData->UntitledFlag(1);
    page->mData->SetName(name);
    page->mData->EnsurePageBitmap();
    return page;
}

Status RPage::Save(const tFilePath& path, bool onScreen, bool checkOutside) {
    const Status comparison = path.compare(GetPath());
    if (comparison == kNoError) return SaveInPlace(checkOutside);
    return comparison == kFilePathsDiffer ? SaveUnderNewPath(path, onScreen) : comparison;
}

Status RPage::SaveInPlace(bool checkOutside) {
    // An outside change is reported by an exception, not by the status, and before anything is
    // written.
    if (checkOutside && !IsFileUnchanged(GetPath())) throw PageModifiedOutside(GetPath());
    if (const Status status = mData->SaveCurrent()) return status;
    mData->SetCleanBeforeEdit(true);
    return kNoError;
}

Status RPage::SaveUnderNewPath(const tFilePath& path, bool onScreen) {
    if (const Status status = mData->SaveCopy(path)) return status;

    // The old data is given up only once the new one stands.
    std::shared_ptr<RPageData> saved = FindOpenPageData(path);
    if (!saved) {
        saved = std::make_shared<RPageData>(path, true, true);
        RegisterOpenPageData(saved);
    }
    // The path may have been open already, with data older than the copy just written.
    if (saved->Reload() != kNoError) return RPageData::kFailed;

    // Objects belong to their own data, so the selection is found again by type and id.
    if (const RPageObject* selected = mData->GetSelectedObject())
        saved->SetSelectedObject(saved->FindObject(selected->GetType(), selected->GetId()));
    // Noted before the old data is told to unload its objects or is given up.
    const bool loaded = mData->AreObjectsLoaded();
    if (Clipboard* clipboard = FindClipboard()) clipboard->DetachObjectClips(mData.get());
    // Pages that stay on the old file must not keep these objects on the screen.
    if (mData.use_count() > 1) mData->SetObjectsLoaded(false);
    mData = std::move(saved);

    if (mDocument) (void)mDocument->BeginChange().ChangePagePath(path, mNumber, false);
    // The new data takes over the loaded state, and the modified marks are cleared last.
    mData->SetObjectsLoaded(loaded, onScreen);
    mData->SetModifiedAll(false);
    return kNoError;
}

bool RPage::IsFileUnchanged(const tFilePath& path) const {
    return path != GetPath() || !mData->GetFile()->HasChangedOnDisk(false);
}

OwnedHandle RPage::DrawImage() {
    const Rect canvas = PageScreen::CanvasRect();
    // The port reaches from (0, 0) to the canvas's far corner, so canvas coordinates hold
    // unchanged: a canvas of (112, 48, 712, 500) needs 712 by 500.
    const dcOwnedPort port(Size{canvas.right, canvas.bottom});
    OwnedHandle image;
    if (port && mData->Draw(port.id()) == kNoError) image = PageScreen::CaptureExactly(port.id(), canvas);
    // A dialog that shows the image opens over a screen that shows what it should.
    vdUpdateScreen();
    return image;
}

void RPage::SetNumber(int number, bool renameEntry) {
    if (IsGreyPage()) return;
    // The document needs the old number to find the entry, so this comes before mNumber changes.
    if (renameEntry && mDocument) mDocument->BeginChange().RenamePage(mNumber, number);
    mNumber = number;
    if (mDocument) mDocument->UpdateNextNumber();
}

Status RPage::CommitToDocument() {
    // A page without a document has nothing to store, which counts as success.
    return mDocument ? mDocument->StorePageEntry(*this) : kNoError;
}

void RPage::SetSlideTiming(float interval, SlideEntry::TimingMode mode) {
    mSlide.mInterval = interval;
    mSlide.mTimingMode = mode;
}

}  // namespace Tintora
