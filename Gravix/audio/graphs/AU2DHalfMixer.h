#pragma once

#include <memory>

#include "Gravix/audio/graphs/AUMixerWrapper.h"
#include "platform/graphics/Path.h"

// What a spatial type other than 1 (follows a point) or 2 (stays where it is put) is refused with.
inline constexpr platform::Status kBadSpatialTypeError = -222222;

// Places the sound of one mixer bus by a point of a view of the screen: the view is mapped onto a square from -1 to +1
// on both axes, and the subclass turns the mapped point into the mixer's settings. Takes no lock: its player keeps its
// callers apart.
class AU2DHalfMixer : public virtual AUMixerWrapperBase {
public:
    // Every mapped point is clamped into it.
    static constexpr platform::RectF sReferenceRect{-1, -1, 2, 2};
    // What new mixers copy; the program's spatial settings change them at start-up.
    static platform::RectF sDefaultViewRect;
    static bool sDefaultFlipped;
    static constexpr std::uint32_t sDefaultSpatialType = 1;

    // The half mixer that fits the mixer unit, placed at the centre of the default view and set to follow a point.
    // Null for a unit that is not a mixer, or when the unit refuses the first settings.
    static std::unique_ptr<AU2DHalfMixer> Create(platform::AUBase& mixer, std::uint32_t element);

    // Builds the mapping anew, places the sound again and enters the default spatial type.
    virtual void Update();

    // Nothing is sent for the point that is set already; the point is kept only once the unit took it.
    void SetPosition(const platform::PointF& position);
    void SetPosition(double x, double y) { SetPosition({x, y}); }
    const platform::PointF& GetPosition() const { return mPosition; }
    // 1 or 2; throws kBadSpatialTypeError for another type and keeps the old one.
    void SetSpatialType(std::uint32_t type);
    std::uint32_t GetSpatialType() const { return mSpatialType; }
    // The unit keeps what it has until the next new point.
    void SetViewRect(const platform::RectF& viewRect, bool flipped);

protected:
    AU2DHalfMixer();

    // The point mapped into the reference square.
    virtual void ApplyPosition(const platform::PointF& normalized) = 0;
    virtual void EnterSpatialType2() = 0;
    virtual void EnterSpatialType1() = 0;

private:
    static platform::Transform MakeTransform(const platform::RectF& viewRect, bool flipped);
    platform::PointF Normalize(const platform::PointF& position) const;

    platform::Transform mTransform;
    platform::RectF mViewRect;
    platform::PointF mPosition;
    std::uint32_t mSpatialType = 0;
    bool mFlipped;
};

// Places the sound on the stereo mixer: only across, as a pan from 0.25 to 0.75.
class AUPseudo2DHalfMixer final : public AU2DHalfMixer, private AUMixerWrapper {
public:
    AUPseudo2DHalfMixer(platform::AUBase& mixer, std::uint32_t element);

private:
    void ApplyPosition(const platform::PointF& normalized) override;
    // The stereo mixer has nothing that tells following a point from staying in place.
    void EnterSpatialType2() override {}
    void EnterSpatialType1() override {}
};
