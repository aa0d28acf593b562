// Which sounds a tool makes when, played by the sounds part of whoever drives it.

#include <gtest/gtest.h>

#include <vector>

#include "Tintora/Sources/vDriver/sound/RSpatialSound.h"
#include "tests/support/scenario/ToolReplay.h"

namespace test {
namespace {

using namespace Tintora;

// Stands in for the player: it reports that sound is on, so that tools do try to play, and keeps
// the resource numbers in the order they came.
class HeardSounds final : public ToolSoundSink {
public:
    bool IsOn() const override { return true; }
    void Play(RSpatialSound& sound) override { heard.push_back(sound.GetResourceId()); }

    std::vector<int> heard;
};

// Sound 100 + n for each sound n of a section: start 100, stop 101, loop 102, east 105, north 104.
class Singing : public RTool {
public:
    // Since every sound gets a number of its own, a list of heard numbers tells which sounds were
    // played and in what order.
    explicit Singing(const ToolSoundRules& rules, bool lingers = false) : RTool(tool::kNoNumber) {
        for (int which = 0; which < ToolSoundSet::kCount; ++which) SetSound(ToolSound(which), 100 + which);
        mSoundSet.rules = rules;
        mSoundSet.lingers = lingers;
    }
    void OpenContents() override {}
    using RTool::SetSound;
};

// Right, then down, a poll each 16 ms.
RecordedStroke RightThenDown() {
    // Five points make four moves, two for each direction.
    RecordedStroke stroke;
    for (const Point point : {Point{200, 200}, {210, 200}, {220, 200}, {220, 210}, {220, 220}})
        stroke.points.push_back(point);
    stroke.step = platform::Duration(16'000'000);
    return stroke;
}

TEST(ToolSounds, EachToolSoundsAtThePressAlongTheStrokeAndAtTheReleaseByItsRules) {
    const std::vector<int> kAlong = {102, 105, 102, 102, 104, 102};  // The loop, east once, the loop, north once.
    // The first and last lists are taken by value because the result is built in the first; the
    // middle one is shared by several cases and stays unchanged.
    const auto with = [](std::vector<int> first, const std::vector<int>& then, std::vector<int> last = {}) {
        first.insert(first.end(), then.begin(), then.end());
        first.insert(first.end(), last.begin(), last.end());
        return first;
    };
    struct Case {
        const char* what;
        ToolSoundRules rules;
        bool lingers;
        std::vector<int> heard;
    };
    // The cases differ in their ends and in whether the stroke sounds at all. A brush starts with
    // 100 and ends with 101, and lingering drops the 101. An effect plays its press sound and
    // nothing more. The letters open with 103 in place of 100 and play no stop sound.
    const Case kCases[] = {
        {"a brush", {}, false, with({100}, kAlong, {101})},
        {"one that lingers", {}, true, with({100}, kAlong)},
        {"an effect", {.pressSound = ToolSound::kStart, .followsTheMouse = false}, false, {100}},
        {"the letters",
         {.pressSound = ToolSound::kSpecialFx, .releaseCutsPressSound = true},
         false,
         with({103}, kAlong)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Replay, listener and tool are made anew for each case, so no sound carries over. The
        // context holds only the listener's address, which must stay valid throughout the replay.
        ToolReplay replay;
        HeardSounds sounds;
        replay.Context().sounds = &sounds;
        Singing tool(c.rules, c.lingers);
        replay.Take(tool);
        replay.Replay(tool, RightThenDown(), 1);
        EXPECT_EQ(sounds.heard, c.heard);
    }
}

TEST(ToolSounds, OnlyTheToolInHandSoundsAndWhatItChoosesMeanwhileIsHeard) {
    ToolReplay replay;
    HeardSounds sounds;
    replay.Context().sounds = &sounds;
    Singing first({});
    Singing second({});
    replay.Take(first);
    // Taking the second tool puts the first out of hand, so starting the first one's sound must
    // reach nobody.
    replay.Take(second);
    first.StartSound({});
    EXPECT_TRUE(sounds.heard.empty());

    // The change is made while the tool is already in hand, and the next start plays 300 instead
    // of the 100 set at construction.
    second.SetSound(ToolSound::kStart, 300);
    second.StartSound({});
    EXPECT_EQ(sounds.heard, std::vector<int>{300});
}

}  // namespace
}  // namespace test
