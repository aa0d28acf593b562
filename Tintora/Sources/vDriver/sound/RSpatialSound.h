#pragma once

#include "Tintora/Sources/vDriver/sound/RSound.h"

namespace Tintora {

// How the audio engine places a sound. Positions are points of the screen.
struct SpatialRecord {
    static constexpr int kPlain = kAudioPlain;
    static constexpr int kFollowsPointer = kAudioFollowsPointer;

    int kind = kFollowsPointer;
    std::optional<Point> firstPosition;
    std::optional<Point> secondPosition;
};

// A sound that is heard from a place on the screen.
class RSpatialSound : public RSound {
public:
    explicit RSpatialSound(const SpatialRecord& placement = {});
    explicit RSpatialSound(resId id, const SpatialRecord& placement = {}, int streamOption = 0,
                           resArchive archive = nullptr);

    [[nodiscard]] Status Load() override;
    [[nodiscard]] Status LoadFromSource(memHandle sound, bool owns) override;
    [[nodiscard]] Status LoadFromSourceAt(memHandle sound, bool owns, const SpatialRecord& placement);
    [[nodiscard]] Status LoadFromHandleAt(memHandle sound, const SpatialRecord& placement);

    void SetPosition(std::optional<Point> position);
    [[nodiscard]] Status ApplySpatial();

protected:
    audioHandle CreatePlayerFromHandle(memHandle sound) override;
    audioHandle CreatePlayerFromResource(const resObject& resource, int streamOption) override;

private:
    SpatialRecord mPlacement;
};

}  // namespace Tintora
