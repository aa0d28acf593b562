#pragma once

// What the objects of a page become in an exported movie: the builders that make a movie component of each sound,
// picture and animation and of each transition between slides, and the helpers they share. A builder answers null when
// the object gives nothing, and throws a CAException with the export's status when it fails.

#include <memory>

#include "Gravix/graphics/dcTypes.h"
#include "Tintora/export/movies/RMovieComponent.h"

namespace Tintora {

class RPageData;
class RPageObject;
class RVectorGraphicPageObject;

inline constexpr int kNoSlideTransition = 30;
// A sound object without its sound.
inline constexpr Status kSoundMissing = 10101;

struct DecodedPageSound {
    std::shared_ptr<platform::SoundSamples> samples;
    bool repeats = false;  // The sound loops by itself on the page.
};

// A sound in the engine's own format; null samples when it cannot be read.
DecodedPageSound DecodeEngineSound(ByteSpan sound);

// The graphics transition before the current project's slide of that number; kNoSlideTransition when it has none.
int GetSlideTransition(int slideNumber);

// Paints `rect` of a port white and leaves the current port as it was. Nothing happens without a port.
void ClearGWorldRect(dcPortID port, const Rect& rect);

std::unique_ptr<RMovieComponent> MakeSoundComponent(ExportMovieRecord& record, const RPageObject& sound,
                                                    std::int64_t start, std::int64_t duration);
// A slide's painting: as it is stored, or, when the slide has words, with its words drawn on it when the movie reaches
// it, so that a long project needs no more memory than a short one.
std::unique_ptr<RMovieComponent> MakeSlideImageComponent(ExportMovieRecord& record, RPageData& slide,
                                                         RPageObject* bitmap, std::int64_t start,
                                                         std::int64_t duration);
// The page's painting with its words, as the easel shows it now, stretched over the page's time.
std::unique_ptr<RMovieComponent> MakePageImageComponent(ExportMovieRecord& record, RPageData& page, RPageObject* bitmap,
                                                        std::int64_t start, std::int64_t duration);
// An animation at its own speed, over and over, from a copy of its movie so that the page is left as it was. Nothing
// for an animation outside the canvas. A page's animation lasts `duration`, 0 meaning five seconds.
std::unique_ptr<RMovieComponent> MakeFlashComponent(ExportMovieRecord& record, RPageObject* animation, RPageData& page,
                                                    std::int64_t start, std::int64_t duration, int option);
// A movie with its sound, over and over for `duration`, from a copy of its bytes. Nothing for a movie outside the
// canvas or one that cannot be read.
std::unique_ptr<RMovieComponent> MakeMovieComponent(ExportMovieRecord& record, const RPageObject& movie,
                                                    std::int64_t start, std::int64_t duration, int option);
// The length of a page's movie in milliseconds; 0 when it cannot be read.
std::int64_t GetMovieLength(const RPageObject& movie);
// From the picture of one slide of the current project to the next, with the next one's transition sound.
std::unique_ptr<RMovieComponent> MakeTransitionComponent(ExportMovieRecord& record, std::int64_t start,
                                                         std::int64_t duration, int fromSlide, int toSlide);

}  // namespace Tintora
