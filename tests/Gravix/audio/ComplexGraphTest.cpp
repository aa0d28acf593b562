/*
 * Tests how a parent graph hands out mixer buses, connects and disconnects its children, and stops
 * itself once it is idle. Starting or stopping a child is normally only a request, which the
 * parent carries out just before the next slice, so the tests call RenderSlice to move things on.
 * They then read the child's log and its pull count. The root's delayed stop is driven by polling
 * the deletion service by hand, with each poll standing for one delete interval.
 */
#include <gmock/gmock.h>

#include <string>
#include <thread>

#include "Gravix/additions/CAAutoRemovableObject.h"
#include "Gravix/audio/graphs/AUPlayerRoot.h"
#include "platform/audio/StereoMixer.h"
#include "platform/events/EventLoop.h"
#include "platform/system/Clock.h"

namespace {

using platform::AudioSlice;
using platform::ComponentDescription;

constexpr ComponentDescription kWideMixer{"aumx"_cc, "wide"_cc, "test"_cc};
constexpr ComponentDescription kNarrowMixer{"aumx"_cc, "narw"_cc, "test"_cc};

// A stereo mixer that says it has another number of inputs.
template <platform::AudioUnitElement kInputs>
class CountedMixer : public platform::StereoMixer {
public:
    // Only the input scope reports the altered count, which is the number the parent has to fit
    // its buses to.
    platform::AudioUnitElement GetElementCount(platform::AudioUnitScope scope) const override {
        return scope == platform::kAudioUnitScopeInput ? kInputs : 1;
    }
};

class TestRoot final : public AUMixedPlayerRoot {
public:
    explicit TestRoot(ComponentDescription mixer = platform::kStereoMixerComponent) : mMixer(mixer) {
        // The mixers are registered before the graph opens, so that the description chosen by
        // mMixer can be found.
        platform::RegisterAudioComponent(kWideMixer, platform::MakeAudioUnit<CountedMixer<100>>);
        platform::RegisterAudioComponent(kNarrowMixer, platform::MakeAudioUnit<CountedMixer<32>>);
        OpenGraph();
    }
    // Closing here, while this class is still whole, lets virtual calls made during the close
    // reach its overrides. A base destructor would no longer see them.
    ~TestRoot() override { CloseGraph(); }

    // One slice, as the speaker asks for it.
    void RenderSlice() {
        platform::SliceBuffer buffer;
        AudioSlice slice = buffer.Slice();
        (void)GetNodeUnit(GetOutputNode()).Render(slice);
    }
    // Reserves buses without making children for them, until the mixer is full.
    std::vector<std::uint32_t> AllocateAll() {
        std::vector<std::uint32_t> buses;
        while (HasFreeInput()) buses.push_back(AllocateInput().bus);
        return buses;
    }

    int formatReads = 0;

private:
    void GetMixerUnitDescription(ComponentDescription& out) const override { out = mMixer; }
    void GetStreamFormats(platform::AudioFormat& input, platform::AudioFormat& output) override {
        // Counts the call, then leaves the formats to the base class, so the graph still works
        // with real ones.
        ++formatReads;
        AUMixedPlayerRoot::GetStreamFormats(input, output);
    }

    ComponentDescription mMixer;
};

// A child that is only a unit to pull, and tells what it was told.
class TestChild final : public AUComplexGraphBase::Child {
public:
    explicit TestChild(const ChildInfo& info) : mBus(info.bus) {}

    class Source : public platform::AUBase {
    public:
        // Rises by one for each slice in which the child is connected, which tells a real
        // disconnection from a mere message.
        int pulls = 0;

    protected:
        platform::Status DoRender(AudioSlice& slice) override {
            ++pulls;
            std::ranges::fill(slice.left, 0.5F);
            return platform::kNoError;
        }
    };

    std::string log;
    Source source;
    bool stoppingItself = false;

