#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tintora/Sources/Utility/RIterator.h"
#include "Tintora/document/files/RTinFile.h"
#include "Tintora/document/objects/RPageObject.h"
#include "Tintora/document/pages/PageAction.h"
#include "Tintora/document/pages/SnailGenerator.h"

class PolyBuf;

namespace Tintora {

class RTinTempFile;
class UndoPage;

// Bytes for an object: the first `size` of `buffer`, which with `release` gives up its memory.
struct MediaSource {
    PolyBuf* buffer = nullptr;
    std::uint32_t size = 0;
    bool release = false;
};

struct InsertOptions {
    MediaSource media;
    // Where a copied animation goes. Without it the page finds a place.
    std::optional<Point> offset;
    bool recordUndo = false;
    bool onScreen = false;
};

struct InsertResult {
    // The object that is now in the page; null on failure.
    RPageObject* object = nullptr;
    // False when it only gave the page bitmap a new picture.
    bool added = false;
    Status error = kNoError;
};

// The content of one picture document, shared by every RPage that shows it: its objects in drawing order, the painting
// being one of them, and its undo record. A removed object stays in the list, hidden, for as long as undo may bring it
// back. The page's own file is only ever read; a save puts a complete new file in its place.
class RPageData final : public RPageObjectOwner {
public:
    static constexpr Status kFailed = 1;
    static constexpr Status kNotInPage = 6;
    // Its own file does not read whole, and is not saved over.
    static constexpr Status kDamagedFile = 7;

    // The grey page that stands for a missing slide is not a real page: it never changes and is never saved.
    RPageData(const tFilePath& path, bool realPage, bool pristine);
    ~RPageData() override;

    RTinFile* GetFile() override { return &mFile; }
    bool IsPage() const override { return true; }
    const tFilePath& GetPath() const { return mFile.GetPath(); }
    const std::string& GetName() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    // A new page that the user has never named. Answers the previous flag and stores `value` unless it is -1.
    bool UntitledFlag(int value);

    // Opening and closing.
    [[nodiscard]] Status Load(bool loadObjects = false);
    // Opens the file and makes its objects anew, without their media.
    [[nodiscard]] Status LoadAll();
    [[nodiscard]] Status Close();
    bool IsOpen() const { return mOpen; }
    // Some of the file could not be read when it was opened: its header, an object's resource or an object's bytes.
    // What could be read may be shown, but a save needs another file.
    bool IsDamaged() const { return mDamaged; }
    bool IsObjectListBuilt() const { return mObjectListBuilt; }
    void ReleaseObjects();
    // Answers the previous state.
    bool SetObjectsLoaded(bool loaded, bool onScreen = true);
    bool AreObjectsLoaded() const { return mObjectsLoaded; }
    // False for a movable bitmap, which is loaded by its frame.
    bool LoadObjectData(RPageObject& object, bool onScreen = true);
    // Null when the file has none. The type may also be kCaptionResource.
    OwnedHandle ReadThumbnail(FourCC type = kThumbnailResource);

    // Walking the objects of a type, or of every type, in drawing order: each call hands out the next one and answers
    // true, or answers false with a null object at the end. Removed objects come too. "Existing" leaves out those
    // marked deleted.
    bool NextObject(RIterator& iterator, RPageObject*& object, FourCC type = kAnyObjectType) const;
    bool NextExistingObject(RIterator& iterator, RPageObject*& object, FourCC type = kAnyObjectType) const;
    // The existing objects as a list of their own, so that objects may be removed while it is walked.
    std::vector<RPageObject*> GetExistingObjects(FourCC type = kAnyObjectType) const;
    RPageObject* FindObject(FourCC type, int id = kAnyObjectId) const;
    RPageObject* FindExistingObject(FourCC type, int id = kAnyObjectId) const;
    RPageObject* GetPageBitmap() const { return FindObject(kBitmapObject, kPageBitmapId); }
    // Makes an empty one, of the canvas's size, when there is none.
    RPageObject& EnsurePageBitmap();
    int GetNextFreeId(FourCC type) const;
    RPageObject* GetSelectedObject() const { return mSelected; }
    void SetSelectedObject(RPageObject* object) { mSelected = object; }
    RPageObject* GetTextEditObject() const { return mTextEdit; }
    void SetTextEditObject(RPageObject* object) { mTextEdit = object; }
    // Every object, removed ones too, in drawing order.
    void ForEachObject(const std::function<void(RPageObject*)>& function) const;
    // Makes every object read its media from `file`; null gives them back the page's own file.
    void SetObjectsFile(const std::shared_ptr<RGVXFile>& file);

