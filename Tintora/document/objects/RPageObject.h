#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Gravix/graphics/dcTypes.h"
#include "Gravix/resources/memory/memory.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/objects/RPageObjectOwner.h"

namespace Tintora {

class RTinFile;
struct TinHeaderEntry;

// One thing on a page or in a library: a picture, an animation, a movie, a sound or a text. It is one resource of its
// owner's archive, and keeps that resource's bytes while it needs them. The subclasses add the live player or editor.
class RPageObject {
public:
    // The object has no bytes to write.
    static constexpr Status kNoMedia = -1;

    // Null for an unknown type, and for an animation or a movie when the disk is almost full. With a `source`, the
    // result is a copy of it, with its id: unloaded, modified and independent of it.
    static std::unique_ptr<RPageObject> Create(int id, FourCC type, const Rect& rect, std::uint32_t extra,
                                               const RPageObject* source, RPageObjectOwner* owner);

    RPageObject& operator=(const RPageObject&) = delete;
    virtual ~RPageObject();

    FourCC GetType() const { return mType; }
    int GetId() const { return mId; }
    void SetId(int id) { mId = id; }
    bool IsPageBitmap() const { return mType == kBitmapObject && mId == kPageBitmapId; }
    RPageObjectOwner* GetOwner() const { return mOwner; }
    void SetOwner(RPageObjectOwner* owner) { mOwner = owner; }
    bool BelongsToPage() const { return mOwner && mOwner->IsPage(); }

    const Rect& GetRect() const { return mRect; }
    virtual void SetRect(const Rect& rect) { mRect = rect; }
    // Shows it somewhere else while it is dragged, without changing its rectangle.
    virtual void ShowAt(const Rect& /*rect*/) {}
    // Where its player or editor shows it; empty for the kinds that have none.
    virtual Rect GetScreenRect() const { return {}; }
    // Its size at (0, 0) before it is given a place. Known once it is loaded.
    virtual Rect GetNaturalRect() const { return Rect::OfSize(mRect.GetSize()); }

    // The archive that it reads from: its own work file, else its owner's. Null when it has neither.
    RGVXFile* GetArchive() const;
    // Null gives it back its owner's archive.
    void SetFile(std::shared_ptr<RGVXFile> file);
    // Leaves a read-only archive alone.
    [[nodiscard]] Status RemoveFromFile();
    // A sound or a movie plays from the open archive, so it is unloaded whenever that closes.
    virtual bool PlaysFromFile() const { return false; }

    // The bytes of its resource; null when they are not in memory.
    virtual memHandle GetData() { return mData.get(); }
    std::uint32_t GetDataSize();
    // A copy of the bytes in memory, or else of its resource. Null when there is neither.
    OwnedHandle CopyData() const;
    void SetData(ByteSpan data);
    // Answers the bytes that it had.
    virtual OwnedHandle SetMedia(OwnedHandle media);
    // Brings the bytes up to date with the live editor or player, if there is one.
    virtual void UpdateData() {}
    virtual std::uint32_t GetEntryExtra() const { return 0; }

    // With `onScreen`, it also gets the screen object that shows it. A failure leaves it unloaded.
    virtual void LoadData(bool onScreen) = 0;
    virtual void UnloadData() = 0;
    bool IsLoaded() const { return mLoaded; }
    // Whether the bytes that it has, in memory or in its file, do not read as what they should be.
    virtual bool IsDataDamaged() const { return false; }

    // Writes the bytes in memory and the header, and commits.
    [[nodiscard]] virtual Status WriteToFile(RTinFile& file);
    // Its part of a page's save: the bytes in memory, or else a copy of its resource. The page writes the header.
    [[nodiscard]] virtual Status WriteToPage(RTinFile& file);

    // Draws a still; false when there is nothing to draw yet.
    virtual bool Draw(const Rect& /*rect*/, dcPortID /*port*/) { return false; }
    // Ends any editing before it becomes part of the painting; false when it would leave no mark.
    virtual bool PrepareToFlatten() { return true; }
    // Adds to the current port whatever of it a composed frame does not show.
    virtual void DrawFlattened(const Rect& /*rect*/) {}
    // For sounds: stops, and starts over when `play` is set.
    virtual void RestartSound(bool /*play*/) {}

    // For texts: their words, in UTF-8.
    virtual std::string GetSpokenText() const { return {}; }

    // For animations and movies.
    virtual void StartPlaying() {}
    virtual void StopPlaying() {}
    virtual bool IsPlaying() const { return false; }
    virtual void Rewind() {}
    virtual void StepForward() {}
    virtual void StepBack() {}

    // A hidden object counts as deleted, until it is shown again.
    virtual void Hide() { mDeleted = true; }
    virtual void Show() { mDeleted = false; }
    bool IsDeleted() const { return mDeleted; }

    bool IsPlayable() const { return mPlayable; }
    void SetPlayable(bool playable) { mPlayable = playable; }

    virtual bool IsModified() const { return mModified; }
    // Answers the previous flag. An object is fresh from its making, or from `force`, until its second change.
    virtual bool SetModified(bool modified, bool force = false);
    bool IsFresh() const { return mFresh; }
    // While held, changes leave the object fresh.
    void HoldFresh(bool hold) { mFreshHold = hold; }

    // A marked object gets no edit frame.
    bool HasPageMark() const { return mPageMark; }
    void SetPageMark(bool mark) { mPageMark = mark; }

protected:
    RPageObject(FourCC type, int id) : mType(type), mId(id) {}
    RPageObject(const RPageObject& source);

    TinHeaderEntry GetEntry() const;
    // Reads the resource into mData, unless that is filled already.
    bool ReadData();

    OwnedHandle mData;
    Rect mRect;
    bool mLoaded = false;
    bool mModified = false;

private:
    RPageObjectOwner* mOwner = nullptr;
    FourCC mType = 0;
    int mId = 0;
    std::shared_ptr<RGVXFile> mFile;
    bool mPageMark = false;
    bool mDeleted = false;
    bool mPlayable = false;
    bool mFresh = true;
    bool mFreshHold = false;
};

}  // namespace Tintora
