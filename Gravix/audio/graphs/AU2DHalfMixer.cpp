/*
 * Turns a point of a view into the settings of one mixer bus. Create builds the mixer and calls
 * Update, which computes the mapping, sends the current point and enters the default spatial type.
 * From then on SetPosition sends each new point through Normalize to the subclass's ApplyPosition,
 * which here makes a pan of it. SetViewRect replaces only the mapping.
 */
#include "Gravix/audio/graphs/AU2DHalfMixer.h"

#include "Gravix/additions/CAException.h"
#include "platform/audio/StereoMixer.h"

namespace {

// The transform that first scales a point by (sx, sy), then applies `transform`.
platform::Transform Scaled(const platform::Transform& transform, double sx, double sy) {
    // The offsets stay as they are, since the scaling comes before them.
    return {transform.a * sx, transform.b * sx, transform.c * sy, transform.d * sy, transform.tx, transform.ty};
}

// The transform that first moves a point by (x, y), then applies `transform`.
platform::Transform Translated(const platform::Transform& transform, double x, double y) {
    const platform::PointF moved = transform.Map({x, y});
    return {transform.a, transform.b, transform.c, transform.d, moved.x, moved.y};
}

// A view without width or height puts every point in the middle of that axis.
double ScaleOnto(double reference, double view) {
    return view != 0 ? reference / view : 0;
}

// NaN passes unchanged.
double Clamp(double value, double min, double max) {
    if (value > max) return max;
    if (value < min) return min;
    return value;
}

}  // namespace

platform::RectF AU2DHalfMixer::sDefaultViewRect{0, 0, 800, 600};
bool AU2DHalfMixer::sDefaultFlipped = false;

std::unique_ptr<AU2DHalfMixer> AU2DHalfMixer::Create(platform::AUBase& mixer, std::uint32_t element) {
    try {
        // The stereo mixer is the only mixer there is.
        if (dynamic_cast<platform::StereoMixer*>(&mixer) == nullptr) return nullptr;
        auto halfMixer = std::make_unique<AUPseudo2DHalfMixer>(mixer, element);
        // Runs after construction because Update calls virtual methods that the base constructor
        // could not reach in the subclass. If it throws, the half mixer is freed and the caller
        // gets null.
        halfMixer->Update();
        return halfMixer;
    } catch (...) {
        return nullptr;
    }
}

AU2DHalfMixer::AU2DHalfMixer()
    : mViewRect(sDefaultViewRect),
      mPosition{sDefaultViewRect.x + sDefaultViewRect.width / 2, sDefaultViewRect.y + sDefaultViewRect.height / 2},
      mFlipped(sDefaultFlipped) {}

platform::Transform AU2DHalfMixer::MakeTransform(const platform::RectF& viewRect, bool flipped) {
    // Each later step acts on the point earlier, so read from the bottom up: flip, move the centre
    // to the origin, scale. In a view of 0, 0, 800, 600 the point (600, 300) moves to (200, 0) and
    // scales by 2/800 to (0.5, 0).
    platform::Transform transform =
        Scaled({}, ScaleOnto(sReferenceRect.width, viewRect.width), ScaleOnto(sReferenceRect.height, viewRect.height));
    transform = Translated(transform, -(viewRect.x + viewRect.width / 2), -(viewRect.y + viewRect.height / 2));
    // Makes the mapping take height - y in place of y: at height 600, a y of 0 is mapped as 600
    // was before.
    if (flipped) transform = Translated(Scaled(transform, 1, -1), 0, -viewRect.height);
    return transform;
}

platform::PointF AU2DHalfMixer::Normalize(const platform::PointF& position) const {
    // In the default view x = 1000 maps to 1.5 and is clamped to 1, so a point outside sounds as
    // if on the edge.
    const platform::PointF mapped = mTransform.Map(position);
    return {Clamp(mapped.x, sReferenceRect.x, sReferenceRect.x + sReferenceRect.width),
            Clamp(mapped.y, sReferenceRect.y, sReferenceRect.y + sReferenceRect.height)};
}

void AU2DHalfMixer::Update() {
    mTransform = MakeTransform(mViewRect, mFlipped);
    // Goes past SetPosition, which would return early because mPosition is already the current
    // point.
    ApplyPosition(Normalize(mPosition));
    SetSpatialType(sDefaultSpatialType);
}

void AU2DHalfMixer::SetPosition(const platform::PointF& position) {
    if (position == mPosition) return;
    // Must come before the assignment: if it throws, mPosition keeps the old point.
    ApplyPosition(Normalize(position));
    mPosition = position;
}

void AU2DHalfMixer::SetSpatialType(std::uint32_t type) {
    // The type starts as 0, so the first Update does enter type 1; later ones skip it if it is
    // still set.
    if (type == mSpatialType) return;
    if (type == 1)
        EnterSpatialType1();
    else if (type == 2)
        EnterSpatialType2();
    else
        throw CAException(kBadSpatialTypeError);
    mSpatialType = type;
}

void AU2DHalfMixer::SetViewRect(const platform::RectF& viewRect, bool flipped) {
    const platform::RectF& old = mViewRect;
    if (viewRect.x == old.x && viewRect.y == old.y && viewRect.width == old.width && viewRect.height == old.height &&
        flipped == mFlipped)
        return;
    // Setting the same point again sends nothing even under the new mapping; Update does send it.
    mTransform = MakeTransform(viewRect, flipped);
    mViewRect = viewRect;
    mFlipped = flipped;
}

AUPseudo2DHalfMixer::AUPseudo2DHalfMixer(platform::AUBase& mixer, std::uint32_t element)
    : AUMixerWrapper(mixer, element) {}

void AUPseudo2DHalfMixer::ApplyPosition(const platform::PointF& normalized) {
    // Drops y: x = -1 gives 0.25, 0 gives 0.5 and 1 gives 0.75. Points that differ only in height
    // therefore give the same pan, and nothing is sent.
    const float pan = static_cast<float>(normalized.x) * 0.25F + 0.5F;
    if (pan == mPan) return;
    mPan = pan;
    ApplyPan();
}
