// The base of the erasers that wipe the whole picture with a little show. They are not tools: each takes its click
// from the input list. Wiping also removes the page's objects, and is one step to undo. Unless it is handed a context,
// an eraser wipes the picture of the screen, plays its show on the screen and its sound through the speakers.
#pragma once

#include <memory>
#include <optional>

#include "Tintora/Sources/vDriver/sound/RSpatialSound.h"
#include "Tintora/application/RInputObject.h"
#include "Tintora/application/messaging/RSender.h"
#include "Tintora/tools/framework/ToolContext.h"

namespace Tintora {

class RPageData;

class REraser : public RInputObject, public RSender {
public:
    // `eraserNumber` is one of the tool numbers.
    REraser(CListener* owner, int eraserNumber) : RSender("dest"_cc), mOwner(owner), mEraserNumber(eraserNumber) {}
    ~REraser() override;

    // The picture to wipe, where the show is seen and who hears it, in place of the screen and the speakers. The
    // context outlives the eraser.
    void SetContext(const ToolContext& context) { mContext = &context; }
    // From now on a click in the area erases it.
    virtual void Install(const Rect& area);
    virtual int GetIconID() const { return kIconIDBase + mEraserNumber; }
    // False when it is running already.
    bool Start(Point point);
    // Cuts the show short; the picture is wiped all the same.
    void Stop();
    bool IsBusy() const { return mRunning; }

    void Idle(std::uint32_t now) override;
    bool MouseDown(const MousePress& press) override;
    bool MouseUp(Point) override { return mRunning; }
    bool KeyDown(const zfxKeyStroke&) override { return mRunning; }
    bool KeyUp(const zfxKeyStroke&) override { return mRunning; }
    bool TextInput(std::u16string_view) override { return mRunning; }

protected:
    // The show. An override calls this first, for the sound, and ends with Stop, at once or later.
    virtual void Run(Point point);
    virtual void Finish();
    virtual int GetSoundKind() const { return SpatialRecord::kPlain; }
    // False while a context stands in for the screen: the eraser then wipes only the context's picture, and leaves the
    // page, its undo and the child's tools alone.
    bool IsOnTheScreen() const { return mContext == nullptr; }
    dcPortID GetPicture() const;
    // Where the show is drawn; no port where nobody sees it.
    dcPortID GetScreen() const;

    CListener* mOwner = nullptr;
    int mEraserNumber = 0;
    Rect mArea;
    std::unique_ptr<RSpatialSound> mStartSound;

private:
    static constexpr int kIconIDBase = 3577;

    void LoadStartSound();
    // From the start, when tool sounds are on.
    void PlayStartSound();
    void ClearPage(RPageData& page);
    void SettlePage(RPageData& page) const;

    const ToolContext* mContext = nullptr;
    bool mRunning = false;
    // Run waits for the second idle pass, so that the page is first shown without its objects.
    std::optional<Point> mPendingPoint;
    bool mPendingIsDue = false;
    bool mWasModified = false;
    bool mCleanAndSaved = false;
};

}  // namespace Tintora
