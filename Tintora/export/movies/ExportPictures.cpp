/*
 * Makes the pictures an export's movie shows: animations, stored images, pages with their words,
 * slides, and transitions between two pictures. Each source draws in Render when a time is asked
 * for, and the functions at the end hand sources out or lay them as tracks into a movie. Still
 * pictures go through one shared cache, found by the address of the source, while an animation
 * keeps its own running movie and can go back only by starting a new one. Sizes must match
 * exactly: a still or an animation whose picture differs from the view it is given answers false
 * instead of scaling.
 */
#include "Tintora/export/movies/ExportPictures.h"

#include "Gravix/additions/CAException.h"

#include <cmath>
#include <functional>

#include "Gravix/flash/streams/mstream.h"
#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/dcScopes.h"
#include "Gravix/graphics/effects/EffectDescription.h"
#include "Gravix/graphics/effects/TransitionKernels.h"
#include "Tintora/Sources/vDriver/flash/RFlashMovie.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/document/objects/RVectorGraphicPageObject.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPageData.h"
#include "Tintora/export/movies/MovieComponents.h"
#include "Tintora/export/movies/SlideExport.h"

namespace Tintora {
namespace {

// An animation as it plays on the page: one pass through its longest timeline, sprites included, by a clock of its own
// that moves one frame at a time, and then its last frame held. Its sounds stay silent; the page's own are the movie's.
class AnimationSource final : public platform::PictureSource {
public:
    // `make` gives the movie afresh, as it stands once loaded, and `movie` is the first it gave.
    AnimationSource(std::unique_ptr<RFlashMovie> movie, std::function<std::unique_ptr<RFlashMovie>()> make, Size size)
        : mMake(std::move(make)), mMovie(std::move(movie)), mSize(size) {
        // The first movie comes fresh from `make`, so it needs only to be started, not made again.
        Start();
    }

    Size GetSize() const override { return mSize; }
    double GetDuration() const override {
        // In seconds, from a period in milliseconds: 100 frames of 40 ms last 4 s. The 0 of a
        // still lets the caller choose how long it shows.
        return mMovie->IsAnimated() ? mMovie->GetFrameLimit() * mMovie->GetFramePeriod() / 1000.0 : 0;
    }

    bool Render(double seconds, PixelView into) override {
        // A period of 0 would make the quotient below infinite or not a number, which cannot be
        // cast to an int.
        const int period = std::max(1, mMovie->GetFramePeriod());
        if (mMovie->IsAnimated()) {
            // With 100 frames of 40 ms, 1 s asks for frame 25; 4 s asks for 100 and is cut to 99,
            // the last, which is held from then on.
            const int wanted =
                std::min(mMovie->GetFrameLimit() - 1, static_cast<int>(std::floor(seconds * 1000 / period)));
            // An earlier frame needs a new pass. Later ones are reached by drawing each frame
            // between, from 10 to 13 as 11, 12 and 13, so that the sprites move with the root.
            if (wanted < mFrame) Restart();
            while (mFrame < wanted) mMovie->Render(static_cast<std::uint32_t>(++mFrame * period));
        }
        // The only drawing for frame 0 and for a movie that is not animated, where the loop above
        // does nothing.
        mMovie->Render(static_cast<std::uint32_t>(mFrame * period));
        const PixelView drawn = mMovie->GetFrameBuffer().GetPixels();
        into.Fill(0);
        // The view is already cleared, so a frame buffer of another size leaves it transparent
        // instead of holding an older frame.
        if (drawn.GetSize() != into.GetSize()) return false;
        CopyPixels(into, drawn);
        into.Transform(platform::Unpremultiplied);
        return true;
    }

private:
    // As Play starts it on the page, with the clock at 0. A new movie, since going back to the first frame of the root
    // leaves its sprites where they were.
    void Restart() {
        // If no new movie can be made, the old one is kept, so mMovie is never null, and started
        // over.
        if (std::unique_ptr<RFlashMovie> fresh = mMake()) mMovie = std::move(fresh);
        Start();
    }
    void Start() {
        // The option is set on the movie's own player, so it is set again for each new movie,
        // before that movie starts.
        mMovie->GetPlayer().setOptions(swf::player::kSilent);
        mMovie->Start(0);
        mFrame = 0;
    }