    std::uint32_t GetBus() const override { return mBus; }
    platform::AUBase& GetOutputUnit() override { return source; }
    bool WaitsForConnection() const override { return false; }
    bool IsStoppingItself() const override { return stoppingItself; }
    void DidStart() override { log += "started "; }
    void DidStop() override { log += "stopped "; }
    void DidCancelStop() override { log += "stop-cancelled "; }
    void DidCancelStart() override { log += "start-cancelled "; }

private:
    std::uint32_t mBus;
};

TEST(AUComplexGraphBase, GivesOutTheSmallestFreeBusAndFitsItsBusesToTheMixer) {
    TestRoot root;
    EXPECT_FALSE(root.HasChildren());
    EXPECT_EQ(root.AllocateInput().bus, 0U);
    EXPECT_TRUE(root.HasChildren());
    TestChild second(root.AllocateInput());
    EXPECT_EQ(second.GetBus(), 1U);
    EXPECT_EQ(root.AllocateInput().bus, 2U);
    // Buses 0 and 2 stay taken, so the next allocation must fill the gap at 1 rather than go on to
    // 3.
    root.ReleaseInput(&second);
    EXPECT_EQ(root.AllocateInput().bus, 1U);
    // Three of the 64 buses are in use by now, which leaves 61.
    EXPECT_EQ(root.AllocateAll().size(), 61U);
    try {
        root.ConnectChild(nullptr);
        ADD_FAILURE() << "no child was connected";
    } catch (const CAException& failure) {
        EXPECT_EQ(failure.GetError(), kMissingObjectError);
    }

    for (const auto& [mixer, inputs] : {std::pair(kNarrowMixer, 32U), std::pair(kWideMixer, 100U)}) {
        TestRoot fitted(mixer);
        const std::vector<std::uint32_t> buses = fitted.AllocateAll();
        EXPECT_EQ(buses.size(), inputs);
        EXPECT_EQ(buses.back(), inputs - 1);
        EXPECT_FALSE(fitted.HasFreeInput());
        try {
            // Callers have to ask HasFreeInput first, because allocating from a full mixer throws
            // instead of returning a marker value.
            fitted.AllocateInput();
            ADD_FAILURE() << "a full mixer gave a bus";
        } catch (const CAException& failure) {
            EXPECT_EQ(failure.GetError(), platform::kAudioInvalidElement);
        }
    }
}

TEST(AUComplexGraphBase, ReadsItsFormatsAnewWhenItsMixersOutputFormatChanges) {
    TestRoot root;
    root.InitializeGraph();
    // Taken after initialization, so that formats read while setting up do not count.
    const int reads = root.formatReads;
    // An allocated input carries the parent's own mixer, so setting a format on it is a change the
    // parent can hear of.
    platform::AUBase& mixer = *root.AllocateInput().mixerUnit;
    const auto setFormat = [&](platform::AudioUnitScope scope, int rate) {
        platform::AudioFormat format;
        format.sampleRate = rate;
        EXPECT_EQ(mixer.SetProperty(platform::kAudioUnitProperty_StreamFormat, scope, 0, &format, sizeof format),
                  kNoError);
    };
    setFormat(platform::kAudioUnitScopeInput, 22050);
    EXPECT_EQ(root.formatReads, reads);
    setFormat(platform::kAudioUnitScopeOutput, 48000);
    EXPECT_EQ(root.formatReads, reads + 1);
    // Once closed, the parent hears of its mixer no more.
    root.CloseGraph();
}

TEST(AUComplexGraphBase, ConnectsAndDisconnectsItsChildrenJustBeforeTheNextSlice) {
    platform::UseTestClock();
    TestRoot root;
    TestChild child(root.AllocateInput());
    root.StartChild(&child);
    // The request alone starts the graph and makes the child count as playing, although it is not
    // connected and has been told nothing yet.
    EXPECT_TRUE(root.IsGraphRunning());
    EXPECT_TRUE(root.HasPlayingChildren());
    EXPECT_EQ(child.log, "");
    root.RenderSlice();
    EXPECT_EQ(child.log, "started ");
    // The connection is made before the slice is rendered, so the child is already pulled in that
    // same slice.
    EXPECT_EQ(child.source.pulls, 1);

    // A stop that a start follows before the next slice: told it stopped, and started again, never disconnected.
    root.StopChild(&child);
    root.StartChild(&child);
    root.RenderSlice();
    EXPECT_EQ(child.log, "started stop-cancelled started ");
    EXPECT_EQ(child.source.pulls, 2);

    root.StopChild(&child);
    // The child stops counting as playing when the stop is requested, while its message and
    // disconnection wait for the slice. It is not pulled in that slice, so the count stays at 2.
    EXPECT_FALSE(root.HasPlayingChildren());
    root.RenderSlice();
    EXPECT_EQ(child.log, "started stop-cancelled started stopped ");
    EXPECT_EQ(child.source.pulls, 2);

    // A start that a stop follows is never connected.
    child.log.clear();
    root.StartChild(&child);
    root.StopChild(&child);
    // The cancellation is reported without waiting for a slice, and no "stopped" follows because
    // the child never started.
    EXPECT_EQ(child.log, "start-cancelled ");
    EXPECT_FALSE(root.HasPlayingChildren());
    root.RenderSlice();
    EXPECT_EQ(child.source.pulls, 2);
}

TEST(AUComplexGraphBase, AStopThatCancelsTheStartAfterACancelledStopStillDisconnects) {
    platform::UseTestClock();
    TestRoot root;
    TestChild child(root.AllocateInput());
    root.StartChild(&child);
    root.RenderSlice();
    root.StopChild(&child);
    root.StartChild(&child);
    // This cancels the pending start, but the child is still connected from the first slice, since
    // its earlier stop was cancelled too. Dropping the start is therefore not enough, and a real
    // disconnection must follow. The two slices below would raise the pull count to 3 if the child
    // stayed connected.
    root.StopChild(&child);
    root.RenderSlice();
    root.RenderSlice();
    EXPECT_EQ(child.source.pulls, 1);
    EXPECT_THAT(child.log, testing::EndsWith("stopped "));
}

TEST(AUComplexGraphBase, AChildThatStopsItselfInItsPullOrWithNoSliceToComeIsDisconnectedAtOnce) {
    platform::UseTestClock();
    TestRoot root;
    TestChild child(root.AllocateInput());
    const auto play = [&] {
        root.StartChild(&child);
        root.RenderSlice();
        // Clearing the log leaves only the messages of the stop that follows.
        child.log.clear();
    };
    play();
    // Only on the render thread, which the first pre-render notice makes known: elsewhere a stop at the end waits
    // for the next slice like any other.
    child.stoppingItself = true;
    std::thread([&] { root.StopChild(&child); }).join();
    EXPECT_EQ(child.log, "");
    root.RenderSlice();
    EXPECT_EQ(child.log, "stopped ");
    play();
    // The same request on the thread that renders takes effect without another slice. A child that
    // ends inside its own pull depends on this.
    root.StopChild(&child);
    EXPECT_EQ(child.log, "stopped ");

    child.stoppingItself = false;
    play();
    // With no slice to wait for, the stop must work at once from another thread, even for a child
    // that is not stopping itself.
    root.SetWaitsForActions(false);
    std::thread([&] { root.StopChild(&child); }).join();
    EXPECT_EQ(child.log, "stopped ");
    // One pull for each of the three plays: the extra slice after the first stop disconnected the
    // child before pulling.
    EXPECT_EQ(child.source.pulls, 3);
}

// Each parameter pairs a delete interval with the number of polls before the root stops. Eight
// polls at 0.25 s and four at 0.5 s make two seconds, while at 3 s a single poll is already
// enough.
class AUPlayerRootStop : public testing::TestWithParam<std::pair<double, int>> {
protected:
    void SetUp() override {
        platform::UseTestClock();
        CAAutoRemovableObject::Initialize(GetParam().first);
    }
    // Plays the child for a slice and stops it, which leaves the root idle.
    static void PlayOnce(TestRoot& root, TestChild& child) {
        root.StartChild(&child);
        root.RenderSlice();
        root.StopChild(&child);
        // The stop is only a request until this second slice carries it out.
        root.RenderSlice();
    }
};

TEST_P(AUPlayerRootStop, StopsAboutTwoSecondsAfterItsLastChildWhateverTheDeleteInterval) {
    const int polls = GetParam().second;
    TestRoot root;
    TestChild child(root.AllocateInput());
    PlayOnce(root, child);
    // One poll fewer than needed must leave the graph running: at 0.25 s these are the first seven
    // of eight.
    for (int poll = 1; poll < polls; ++poll) {
        CAAutoRemovableObject::RemoveReadyObjects();
        ASSERT_TRUE(root.IsGraphRunning()) << poll;
    }
    // A child that plays at a poll only starts the count again; the stops asked for meanwhile make no second count.
    root.StartChild(&child);
    root.RenderSlice();
    CAAutoRemovableObject::RemoveReadyObjects();
    ASSERT_TRUE(root.IsGraphRunning());
    root.StopChild(&child);
    root.RenderSlice();
    root.Stop();
    // The full count is needed again: at 0.5 s the three polls made before the child played no
    // longer help, and the fourth new poll stops the graph. A second count from the extra Stop
    // would end it sooner.
    for (int poll = 1; poll < polls; ++poll) {
        CAAutoRemovableObject::RemoveReadyObjects();
        ASSERT_TRUE(root.IsGraphRunning()) << poll;
    }
    CAAutoRemovableObject::RemoveReadyObjects();
    EXPECT_FALSE(root.IsGraphRunning());
    EXPECT_FALSE(root.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(DeleteIntervals, AUPlayerRootStop,
                         testing::Values(std::pair(0.25, 8), std::pair(0.5, 4), std::pair(3.0, 1)));

TEST(AUPlayerRoot, StopsAtOnceWhenToldToAndLeavesItsPendingStopsHarmlessOnceGone) {
    platform::UseTestClock();
    auto root = std::make_unique<TestRoot>();
    TestChild child(root->AllocateInput());
    const auto playOnce = [&] {
        root->StartChild(&child);
        root->RenderSlice();
        root->StopChild(&child);
        root->RenderSlice();
    };
    playOnce();
    ASSERT_TRUE(root->IsGraphRunning());
    // With this set, Stop skips the count, so the graph ends without a single poll.
    root->mStopImmediately = true;
    root->Stop();
    EXPECT_FALSE(root->IsGraphRunning());

    // Each stoper is still with the deletion service when the root goes.
    root->mStopImmediately = false;
    playOnce();
    ASSERT_TRUE(root->IsGraphRunning());
    root.reset();
    // The service now asks objects whose root has been destroyed, and they must cope without
    // touching it. The test passes by getting through this call.
    CAAutoRemovableObject::RemoveReadyObjects();
}

TEST(AUPlayerRoot, AStopAskedForOnAnotherThreadIsHandedToTheRootsOwnThread) {
    platform::UseTestClock();
    CAAutoRemovableObject::Initialize(3.0);
    auto root = std::make_unique<TestRoot>();
    TestChild child(root->AllocateInput());
    root->StartChild(&child);
    root->StopChild(&child);
    std::thread([&] { root->Stop(); }).join();
    CAAutoRemovableObject::RemoveReadyObjects();
    // At an interval of 3 s one poll would have stopped a root whose stop was being counted. It
    // still runs because the request waits in the event queue of the root's thread.
    EXPECT_TRUE(root->IsGraphRunning());
    // The handed stop finds the root gone.
    root.reset();
    // Delivers the queued request after the root has been destroyed, so it must not reach for the
    // old object.
    platform::PollEvents();
}

}  // namespace
