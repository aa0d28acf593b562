/*
 * Works out what a movie made of tracks shows and sounds like at a given moment. Fill lays out
 * edits for a stretch of the time line; the two render methods read the edits stored in the
 * tracks. For pictures, the edit that covers the time is found, the time is mapped into the
 * source's own seconds, and the result is drawn over the layers behind it. For sound, each edit is
 * cut to the frames asked for and added to the mix. Movie times stay whole units until they are
 * divided by the time scale to give seconds.
 */
#include "platform/movies/EditableMovie.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/graphics/Canvas.h"

namespace platform {
namespace {

// An edit covers its start but not its end: with edits over 0 to 600 and 600 to 1200, time 600
// belongs to the second. Where edits overlap the first in the list wins, and a gap gives null.
const MovieEdit* EditAt(const std::vector<MovieEdit>& edits, MovieTime time) {
    for (const MovieEdit& edit : edits)
        if (time >= edit.start && time < edit.start + edit.duration) return &edit;
    return nullptr;
}

// Keeps the proportion between the two lengths. An edit 2 seconds long from second 1, playing 4
// seconds of source from second 10, gives at 1.5: 10 + 0.5 / 2 * 4 = 11. An edit without length
// stays at its source start.
double SourceSeconds(const MovieEdit& edit, double movieSeconds, double editStart, double editLength) {
    return edit.sourceStart + (editLength > 0 ? (movieSeconds - editStart) / editLength * edit.sourceDuration : 0);
}

// Works in place. Rows are swapped from the outside inwards, so the middle one of an odd number
// stays where it is.
void Flip(PixelView pixels, bool horizontally, bool vertically) {
    if (horizontally)
        for (int row = 0; row < pixels.height; ++row) std::ranges::reverse(pixels.RowSpan(row));
    if (vertically)
        for (int top = 0, bottom = pixels.height - 1; top < bottom; ++top, --bottom)
            std::ranges::swap_ranges(pixels.RowSpan(top), pixels.RowSpan(bottom));
}

}  // namespace

bool StillPicture::Render(double /*seconds*/, PixelView into) {
    CopyPixels(into, mImage.View());
    return true;
}

// The latest end, not the sum of lengths, so gaps count and a movie without edits lasts 0.
MovieTime EditableMovie::GetDuration() const {
    MovieTime end = 0;
    const auto extend = [&end](const std::vector<MovieEdit>& edits) {
        for (const MovieEdit& edit : edits) end = std::max(end, edit.start + edit.duration);
    };
    for (const PictureTrack& track : mPictures) extend(track.edits);
    for (const SoundTrack& track : mSounds) extend(track.edits);
    return end;
}

// The reference points into the vector, and adding another picture track may move it: set the
// flips and edits before then. A new track has no edits and so shows nothing yet.
PictureTrack& EditableMovie::AddPictureTrack(std::shared_ptr<PictureSource> source, const Rect& frame, int layer) {
    return mPictures.emplace_back(PictureTrack{.source = std::move(source), .frame = frame, .layer = layer});
}

SoundTrack& EditableMovie::AddSoundTrack(std::shared_ptr<const SoundSamples> sound, float volume) {
    return mSounds.emplace_back(SoundTrack{.sound = std::move(sound), .volume = volume});
}

std::vector<MovieEdit> EditableMovie::Fill(MovieTime start, MovieTime duration, double sourceLength,
                                           bool stretch) const {
    if (duration <= 0) return {};
    const double seconds = static_cast<double>(duration) / mTimeScale;
    // One edit is enough here. For a source of 10 seconds over 4, stretching plays all 10 and
    // otherwise only the first 4 are used. A source without length gets 0, so every time maps to
    // its start.
    if (sourceLength <= 0 || stretch || sourceLength >= seconds)
        return {{start, duration, 0, sourceLength <= 0 ? 0 : stretch ? sourceLength : seconds}};
    std::vector<MovieEdit> edits;
    // A source of 2.5 seconds over 6, at 600 units a second, has length 1500 and gives pieces of
    // 1500, 1500 and 600. One so short that it rounds to 0 units gives no edits, as the loop would
    // otherwise never advance.
    const auto length = static_cast<MovieTime>(std::llround(sourceLength * mTimeScale));
    for (MovieTime at = start; at < start + duration && length > 0; at += length) {
        const MovieTime piece = std::min(length, start + duration - at);
        edits.push_back({at, piece, 0, static_cast<double>(piece) / mTimeScale});
    }
    return edits;
}

void EditableMovie::RenderFrame(MovieTime time, PixelView into) const {
    into.Fill(0xFFFFFFFF);
    // Indices are sorted so that the tracks keep their own order. The sort is stable: layers 0, 5,
    // 5 are drawn as tracks 1, 2, 0, and of two tracks in one layer the later lies on top.
    std::vector<std::size_t> order(mPictures.size());
    std::iota(order.begin(), order.end(), 0);
    // The back-most first.
    std::ranges::stable_sort(order, std::greater{}, [this](std::size_t i) { return mPictures[i].layer; });

    Canvas canvas(into);
    const double seconds = static_cast<double>(time) / mTimeScale;
    for (const std::size_t index : order) {
        const PictureTrack& track = mPictures[index];
        const MovieEdit* edit = EditAt(track.edits, time);
        if (!edit || !track.source || track.frame.IsEmpty()) continue;
        const Image picture(track.source->GetSize());
        const double editStart = static_cast<double>(edit->start) / mTimeScale;
        const double editLength = static_cast<double>(edit->duration) / mTimeScale;
        if (!track.source->Render(SourceSeconds(*edit, seconds, editStart, editLength), picture.View())) continue;
        // Turned over in this frame's own picture, so the source is not changed and the next frame
        // starts afresh.
        Flip(picture.View(), track.flipHorizontally, track.flipVertically);
        canvas.DrawImage({picture.View(), AlphaKind::kStraight}, RectF::From(track.frame));
    }
}

// The length of `left` sets how many frames are made, so `right` must be at least as long.
void EditableMovie::RenderSound(int rate, std::int64_t first, std::span<float> left, std::span<float> right) const {
    std::ranges::fill(left, 0.0F);
    std::ranges::fill(right, 0.0F);
    for (const SoundTrack& track : mSounds) {
        const SoundSamples& sound = *track.sound;
        const std::int64_t frames = static_cast<std::int64_t>(sound.samples.size()) / std::max(1, sound.channels);
        for (const MovieEdit& edit : track.edits) {
            const double editStart = static_cast<double>(edit.start) / mTimeScale;
            const double editLength = static_cast<double>(edit.duration) / mTimeScale;
            // Both limits round up, so of two edits that meet at frame 73.5 one ends with frame 73
            // and the other begins with 74.
            const auto begin = std::max(first, static_cast<std::int64_t>(std::ceil(editStart * rate)));
            const auto end = std::min(first + std::ssize(left),
                                      static_cast<std::int64_t>(std::ceil((editStart + editLength) * rate)));
            // Source frames for each frame put out: an unstretched sound of 22050 played at 44100
            // steps by 0.5, so each sample is used twice.
            const double step = editLength > 0 ? edit.sourceDuration / editLength * sound.sampleRate / rate : 0;
            // Where the source stands at `begin`, which may be well inside the edit. Computed from
            // the time line and not from an earlier call, so stretches can be asked for in any
            // order.
            double source =
                (edit.sourceStart + (static_cast<double>(begin) / rate - editStart) * step * rate / sound.sampleRate) *
                sound.sampleRate;
            for (std::int64_t frame = begin; frame < end; ++frame, source += step) {
                const auto at = static_cast<std::int64_t>(source);
                if (at < 0 || at >= frames) continue;
                const float* sample = &sound.samples[static_cast<std::size_t>(at * sound.channels)];
                // Mono goes to both sides; of more than two channels the first two are heard.
                const float l = sample[0], r = sound.channels > 1 ? sample[1] : sample[0];
                left[static_cast<std::size_t>(frame - first)] += l * track.volume;
                right[static_cast<std::size_t>(frame - first)] += r * track.volume;
            }
        }
    }
    // Only once all tracks are added: 0.8 + 0.6 - 0.5 gives 0.9, where limiting on the way would
    // give 0.5.
    for (const std::span<float> channel : {left, right})
        for (float& sample : channel) sample = std::clamp(sample, -1.0F, 1.0F);
}

}  // namespace platform