    // Inserting. RPageDataInsert.cpp. A picture replaces the painting and a sound the page's sound; everything else
    // goes on top and is selected.
    // Inserts a copy, as of a library's item.
    InsertResult InsertObject(const RPageObject& original, const InsertOptions& options = {});
    // Takes an object that was made for a page, leaving `object` null. It stays with the caller when it has no page
    // for its owner and is copied, when it is a picture for the painting, and on failure.
    InsertResult InsertObject(std::unique_ptr<RPageObject>& object, const InsertOptions& options = {});
    // Gives an object its bytes and loads it. Those of a sound or a movie go into a work file.
    [[nodiscard]] Status AttachMedia(RPageObject& object, const MediaSource& media, bool onScreen);
    [[nodiscard]] Status AttachMedia(RPageObject& object, OwnedHandle media, bool onScreen);
    // Moves a rectangle at (0, 0) beside the selected or the topmost object.
    void PlaceNewObject(Rect& rect);

    // Undoable edits. RPageDataEdits.cpp. The painting itself is never deleted or flattened.
    [[nodiscard]] Status DeleteObject(RPageObject& object, bool keepModified = false);
    void DeleteAllObjects();
    [[nodiscard]] Status FlattenObject(RPageObject& object);
    void FlattenObjectsOfType(FourCC type);
    // Called before the painting changes. An empty `rect` means the whole canvas. Answers the area recorded.
    Rect RecordBitmapChange(const Rect& rect, PageAction action);
    // Records the painting and removes every object; the caller does the wiping.
    void ClearPicture(const Rect& rect);
    UndoPage& GetUndo() { return *mUndo; }

    // The removed objects. Neither hides nor shows. RemoveFromList answers whether it was removed already.
    bool RemoveFromList(RPageObject& object);
    [[nodiscard]] Status Undelete(RPageObject& object);
    bool IsRemoved(const RPageObject& object) const;
    void PurgeRemoved();

    // Unsaved changes.
    bool IsModified() const;
    // Both end the pristine state. The first answers the page's previous flag, the second the previous IsModified().
    bool SetModified(bool modified);
    bool SetModifiedAll(bool modified);
    bool IsPristine() const { return mPristine; }
    void SetPristine(bool pristine) { mPristine = pristine; }
    bool IsCleanBeforeEdit() const { return mCleanBeforeEdit; }
    void SetCleanBeforeEdit(bool clean) { mCleanBeforeEdit = clean; }
    // Called ahead of an undoable edit.
    void NoteCleanBeforeEdit() { mCleanBeforeEdit = !IsModified(); }
    // Whether the next save must ask for a name, because the page was wiped.
    bool GetSaveState() const;
    void SetSaveState(bool state) { mSaveState = state; }

    // Pictures of the page. RPageDataDrawing.cpp.
    // Takes the painting that the screen holds (PageScreen::CapturePainting). kFailed, having done nothing, when the
    // page is unmodified and `force` is not set; kPictureCaptureFailed when the painting could not be had, and then
    // the page's picture is the older one, which nothing may take for the child's.
    [[nodiscard]] Status UpdateBitmapFromCanvas(bool force);
    // The same without `force`, for those who only need the page's picture to be the painting: kNoError also when
    // there was nothing to take.
    [[nodiscard]] Status RefreshPainting();
    // The painting as the easel holds it, which the next save writes. It leaves the page's modified state alone.
    [[nodiscard]] Status TakePainting(OwnedHandle picture);
    // With `onScreen`, only the painting is drawn and the objects are left to their screen objects. kFailed when a
    // text could not be drawn.
    [[nodiscard]] Status Draw(dcPortID port, bool onScreen = false, bool playSounds = false);
    // The whole page as one image block: as stored, or with `fresh` at the present size of the canvas.
    [[nodiscard]] Status GetCompositeImage(OwnedHandle& image, bool fresh);

