/*
 * Plays a timeline by executing its tags up to the next ShowFrame, reading them from the stream
 * when it first gets to them. tick builds a frame once it is due, while gotoFrame builds the
 * frames on the way to its target, since a frame holds only changes to the one before. The clock,
 * the action queue and the effort count are the player's, shared by its timelines.
 */
#include "Gravix/flash/player/movie.h"

#include <algorithm>

#include "Gravix/flash/player/player.h"

namespace swf {
namespace {

bool holdsSprites(const displayEntry& entry) {
    return std::ranges::any_of(entry.children, [](const auto& child) {
        return child.second->sprite != nullptr || holdsSprites(*child.second);
    });
}

}  // namespace

bool movie::isRoot() const {
    return this == &mPlayer;
}

void movie::play(std::uint32_t now) {
    // A rate of 12 frames a second is 786432 in 16.16, so the next frame is due 65536000 / 786432
    // = 83 ms on.
    if (const std::uint32_t rate = mData.effectiveFrameRate()) mNextFrameTime = now + 1000 * kFixedOne / rate;
}

bool movie::isDue() const {
    // The signed difference holds when the clock wraps: at 5, a frame due at 0xFFFFFFF0 is 21 ms
    // late.
    return isPlaced() && mNextFrameTime && static_cast<std::int32_t>(mPlayer.getTime() - *mNextFrameTime) >= 0;
}

Status movie::tick() {
    if (!isDue()) return kNoError;
    // The next frame is timed before this one is built, so that a stop action in it lasts.
    play(mPlayer.getTime());
    return nextFrame();
}

Status movie::nextFrame() {
    // Keeps this movie alive if its own actions remove it, as the code after buildFrame still
    // reads its members.
    const player::running scope(mPlayer);
    bool ended = false;
    const Status status = buildFrame(ended);
    if (!ended || !isPlaying() || holdsLastFrame()) return status;
    rewind();
    return buildFrame(ended);
}

Status movie::buildFrame(bool& ended) {
    for (std::size_t index = mPosition; isPlaced(); ++index) {
        if (!mPlayer.spendEffort()) return kBadData;
        if (index == mData.tags().size())
            if (const Status status = mData.readTag()) return status;

        tag& next = *mData.tags()[index];
        ended = next.code == tagCode::kEnd;
        if (ended) break;
        if (next.code == tagCode::kShowFrame) {
            // The frame counts as shown before its actions run, since they may jump from it.
            mPosition = index + 1;
            ++mCurrentFrame;
            mPlayer.runActions();
            break;
        }
        if (auto* action = dynamic_cast<tagAction*>(&next))
            if (const Status status = action->execute(*this)) return status;
    }
    return kNoError;
}

bool movie::holdsLastFrame() const {
    if (mPlayer.showsButtonOf(*this)) return true;
    if (isRoot()) return !mPlayer.sprites().empty();
    // Starting a sprite of one frame over would build that frame again, and the sprites in it anew, which then never
    // live long enough to show a frame of their own.
    return mData.framesLoaded() == 1 && holdsSprites(*mEntry);
}

void movie::rewind() {
    if (!isPlaced()) return;
    const player::running scope(mPlayer);
    mPlayer.getDisplayList().clear(*mEntry);
    if (isRoot()) mPlayer.getDisplayList().background = {0, 0, 0, 0};
    mPosition = 0;
    mCurrentFrame = 0;
}

Status movie::gotoFrame(int frame) {
    if (frame == kBeforeLastFrame) frame = mData.frameCount - 1;
    if (frame < 0 || frame > mData.frameCount) return kNotFound;
    const player::running scope(mPlayer);
    ++mGotoDepth;
    const ScopeExit done([this] { --mGotoDepth; });

    // From frame 5 to 3 this rewinds and builds three frames; from 3 to 5 it builds two. The End
    // tag ends the loop even when the header counted more frames.
    if (mCurrentFrame > frame) rewind();
    for (bool ended = false; mCurrentFrame < frame && isPlaced() && !ended;)
        if (const Status status = buildFrame(ended)) return status;
    return kNoError;
}

Status movie::gotoLabel(std::string_view label) {
    const std::optional<int> frame = mData.findLabel(label);
    // Labels count frames from 0, gotoFrame from 1.
    return frame ? gotoFrame(*frame + 1) : kNotFound;
}

}  // namespace swf
