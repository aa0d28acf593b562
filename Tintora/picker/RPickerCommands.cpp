// Cutting, copying, pasting, dragging and removing slides, and their undo. Every change arrives as a PickerCommand
// through the message queue, never inside the event that asked for it.
#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/resources/archives/resources.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/dialogs/RDeleter.h"
#include "Tintora/Sources/Interface/widgets/strips/RBBitmapScroller.h"
#include "Tintora/Sources/Interface/widgets/strips/RBMOBitmapScroller.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/images/ImageLayout.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/hosts/MenuItems.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/dialogs/OpenDialog.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/objects/ImportFile.h"
#include "Tintora/document/objects/RPageObject.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/picker/RPicker.h"
#include "Tintora/picker/UndoPicker.h"
#include "content/ids/Picker.h"

namespace Tintora {
namespace {

using Operation = PickerCommand::Operation;
using List = PickerCommand::List;

// RevealSlot works out scroll positions from these two values. Twelve visible slots at four to a
// row make three rows, so keep the second a whole multiple of the first.
constexpr int kColumns = 4;
constexpr int kVisibleSlots = 12;

}  // namespace

// Ends both the clip and its undo step. The undo target is handed a bare pointer to the command
// that mSlideClip owns, so the two are cleared together. Methods that take the command by
// reference leave at once after calling this, because the reference no longer names a living
// object.
void RPicker::DropPendingCommand() {
    mSlideClip.reset();
    if (mUndoTarget) mUndoTarget->SetAction(nullptr, UndoPicker::kCleared);
}

// Records what the child asked for and posts it; ExecuteCommand does the work later. Slots count
// from 0 and pages from 1, so slot 4 holds page 5.
void RPicker::MakeSlideCommand(Operation operation) {
    RDocument* project = GetCurrentProject();
    if (!project || !mSlideStrip) return;
    // The earlier command goes before the slot is looked at, so a request made on an empty slot
    // also ends the earlier clip and its undo.
    DropPendingCommand();
    const int slot = mSlideStrip->GetSelectedIndex();
    RPage* page = project->GetPage(slot + 1);
    if (slot < 0 || page->IsGreyPage()) return;
    auto command = std::make_unique<PickerCommand>();
    command->owner = this;
    command->operation = operation;
    command->sourceList = List::kSlideStrip;
    command->sourceSlot = slot;
    // Name and file are stored by value, so that a paste can still find the picture after the
    // slide itself has been removed. The destination slot is not set here: ExecuteCommand compares
    // it with kNoSlot to tell a plain copy from one that has a target.
    command->sourceName = page->GetData().GetName();
    command->sourceFile = page->GetPath();
    command->firstVisibleSlot = mSlideStrip->GetFirstVisible();
    PostCommand(std::move(command));
}

// Turns the kept clip into a paste aimed at the selected slot. Without a selection, or with a clip
// that did not come from the slide strip, nothing is posted.
void RPicker::PasteSlide() {
    RDocument* project = GetCurrentProject();
    if (!project || !mSlideClip || mSlideClip->sourceList != List::kSlideStrip || !mSlideStrip) return;
    const int slot = mSlideStrip->GetSelectedIndex();
    if (slot < 0) return;
    // Built as a copy, since mSlideClip has to stay until ExecuteCommand puts this command in its
    // place. The source fields carry over, so the same slide can be pasted again into another
    // slot.
    auto command = std::make_unique<PickerCommand>(*mSlideClip);
    command->operation = Operation::kPaste;
    command->destinationList = command->sourceList;
    command->destinationSlot = slot;
    const RPage* page = project->GetPage(slot + 1);
    // An empty slot has a page object too, a grey one. It has no slide name or file to record, so
    // the placeholder text and an empty path stand in.
    command->destinationName = page->IsGreyPage() ? mEmptySlideText : page->GetData().GetName();
    command->destinationFile = page->IsGreyPage() ? tFilePath() : page->GetPath();
    command->firstVisibleSlot = mSlideStrip->GetFirstVisible();
    PostCommand(std::move(command));
}

// A drag in one of the strips.
void RPicker::TakeDrop(const StripDrop& drop, const void* strip) {
    auto command = std::make_unique<PickerCommand>();
    command->owner = strip;
    // The drop's operation and source are converted by number, so the enumerators on both sides
    // must keep matching values.
    command->operation = static_cast<Operation>(drop.operation);
    command->sourceList = static_cast<List>(drop.source);
    command->sourceSlot = drop.sourceSlot;
    // A drag stays within its own strip, so the source list serves as the destination list too.
    command->destinationList = command->sourceList;
    command->destinationSlot = drop.destinationSlot;
    command->trayEntry = drop.entry;
    if (mSlideStrip) command->firstVisibleSlot = mSlideStrip->GetFirstVisible();
    // Only a drag of a slide has a page to describe. One from the tray is identified by trayEntry.
    if (const RDocument* project = GetCurrentProject(); project && drop.source == StripDrop::Source::kSlideStrip) {
        const RPage* page = project->GetPage(drop.sourceSlot + 1);
        command->sourceName = page->GetData().GetName();
        command->sourceFile = page->GetPath();
    }
    ExecuteCommand(std::move(command));
}

// Takes ownership of the command and runs it. Tray commands never become the slide clip: a removal
// is handed to ConfirmTrayRemoval and other tray operations are ignored.
void RPicker::ExecuteCommand(std::unique_ptr<PickerCommand> command) {
    if (!command || !GetCurrentProject() || !mSlideStrip || !mTray) return;
    if (command->sourceList == List::kProjectTray) {
        if (command->operation == Operation::kRemove) ConfirmTrayRemoval(*command);
        return;
    }
    // Stored before it runs, because the methods below give its address to the undo target, and
    // UndoCommand and RedoCommand accept only the command that mSlideClip holds.
    mSlideClip = std::move(command);
    switch (mSlideClip->operation) {
        case Operation::kCopy:
            // Copied for a later paste, or dragged to another slot with Shift held.
            if (mSlideClip->destinationSlot == PickerCommand::kNoSlot) {
                mUndoTarget->SetAction(mSlideClip.get(), UndoPicker::kCopied);
                break;
            }
            [[fallthrough]];
        case Operation::kMove:
            MoveOrCopy(*mSlideClip);
            break;
        case Operation::kRemove:
            RemoveSlide(*mSlideClip);
            break;
        case Operation::kPaste:
            PasteInto(*mSlideClip);
            break;
        default:
            break;
    }
}

// Empties one slot and leaves the other slots where they are; closing the hole is left to
// CloseGaps. The slot stays selected, so a paste straight afterwards goes back to the same place.
void RPicker::RemoveSlide(PickerCommand& command) {
    RDocument& project = *GetCurrentProject();
    RPage* page = project.GetPage(command.sourceSlot + 1);
    if (page->IsGreyPage()) return DropPendingCommand();
    // Noted while the page still exists. After a cut this path is what PasteInto loads the picture
    // from.
    command.sourceFile = page->GetPath();
    SetCurrentPage(nullptr);
    (void)project.RemovePage(command.sourceSlot + 1, true);
    ShowEmptySlot(command.sourceSlot);
    // Once the last slide has gone, the project's menu items are switched off.
    EnableProjectMenuItems(project.GetPageCount() > 0);
    mSlideStrip->SelectItem(command.sourceSlot, false);
    mUndoTarget->SetAction(&command, UndoPicker::kRemoved);
    PlayTrashAnimation(ids::Picker::kTrashGulp);
    ShowSlideName(nullptr);
    vdUpdateScreen();
}

// The picture is read before anything changes, so a paste that fails leaves the slot as it was.
void RPicker::PasteInto(PickerCommand& command) {
    RDocument& project = *GetCurrentProject();
    if (command.sourceList != List::kSlideStrip) return;
    const RPage* source = project.GetPage(command.sourceSlot + 1);
    const RPage* destination = project.GetPage(command.destinationSlot + 1);
    // Pasting a slide onto itself changes nothing. If slot 3 was cut, however, its page is now
    // grey, and a paste into slot 3 goes on and brings the picture back.
    if (command.sourceSlot == command.destinationSlot && !source->IsGreyPage()) return;
    if (!destination->IsGreyPage()) command.destinationFile = destination->GetPath();

    // A slide that was cut is gone, and comes back with the settings of a new one.
    const SlideEntry entry = source->IsGreyPage() ? SlideEntry::Defaults() : source->GetSlideEntry();
    auto page = std::make_unique<RPage>(command.sourceFile, nullptr, command.destinationSlot + 1, entry);
    // A failed read returns without dropping the command, so the clip is still there for another
    // try.
    if (page->GetData().Load() != kNoError) {
        const AlertArgument file("file", command.sourceFile.getFileName());
        ShowAlert(GetLocalizedString("FileStrings", "CantOpenPage_NoAccess"), AlertKind::kNotice);
        return;
    }
    if (project.AddPage(std::move(page)) != kNoError) {
        SendTo(this, PickerMessage::kProjectIsFull);
        return;
    }
    RefreshSlot(command.destinationSlot);
    mUndoTarget->SetAction(&command, UndoPicker::kPasted);
}

// Serves a move and a Shift drag. An empty source slot or a negative destination ends the command
// without touching the project.
void RPicker::MoveOrCopy(PickerCommand& command) {
    RDocument& project = *GetCurrentProject();
    const int from = command.sourceSlot + 1;
    const int to = command.destinationSlot + 1;
    if (project.GetPage(from)->IsGreyPage() || command.destinationSlot < 0) return DropPendingCommand();
    SetCurrentPage(nullptr);
    const bool copied = command.operation == Operation::kCopy;
    // The two calls report failure differently: CopySlide by a null pointer, MoveSlide by a
    // status. Only a failed copy brings up the message that the project is full; a failed move
    // just drops the command.
    if (copied ? project.CopySlide(from, to, mSlotCount) == nullptr
               : project.MoveSlide(from, to, mSlotCount) != kNoError) {
        if (copied) SendTo(this, PickerMessage::kProjectIsFull);
        return DropPendingCommand();
    }
    // The whole strip is rebuilt here, where a removal or a paste redraws a single slot. Passing
    // the present first slot keeps the view where it was, with the destination selected.
    RebuildSlideStrip(mSlideStrip->GetFirstVisible(), command.destinationSlot);
    // A copy dragged into place undoes like a paste.
    mUndoTarget->SetAction(&command, copied ? UndoPicker::kPasted : UndoPicker::kMoved);
}

// Moves the work to the project, then shows the strip from the top with the first slot selected.
// The clip itself is kept, while the undo target is set to kCleared.
void RPicker::CloseGaps() {
    RDocument* project = GetCurrentProject();
    if (!project || !mSlideStrip) return;
    SetCurrentPage(nullptr);
    project->CloseGaps(mSlotCount);
    RebuildSlideStrip(0, 0);
    mUndoTarget->SetAction(mSlideClip.get(), UndoPicker::kCleared);
}

// The project reverts its own data; the picker then rebuilds the strip around the slot where the
// command started. The pointer is compared with mSlideClip before its fields are read, so a
// command that has since been replaced is turned away.
void RPicker::UndoCommand(PickerCommand* command) {
    RDocument* project = GetCurrentProject();
    if (!project || !command || command != mSlideClip.get()) return;
    SetCurrentPage(nullptr);
    project->Undo();
    RebuildSlideStrip(mSlideStrip ? mSlideStrip->GetFirstVisible() : 0, command->sourceSlot);
    RevealSlot(command->sourceSlot);
}

void RPicker::RedoCommand(PickerCommand* command) {
    RDocument* project = GetCurrentProject();
    if (!project || !command || command != mSlideClip.get()) return;
    SetCurrentPage(nullptr);
    project->Redo();
    // A removal has no destination, so its own slot is shown. For a move from slot 2 to slot 9,
    // redo shows 9, while undo shows 2.
    const int shown = command->operation == Operation::kRemove ? command->sourceSlot : command->destinationSlot;
    RebuildSlideStrip(mSlideStrip ? mSlideStrip->GetFirstVisible() : 0, shown);
    RevealSlot(shown);
}

void RPicker::RevealSlot(int slot) {
    if (!mSlideStrip || slot < 0) return;
    // Rounds down to the start of the slot's row, but not past the last full view. With 40 slots
    // the limit is 28: slot 17 gives 16, and slot 39 gives 36, cut back to 28. With fewer than
    // twelve slots the limit is 0.
    const int first = std::min(slot / kColumns * kColumns, std::max(mSlotCount - kVisibleSlots, 0));
    mSlideStrip->SetFirstVisible(first);
    mSlideStrip->MakeItemVisible(slot);
}

void RPicker::PlayTrashAnimation(int sequence) {
    if (vObject* trash = vdFindObject(mTrashSprite)) trash->playAnimation(sequence);
}

// Only asks the question; TrayRemovalConfirmed acts on the answer. The command belongs to
// ExecuteCommand and ends with that call, so a copy waits in mTrayCommand meanwhile.
void RPicker::ConfirmTrayRemoval(PickerCommand& command) {
    if (!command.trayEntry) return;
    mTrayCommand = std::make_unique<PickerCommand>(command);
    mTrayCommand->trayEntry = command.trayEntry;
    auto dialog = std::make_unique<RDeleter>(this, PickerMessage::kTrayRemovalEnded);
    const AlertArgument file("file", command.trayEntry->GetName());
    // Handed to mOpenDialog before it opens, so the dialog outlives this method.
    mOpenDialog = std::move(dialog);
    static_cast<RDeleter&>(*mOpenDialog).Open(RDeleter::kDeleteProjectText);
}

void RPicker::TrayRemovalConfirmed(const RDlgBase& dialog) {
    // Moved out before the answer is looked at, so a cancelled removal uses the command up as
    // well.
    const std::unique_ptr<PickerCommand> command = std::move(mTrayCommand);
    if (dialog.GetResult() != DialogResult::kOK || !command || !command->trayEntry || !mTray || !mSlideStrip) return;
    RPortfolio& portfolio = GetPortfolio();
    PortfolioEntry* entry = command->trayEntry;
    // Asked first, while the entry still exists; further down it is removed from the portfolio.
    const bool wasOpen = IsCurrentProjectEntry(*entry);
    const Status deleted = portfolio.DeleteDocumentFile(*entry);
    // A show whose file was taken away meanwhile has nothing left to delete, and goes as a deleted one does.
    const bool gone = deleted == kNoError || entry->GetPath().exists() == kFileNotFound;
    if (!gone) {
        SendTo(this, PickerMessage::kCannotDeleteProject);
    } else {
        if (deleted != kNoError) portfolio.ForgetDocumentFile(*entry);
        PortfolioEntry* next = mTray->RemoveEntry(*entry);
        // The neighbour is copied by value, because the portfolio's list changes on the next line
        // and the copy is needed after that.
        const std::optional<PortfolioEntry> shown = next ? std::optional(*next) : std::nullopt;
        portfolio.RemoveEntry(entry);
        // The deleted project is cleared from all the picker's fields before another takes its
        // place. NewProject gets false because there is nothing left to ask about saving.
        if (wasOpen) {
            SetCurrentPage(nullptr);
            portfolio.SetProject(nullptr);
            mCurrentEntry.reset();
            mCurrentProjectPath = {};
            mProjectName.clear();
            if (shown)
                OpenProjectEntry(*shown, true, false);
            else
                NewProject(false);
            vdInvalScreen();
        }
        PlayTrashAnimation(ids::Picker::kTrashGulp);
    }
    // These steps also run when the file could not be deleted, and when the removed project was
    // not the open one. In both cases the slide clip and the undo history end here.
    mTray->SortEntries();
    DropPendingCommand();
    GetUndoManager().Clear();
}

// Puts a picture that the child has painted into the chosen slot. The slide that was there goes only once the new
// picture has been read, so a picture that cannot be read loses nothing.
void RPicker::AddPictureSlide() {
    RDocument* project = GetCurrentProject();
    if (!project || !mSlideStrip) return;
    // No selection gives index -1 and so number 0, which the next line rejects.
    const int number = mSlideStrip->GetSelectedIndex() + 1;
    if (number < 1 || number > mSlotCount) return;
    const auto chosen = RunOpenDialog(OpenCommand::kLoadPage, DialogKind::kLoadPage);
    if (!chosen) return;

    auto page = std::make_unique<RPage>(chosen->path, nullptr, number, SlideEntry::Defaults());
    RPageData& data = page->GetData();
    // Read whole once, so that a damaged painting or object is said at once, not when the show comes to it.
    const Status loaded = data.LoadAll();
    // A successful read is not enough: the data must also be undamaged and have a thumbnail to
    // show in the slot.
    const bool readable = loaded == kNoError && !data.IsDamaged() && data.ReadThumbnail() != nullptr;
    data.ReleaseObjects();
    if (!readable) {
        // A file that was read but proved damaged or without a thumbnail counts as invalid, like
        // one that is not an archive. Other errors are reported as no access.
        const bool invalid = loaded == kNoError || loaded == kResNotAnArchive;
        const AlertArgument picture("picture", chosen->path.getFileName());
        const AlertArgument file("file", chosen->path.getFileName());
        ShowAlert(GetLocalizedString("FileStrings", invalid ? "CantOpenPage_InvalidFile" : "CantOpenPage_NoAccess"),
                  AlertKind::kNotice);
        return;
    }
    // The first slide has no slide before it to change from, so it gets neither a transition nor a
    // transition sound.
    if (number == 1) {
        page->SetTransition(SlideEntry::kNoTransition);
        page->SetTransitionSound(SlideEntry::kNoTransition);
    }
    SetCurrentPage(nullptr);
    DropPendingCommand();
    if (project->AddPage(std::move(page)) != kNoError) return;
    RefreshSlot(number - 1);
}

// Makes a slide of a photo or any other picture file, or of a movie: a new picture with the photo as its background or
// the movie on it, kept with the child's other pictures. The slide that was in the slot goes only once the new picture
// has been saved.
void RPicker::ImportSlide(int kind) {
    RDocument* project = GetCurrentProject();
    // The kind is an OpenCommand passed as a number. Only kAddMovie and kAddGraphic are accepted.
    const bool isMovie = kind == static_cast<int>(OpenCommand::kAddMovie);
    if (!project || !mSlideStrip || (!isMovie && kind != static_cast<int>(OpenCommand::kAddGraphic))) return;
    const int number = mSlideStrip->GetSelectedIndex() + 1;
    if (number < 1 || number > mSlotCount) return;
    const auto chosen = isMovie ? RunOpenDialog(OpenCommand::kAddMovie, DialogKind::kLoadMovie)
                                : RunOpenDialog(OpenCommand::kAddGraphic, DialogKind::kLoadPage);
    if (!chosen) return;

    std::unique_ptr<RPage> page = GetPortfolio().NewPage();
    if (!page) return;
    if (isMovie) {
        page->GetData().EnsurePageBitmap();
        // The import has told the child why it failed.
        if (ImportFile(chosen->path, chosen->fileType, false, page.get(), chosen->placement) != kNoError) return;
    } else {
        const Rect canvas = PageScreen::CanvasRect();
        // The photo is read to fit the canvas size. Without an image the method ends here, before
        // the project has been touched.
        OwnedHandle image = ReadBackground(chosen->path, canvas.GetSize(), PictureLayout::kFit);
        if (!image) return;
        const std::unique_ptr<RPageObject> background =
            RPageObject::Create(0, kBitmapObject, canvas, 0, nullptr, nullptr);
        background->SetMedia(std::move(image));
        page->GetData().InsertObject(*background);
    }

    const std::string fileName = chosen->path.getFileName();
    tFilePath path;
    // The new picture is named after the chosen file without its last extension: "cat.old.jpg"
    // gives "cat.old". In a name without a dot, rfind returns npos and substr keeps the whole
    // name.
    Status status = RDocument::MakeNewPagePath(fileName.substr(0, fileName.rfind('.')), path);
    if (status == kNoError) status = page->Save(path, false, false);
    if (status != kNoError) {
        const AlertArgument file("file", fileName);
        ShowAlert(GetLocalizedString("FileStrings",
                                     status == kFileDiskFull ? "CantPerformOperation_SystemDiskFull" : "CantSaveFile"),
                  AlertKind::kNotice);
        return;
    }
    // Kept as a slide read from its file is: what it shows is read again when it is shown. A movie's slide would
    // otherwise hold its page's painting and the movie's reader for as long as the project is open.
    page->GetData().SetObjectsLoaded(false);
    // The number decides which slot the page takes, so it is set before AddPage.
    page->SetNumber(number, false);
    SetCurrentPage(nullptr);
    DropPendingCommand();
    if (project->AddPage(std::move(page)) == kNoError) RefreshSlot(number - 1);
}

}  // namespace Tintora
