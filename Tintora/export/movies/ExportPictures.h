#pragma once

// The pictures that the movie components of an export put into their tracks. Those of slides are drawn when the movie
// reaches them, and only the last few are kept, so that a long project needs no more memory than a short one.

#include <memory>

#include "Gravix/BasicTypes.h"
#include "Gravix/graphics/dcTypes.h"
#include "Tintora/export/movies/ExportMovieRecord.h"
#include "platform/movies/EditableMovie.h"

namespace Tintora {

class RPageData;
class RVectorGraphicPageObject;

// A page's painting with its words on it, into a port of the canvas's place.
void DrawPageWithWords(RPageData& page, dcPortID port);

// A stored picture block, opaque, decoded when it is shown.
std::shared_ptr<platform::PictureSource> MakeStoredPicture(Bytes block);
// DrawPageWithWords of a page, drawn when it is shown.
std::shared_ptr<platform::PictureSource> MakePageWithWordsPicture(RPageData& page);
// A slide of the current project with every object, as DrawSlideForExport draws it.
std::shared_ptr<platform::PictureSource> MakeSlidePicture(int slideNumber);
// The frames of an animation as it plays on the page, at its own speed and silent, from a copy of its movie: a pass
// through its longest timeline, sprites included. Null when the object has no movie.
std::shared_ptr<platform::PictureSource> MakeAnimationPicture(const RVectorGraphicPageObject& object);
// Puts the frames into a picture track of `movie` that covers it: one round of them, or `stillMilliseconds` of an
// animation that does not move. False for no frames.
bool AddFlashFramesToMedia(platform::EditableMovie& movie, std::shared_ptr<platform::PictureSource> frames,
                           std::int64_t stillMilliseconds);
// An animation as a movie of its own, at its own size, from a copy of its Flash movie so that the page stays as it
// was. Null when the object has no Flash movie that can be read.
std::shared_ptr<platform::EditableMovie> MakeQuickTimeMovieFromFlashObject(const RVectorGraphicPageObject& object,
                                                                           std::int64_t stillMilliseconds);
// From one picture to another over `seconds`, from white when there is no first picture. Without an effect file the
// second picture simply shows; a file that names no effect gives null, for the export must not pass that by.
std::shared_ptr<platform::PictureSource> MakeTransitionPicture(std::shared_ptr<platform::PictureSource> from,
                                                               std::shared_ptr<platform::PictureSource> to,
                                                               ByteSpan effectFile, double seconds);
// The effect of a transition file from picture `a` to picture `b`, as a track of the record's movie that lasts
// `durationMs` from `startMs`. Throws a CAException with -50 when the file names no effect.
void AddTransitionEffectTrack(ExportMovieRecord& record, std::int64_t startMs, std::int64_t durationMs,
                              std::shared_ptr<platform::PictureSource> a, std::shared_ptr<platform::PictureSource> b,
                              ByteSpan effect);

}  // namespace Tintora
