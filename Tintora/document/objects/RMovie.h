#pragma once

// The keeper of the movies that pages show. For each movie object it builds a record that holds the opened movie, the
// picture at its present time and the screen object that puts that picture over the painting; it places and sizes the
// records, starts, stops, rewinds and steps them, and draws their pictures as stills. The page objects own nothing of
// it but a pointer to their record.

#include <cstdint>
#include <memory>
#include <vector>

#include "Gravix/graphics/dcTypes.h"
#include "platform/graphics/Image.h"
#include "platform/movies/MovieReader.h"

namespace Tintora {

class RDrawnSprite;
class RMoviePageObject;
class RSound;

class MovieObj {
public:
    MovieObj();
    virtual ~MovieObj();
    MovieObj(const MovieObj&) = delete;
    MovieObj& operator=(const MovieObj&) = delete;

    bool HasMovie() const { return mMovie != nullptr; }

    Rect mBox;         // (0, 0, width, height)
    Rect mScreenRect;  // Where it is shown.
    bool mHidden = false;
    std::unique_ptr<RDrawnSprite> mSprite;
    bool mLoaded = false;
    dcPortID mPort = kNoPort;
    int mIndex = 0;
    int mPeriod = 0;  // Milliseconds between pictures once started.
    bool mAtEnd = false;
    bool mAdvance = false;
    bool mPlaying = false;
    bool mHasSettings = false;
    float mTurn = 0;
    unsigned mMirror = 0;
    int mWidth = 0;
    int mHeight = 0;
    std::unique_ptr<platform::MovieReader> mMovie;
    // The picture at mTime, at the movie's own size.
    platform::Image mWorld;
    bool mWorldDrawn = false;
    double mTime = 0;
    std::int64_t mPicture = -1;  // The number of the picture in mWorld.
    // The clock and the movie's time when it was last started.
    std::uint32_t mStartedAt = 0;
    double mStartedFrom = 0;
    std::unique_ptr<RSound> mSound;
    RMoviePageObject* mObject = nullptr;
};

class RMovie {
public:
    // Stepping a record that is not loaded.
    static constexpr Status kNotLoaded = -1;
    static constexpr int kFramePeriod = 10;
    static constexpr std::uint16_t kFrameCount = 1000;

    RMovie(dcPortID port, const Rect& view);
    virtual ~RMovie();
    RMovie(const RMovie&) = delete;
    RMovie& operator=(const RMovie&) = delete;

    void SetViewRect(const Rect& view) { mViewRect = view; }
    const Rect& GetViewRect() const { return mViewRect; }

    // A record for `object`, which is given it; a null `movie` makes a record that shows nothing. With
    // `makeScreenObject` the movie also shows over the painting.
    MovieObj* CreateMovieObject(std::unique_ptr<platform::MovieReader> movie, RMoviePageObject* object,
                                bool makeScreenObject);
    void MakeScreenObject(MovieObj& record);
    void ReleaseMovie(MovieObj* record);

    Rect GetObjectRect(const MovieObj* record) const;
    // The same for every movie, whatever its own speed.
    bool GetFrameInfo(const MovieObj* record, std::int32_t* period, std::uint16_t* frameCount) const;
    void MoveObject(MovieObj* record, const Rect& rect);
    void SetObjectRect(MovieObj* record, const Rect& rect);
    void StartMovie(MovieObj* record);
    void StopMovie(MovieObj* record);
    void RewindMovie(MovieObj* record);
    [[nodiscard]] Status StepForward(MovieObj* record);
    [[nodiscard]] Status StepBack(MovieObj* record);
    void SetHidden(MovieObj* record, bool hidden);
    bool IsPlaying(const MovieObj* record) const { return record && record->mPlaying; }

    // The present picture with its top left corner at `at`, clipped to the canvas. Nothing while it is hidden.
    virtual void DrawObjectAt(MovieObj* record, Point at, dcPortID port);
    // The same, stretched over `rect`.
    void DrawMovieFrame(MovieObj* record, const Rect& rect, dcPortID port);

    std::size_t GetRecordCount() const { return mRecords.size(); }

private:
    bool Owns(const MovieObj* record) const;
    // Brings the picture to the movie's present time; true when it changed.
    bool RenderAt(MovieObj& record, double seconds);
    void PreDraw(MovieObj& record);
    void StartSound(MovieObj& record);
    void Redraw(MovieObj& record);

    Rect mViewRect;
    dcPortID mPort = kNoPort;
    std::vector<std::unique_ptr<MovieObj>> mRecords;
};

// Made on first use over the canvas of the present layout.
RMovie& GetSharedMovie();
// False when it has not been made, or is gone already; makes nothing.
bool HasSharedMovie();

}  // namespace Tintora
