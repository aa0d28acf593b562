#pragma once

// What the objects of a page become in an exported movie: its picture, its animations, its sounds and the transitions
// between slides, as sources of the editable movie.

#include <memory>

#include "Gravix/BasicTypes.h"
#include "platform/movies/EditableMovie.h"

namespace Tintora {

class RPageData;
class RVectorGraphicPageObject;

struct DecodedPageSound {
    std::shared_ptr<platform::SoundSamples> samples;
    bool repeats = false;  // The sound loops by itself on the page.
};

// A sound in the engine's own format; null samples when it cannot be read.
DecodedPageSound DecodeEngineSound(ByteSpan sound);

// The page's painting with its texts on it, or with every object when `allObjects`, at the size of the canvas.
platform::Image DrawPagePicture(RPageData& page, bool allObjects);

// A slide's picture as DrawPagePicture makes it, drawn when the movie reaches it. Only the last few pictures drawn are
// kept, so that a long project needs no more memory than a short one.
std::shared_ptr<platform::PictureSource> MakeSlideSource(RPageData& page, bool allObjects);

// The frames of an animation at its own speed, from a copy of its movie, so that the page is left as it was. Null
// when the object has no movie.
std::shared_ptr<platform::PictureSource> MakeAnimationSource(const RVectorGraphicPageObject& object);

// A transition from one picture to another over its whole length, white when there is no first picture. Without an
// effect the second picture simply shows.
std::shared_ptr<platform::PictureSource> MakeTransitionSource(std::shared_ptr<platform::PictureSource> from,
                                                              std::shared_ptr<platform::PictureSource> to,
                                                              ByteSpan effectFile, double seconds);

}  // namespace Tintora
