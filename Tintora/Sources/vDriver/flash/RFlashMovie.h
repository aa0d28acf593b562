#pragma once

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/flash/player/player.h"
#include "Tintora/Sources/vDriver/flash/RFlashFrameBuffer.h"

namespace Tintora {

// A Flash movie at a place on a page. It is loaded once, stands at its first frame, and has no background.
class RFlashMovie {
public:
    // Only what lies inside `area` is drawn. The default is the canvas of the present screen.
    RFlashMovie();
    explicit RFlashMovie(const Rect& area, FlashRenderingType type = FlashRenderingType::kPreferred);
    virtual ~RFlashMovie();

    // False for a file that is damaged or no Flash movie; then nothing is ever drawn.
    [[nodiscard]] bool Load(swf::stream& in);
    // The movie with its present colour exchanges.
    [[nodiscard]] Status WriteMovieData(swf::stream& out) const { return mData.write(out); }
    const swf::movieData& GetData() const { return mData; }
    swf::player& GetPlayer() { return mPlayer; }
    Size GetNaturalSize() const;

    const Rect& GetRect() const { return mRect; }
    void SetRect(const Rect& rect);
    bool IsFlippedHorizontally() const { return mFlipX; }
    bool IsFlippedVertically() const { return mFlipY; }
    void SetFlip(bool horizontally, bool vertically);
    // Draws everything that has the colour `key` in `replacement`.
    void ExchangeColor(swf::color key, swf::color replacement);
    // Since it was loaded, and since it was last rendered.
    bool IsRecolored() const { return mRecolored; }
    bool HasNewColors() const { return mNewColors; }

    bool IsLoaded() const { return mLoaded; }
    // When any of its timelines has more than one frame: a movie of one frame may hold sprites that play.
    bool IsAnimated() const { return mFrameLimit > 1; }
    // In milliseconds; 0 for a movie without a frame rate.
    int GetFramePeriod() const;
    // Only an animated movie starts. It plays one pass through its frames, which in a loop ends on the first frame
    // again, and then stops by itself.
    void Start() { Start(sysGetMilliseconds()); }
    // By a clock of the caller's, in milliseconds, as for a movie made of its frames; Render(now) goes by the same.
    void Start(std::uint32_t now);
    void Stop();
    bool IsPlaying() const { return mPlaying; }
    // Frames played since it was started, and how many make one pass: those of its longest timeline. Stopping,
    // rewinding and stepping count anew.
    int GetFramesPlayed() const { return mFramesPlayed; }
    int GetFrameLimit() const { return mFrameLimit; }
    // Each stops the movie. Stepping goes round all frames but the last, which in a loop is the first again.
    void Rewind();
    void StepForward();
    void StepBack();

    // The pointer on the page, for the movie's buttons, whose actions run at once. True when a button takes it.
    bool TrackPointer(swf::player::pointerEvent event, Point where);

    // Each of these first moves a playing movie on by the engine's clock, and stops it once it has played its pass.
    // True when the frame buffer has changed.
    bool Render() { return Render(sysGetMilliseconds()); }
    bool Render(std::uint32_t now);
    bool Draw(dcPortID port = kNoPort, std::optional<Rect> clip = {});
    // A premultiplied engine bitmap; empty when nothing is visible.
    Bytes RenderToPixels();
    const RFlashFrameBuffer& GetFrameBuffer() const { return mFrameBuffer; }

private:
    // A rendering that is about to start begins on a clear frame buffer; other notices mean nothing here.
    void PlayerCallback(const swf::player::notice& notice);
    void ShowFrame(int frame);
    // Counts a frame that the engine's clock has shown.
    void CountFrame();

    swf::movieData mData;
    swf::player mPlayer;
    RFlashFrameBuffer mFrameBuffer;
    Rect mRect;
    bool mFlipX = false;
    bool mFlipY = false;
    bool mLoaded = false;
    bool mPlaying = false;
    int mFramesPlayed = 0;
    int mFrameLimit = 0;
    bool mRecolored = false;
    bool mNewColors = false;
};

}  // namespace Tintora