    std::function<std::unique_ptr<RFlashMovie>()> mMake;
    std::unique_ptr<RFlashMovie> mMovie;
    Size mSize;
    // Of the pass: 0 at the start.
    int mFrame = 0;
};

// The pictures of the slides last drawn.
class SlideCache {
public:
    static SlideCache& Shared() {
        static SlideCache cache;
        return cache;
    }

    // The pointer lasts only until the next Keep or Forget, as either may move the entries.
    const platform::Image* Find(const void* owner) const {
        for (const auto& [key, image] : mEntries)
            if (key == owner) return &image;
        return nullptr;
    }
    const platform::Image& Keep(const void* owner, platform::Image image) {
        // The oldest entry goes, however recently it was found: with A, B and C kept, D pushes out
        // A. Keep does not look for an entry of the same owner, so call Find first.
        if (mEntries.size() == kSize) mEntries.erase(mEntries.begin());
        return mEntries.emplace_back(owner, std::move(image)).second;
    }
    void Forget(const void* owner) {
        std::erase_if(mEntries, [owner](const auto& entry) { return entry.first == owner; });
    }

private:
    // A transition needs two slides; a slide, its picture without animations.
    static constexpr std::size_t kSize = 3;
    std::vector<std::pair<const void*, platform::Image>> mEntries;
};

// A picture drawn or decoded when it is first shown, and kept only among the last few.
class CachedPicture : public platform::PictureSource {
public:
    // A later picture may get the same address, and would then be shown with this one's image.
    ~CachedPicture() override { SlideCache::Shared().Forget(this); }

    Size GetSize() const override { return PageScreen::CanvasRect().GetSize(); }
    double GetDuration() const override { return 0; }
    bool Render(double /*seconds*/, PixelView into) override {
        const platform::Image* picture = SlideCache::Shared().Find(this);
        // Make has finished before Keep changes the entries. An empty image from a Make that
        // failed is kept too, and is turned down by the size check below.
        if (!picture) picture = &SlideCache::Shared().Keep(this, Make());
        if (picture->GetSize() != into.GetSize()) return false;
        CopyPixels(into, picture->View());
        return true;
    }

private:
    virtual platform::Image Make() const = 0;
};

// An image held in its stored form and decoded only to be shown. Its size is its own, not the
// canvas's, and any transparency is made opaque.
class StoredPicture final : public CachedPicture {
public:
    explicit StoredPicture(Bytes block) : mBlock(std::move(block)), mSize(dcGetBitmapSize(mBlock)) {}
    Size GetSize() const override { return mSize; }

private:
    platform::Image Make() const override {
        platform::Image picture = DecodeImage(mBlock);
        picture.View().Transform([](Pixel p) { return WithAlpha(p, 255); });
        return picture;
    }

    // Must stay declared before mSize, which the constructor measures from this member after
    // `block` has been moved away.
    Bytes mBlock;
    Size mSize;
};

// The canvas's area of a port of the canvas's place, opaque.
platform::Image DrawnOnCanvas(const std::function<void(dcPortID)>& draw) {
    const Rect canvas = PageScreen::CanvasRect();
    // The port starts at 0, so that drawing can use the canvas's own coordinates. A canvas from
    // (10, 20) to (650, 500) gets a port of 650 by 500, and the crop keeps its 640 by 480.
    const dcOwnedPort port(Size{canvas.right, canvas.bottom});
    if (!port) return {};
    ClearGWorldRect(port.id(), canvas);
    draw(port.id());
    platform::Image picture(port.pixels().Crop(canvas));
    picture.View().Transform([](Pixel p) { return WithAlpha(p, 255); });
    return picture;
}

class PageWithWordsPicture final : public CachedPicture {
public:
    explicit PageWithWordsPicture(RPageData& page) : mPage(page) {}

private:
    platform::Image Make() const override {
        const bool built = mPage.IsObjectListBuilt();
        // Drawing may come long after this source was made, when the page's objects are no longer
        // loaded. They are then loaded for this one picture and released after it; a list that was
        // already built is left alone.
        if (!built && mPage.LoadAll() != kNoError) return {};
        platform::Image picture = DrawnOnCanvas([&](dcPortID port) { DrawPageWithWords(mPage, port); });
        if (!built) mPage.ReleaseObjects();
        return picture;
    }

