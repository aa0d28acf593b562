/*
 * Supplies what an exported movie draws and plays: picture sources for animations, slides and
 * transitions, and the decoded samples of a sound. A source does its drawing in Render, when a
 * frame is asked for. Slide sources share one small cache of finished pictures, and a transition
 * draws through the two sources it is given, so slides in a transition use that cache too. A
 * Render that returns false has no picture of the wanted size.
 */
#include "Tintora/export/movies/MovieSources.h"

#include <cmath>

#include "Gravix/additions/CAException.h"
#include "Gravix/audio/waves/waveObj.h"
#include "Gravix/flash/streams/mstream.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/dcScopes.h"
#include "Gravix/graphics/effects/EffectDescription.h"
#include "Gravix/graphics/effects/TransitionKernels.h"
#include "Tintora/Sources/vDriver/flash/RFlashMovie.h"
#include "Tintora/document/objects/RVectorGraphicPageObject.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPageData.h"

namespace Tintora {
namespace {

// Gives one sample as a float from -1 up to about 1. A bit depth without a case of its own becomes
// silence.
float SampleAt(const std::uint8_t* bytes, const platform::AudioFormat& format) {
    const auto word = [&](int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            // The most significant byte is taken first in either byte order, so little-endian
            // bytes are read from the last to the first.
            const int index = format.isBigEndian ? i : count - 1 - i;
            value = value << 8 | bytes[index];
        }
        return value;
    };
    switch (format.bits) {
        case 8:
            // Samples of 8 bits are unsigned with silence at 128: 0 becomes -1 and 192 becomes
            // 0.5.
            return (static_cast<float>(bytes[0]) - 128) / 128;
        case 16:
            // The cast to 16 signed bits brings back the sign: 0xC000 is -16384 and gives -0.5.
            return static_cast<float>(static_cast<std::int16_t>(word(2))) / 32768;
        case 32: {
            const std::uint32_t value = word(4);
            if (format.isFloat) return std::bit_cast<float>(value);
            return static_cast<float>(static_cast<std::int32_t>(value) / 2147483648.0);
        }
        default:
            return 0;
    }
}

// Plays its own copy of a Flash movie. `mFrame` is the frame, counted from 1, at which that copy
// stands, so each Rewind and StepForward has to be matched by a change of it.
class AnimationSource final : public platform::PictureSource {
public:
    AnimationSource(std::unique_ptr<RFlashMovie> movie, Size size) : mMovie(std::move(movie)), mSize(size) {
        mMovie->Rewind();
    }

    Size GetSize() const override { return mSize; }
    double GetDuration() const override {
        return mMovie->IsAnimated() ? mMovie->GetData().frameCount * mMovie->GetFramePeriod() / 1000.0 : 0;
    }

    bool Render(double seconds, PixelView into) override {
        if (mMovie->IsAnimated()) {
            const int period = std::max(1, mMovie->GetFramePeriod());
            // Frame for a time, held at the last one: with 10 frames of 100 ms, 0.25 seconds gives
            // 1 + 2 = frame 3, and 5 seconds gives frame 10.
            const int wanted =
                1 + std::min(mMovie->GetData().frameCount - 1, static_cast<int>(std::floor(seconds * 1000 / period)));
            // The movie is moved by stepping forward, so an earlier frame is reached from the
            // start again. Asking for times in rising order avoids that.
            if (wanted < mFrame) {
                mMovie->Rewind();
                mFrame = 1;
            }
            for (; mFrame < wanted; ++mFrame) mMovie->StepForward();
        }
        mMovie->Render();
        const PixelView drawn = mMovie->GetFrameBuffer().GetPixels();
        // Cleared before the sizes are compared, so that a frame that does not fit leaves the
        // target transparent.
        into.Fill(0);
        if (drawn.GetSize() != into.GetSize()) return false;
        CopyPixels(into, drawn);
        into.Transform(platform::Unpremultiplied);
        return true;
    }

private:
    std::unique_ptr<RFlashMovie> mMovie;
    Size mSize;
    int mFrame = 1;
};

// The pictures of the slides last drawn.
class SlideCache {
public:
    static SlideCache& Shared() {
        static SlideCache cache;
        return cache;
    }

