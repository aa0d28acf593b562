#pragma once

#include <memory>

class GXSoundPlayer;

// Hands out players, each on a bus of a root that has room, and keeps those that come back for the next sound. Main
// thread only.
class GXPlayerFactory {
public:
    // Gives a player back; it lets go of its source and its delegate first.
    struct ReleasePlayer {
        void operator()(GXSoundPlayer* player) const;
    };
    using Player = std::unique_ptr<GXSoundPlayer, ReleasePlayer>;

    static Player GetPlayer(int spatialType);
    static bool IsBusy();
    // Destroys the roots and the parked players. No player may be in use.
    static void Clear();
};
