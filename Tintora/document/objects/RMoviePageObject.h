#pragma once

#include "Gravix/resources/archives/resObject.h"
#include "Tintora/document/objects/PlaySettings.h"
#include "Tintora/document/objects/RPageObject.h"

namespace Tintora {

class MovieObj;

// A movie on a page. Its resource is a whole movie file, which plays where it lies in the page's archive; while it
// plays the resource stays locked there. Its record belongs to the shared movie keeper (RMovie.h).
class RMoviePageObject final : public RPageObject {
public:
    RMoviePageObject(FourCC type, int id, std::uint32_t extra);
    RMoviePageObject(const RMoviePageObject& source);
    ~RMoviePageObject() override;

    // Null while it is not loaded.
    MovieObj* GetRecord() const { return mMovieRecord; }
    // Given by the keeper.
    void SetRecord(MovieObj* record) { mMovieRecord = record; }
    // The keeper's own placing, which leaves the record as it is.
    void SetRectQuietly(const Rect& rect) { mRect = rect; }
    PlaySettings GetPlaySettings() const { return mPlaySettings; }

    bool PlaysFromFile() const override { return true; }
    void SetRect(const Rect& rect) override;
    void ShowAt(const Rect& rect) override;
    Rect GetScreenRect() const override;
    Rect GetNaturalRect() const override;
    std::uint32_t GetEntryExtra() const override { return mPlaySettings.Pack(); }

    void LoadData(bool onScreen) override;
    bool IsDataDamaged() const override;
    void UnloadData() override;
    bool Draw(const Rect& rect, dcPortID port) override;
    void Hide() override;
    void Show() override;

    void StartPlaying() override;
    void StopPlaying() override;
    bool IsPlaying() const override;
    void Rewind() override;
    void StepForward() override;
    void StepBack() override;

private:
    MovieObj* mMovieRecord = nullptr;
    PlaySettings mPlaySettings;
    resObject mMovieLock;
};

}  // namespace Tintora