    // The file. RPageDataFiles.cpp. After any failure the old file and the page are as they were.
    // Saves over the page's own file, with the painting that the page holds or else the one in its file. The previews
    // are drawn away from the screen.
    [[nodiscard]] Status Save();
    // The same, and from now on a busy old file may be replaced.
    [[nodiscard]] Status SaveCurrent();
    // The same into another file; the page stays as it is.
    [[nodiscard]] Status SaveCopy(const tFilePath& path);
    [[nodiscard]] Status Rename(std::string name);
    [[nodiscard]] Status CopyFileTo(const tFilePath& path);
    // Copies the file into the folder under a free name, unless it lies there, and gives the path in the folder.
    [[nodiscard]] Status CopyIntoFolder(const tFilePath& folder, tFilePath& copy);
    // The same, and the copy becomes the page's file.
    [[nodiscard]] Status AdoptIntoFolder(const tFilePath& folder);
    bool UsesPath(const tFilePath& path) const;
    // For a file that another page has just been saved over: its content replaces this one.
    [[nodiscard]] Status Reload();
    // Reads the header anew when someone else has changed the file.
    void RereadIfChanged();

private:
    // The undo record gives the page back the state it had before each undo or redo.
    friend class UndoPage;

    // What ResumeFile must open and load again.
    struct MovieFileState {
        bool wasOpen = false;
        std::vector<RPageObject*> players;
    };

    void BuildObjectList();
    bool FindDamage();
    void ReleaseAllObjects();
    void ForgetObject(const RPageObject* object);
    bool Contains(const RPageObject& object) const;

    void BeginInsertion(FourCC type, const InsertOptions& options);
    InsertResult ReplacePainting(const RPageObject& original, const InsertOptions& options);
    InsertResult AddCopy(const RPageObject& original, const InsertOptions& options);
    InsertResult AddOwnObject(std::unique_ptr<RPageObject>& object, const InsertOptions& options);
    InsertResult Append(std::unique_ptr<RPageObject> object, const InsertOptions& options);
    int GetIdForNewObject(FourCC type) const;
    void PlaceAnimation(RPageObject& object, std::optional<Point> offset);

    std::vector<RPageObject*> GetLiveObjects(FourCC type = kAnyObjectType) const;
    void HideAndRemove(RPageObject& object);
    void Flatten(PageAction action, std::vector<RPageObject*> objects);

    [[nodiscard]] Status DrawComposite();

    MovieFileState SuspendFile();
    [[nodiscard]] Status ResumeFile(const MovieFileState& suspended);
    // The whole page in a new file of `folder`, which goes away with `workFile`: the file's own is replaced only when
    // all of it is written.
    [[nodiscard]] Status WriteWorkFile(const tFilePath& folder, std::unique_ptr<RTinTempFile>& workFile);
    [[nodiscard]] Status WriteToFile(RTinFile& file);
    [[nodiscard]] Status WritePainting(RTinFile& file);
    [[nodiscard]] Status WritePreviews(RTinFile& file);
    [[nodiscard]] Status ReadFromSavedFile();
    [[nodiscard]] Status MoveToFile(const tFilePath& path);

    RTinFile mFile;
    std::string mName;
    std::vector<std::unique_ptr<RPageObject>> mObjects;
    std::vector<RPageObject*> mRemoved;
    RPageObject* mSelected = nullptr;
    RPageObject* mTextEdit = nullptr;
    std::unique_ptr<UndoPage> mUndo;
    SnailGenerator mPlacer;
    // Drawn for a canvas of another size than the stored one.
    OwnedHandle mComposite;
    // What the page knows about its unsaved changes. It travels with an undo, so that undoing the only change leaves
    // nothing to save.
    bool mModified = false;
    // Unchanged since it was made or wiped.
    bool mPristine = false;
    // There was nothing to save before the last undoable edit.
    bool mCleanBeforeEdit = false;
    // Wiped since it was saved, so the next save must ask for a name.
    bool mSaveState = false;
    bool mRealPage = true;
    bool mOpen = false;
    bool mDamaged = false;
    bool mObjectListBuilt = false;
    bool mObjectsLoaded = true;
    bool mUntitled = false;
    // Saved since it was opened, so that a busy file may be overwritten.
    bool mSaved = false;
};

}  // namespace Tintora
