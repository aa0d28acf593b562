#pragma once

#include "Gravix/flash/player/player.h"
#include "Tintora/document/objects/PlaySettings.h"
#include "Tintora/document/objects/RPageObject.h"

namespace Tintora {

class RFlashMovie;

// A sticker or an animation: a Flash file. While it is loaded it has a record, which plays and draws it. The record
// belongs to the keeper of the page's animations (RFlash.h).
class RVectorGraphicPageObject final : public RPageObject {
public:
    RVectorGraphicPageObject(FourCC type, int id, std::uint32_t extra);
    RVectorGraphicPageObject(const RVectorGraphicPageObject& source);
    ~RVectorGraphicPageObject() override;

    // Null while it is not loaded.
    RFlashMovie* GetRecord() const { return mFlashRecord; }
    // Given by the keeper.
    void SetRecord(RFlashMovie* record);
    // The keeper's own placing, which leaves the record as it is.
    void SetRectQuietly(const Rect& rect) { mRect = rect; }
    const PlaySettings& GetPlaySettings() const { return mPlaySettings; }
    void SetPlaySettings(const PlaySettings& settings);

    void SetRect(const Rect& rect) override;
    void ShowAt(const Rect& rect) override;
    Rect GetScreenRect() const override { return mFlashRecord ? mRect : Rect{}; }
    Rect GetNaturalRect() const override;
    std::uint32_t GetEntryExtra() const override { return mPlaySettings.Pack(); }

    void UpdateData() override;
    void LoadData(bool onScreen) override;
    void UnloadData() override;
    bool IsDataDamaged() const override;
    bool Draw(const Rect& rect, dcPortID port) override;
    void Hide() override;
    void Show() override;

    // A sticker, which has one frame, never plays.
    void StartPlaying() override;
    void StopPlaying() override;
    bool IsPlaying() const override;
    void Rewind() override;
    void StepForward() override;
    void StepBack() override;
    // Only a playing animation on the screen takes the pointer. True when one of its buttons takes it.
    bool TrackPointer(swf::player::pointerEvent event, Point where);

private:
    void ApplyFlips(RFlashMovie& record) const;
    void Redraw();

    PlaySettings mPlaySettings;
    RFlashMovie* mFlashRecord = nullptr;
};

}  // namespace Tintora
