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
          movie.GetRect().Intersection(view), [this] { FlashObjectDraw(); }, vObject::kMovableMark) {
    if (vObject* sprite = mSprite.Get()) {
        sprite->preDrawProc = [this](vObject&, dcRegion&) { FlashObjectUpdateRegion(); };
        sprite->dragProc = [this](vObject& dragged, dcRegion& dirty) { FlashObjectDrag(dragged, dirty); };
    }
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
void FlashScreenObject::FlashObjectUpdateRegion() {
    if (mHidden) return;
    // Frames come by the movie's own clock, which the idle pace must not round off.
    if (mMovie.IsPlaying()) sysIdleKeepPace();
    const bool mayHaveChanged = std::exchange(mStale, false) || mMovie.IsPlaying() || mMovie.HasNewColors();
    if (mayHaveChanged && mMovie.Render()) mSprite.Invalidate();
}

void FlashScreenObject::FlashObjectDraw() {
    if (!mHidden) mMovie.GetFrameBuffer().BlitToPort(kNoPort, {});
}

// A dragged movie is drawn afresh where it lands.
void FlashScreenObject::FlashObjectDrag(vObject& sprite, dcRegion& dirty) {
    mStale = true;
    sprite.trackDrag(dirty);
}

}  // namespace Tintora
