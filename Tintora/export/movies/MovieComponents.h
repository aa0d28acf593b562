#pragma once

// What the objects of a page become in an exported movie: the builders that make a movie component of each sound,
// picture and animation and of each transition between slides, and the helpers they share. A builder answers null when
// the object gives nothing, and throws a CAException with the export's status when it fails.

#include <memory>

#include "Gravix/graphics/dcTypes.h"
#include "Tintora/export/movies/RMovieComponent.h"
#include "platform/movies/MovieReader.h"

namespace Tintora {

class RPage;
class RPageData;
class RPageObject;
class RVectorGraphicPageObject;

inline constexpr int kNoSlideTransition = 30;
// A sound object without its sound.
inline constexpr Status kSoundMissing = 10101;
// A movie object without a movie that can be read.
inline constexpr Status kMovieMissing = 1;

struct PageSoundLength {
    bool readable = false;
    std::int64_t milliseconds = 0;
    bool repeats = false;  // The sound loops by itself on the page.
};

// How long a sound in the engine's own format plays, from its header alone: its samples are decoded only once, when
// the export writes them.
PageSoundLength MeasureEngineSound(ByteSpan sound);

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
// for an animation outside the canvas. On a page (`ofPage`) it lasts `duration`; on a slide, the slide's time as for
// its movies; 0 meaning five seconds.
std::unique_ptr<RMovieComponent> MakeFlashComponent(ExportMovieRecord& record, RPageObject* animation, RPage& page,
                                                    bool ofPage, std::int64_t start, std::int64_t duration, int option);
// A slide's movie with its sound, over and over for the slide's time: its interval unless it waits for its sound, else
// `duration`, 0 meaning five seconds. Read from a copy of the movie's bytes; nothing for a movie outside the canvas.
// A movie object whose movie cannot be read fails with kMovieMissing.
std::unique_ptr<RMovieComponent> MakeSlideMovieComponent(ExportMovieRecord& record, const RPageObject& movieObject,
                                                         const RPage& slide, std::int64_t start, std::int64_t duration,
                                                         int option);
// A page's movie, which the export has opened already, over and over for `duration`, or for the page's interval when
// that is 0. Nothing for a movie outside the canvas.
std::unique_ptr<RMovieComponent> MakePageMovieComponent(ExportMovieRecord& record,
                                                        std::unique_ptr<platform::MovieReader> movie,
                                                        const RPageObject& movieObject, const RPage& page,
                                                        std::int64_t start, std::int64_t duration, int option);
// The movie of a page object, read from a copy of its bytes; null when it has none that can be read.
std::unique_ptr<platform::MovieReader> OpenPageMovie(const RPageObject& movieObject);
// In milliseconds, multiplied before it is divided so that 2.9 seconds stay 2900 ms.
std::int64_t GetMovieLength(const platform::MovieReader& movie);
// From the picture of one slide of the current project to the next, with the next one's transition sound.
std::unique_ptr<RMovieComponent> MakeTransitionComponent(ExportMovieRecord& record, std::int64_t start,
                                                         std::int64_t duration, int fromSlide, int toSlide);

}  // namespace Tintora
