#include "Tintora/Sources/vDriver/flash/FlashScreenObject.h"

#include <utility>

#include "Gravix/Sources/OS/sysServices.h"
#include "Tintora/Sources/vDriver/flash/RFlashMovie.h"
#include "Tintora/Sources/vDriver/vObject.h"

namespace Tintora {

FlashScreenObject::FlashScreenObject(RFlashMovie& movie, const Rect& view)
    : mMovie(movie),
      mView(view),
      mSprite(
          movie.GetRect().Intersection(view), [this] { Draw(); }, vObject::kMovableMark) {
    if (vObject* sprite = mSprite.Get()) sprite->preDrawProc = [this](vObject&, dcRegion&) { Step(); };
}

void FlashScreenObject::Update() {
    mStale = true;
    mSprite.SetBounds(mMovie.GetRect().Intersection(mView));
}

void FlashScreenObject::SetHidden(bool hidden) {
    mHidden = hidden;
    Update();
}

// The movie is rendered before the frame is composed, so that all of it is repaired and not just what was dirty anyway.
void FlashScreenObject::Step() {
    if (mHidden) return;
    // Frames come by the movie's own clock, which the idle pace must not round off.
    if (mMovie.IsPlaying()) sysIdleKeepPace();
    const bool mayHaveChanged = std::exchange(mStale, false) || mMovie.IsPlaying() || mMovie.HasNewColors();
    if (mayHaveChanged && mMovie.Render()) mSprite.Invalidate();
}

void FlashScreenObject::Draw() {
    if (!mHidden) mMovie.GetFrameBuffer().BlitToPort(kNoPort, {});
}

}  // namespace Tintora
