#pragma once

#include <cstdint>
#include <memory>

class GXSoundPlayer;

// The front door to the players: it chooses the factory for a request, hands players out, takes them back and tells
// whether anything plays. Main thread only.
class GXPlayerFactory {
public:
    // What every player is placed by.
    class GXSpatialTyper {
    public:
        virtual ~GXSpatialTyper() = default;
        virtual void SetSpatialType(int type) = 0;

        // Whether it was placed while pseudo-spatial mode was on.
        bool mPseudoMode = false;
    };

    // An audio object's hold on its player: letting go of it clears the player's delegates and source first, so that
    // nothing of the object is reached from the player any more, and then gives the player back.
    struct PlayerReleaser {
        void operator()(GXSoundPlayer* player) const;
    };
    using Player = std::unique_ptr<GXSoundPlayer, PlayerReleaser>;

    // Placed for that type. A non-zero identifier asks first for the player parked under it; 0 for any.
    static Player GetPlayer(int spatialType, std::uint16_t id);
    // Null is ignored. A player whose graph is not open is deleted.
    static void ReleasePlayer(GXSoundPlayer* player);
    // After the player's spatial type or the pseudo-spatial mode changed.
    static void UpdatePlayerGraph(GXSoundPlayer* player, int oldType);
    // Whether any root has a child playing.
    static bool IsBusy();
    // Destroys the roots and the parked players. No player may be in use.
    static void Clear();
};
