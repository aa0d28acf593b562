#include "Tintora/document/projects/RDocument.h"

#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/document/UserPortfolio.h"
#include "Tintora/document/dialogs/OpenDialog.h"
#include "Tintora/document/pages/RPage.h"

namespace Tintora {
namespace {

enum class MissingSlideAnswer { kFind = 1, kRemove = 2, kRemoveAll = 3 };

MissingSlideAnswer AskAboutMissingSlide(const RPage& slide) {
    const AlertArgument picture("picture-file", slide.GetData().GetName());
    const AlertArgument number("slide-number", std::to_string(slide.GetNumber()));
    return static_cast<MissingSlideAnswer>(
        ShowAlert(GetLocalizedString("FileStrings", "CantOpenSlideshowPage_NotFound"), AlertKind::kMissingSlide));
}

void TellOfDamagedSlide(const RPage& slide) {
    const AlertArgument picture("picture", slide.GetData().GetName());
    ShowAlert(GetLocalizedString("FileStrings", "CantOpenPage_InvalidFile"), AlertKind::kNotice);
}

}  // namespace

Status RDocument::LoadSlides(bool loadAll, bool allowLocate) {
    if (!GetPath().isValid()) return kFileInvalidPath;
    DeleteAllPages();
    mActiveConfig->ForEachPage([&](const PageLine& line, int number) {
        RPageData& data = CreatePage(mActiveConfig->ResolvePagePath(line.path), number, line.entry, loadAll)->GetData();
        if (!data.IsOpen()) data.SetName(line.path.substr(line.path.rfind('/') + 1));
    });
    UpdateNextNumber();
    if (!mSlides.empty()) SortPages();
    SettleMissingSlides(loadAll, allowLocate);
    return kNoError;
}

void RDocument::SettleMissingSlides(bool loadAll, bool allowLocate) {
    bool ask = allowLocate;
    for (RPage* slide : GetPages()) {
        // What could be read is shown; its file is not saved over.
        if (slide->GetData().IsOpen() && slide->GetData().IsDamaged() && allowLocate) TellOfDamagedSlide(*slide);
        if (slide->GetData().IsOpen()) continue;
        const int number = slide->GetNumber();
        // Looking elsewhere cannot mend a picture that is there but damaged. Its line stays, so that the picture
        // comes back once it is mended, and nothing else is lost when the project is saved.
        if (allowLocate && slide->GetPath().isFile()) {
            TellOfDamagedSlide(*slide);
            (void)RemovePage(number, false);
            continue;
        }
        bool found = false;
        while (ask && !found) {
            const MissingSlideAnswer answer = AskAboutMissingSlide(*slide);
            if (answer == MissingSlideAnswer::kRemove) break;
            ask = answer != MissingSlideAnswer::kRemoveAll;
            found = answer == MissingSlideAnswer::kFind && LocateSlide(number, loadAll);
        }
        if (!found) (void)RemovePage(number, true);
    }
}

// Until a picture has been chosen that opens, the slide stays as it is.
bool RDocument::LocateSlide(int number, bool loadAll) {
    const auto chosen = RunOpenDialog(OpenCommand::kLoadPage, DialogKind::kLoadPage);
    if (!chosen) return false;
    RPage* missing = FindPage(number);
    RPage* found = CreatePage(chosen->path, number, missing->GetSlideEntry(), loadAll);
    const bool usable = found->GetData().IsOpen() && StorePageEntry(*found) == kNoError;
    DestroyPage(usable ? missing : found);
    if (!usable) {
        const AlertArgument file("file", chosen->path.getFileName());
        ShowAlert(GetLocalizedString("FileStrings", "CantOpenPage_NoAccess"));
    }
    return usable;
}

bool RDocument::IsUnchangedOnDisk(const tFilePath& file) const {
    return file != GetPath() || !mActiveConfig->HasChangedOnDisk();
}

Status RDocument::Save(bool check) {
    if (check && !IsUnchangedOnDisk(GetPath())) throw FileException(kFileAccessRefused, GetPath());
    if (const Status status = mActiveConfig->Save()) return status;
    ResetUndo();
    return kNoError;
}

Status RDocument::SaveAs(const tFilePath& destination, bool check) {
    if (check && !IsUnchangedOnDisk(destination)) throw FileException(kFileAccessRefused, destination);
    if (destination.isFolder()) throw FileException(kFileAccessRefused, destination);
    const bool isNewFile = destination.exists() != kNoError;

    // The project takes its new name only once it is stored under it.
    ProjectConfigFile moved = *mActiveConfig;
    if (const Status status = moved.MoveTo(destination)) return status;
    if (const Status status = moved.Save()) return status;
    *mActiveConfig = moved;
    ResetUndo();
    if (isNewFile) UserPortfolio::Get().AddProjectFile(destination);
    return kNoError;
}

Status RDocument::ExportProject(const tFilePath& destination, const tFilePath& folder) const {
    RDocument copy(*mActiveConfig);
    if (const Status status = copy.LoadSlides(false, true)) return status;
    return copy.SaveWithPages(destination, folder);
}

// For a working copy only. Its pages share their data with the open project's, so they stay on their own files.
Status RDocument::SaveWithPages(const tFilePath& destination, const tFilePath& folder) {
    if (const Status status = mActiveConfig->MoveTo(destination)) return status;
    for (RPage* slide : GetPages()) {
        tFilePath picture;
        if (const Status status = slide->GetData().CopyIntoFolder(folder, picture)) return status;
        if (const Status status = mActiveConfig->ChangePagePath(picture, slide->GetNumber(), true)) return status;
    }
    return Save(false);
}

}  // namespace Tintora
