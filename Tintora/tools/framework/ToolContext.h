// What a stroke needs of the world, handed to the tool instead of fetched by it: the picture and the canvas, the colour
// and the paper, the modifier keys, chance and where the sounds go. In the easel the tool manager fills it before each
// call of the tool; a replay fills it itself, and then the tool paints the same without the easel or a window.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "Gravix/graphics/dcTypes.h"

namespace Tintora {

class RSpatialSound;
class ToolFeedbackSprite;
class ToolSounds;

// Held at the step being painted. Option chooses an effect's variant, Command and Shift widen and narrow a fill's
// tolerance, Shift squares shapes and constrains lines, Control copies instead of cutting.
struct ToolModifiers {
    bool shift = false;
    bool option = false;
    bool command = false;
    bool control = false;

    bool operator==(const ToolModifiers&) const = default;
};

// Chance. Every number is one of the C library's generator's (0 to 2^31 - 1); a float divides it by 2^31 - 1.
class ToolRandom {
public:
    virtual ~ToolRandom() = default;

    virtual long NextWhole() = 0;
    // From 0 to 1, both included.
    virtual float Next() = 0;

    // From 0 to `last`: the integer part of a half more, which is the nearest for a `last` above 0.
    int NextUpTo(int last) { return static_cast<int>(std::trunc(Next() * static_cast<float>(last) + 0.5F)); }
    // Both ends are included, each half as likely as the values between.
    int InRange(int low, int high) { return low + NextUpTo(high - low); }
    // From 0 to `count` - 1, each as likely.
    int Below(int count) { return static_cast<int>(NextWhole() % count); }
    int OneTo(int most) { return Below(most) + 1; }
    Point Jitter(Point point, int amount) { return point - Point{InRange(-amount, amount), InRange(-amount, amount)}; }
    dcColor Colour() { return {InRange(0, 255), InRange(0, 255), InRange(0, 255)}; }
};

// The program's chance: floats from the shared pool, which draws ahead while the program is idle, and whole numbers
// from the generator behind it. Seeding the pool repeats a stroke, as long as the pool has drawn nothing since.
class SharedToolRandom final : public ToolRandom {
public:
    long NextWhole() override;
    float Next() override;
};

// A generator of its own: from a seed, it gives what the shared one gives after the pool is seeded with it.
class SeededToolRandom final : public ToolRandom {
public:
    explicit SeededToolRandom(unsigned seed = 1);
    SeededToolRandom(const SeededToolRandom&) = delete;
    SeededToolRandom& operator=(const SeededToolRandom&) = delete;
    void Seed(unsigned seed);
    long NextWhole() override;
    float Next() override;

private:
    random_data mData{};
    char mState[128]{};
};

// Where a tool's sounds go.
class ToolSoundSink {
public:
    virtual ~ToolSoundSink() = default;
    // False when nobody is to hear them, as when the child has turned the tools' sounds off.
    virtual bool IsOn() const = 0;
    virtual void Play(RSpatialSound& sound) = 0;
};

// The program's speakers, while the user's setting "Tool Sounds" is on, or nobody is logged in.
class SpeakerToolSounds final : public ToolSoundSink {
public:
    bool IsOn() const override;
    void Play(RSpatialSound& sound) override;
};

// Hears nothing, and counts what it was given.
class SilentToolSounds final : public ToolSoundSink {
public:
    bool IsOn() const override { return true; }
    void Play(RSpatialSound& /*sound*/) override { ++mPlayed; }
    int GetPlayed() const { return mPlayed; }

private:
    int mPlayed = 0;
};

struct ToolContext {
    // The picture that the stroke paints, and the canvas rectangle: where presses start strokes, in layout
    // coordinates.
    dcPortID picture = kNoPort;
    Rect canvas;
    // The picture as it was before the stroke, over the canvas rectangle with its origin at the rectangle's corner; no
    // port when there is no such copy.
    dcPortID snapshot = kNoPort;
    // Where the screen is composed over the picture, for what is shown and not painted: the shows of the whole-picture
    // erasers. No port where nothing is shown.
    dcPortID screen = kNoPort;
    // The colour that the child chose; the paper's texture number, 0 for plain paper.
    dcColor colour = kDcBlack;
    int paper = 0;
    ToolModifiers keys;
    ToolRandom* random = nullptr;
    ToolSoundSink* sounds = nullptr;
    // The parts that show and play the tool in hand: the sprite that follows the mouse, and its sounds. None where
    // nothing shows them, as in a replay without a screen.
    ToolFeedbackSprite* feedback = nullptr;
    ToolSounds* toolSounds = nullptr;

    // What a tool that was never handed a context sees: the shared chance, the speakers, nothing held, black on plain
    // paper.
    static const ToolContext& Unattached();
};

}  // namespace Tintora
