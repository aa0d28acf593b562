/*
 * Joins the movie's data, the player that walks its timelines and the frame buffer that it is
 * drawn into. Load has to succeed before anything plays or draws. Changes of place, flip, colour
 * or frame ask the player for a new drawing where one is needed, and Render makes it, moving a
 * playing movie on by the clock. Render also counts the frames, and ends the playing after one
 * pass.
 */
#include "Tintora/Sources/vDriver/flash/RFlashMovie.h"

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/flash/tags/extensionTags.h"
#include "Tintora/application/layout/RSmartLayout.h"

namespace Tintora {

RFlashMovie::RFlashMovie() : RFlashMovie(RSmartLayout::GetCurrent().GetCanvasRect()) {}

// The player is built on mData, which is declared before it and so is made first and destroyed
// last.
RFlashMovie::RFlashMovie(const Rect& area, FlashRenderingType type)
    : mPlayer(mData, [this](const swf::player::notice& notice) { PlayerCallback(notice); }), mFrameBuffer(area, type) {}

RFlashMovie::~RFlashMovie() = default;

void RFlashMovie::PlayerCallback(const swf::player::notice& notice) {
    if (notice.what == swf::player::notice::kind::kWillDraw) mFrameBuffer.Clear();
}

bool RFlashMovie::Load(swf::stream& in) {
    if (!in.ok() || mData.readHeader(in) != kNoError || mData.readAll() != kNoError) return false;
    mData.requireColorTable();
    mPlayer.clearOptions(swf::player::kOpaqueBackground);
    mLoaded = mPlayer.nextFrame() == kNoError;
    // The first frame as it shows once playing, with what its sprites hold. A sprite that cannot be built fails as it
    // would while playing, and leaves the movie loaded.
    if (mLoaded) (void)mPlayer.showFirstFrames();
    // A movie that failed to load gets a limit of 0, so IsAnimated is false and neither Start nor
    // ShowFrame does anything.
    mFrameLimit = mLoaded ? mData.longestTimeline() : 0;
    return mLoaded;
}

Size RFlashMovie::GetNaturalSize() const {
    return {swf::truncated(mData.frameRect.width() / swf::kTwipsPerPixel),
            swf::truncated(mData.frameRect.height() / swf::kTwipsPerPixel)};
}

void RFlashMovie::SetRect(const Rect& rect) {
    // Asked before mRect changes, because the old place counts too: a movie that was partly cut
    // off there lacks pixels.
    if (mFrameBuffer.NeedsRedraw(mRect, rect)) mPlayer.forceDraw();
    mRect = rect;
}

void RFlashMovie::SetFlip(bool horizontally, bool vertically) {
    mFlipX = horizontally;
    mFlipY = vertically;
    mPlayer.forceDraw();
}

void RFlashMovie::ExchangeColor(swf::color key, swf::color replacement) {
    mData.requireColorTable().setEntry(key, replacement);
    mPlayer.forceDraw();
    mRecolored = mNewColors = true;
}

int RFlashMovie::GetFramePeriod() const {
    // Scaled by kFixedOne like the frame rate: a rate of 12.5 times kFixedOne gives 1000 / 12.5 =
    // 80 milliseconds. Fractions are dropped.
    constexpr std::uint32_t kSecond = 1000 * swf::kFixedOne;
    return mData.frameRate == 0 ? 0 : static_cast<int>(kSecond / mData.frameRate);
}

void RFlashMovie::Start(std::uint32_t now) {
    if (!IsAnimated() || mPlaying) return;
    mPlayer.start(now);
    // Its sprites go on from the frames on show in step with the root, and not at once because they were shown first.
    for (swf::movie* sprite : mPlayer.sprites())
        if (sprite->isPlaying()) sprite->play(now);
    mPlaying = true;
}

void RFlashMovie::Stop() {
    mPlayer.stop();
    mPlaying = false;
    mFramesPlayed = 0;
}

void RFlashMovie::CountFrame() {
    // With a limit of 10, the tenth counted frame stops the movie, which also sets the count back
    // to 0.
    if (++mFramesPlayed >= mFrameLimit) Stop();
}

void RFlashMovie::Rewind() {
    ShowFrame(1);
}

void RFlashMovie::StepForward() {
    const int next = mPlayer.getCurrentFrame() + 1;
    // Of 10 frames, 8 is followed by 9, and 9 by 1.
    ShowFrame(next < mData.frameCount ? next : 1);
}

void RFlashMovie::StepBack() {
    const int previous = mPlayer.getCurrentFrame() - 1;
    ShowFrame(previous > 0 ? previous : swf::movie::kBeforeLastFrame);
}

void RFlashMovie::ShowFrame(int frame) {
    if (!IsAnimated()) return;
    if (mPlayer.gotoFrame(frame) == kNoError) (void)mPlayer.showFirstFrames();
    // Afterwards, since an action of that frame may say to play.
    Stop();
    mPlayer.forceDraw();
}

bool RFlashMovie::TrackPointer(swf::player::pointerEvent event, Point where) {
    if (!mLoaded) return false;
    std::optional<swf::point> inMovie;
    // As the frame buffer maps the movie onto its rectangle, backwards, from the middle of the pixel.
    const swf::rect& frame = mData.frameRect;
    if (mRect.Contains(where) && frame.width() != 0 && frame.height() != 0) {
        // With a rectangle from 100 to 200, the pixel at 100 gives 0.5, or 99.5 when flipped.
        const double x = mFlipX ? mRect.right - where.x - 0.5 : where.x + 0.5 - mRect.left;
        const double y = mFlipY ? mRect.bottom - where.y - 0.5 : where.y + 0.5 - mRect.top;
        inMovie = swf::point{swf::truncated(frame.xmin + x * frame.width() / mRect.Width()),
                             swf::truncated(frame.ymin + y * frame.height() / mRect.Height())};
    }
    // Outside the rectangle the player still gets the event, but without a point.
    return mPlayer.trackPointer(event, inMovie);
}

bool RFlashMovie::Render(std::uint32_t now) {
    mNewColors = false;
    swf::swfRenderingContext* context =
        mLoaded ? mFrameBuffer.BeginDraw(mData.frameRect, mRect, mFlipX, mFlipY) : nullptr;
    // A movie that is out of sight does not step or count frames here, though it still passes for
    // playing.
    if (!context) return false;
    const ScopeExit end([this] { mFrameBuffer.EndDraw(); });
    const int stepped = mPlayer.getFramesStepped();
    const bool drawn = mPlayer.render(*context, now);
    // Counted after the drawing, so the frame that ends the pass is already in the buffer when the
    // movie stops.
    if (mPlaying && mPlayer.getFramesStepped() != stepped) CountFrame();
    return drawn;
}

bool RFlashMovie::Draw(dcPortID port, std::optional<Rect> clip) {
    Render();
    return mFrameBuffer.BlitToPort(port, clip);
}

Bytes RFlashMovie::RenderToPixels() {
    Render();
    return mFrameBuffer.CopyPixels();
}

}  // namespace Tintora
