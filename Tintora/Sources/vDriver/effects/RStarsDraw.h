// Now and then twinkles a star in the margin around the design. The easel and the picker each own one.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "Tintora/application/locator/ContentArchives.h"
#include "Tintora/application/messaging/RandomPeriodicTimer.h"

namespace Tintora {

class vObject;

class RStarsDraw : public CListener {
public:
    // No star appears while `isBusy` answers true (during a stroke, say), so as not to distract the child.
    explicit RStarsDraw(std::function<bool()> isBusy = {});
    ~RStarsDraw() override;

    void Start(const std::string& archiveName = "StarySky");
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

    // False when the zone that was drawn has no room for a star.
    bool ShowStar();

private:
    void ComputeZones();
    // The zone is an index into mZones.
    bool PlaceStar(int zone, int animationId) const;
    static int PickAnimation();
    int PickZone() const;
    // The cels of all the steps of the animation's sequence; 0 when it is not loaded.
    static int CountCels(int animationId);
    // The star's completion procedure: it goes once it has stopped at the end of its script.
    void vdStarDone(vObject& star, int notice);

    std::function<bool()> mIsBusy;
    std::array<Rect, 8> mZones{};
    vObject* mStar = nullptr;
    std::optional<ContentArchive> mArchive;
    RandomPeriodicTimer mTimer;
};

}  // namespace Tintora
