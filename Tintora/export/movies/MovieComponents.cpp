/*
 * Turns the objects of a page into timed movie components. Most builders go the same way: they
 * check that the object has something to show inside the canvas, load or copy its data, wrap that
 * in a picture source or a small movie, and hand it to an RMovieComponent through Prepare. Start
 * and duration are in milliseconds, while the stored slide intervals and the lengths of movie
 * readers are in seconds and are multiplied by 1000 on the way. An object with nothing to show
 * gives null and is left out, whereas a failure throws a CAException and so reaches the caller as
 * a status.
 */
#include "Tintora/export/movies/MovieComponents.h"

#include <cmath>

#include "Gravix/additions/CAException.h"
#include "Gravix/audio/waves/waveObj.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/dcScopes.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/objects/RMoviePageObject.h"
#include "Tintora/document/objects/RVectorGraphicPageObject.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/pages/RPageData.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/export/movies/ExportMovies.h"
#include "Tintora/export/movies/ExportPictures.h"
#include "Tintora/export/movies/SlideExport.h"
#include "platform/movies/MovieReader.h"

namespace Tintora {
namespace {

using Kind = MovieComponentKind;

// Objects are placed in page coordinates, but a movie's frame begins at the canvas's top left
// corner. With a canvas at left 10 and top 20, an object at left 30 and top 50 lands at 20 and 30.
Rect RelativeToCanvas(const Rect& rect) {
    return rect.Offset(-PageScreen::CanvasRect().TopLeft());
}

std::unique_ptr<RMovieComponent> MakePictureComponent(ExportMovieRecord& record,
                                                      std::shared_ptr<platform::PictureSource> picture,
                                                      std::int64_t start, std::int64_t duration) {
    // Picture components take their duration in the fourth argument and get their start
    // afterwards. The movie and transition components below pass the start there and set the
    // duration, so the two forms must not be mixed.
    auto component = std::make_unique<RMovieComponent>(&record, Kind::kComponentPicture,
                                                       Rect::OfSize(picture->GetSize()), duration, 0);
    ThrowIfError(component->Prepare(std::move(picture)));
    component->SetStartTime(start);
    return component;
}

// A slide's interval, unless it waits for its sound or has none; then `otherwise`.
std::int64_t SlideMilliseconds(const RPage& slide, std::int64_t otherwise) {
    const SlideEntry& timing = slide.GetSlideEntry();
    const auto interval = static_cast<std::int64_t>(static_cast<double>(timing.mInterval) * 1000);
    // An interval of 2.5 gives 2500, whatever `otherwise` is. With an interval of 0, or in the
    // after-sound mode, an `otherwise` of 4000 is returned as it is.
    return timing.mTimingMode != SlideEntry::TimingMode::kAfterSound && interval != 0 ? interval : otherwise;
}

// A page's movie with its sound, once round; the component repeats it over its duration.
std::unique_ptr<RMovieComponent> MakeMovieTracksComponent(ExportMovieRecord& record,
                                                          std::unique_ptr<platform::MovieReader> reader,
                                                          const RPageObject& object, std::int64_t start,
                                                          std::int64_t duration, int option) {
    // The sound has to be read first, because the next line gives the reader away to the picture
    // frames.
    std::shared_ptr<const platform::SoundSamples> sound = reader->ReadSound();
    auto pictures = std::make_shared<platform::MovieFrames>(std::move(reader));
    auto movie = std::make_shared<platform::EditableMovie>(pictures->GetSize());
    // From seconds to the movie's own units: 2.5 seconds at a time scale of 600 would be 1500. The
    // picture and sound tracks are both filled over this length, which keeps them together when
    // the component starts another round.
    const auto length = static_cast<platform::MovieTime>(pictures->GetDuration() * movie->GetTimeScale());
    platform::PictureTrack& track = movie->AddPictureTrack(pictures, Rect::OfSize(pictures->GetSize()), 0);
    track.edits = movie->Fill(0, length, pictures->GetDuration(), true);
    // Flips are a play setting of RMoviePageObject; an object of another class is shown unflipped.
    const auto* shown = dynamic_cast<const RMoviePageObject*>(&object);
    const unsigned flips = shown ? shown->GetPlaySettings().flips : 0;
    track.flipHorizontally = flips & PlaySettings::kFlipHorizontal;
    track.flipVertically = flips & PlaySettings::kFlipVertical;
    if (sound) movie->AddSoundTrack(sound).edits = movie->Fill(0, length, sound->GetDuration(), false);

    auto component = std::make_unique<RMovieComponent>(&record, Kind::kComponentMovie,
                                                       RelativeToCanvas(object.GetRect()), start, option);
    component->SetDuration(duration);
    ThrowIfError(component->Prepare(std::move(movie)));
    return component;
}

}  // namespace

PageSoundLength MeasureEngineSound(ByteSpan sound) {
    try {
        const OwnedHandle handle = memMakeHandle(sound);
        const std::unique_ptr<waveObj> wave = waveObjCreate(handle.get(), {}, nullptr, 0);
        const waveHeader& header = wave->GetHeader();
        // Without a positive rate there is no length to work out, and a rate of 0 would be a
        // division by zero. The empty result has `readable` false, the same answer as for a sound
        // that throws while it is opened.
        if (header.sampleRate <= 0) return {};
        // Multiplied before it is divided, so that 2.9 seconds stay 2900 ms.
        return {true, std::llround(header.frameCount * 1000.0 / header.sampleRate), header.loopCount != 0};
    } catch (const CAException&) {
        return {};
    }
}

int GetSlideTransition(int slideNumber) {
    const RDocument* project = GetCurrentProject();
    return project ? project->GetPage(slideNumber)->GetTransition() : kNoSlideTransition;
}

void ClearGWorldRect(dcPortID port, const Rect& rect) {
    if (port == kNoPort) return;
    // dcPaintRect names no port and paints into the current one, so this scope must last until the
    // painting is done.
    const dcPortScope scope(port);
    (void)dcPaintRect(rect, kDcWhite);
}

std::unique_ptr<RMovieComponent> MakeSoundComponent(ExportMovieRecord& record, const RPageObject& sound,
                                                    std::int64_t start, std::int64_t duration) {
    const OwnedHandle stored = sound.CopyData();
    // A sound object without data is an error here and not an object to leave out, so the export
    // fails with kSoundMissing.
    if (!stored) throw CAException(kSoundMissing);
    auto component = std::make_unique<RMovieComponent>(&record, Kind::kComponentSound, sound.GetRect(), 0, 0);
    component->SetStartTime(start);
    component->SetDuration(duration);
    ThrowIfError(component->Prepare(memBytes(stored)));
    return component;
}

std::unique_ptr<RMovieComponent> MakeSlideImageComponent(ExportMovieRecord& record, RPageData& slide,
                                                         RPageObject* bitmap, std::int64_t start,
                                                         std::int64_t duration) {
    // The painting is tested before the words, so a slide that has words but no bitmap object gets
    // no component from here.
    if (!bitmap) return nullptr;
    // With words the picture is a source that draws the page later, so `slide` must still exist
    // when the movie is written. Without words the stored block is used and nothing needs to be
    // drawn.
    if (slide.FindExistingObject(kTextObject))
        return MakePictureComponent(record, MakePageWithWordsPicture(slide), start, duration);
    slide.LoadObjectData(*bitmap, false);
    const memHandle stored = bitmap->GetData();
    if (!stored) return nullptr;
    // The painting covers the canvas, whatever the size at which it was kept.
    auto component = std::make_unique<RMovieComponent>(&record, Kind::kComponentPicture,
                                                       Rect::OfSize(PageScreen::CanvasRect().GetSize()), duration, 0);
    // A painting that cannot be prepared is left out and the export goes on, unlike the sounds and
    // movies, whose failed Prepare throws.
    if (component->Prepare(memBytes(stored)) != kNoError) return nullptr;
    component->SetStartTime(start);
    return component;
}

std::unique_ptr<RMovieComponent> MakePageImageComponent(ExportMovieRecord& record, RPageData& page, RPageObject* bitmap,
                                                        std::int64_t start, std::int64_t duration) {
    if (!bitmap) return nullptr;
    // The easel may hold strokes that the page's picture does not have yet, and without them it is not the child's.
    if (const Status status = page.RefreshPainting()) throw CAException(status);
    const Rect canvas = PageScreen::CanvasRect();
    // The port reaches from the origin to the canvas's far corner, so that the page can draw in
    // its own coordinates. A canvas from 10, 20 to 650, 500 needs a port of 650 by 500, of which
    // the 640 by 480 inside the canvas is used.
    const dcOwnedPort port(Size{canvas.right, canvas.bottom});
    if (!port) throw CAException(kComponentUnavailable);
    ClearGWorldRect(port.id(), canvas);
    DrawPageWithWords(page, port.id());
    // The port's alpha is scratch; the picture is the opaque ground of the movie.
    port.pixels().Crop(canvas).Transform([](Pixel p) { return WithAlpha(p, 255); });
    auto component = MakeStillPictureComponent(record, port.id(), canvas, start, duration);
    component->mStretchToFill = true;
    return component;
}

std::unique_ptr<RMovieComponent> MakeFlashComponent(ExportMovieRecord& record, RPageObject* object, RPage& page,
                                                    bool ofPage, std::int64_t start, std::int64_t duration,
                                                    int option) {
    auto* animation = dynamic_cast<RVectorGraphicPageObject*>(object);
    // A null object also fails the cast, so `object` is not touched before that has been tested.
    if (!animation || !object->GetRect().Intersects(PageScreen::CanvasRect())) return nullptr;
    // The copy is made from the animation's record, so an object whose record is not loaded yet
    // must be loaded first.
    if (!animation->GetRecord()) page.GetData().LoadObjectData(*object, false);
    // On a slide the interval comes before the given duration, and on a page the given duration
    // stands. If what results is 0, the still time replaces it, so the movie made below does not
    // get a length of 0.
    if (!ofPage) duration = SlideMilliseconds(page, duration);
    if (duration == 0) duration = kStillPageMilliseconds;
    // As long as one round of the animation; a still lasts as long as the page.
    std::shared_ptr<platform::EditableMovie> movie = MakeQuickTimeMovieFromFlashObject(*animation, duration);
    if (!movie) return nullptr;

    auto component = std::make_unique<RMovieComponent>(&record, Kind::kComponentMovie,
                                                       RelativeToCanvas(object->GetRect()), start, option);
    // The movie inside is one round long and this is the time to cover, so a round of 2 seconds is
    // shown five times in 10 seconds.
    component->SetDuration(duration);
    ThrowIfError(component->Prepare(std::move(movie)));
    return component;
}

std::unique_ptr<platform::MovieReader> OpenPageMovie(const RPageObject& object) {
    const OwnedHandle stored = object.CopyData();
    if (!stored) return nullptr;
    const ByteSpan bytes = memBytes(stored);
    Status status = kNoError;
    // The reader gets bytes that it can share in owning, since `stored` is released when this
    // function returns. The status is not passed on: callers learn of a failure from the null
    // reader.
    return platform::OpenMovieInMemory(std::make_shared<const Bytes>(bytes.begin(), bytes.end()), status);
}

std::int64_t GetMovieLength(const platform::MovieReader& movie) {
    return static_cast<std::int64_t>(std::llround(movie.GetDuration() * 1000));
}

std::unique_ptr<RMovieComponent> MakeSlideMovieComponent(ExportMovieRecord& record, const RPageObject& object,
                                                         const RPage& slide, std::int64_t start, std::int64_t duration,
                                                         int option) {
    // Tested before the movie is opened, so an unreadable movie outside the canvas is left out and
    // does not stop the export.
    if (!object.GetRect().Intersects(PageScreen::CanvasRect())) return nullptr;
    std::unique_ptr<platform::MovieReader> movie = OpenPageMovie(object);
    if (!movie) throw CAException(kMovieMissing);
    duration = SlideMilliseconds(slide, duration);
    if (duration == 0) duration = kStillPageMilliseconds;
    return MakeMovieTracksComponent(record, std::move(movie), object, start, duration, option);
}

std::unique_ptr<RMovieComponent> MakePageMovieComponent(ExportMovieRecord& record,
                                                        std::unique_ptr<platform::MovieReader> movie,
                                                        const RPageObject& object, const RPage& page,
                                                        std::int64_t start, std::int64_t duration, int option) {
    if (!object.GetRect().Intersects(PageScreen::CanvasRect())) return nullptr;
    if (!movie) throw CAException(kMovieMissing);
    // The order of choice is the reverse of a slide's. With an interval of 8 seconds and a
    // duration of 3000, a page's movie lasts 3000 ms, while a slide's that does not wait for its
    // sound lasts 8000.
    if (duration <= 0) duration = static_cast<std::int64_t>(static_cast<double>(page.GetSlideEntry().mInterval) * 1000);
    return MakeMovieTracksComponent(record, std::move(movie), object, start, duration, option);
}

std::unique_ptr<RMovieComponent> MakeTransitionComponent(ExportMovieRecord& record, std::int64_t start,
                                                         std::int64_t duration, int fromSlide, int toSlide) {
    auto component = std::make_unique<RMovieComponent>(&record, Kind::kComponentTransition,
                                                       Rect::OfSize(PageScreen::CanvasRect().GetSize()), start, 0);
    component->SetDuration(duration);
    // The component is given the two slide numbers here and no pictures; unlike the other
    // builders, this one does not call Prepare.
    component->SetTransitionSlides(fromSlide, toSlide);
    return component;
}

}  // namespace Tintora
