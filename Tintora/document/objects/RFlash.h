#pragma once

// The keeper of the Flash animations that pages show. For each animation it builds a record, which holds the parsed
// movie and its player, and a screen object that puts the record's frames over the painting. It places, sizes, flips,
// starts, stops and steps the records, draws a record's frame as a still, and keeps the undo of the last flip. The page
// objects own nothing of it but a pointer to their record.

#include <cstdint>
#include <memory>
#include <vector>

#include "Gravix/BasicTypes.h"
#include "Gravix/graphics/dcTypes.h"
#include "Tintora/application/messaging/CListener.h"

namespace Tintora {

class FlashScreenObject;
class RDocumentTransformer;
class RFile;
class RFlashMovie;
class RPageObject;
class RVectorGraphicPageObject;

// Undoes and redoes the last change of an animation's orientation: the same message does both, by exchanging what it
// keeps with what the animation has.
class UndoFlash final : public CListener {
public:
    static constexpr FourCC kFlipAction = "fRot"_cc;

    UndoFlash() = default;
    UndoFlash(const UndoFlash&) = delete;
    UndoFlash& operator=(const UndoFlash&) = delete;
    ~UndoFlash() override;

    void Record(RFlashMovie* record, FourCC action);
    // For a record that is about to go.
    void Forget(const RFlashMovie* record);
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

private:
    RFlashMovie* mRecord = nullptr;
    int mRotation = 0;
    unsigned mFlipFlags = 0;
};

class RFlash {
public:
    // Stepping a record that is not loaded.
    static constexpr Status kNotLoaded = 1;

    // The one instance; with `create` it is made on first use over the canvas of the present layout.
    static RFlash* GetInstance(bool create);
    static void DeleteInstance();

    RFlash(const RFlash&) = delete;
    RFlash& operator=(const RFlash&) = delete;
    virtual ~RFlash();

    void SetViewRect(const Rect& view) { mViewRect = view; }
    const Rect& GetViewRect() const { return mViewRect; }

    // Reads a Flash file and builds its record, with a screen object. Without an `object` a new one is made for it,
    // not yet in a page. Null for a file that cannot be read or is no Flash movie; the caller tells the user.
    RFlashMovie* LoadFlashFile(const RFile& file, std::unique_ptr<RPageObject>& object);
    // The record of `object` from the bytes of its Flash file; the object is given it. An object that has a record
    // keeps it, and only gets its screen object. Null when the bytes are no Flash movie.
    RFlashMovie* AttachMovie(ByteSpan data, RVectorGraphicPageObject& object, bool makeScreenObject);
    // The record no longer shows over the painting.
    void DetachSprite(RFlashMovie* record);
    // The record goes; its page object is told.
    void ReleaseMovie(RFlashMovie* record);

    // The movie's own rectangle, at the origin.
    Rect GetObjectRect(const RFlashMovie* record) const;
    // Where it is on the page.
    Rect GetMovieRect(const RFlashMovie* record) const;
    // Moves it, and it becomes the page's selected object.
    void MoveObject(RFlashMovie* record, const Rect& rect);
    void SetObjectRect(RFlashMovie* record, const Rect& rect);
    // Stores its size, as `transformer` takes it into the stored page, with its turn and flips in its play settings.
    void ScaleObject(RFlashMovie* record, const RDocumentTransformer& transformer);
    // Turns it over, undoably. `flags` are those of PlaySettings.
    void Flip(RFlashMovie* record, unsigned flags);
    // True for an animation, which has more than one frame.
    bool GetFrameInfo(const RFlashMovie* record, std::int32_t* period, std::uint16_t* frameCount) const;

    // Only an animation with a screen object starts. It plays one pass through its frames and stops by itself.
    void StartMovie(RFlashMovie* record);
    void StopMovie(RFlashMovie* record);
    void RewindMovie(RFlashMovie* record);
    // Each stops it first. Stepping goes round all frames but the last, which in a loop is the first again.
    [[nodiscard]] Status StepForward(RFlashMovie* record);
    [[nodiscard]] Status StepBack(RFlashMovie* record);
    void SetHidden(RFlashMovie* record, bool hidden);
    // The frame is drawn again: after it was moved, turned or stepped.
    void Redraw(RFlashMovie* record);

    // The present frame with its top left corner at `at`. Nothing while it is hidden.
    virtual bool DrawObjectAt(RFlashMovie* record, Point at, dcPortID port);

    bool HasScreenObject(const RFlashMovie* record) const;
    std::size_t GetRecordCount() const { return mRecords.size(); }

private:
    struct Entry;

    explicit RFlash(const Rect& view);
    Entry* Find(const RFlashMovie* record) const;
    RVectorGraphicPageObject* ObjectOf(const RFlashMovie* record) const;
    void ApplyFlips(RFlashMovie& record, unsigned flags) const;
    void Rewound(Entry& entry);

    friend class UndoFlash;

    Rect mViewRect;
    std::unique_ptr<UndoFlash> mUndo;
    // The bytes of the last Flash file read.
    Bytes mFileData;
    std::vector<std::unique_ptr<Entry>> mRecords;
};

}  // namespace Tintora
