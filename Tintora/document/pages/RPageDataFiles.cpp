/*
 * Saves, reloads, renames and copies the file behind a page. A save writes the painting, previews
 * and objects into a work file beside the target, exchanges the two, and then reopens the page
 * from the result. Whatever changes or replaces the page's file while it is in use goes through
 * SuspendFile and ResumeFile, which unload the objects that play from it and load them again
 * afterwards. Most steps return a status, and the first failure ends the operation.
 */
#include "Tintora/document/pages/RPageData.h"

#include <algorithm>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/Sources/OS/files/fileHelpers.h"
#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/files/PageFileNames.h"
#include "Tintora/document/files/RTinTempFile.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/UndoPage.h"

namespace Tintora {
namespace {

constexpr Rect kThumbnailRect{0, 0, 96, 72};
constexpr int kThumbnailDepth = 16;
constexpr int kCompositeDepth = 32;
constexpr int kNormalQuality = 0x200;

// Captures the whole canvas from `port` into an image of the entry's rectangle, so one drawing can
// serve both the small thumbnail and the full composite.
[[nodiscard]] Status WriteCapture(RTinFile& file, dcPortID port, const TinHeaderEntry& entry, int quality, int depth) {
    const Rect canvas = PageScreen::CanvasRect();
    const OwnedHandle image = CapturePortRectToBitmap(port, &canvas, entry.mRect, quality, depth);
    return image ? file.WriteObject(entry, memBytes(image)) : kPictureCaptureFailed;
}

// A port that holds the canvas where the screen has it.
dcOwnedPort CanvasPort() {
    // The size reaches from the origin to the canvas's far corner: a canvas from (10, 20) to (650,
    // 500) needs a port of 650 by 500, not 640 by 480.
    const Rect canvas = PageScreen::CanvasRect();
    return dcOwnedPort(Size{canvas.right, canvas.bottom});
}

OwnedHandle BlankPainting() {
    const dcOwnedPort port = CanvasPort();
    if (!port) return nullptr;
    PageScreen::DrawPainting(nullptr, port.id());
    return PageScreen::CaptureExactly(port.id(), PageScreen::CanvasRect());
}

}  // namespace

Status RPageData::SaveCurrent() {
    if (const Status status = Save()) return status;
    // Set only after a save has succeeded. SaveCopy passes it on to the file exchange when the
    // page is next written to its own path.
    mSaved = true;
    return kNoError;
}

// A page that is not real has nothing to save and reports success, whereas SaveCopy refuses it.
// The modified flags are cleared last, so a page that could not be written or read back still
// counts as changed.
Status RPageData::Save() {
    if (!mRealPage) return kNoError;
    if (const Status status = SaveCopy(GetPath())) return status;
    // Undoing now would put back a state that claims to be the saved one.
    mUndo->Drop();
    PurgeRemoved();
    mComposite.reset();
    if (const Status status = ReadFromSavedFile()) return status;
    SetModifiedAll(false);
    return kNoError;
}

Status RPageData::SaveCopy(const tFilePath& path) {
    if (!mRealPage) return kFailed;
    // A damaged page may still be written under another path, but not over its own file.
    if (mDamaged && path == GetPath()) return kDamagedFile;
    if (!CanWriteFile(path)) return kFileAccessRefused;
    // A page whose objects were never made, or were released, has all its content in its file.
    if (!mObjectListBuilt && mObjects.empty() && GetPath().exists() == kNoError) {
        // Written as it stands, the page would lack those objects, and saving to its own path
        // would then lose them.
        if (const Status status = LoadAll()) return status;
    }

    // Done before this save has a work file of its own, which therefore cannot be among the
    // leftovers.
    RemoveLeftoverSaves(path.parent());
    std::unique_ptr<RTinTempFile> workFile;
    // The new content is complete and its file closed before `path` is exchanged, so a failure up
    // to that point leaves the old file as it was.
    if (const Status status = WriteWorkFile(path.parent(), workFile)) return status;
    if (const Status status = CheckSpaceForCopy(workFile->GetPath(), path, true)) return status;
    return ExchangeFiles(workFile->GetPath(), path, mSaved && path == GetPath());
}

Status RPageData::WriteWorkFile(const tFilePath& folder, std::unique_ptr<RTinTempFile>& workFile) {
    Status error = kNoError;
    workFile = CreateTempPageFile(folder, error);
    if (!workFile) return error;
    if (const Status status = WriteToFile(*workFile)) {
        workFile.reset();
        return status;
    }
    return workFile->Close();
}

Status RPageData::WriteToFile(RTinFile& file) {
    if (const Status status = WritePainting(file)) return status;
    if (const Status status = WritePreviews(file)) return status;
    for (RPageObject* object : GetLiveObjects()) {
        // The painting and the composite are both of this type and have been written above.
        if (object->GetType() == kBitmapObject) continue;
        if (const Status status = object->WriteToPage(file)) return status;
    }
    return file.WriteHeader();
}

Status RPageData::TakePainting(OwnedHandle picture) {
    if (!picture) return kPictureCaptureFailed;
    RPageObject& bitmap = EnsurePageBitmap();
    // Taking over the painting should not by itself change whether the bitmap counts as modified,
    // so the flag is put back after the new media is set.
    const bool wasModified = bitmap.IsModified();
    bitmap.SetMedia(std::move(picture));
    bitmap.SetModified(wasModified);
    // The rectangle starts at the origin wherever the canvas lies: a canvas from (10, 20) to (650,
    // 500) gives (0, 0) to (640, 480).
    bitmap.SetRect(Rect::OfSize(PageScreen::CanvasRect().GetSize()));
    return kNoError;
}

Status RPageData::WritePainting(RTinFile& file) {
    RPageObject& bitmap = EnsurePageBitmap();
    bitmap.LoadData(false);
    // A page that was never painted on is white.
    if (!bitmap.GetData() && !mFile.GetHeader().FindEntry(kPageBitmapId, kBitmapObject)) {
        // Reached only when the file has no entry for the painting either. If it has one, the data
        // merely failed to load, and a blank must not take its place.
        if (const Status status = TakePainting(BlankPainting())) return status;
    }
    return bitmap.WriteToPage(file);
}

Status RPageData::WritePreviews(RTinFile& file) {
    const Rect canvas = PageScreen::CanvasRect();
    const dcOwnedPort port = CanvasPort();
    if (!port) return kPictureCaptureFailed;
    // The previews show what could be drawn.
    (void)Draw(port.id());
    const TinHeaderEntry thumbnail{kThumbnailResource, kPageThumbnailId, kThumbnailRect};
    if (const Status status = WriteCapture(file, port.id(), thumbnail, kLosslessQuality, kThumbnailDepth))
        return status;
    const TinHeaderEntry composite{kBitmapObject, kCompositeImageId, Rect::OfSize(canvas.GetSize())};
    return WriteCapture(file, port.id(), composite, kNormalQuality, kCompositeDepth);
}

// Lets go of the file that the save replaced and opens the new one. The page is opened even if it
// was closed before, and its list counts as built because the file was just written from it.
Status RPageData::ReadFromSavedFile() {
    MovieFileState suspended = SuspendFile();
    SetObjectsFile(nullptr);
    if (RPageObject* oldComposite = FindObject(kBitmapObject, kCompositeImageId)) oldComposite->UnloadData();
    suspended.wasOpen = true;
    mObjectListBuilt = true;
    return ResumeFile(suspended);
}

// Unloads the loaded objects that play from a file, then closes the page's file. The result holds
// plain pointers to those objects, so none of them may be destroyed before ResumeFile has run.
RPageData::MovieFileState RPageData::SuspendFile() {
    MovieFileState suspended{mOpen};
    for (const auto& object : mObjects) {
        if (!object->PlaysFromFile() || !object->IsLoaded()) continue;
        object->UnloadData();
        suspended.players.push_back(object.get());
    }
    (void)mFile.Close();
    return suspended;
}

Status RPageData::ResumeFile(const MovieFileState& suspended) {
    // Recorded before anything is read, so that RereadIfChanged does not take the page's own write
    // or move for a change from outside.
    mFile.RecordModDate();
    const Status status = suspended.wasOpen ? mFile.Open() : kNoError;
    mOpen = suspended.wasOpen && status == kNoError;
    // The players are loaded again even if the file could not be opened; the status still reports
    // that failure.
    for (RPageObject* player : suspended.players) player->LoadData(true);
    return status;
}

void RPageData::RereadIfChanged() {
    if (!mFile.HasChangedOnDisk(false)) return;
    mComposite.reset();
    (void)ResumeFile(SuspendFile());
}

Status RPageData::Reload() {
    // The undo record points at the page's objects, so it is dropped before they are released.
    mUndo->Drop();
    ReleaseAllObjects();
    (void)Close();
    mComposite.reset();
    mModified = false;
    mPristine = false;
    mCleanBeforeEdit = false;
    mSaveState = false;
    mUntitled = false;
    return LoadAll();
}

// Checks the new name first, then renames the file on disk, and only then moves the page to the
// new path. A failed rename therefore leaves the page with its old name.
Status RPageData::Rename(std::string name) {
    AppendPictureExtension(name);
    if (name.find('/') != std::string::npos) return kFileInvalidArgument;
    tFilePath renamed;
    if (const Status status = MakeSiblingPath(GetPath(), name, renamed)) return status;
    // Another picture under that name would be lost under this one.
    if (renamed != GetPath() && (renamed.exists() != kFileNotFound || !IsPageNameFree(renamed)))
        return kFileAlreadyExists;
    const Status existence = GetPath().exists();
    // A page without a file yet is no error: it just takes the new name.
    if (existence != kNoError && existence != kFileNotFound) return existence;
    if (existence == kNoError) {
        if (const Status status = fileRename(GetPath(), name)) return status;
    }
    return MoveToFile(renamed);
}

// Changes only which file the page refers to; the file on disk must already have been renamed or
// copied to `path`.
Status RPageData::MoveToFile(const tFilePath& path) {
    const MovieFileState suspended = SuspendFile();
    mFile.SetPath(path);
    mName = path.getFileName();
    return ResumeFile(suspended);
}

Status RPageData::CopyFileTo(const tFilePath& path) {
    if (path == GetPath()) return kNoError;
    Bytes content;
    if (const Status status = fileReadAll(GetPath(), content)) return status;
    return fileWriteAll(path, content);
}

Status RPageData::CopyIntoFolder(const tFilePath& folder, tFilePath& copy) {
    // Set at once, so that a page already in the folder reports its own path. AdoptIntoFolder
    // relies on this to see that no move is needed.
    copy = GetPath();
    if (copy.parent() == folder) return kNoError;
    std::string name = copy.getFileName();
    // Leading spaces go, so "  cat.x" becomes "cat.x", while "  .x" becomes ".x" and is cleared
    // below.
    name.erase(0, name.find_first_not_of(' '));
    // What is left of a name of spaces alone would hide the copy, which takes a new picture's name instead.
    if (name.starts_with('.')) name.clear();
    // The copy keeps the name the child gave the picture; another name is made only when that one is taken.
    const tFilePath same(folder, name);
    if (!name.empty() && same.isValid() && same.exists() == kFileNotFound && IsPageNameFree(same)) {
        copy = same;
    } else if (const Status status = MakeUniquePageFileName(folder, name, copy)) {
        return status;
    }
    return CopyFileTo(copy);
}

Status RPageData::AdoptIntoFolder(const tFilePath& folder) {
    tFilePath copy;
    if (const Status status = CopyIntoFolder(folder, copy)) return status;
    // The file is copied, not moved: the page goes over to the copy, and the old file stays where
    // it was.
    return copy == GetPath() ? kNoError : MoveToFile(copy);
}

// An object may read from a file other than the page's, such as the work file of a newly inserted
// sound, so the objects' archives are compared as well.
bool RPageData::UsesPath(const tFilePath& path) const {
    return path == GetPath() ||
           std::ranges::any_of(mObjects, [&](const auto& object) { return object->GetArchive()->GetPath() == path; });
}

}  // namespace Tintora