    // Not owned: the page must outlive this source.
    RPageData& mPage;
};

class SlidePicture final : public CachedPicture {
public:
    explicit SlidePicture(int slideNumber) : mSlideNumber(slideNumber) {}

private:
    platform::Image Make() const override {
        return DrawnOnCanvas([&](dcPortID port) { DrawSlideForExport(mSlideNumber, port); });
    }

    // Looked up when the picture is drawn, so it shows the slide that has this number at that
    // time.
    int mSlideNumber = 0;
};

// Blends two pictures, both drawn at their time 0. `from` may be null, but `to` may not, since it
// gives the size.
class TransitionSource final : public platform::PictureSource {
public:
    TransitionSource(std::shared_ptr<platform::PictureSource> from, std::shared_ptr<platform::PictureSource> to,
                     std::optional<EffectDescription> effect, double seconds)
        : mFrom(std::move(from)), mTo(std::move(to)), mEffect(effect), mSeconds(seconds) {}

    Size GetSize() const override { return mTo->GetSize(); }
    double GetDuration() const override { return mSeconds; }
    bool Render(double seconds, PixelView into) override {
        // The white stays as the starting picture when there is no `from` or its size differs.
        const platform::Image from(GetSize(), 0xFFFFFFFF), to(GetSize());
        if (mFrom && mFrom->GetSize() == GetSize()) mFrom->Render(0, from.View());
        mTo->Render(0, to.View());
        // Half a second into 2 s gives 0.25. A transition without length counts as finished.
        const float progress = mSeconds > 0 ? static_cast<float>(std::clamp(seconds / mSeconds, 0.0, 1.0)) : 1;
        // Without an effect, or with one that cannot be drawn, the new picture shows from the
        // first moment, as a plain cut.
        if (!mEffect || !RenderTransition(*mEffect, from.View(), to.View(), progress, into))
            CopyPixels(into, to.View());
        into.Transform([](Pixel p) { return WithAlpha(p, 255); });
        return true;
    }

private:
    std::shared_ptr<platform::PictureSource> mFrom;
    std::shared_ptr<platform::PictureSource> mTo;
    std::optional<EffectDescription> mEffect;
    double mSeconds = 0;
};

}  // namespace

void DrawPageWithWords(RPageData& page, dcPortID port) {
    RPageObject* bitmap = page.GetPageBitmap();
    // Data is loaded before each drawing, and the painting is drawn first so that the words lie
    // over it.
    if (bitmap) page.LoadObjectData(*bitmap, false);
    PageScreen::DrawPainting(bitmap ? bitmap->GetData() : nullptr, port);
    RIterator iterator;
    for (RPageObject* text = nullptr; page.NextExistingObject(iterator, text, kTextObject);) {
        page.LoadObjectData(*text, false);
        text->Draw(text->GetRect(), port);
    }
}

std::shared_ptr<platform::PictureSource> MakeStoredPicture(Bytes block) {
    return std::make_shared<StoredPicture>(std::move(block));
}

std::shared_ptr<platform::PictureSource> MakePageWithWordsPicture(RPageData& page) {
    return std::make_shared<PageWithWordsPicture>(page);
}

std::shared_ptr<platform::PictureSource> MakeSlidePicture(int slideNumber) {
    return std::make_shared<SlidePicture>(slideNumber);
}

std::shared_ptr<platform::PictureSource> MakeAnimationPicture(const RVectorGraphicPageObject& object) {
    const RFlashMovie* record = object.GetRecord();
    if (!record) return nullptr;
    // The source plays from this copy of the data, so it does not depend on the object after this
    // function returns.
    auto copy = std::make_shared<swf::mstream>();
    if (record->WriteMovieData(*copy) != kNoError) return nullptr;
    const Rect rect = record->GetRect();
    const bool flipX = record->IsFlippedHorizontally(), flipY = record->IsFlippedVertically();
    const auto make = [copy, rect, flipX, flipY]() -> std::unique_ptr<RFlashMovie> {
        // All copies of this function share the stream, and the writing or the last load left its
        // position elsewhere.
        copy->seek(0);
        auto movie = std::make_unique<RFlashMovie>(rect);
        if (!movie->Load(*copy)) return nullptr;
        movie->SetRect(rect);
        movie->SetFlip(flipX, flipY);
        return movie;
    };
    // Loading once here refuses an animation that cannot be read before any track is made of it.
    std::unique_ptr<RFlashMovie> first = make();
    if (!first) return nullptr;
    return std::make_shared<AnimationSource>(std::move(first), make, rect.GetSize());
}

bool AddFlashFramesToMedia(platform::EditableMovie& movie, std::shared_ptr<platform::PictureSource> frames,
                           std::int64_t stillMilliseconds) {
    if (!frames) return false;
    const double seconds =
        frames->GetDuration() > 0 ? frames->GetDuration() : static_cast<double>(stillMilliseconds) / 1000;
    const auto length = static_cast<platform::MovieTime>(seconds * movie.GetTimeScale());
    // Read before `frames` is moved into the track. It stays 0 for a still, even though `length`
    // is then the still's time: 5000 ms at a time scale of 600 gives 3000 units.
    const double round = frames->GetDuration();
    movie.AddPictureTrack(std::move(frames), Rect::OfSize(movie.GetFrameSize()), 0).edits =
        movie.Fill(0, length, round, false);
    return true;
}

std::shared_ptr<platform::EditableMovie> MakeQuickTimeMovieFromFlashObject(const RVectorGraphicPageObject& object,
                                                                           std::int64_t stillMilliseconds) {
    std::shared_ptr<platform::PictureSource> frames = MakeAnimationPicture(object);
    if (!frames) return nullptr;
    // The movie takes the animation's size, so the track, which fills the frame, is not scaled.
    auto movie = std::make_shared<platform::EditableMovie>(frames->GetSize());
    if (!AddFlashFramesToMedia(*movie, std::move(frames), stillMilliseconds)) return nullptr;
    return movie;
}

std::shared_ptr<platform::PictureSource> MakeTransitionPicture(std::shared_ptr<platform::PictureSource> from,
                                                               std::shared_ptr<platform::PictureSource> to,
                                                               ByteSpan effectFile, double seconds) {
    const std::optional<EffectDescription> effect = EffectDescription::Parse(effectFile);
    // An empty file means a transition without an effect; one that has content but cannot be
    // parsed is an error.
    if (!effect && !effectFile.empty()) return nullptr;
    return std::make_shared<TransitionSource>(std::move(from), std::move(to), effect, seconds);
}

void AddTransitionEffectTrack(ExportMovieRecord& record, std::int64_t startMs, std::int64_t durationMs,
                              std::shared_ptr<platform::PictureSource> a, std::shared_ptr<platform::PictureSource> b,
                              ByteSpan effect) {
    platform::EditableMovie* movie = GetExportMovie(record);
    if (!movie) throw CAException(platform::kParameterError);
    auto picture = MakeTransitionPicture(std::move(a), std::move(b), effect, static_cast<double>(durationMs) / 1000);
    if (!picture) throw CAException(platform::kParameterError);
    // Read before the picture is moved away. It equals the track's time, 1500 ms being 1.5 s, so
    // the effect runs exactly once from start to end.
    const double seconds = picture->GetDuration();
    movie->AddPictureTrack(std::move(picture), Rect::OfSize(movie->GetFrameSize()), 0).edits =
        movie->Fill(movie->FromMilliseconds(startMs), movie->FromMilliseconds(durationMs), seconds, true);
}

}  // namespace Tintora