    // The pointer is good until the next Keep or Forget, either of which may move or remove
    // entries.
    const platform::Image* Find(const void* owner) const {
        for (const auto& [key, image] : mEntries)
            if (key == owner) return &image;
        return nullptr;
    }
    const platform::Image& Keep(const void* owner, platform::Image image) {
        // The entry drawn longest ago goes first; being found again does not make an entry
        // younger.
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

class SlideSource final : public platform::PictureSource {
public:
    SlideSource(RPageData& page, bool allObjects) : mPage(page), mAllObjects(allObjects) {}
    // Entries are keyed by the source's address. Without this, a later source created at the same
    // address would be shown the old slide's picture.
    ~SlideSource() override { SlideCache::Shared().Forget(this); }

    Size GetSize() const override { return PageScreen::CanvasRect().GetSize(); }
    double GetDuration() const override { return 0; }
    bool Render(double /*seconds*/, PixelView into) override {
        const platform::Image* picture = SlideCache::Shared().Find(this);
        if (!picture) picture = &SlideCache::Shared().Keep(this, Draw());
        if (picture->GetSize() != into.GetSize()) return false;
        CopyPixels(into, picture->View());
        return true;
    }

private:
    platform::Image Draw() const {
        // A page whose objects were not built is loaded for this drawing alone and released again.
        // One that was already built is in use elsewhere and keeps its objects. If loading fails,
        // the empty picture does not match the target's size and Render returns false.
        const bool built = mPage.IsObjectListBuilt();
        if (!built && mPage.LoadAll() != kNoError) return {};
        platform::Image picture = DrawPagePicture(mPage, mAllObjects);
        if (!built) mPage.ReleaseObjects();
        return picture;
    }

    // Held by reference, so the page must outlive this source.
    RPageData& mPage;
    bool mAllObjects = false;
};

class TransitionSource final : public platform::PictureSource {
public:
    TransitionSource(std::shared_ptr<platform::PictureSource> from, std::shared_ptr<platform::PictureSource> to,
                     std::optional<EffectDescription> effect, double seconds)
        : mFrom(std::move(from)), mTo(std::move(to)), mEffect(effect), mSeconds(seconds) {}

    Size GetSize() const override { return mTo->GetSize(); }
    double GetDuration() const override { return mSeconds; }
    bool Render(double seconds, PixelView into) override {
        // The first picture starts as opaque white, which stays when there is no `mFrom` or when
        // its size differs from that of the second.
        const platform::Image from(GetSize(), 0xFFFFFFFF), to(GetSize());
        if (mFrom && mFrom->GetSize() == GetSize()) mFrom->Render(0, from.View());
        mTo->Render(0, to.View());
        // After 0.5 of 2 seconds the progress is 0.25. A transition without a length is at its end
        // at once.
        const float progress = mSeconds > 0 ? static_cast<float>(std::clamp(seconds / mSeconds, 0.0, 1.0)) : 1;
        // An effect that is absent or cannot be rendered leaves the second picture, so the movie
        // goes on without the transition.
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

DecodedPageSound DecodeEngineSound(ByteSpan sound) {
    try {
        const OwnedHandle handle = memMakeHandle(sound);
        waveObj wave(handle.get());
        const platform::AudioFormat& format = wave.GetFormat();
        const waveHeader& header = wave.GetHeader();
        // Room for the whole sound: 1000 stereo frames of 16 bits are 4000 bytes, from which the
        // loop below makes 2000 samples, the channels still interleaved.
        Bytes decoded(static_cast<std::size_t>(header.frameCount) * format.BytesPerFrame());
        if (wave.GetDecoder().Read(decoded, 0) != kNoError) return {};
        auto samples = std::make_shared<platform::SoundSamples>();
        samples->sampleRate = format.sampleRate;
        samples->channels = format.channels;
        const std::size_t bytes = static_cast<std::size_t>(format.bits / 8);
        samples->samples.reserve(decoded.size() / std::max<std::size_t>(1, bytes));
        for (std::size_t at = 0; at + bytes <= decoded.size(); at += bytes)
            samples->samples.push_back(SampleAt(&decoded[at], format));
        return {samples, header.loopCount != 0};
    } catch (const CAException&) {
        return {};
    }
}

platform::Image DrawPagePicture(RPageData& page, bool allObjects) {
    const Rect canvas = PageScreen::CanvasRect();
    // Sized to the canvas's far corner so that objects draw at their page coordinates; the crop
    // below then takes away what lies outside the canvas.
    const dcOwnedPort port(Size{canvas.right, canvas.bottom});
    if (!port) return {};
    {
        const dcPortScope scope(port);
        dcPaintRect(canvas, kDcWhite);
    }
    if (allObjects) {
        page.Draw(port.id());
    } else {
        // The painting goes in first and the words after it, so that they lie on top. Each
        // object's data is loaded just before it is drawn, as it may not be in memory yet.
        RPageObject* bitmap = page.GetPageBitmap();
        if (bitmap) page.LoadObjectData(*bitmap, false);
        PageScreen::DrawPainting(bitmap ? bitmap->GetData() : nullptr, port.id());
        for (RPageObject* text : page.GetExistingObjects(kTextObject)) {
            page.LoadObjectData(*text, false);
            text->Draw(text->GetRect(), port.id());
        }
    }
    platform::Image picture(port.pixels().Crop(canvas));
    picture.View().Transform([](Pixel p) { return WithAlpha(p, 255); });
    return picture;
}

std::shared_ptr<platform::PictureSource> MakeAnimationSource(const RVectorGraphicPageObject& object) {
    const RFlashMovie* record = object.GetRecord();
    if (!record) return nullptr;
    swf::mstream copy;
    // The movie is written out and loaded again as a second one, so that stepping through it does
    // not move the animation on the page.
    if (record->WriteMovieData(copy) != kNoError) return nullptr;
    // Writing leaves the stream at its end, and Load has to read from the beginning.
    copy.seek(0);
    auto movie = std::make_unique<RFlashMovie>(record->GetRect());
    if (!movie->Load(copy)) return nullptr;
    movie->SetRect(record->GetRect());
    // The flips are set on the copy separately, so that it faces the same way as the one on the
    // page.
    movie->SetFlip(record->IsFlippedHorizontally(), record->IsFlippedVertically());
    return std::make_shared<AnimationSource>(std::move(movie), record->GetRect().GetSize());
}

std::shared_ptr<platform::PictureSource> MakeSlideSource(RPageData& page, bool allObjects) {
    return std::make_shared<SlideSource>(page, allObjects);
}

std::shared_ptr<platform::PictureSource> MakeTransitionSource(std::shared_ptr<platform::PictureSource> from,
                                                              std::shared_ptr<platform::PictureSource> to,
                                                              ByteSpan effectFile, double seconds) {
    // When Parse finds no effect, the source is still made and simply shows the second picture.
    return std::make_shared<TransitionSource>(std::move(from), std::move(to), EffectDescription::Parse(effectFile),
                                              seconds);
}

}  // namespace Tintora
