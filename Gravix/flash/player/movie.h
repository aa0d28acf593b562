#pragma once

#include "Gravix/flash/movieData.h"

namespace swf {

class player;

// A playing timeline: a player's own, or that of a placed sprite, which its display entry owns. Frames count from 1.
class movie {
public:
    // For gotoFrame: the frame before the last.
    static constexpr int kBeforeLastFrame = 0xFFFF;

    movie(movieData& data, player& root, displayEntry& entry) : mData(data), mPlayer(root), mEntry(&entry) {}
    movie(const movie&) = delete;
    movie& operator=(const movie&) = delete;
    virtual ~movie() = default;

    // At the end a playing movie starts over, unless it shows buttons or, being the root or a sprite of one frame,
    // sprites.
    [[nodiscard]] Status nextFrame();
    [[nodiscard]] Status gotoFrame(int frame);
    [[nodiscard]] Status gotoLabel(std::string_view label);
    // Goes back to before the first frame.
    void rewind();

    // A movie without a frame rate is a still.
    void play(std::uint32_t now);
    void stop() { mNextFrameTime.reset(); }
    bool isPlaying() const { return mNextFrameTime.has_value(); }
    int getCurrentFrame() const { return mCurrentFrame; }
    bool isJumping() const { return mGotoDepth > 0; }

    const movieData& getData() const { return mData; }
    player& getPlayer() const { return mPlayer; }
    bool isRoot() const;
    // A sprite that is removed while it runs lingers, without an entry, until the player is done with it.
    bool isPlaced() const { return mEntry != nullptr; }
    displayEntry& getEntry() const { return *mEntry; }

private:
    friend class player;

    movie(movieData& data, player& root) : mData(data), mPlayer(root) {}

    // When its next frame is due by the player's clock.
    bool isDue() const;
    [[nodiscard]] Status tick();
    // Executes tags up to the end of a frame, or of the movie.
    [[nodiscard]] Status buildFrame(bool& ended);
    bool holdsLastFrame() const;

    movieData& mData;
    player& mPlayer;
    displayEntry* mEntry = nullptr;
    std::size_t mPosition = 0;  // The first tag of the next frame.
    int mCurrentFrame = 0;
    std::optional<std::uint32_t> mNextFrameTime;
    int mGotoDepth = 0;
};

}  // namespace swf
