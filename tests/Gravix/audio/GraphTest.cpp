/*
 * Checks how an audio graph is opened, initialized, started, stopped, rewound, saved and closed,
 * using a tiny graph of its own. Its delegate hooks append a word to a log, and comparing the log
 * shows the order of the steps. The units do simple sums, so one rendered sample tells which nodes
 * are connected. Rendering is called straight from the test; a second thread appears only where a
 * pending action has to be waited for. The last test calls the render callback itself and follows
 * flags and status out of it.
 */
#include <gmock/gmock.h>

#include <string>
#include <thread>

#include "Gravix/additions/CAException.h"
#include "Gravix/audio/graphs/AUGraphWrapperBase.h"

namespace {

using platform::AudioSlice;
using platform::ComponentDescription;

constexpr ComponentDescription kTestOutput{"auou"_cc, "test"_cc, "test"_cc};
constexpr ComponentDescription kTestSource{"aufx"_cc, "test"_cc, "test"_cc};

// Answers every sample with its own value plus that of its input.
class TestSource : public platform::AUBase {
public:
    float value = 1;

protected:
    // The input is pulled first and the own value added in place, so values add up along the
    // chain. A unit without an input adds to whatever the slice held, here zeros.
    platform::Status DoRender(AudioSlice& slice) override {
        const platform::Status status = PullInput(slice);
        for (float& sample : slice.left) sample += value;
        return status;
    }
};

class TestOutput : public platform::AUOutputBase {
public:
    platform::Status Start() override {
        mRunning = true;
        return platform::kNoError;
    }
    void Stop() override { mRunning = false; }
    bool IsRunning() const override { return mRunning; }

private:
    bool mRunning = false;
};

// Output 0 pulls source 1, which pulls source 2; a third source stays out of the chain.
class TestGraph : public AUGraphWrapperBase, private AUGraphDelegate {
public:
    std::string log;
    // Read while the connections are made, so a change counts from the next opening of the graph.
    bool connect = true;
    std::uint32_t notifyMask = 0;
    bool silenceFromHook = false;

    TestGraph() {
        platform::RegisterAudioComponent(kTestOutput, platform::MakeAudioUnit<TestOutput>);
        platform::RegisterAudioComponent(kTestSource, platform::MakeAudioUnit<TestSource>);
        // The delegate is a private base, so the conversion works only inside this class.
        SetDelegate(this);
    }
    // Closing here, while the overrides still exist, lets the hooks run; in the base destructor
    // they could no longer be reached.
    ~TestGraph() override { CloseGraph(); }

    using AUGraphWrapperBase::FindConnection;
    using AUGraphWrapperBase::GetNodeUnit;
    using AUGraphWrapperBase::GraphRenderCallback;
    using AUGraphWrapperBase::IsInitialized;
    using AUGraphWrapperBase::IsRunning;
    using AUGraphWrapperBase::mActionGuard;
    using AUGraphWrapperBase::mAtEnd;

    // Pulls the output unit directly on the calling thread, whether or not the graph is running.
    float RenderOnce() {
        platform::SliceBuffer buffer;
        AudioSlice slice = buffer.Slice();
        (void)GetNodeUnit(0).Render(slice);
        return slice.left[0];
    }

private:
    void GetNodeDescriptions(std::vector<ComponentDescription>& out) const override {
        // The order gives the node numbers: 0 is the output, 1 to 3 are the sources.
        out.insert(out.end(), {kTestOutput, kTestSource, kTestSource, kTestSource});
    }
    AUNode GetOutputNode() const override { return 0; }
    bool GetInputSource(AUNode& outSource, std::uint32_t& /*outSourceOutput*/, AUNode dest, std::uint32_t /*destInput*/,
                        std::uint32_t /*connectionIndex*/) const override {
        // Node 0 gets its input from 1, and 1 from 2. From 2 on there is no source, which leaves
        // node 3 unconnected.
        if (!connect || dest >= 2) return false;
        outSource = dest + 1;
        return true;
    }
    void DidOpenGraph() override {
        log += "open ";
        // Units exist by the time this hook runs. Setting the value here, not once in the
        // constructor, repeats it for the new units of each reopening, so the chain gives 10 + 1 =
        // 11 every time.
        GetNodeUnit<TestSource>(2).value = 10;
    }
    void WillCloseGraph() override { log += "close "; }
    void DidInitializeGraph() override { log += "init "; }
    void DidUninitializeGraph() override { log += "uninit "; }
    void RewindAfterEnd() override { log += "rewind "; }
    void GraphStarted(AUGraphWrapperBase& /*graph*/) override { log += "started "; }
    void GraphStopped(AUGraphWrapperBase& /*graph*/, bool stoppedEarly) override {
        log += stoppedEarly ? "stopped " : "ended ";
    }
    std::uint32_t GetRenderNotifyMask() const override { return notifyMask; }
    void PostRender(AudioSlice& /*data*/, bool& silence) override {
        log += "post ";
        // Set before the throw, so that the test can see the silence survive the exception.
        silence = silenceFromHook;
        if (silenceFromHook) throw CAException(-10);
    }
};

TEST(AUGraphWrapperBase, ClosingARunningGraphStopsAndUninitializesItFirstAndAClosedOneOpensAnew) {
    TestGraph graph;
    EXPECT_FALSE(graph.IsOpen());  // No graph made yet.
    EXPECT_FALSE(graph.IsInitialized());
    EXPECT_FALSE(graph.IsRunning());

    // Start on a graph that was never opened opens and initializes it on the way.
    graph.Start();
    EXPECT_TRUE(graph.GetNodeUnit<TestOutput>(0).IsRunning());
    EXPECT_EQ(graph.RenderOnce(), 11);  // Through both sources, upstream from the output.
    graph.CloseGraph();
    EXPECT_EQ(graph.log, "open init started stopped uninit close ");
    EXPECT_FALSE(graph.IsOpen());
    EXPECT_THROW(graph.GetNodeUnit(0), CAException);

    graph.connect = false;
    graph.InitializeGraph();
    EXPECT_EQ(graph.RenderOnce(), 0);  // A description without sources connects nothing.
    AUNode source = 7;
    std::uint32_t output = 7;
    // Without a connection both results keep what the caller put in, hence the 7s.
    graph.FindConnection(1, 0, &source, &output);
    EXPECT_EQ(source, 7);
    EXPECT_EQ(output, 7U);
}

TEST(AUGraphWrapperBase, PoppingASavedStateReopensReinitializesAndRestartsTheGraph) {
    TestGraph graph;
    graph.PopState();  // Nothing saved: nothing happens.
    EXPECT_FALSE(graph.IsOpen());

    graph.Start();
    // What is saved covers open, initialized and running, so one PopState brings a closed graph
    // back through all three steps.
    graph.PushState();
    graph.CloseGraph();
    graph.log.clear();
    graph.PopState();
    EXPECT_EQ(graph.log, "open init started ");
    EXPECT_TRUE(graph.IsRunning());
    EXPECT_EQ(graph.RenderOnce(), 11);

    graph.PushState();
    graph.Stop();
    graph.PopState();
    EXPECT_TRUE(graph.GetNodeUnit<TestOutput>(0).IsRunning());
}

TEST(AUGraphWrapperBase, AStopAtTheEndSaysSoAndTheNextStartRewindsFirst) {
    TestGraph graph;
    graph.Start();
    graph.Stop();
    // Set by hand in place of a render pass that reaches the end. The flag alone makes no start
    // rewind: the second start logs none. The stop that finds it set says "ended", and the start
    // after that one rewinds and leaves the flag cleared.
    graph.mAtEnd = true;
    graph.Start();
    graph.Stop();
    graph.Start();
    EXPECT_EQ(graph.log, "open init started stopped started ended rewind started ");
    EXPECT_FALSE(graph.mAtEnd);
}

TEST(AUGraphWrapperBase, AStartWaitsForAPendingActionOnlyAWhileAndItsStartSetsTheWaiterFree) {
    TestGraph graph;
    graph.InitializeGraph();
    std::atomic<bool> confirmed = false;
    std::thread waiter([&] {
        graph.mActionGuard.Lock();
        // Marks an action as pending with nobody to confirm it. The waiter can leave its loop only
        // when someone else sets the condition back to 0.
        graph.mActionGuard.mCondition = 1;
        while (graph.mActionGuard.mCondition != 0) graph.mActionGuard.Wait();
        confirmed = true;
        graph.mActionGuard.Unlock();
    });
    while (graph.mActionGuard.mCondition != 1) std::this_thread::yield();
    const auto before = std::chrono::steady_clock::now();
    graph.Start();
    const auto waited = std::chrono::steady_clock::now() - before;
    // This join would hang if Start gave up waiting without clearing the condition.
    waiter.join();
    EXPECT_GE(waited, std::chrono::milliseconds(50));
    EXPECT_TRUE(graph.GetNodeUnit<TestOutput>(0).IsRunning());
    EXPECT_TRUE(confirmed);

    // Switching the waits off clears what is pending, once.
    graph.mActionGuard.mCondition = 2;
    graph.SetWaitsForActions(false);
    EXPECT_EQ(graph.mActionGuard.mCondition, 0U);
    // The waits are off already, so the second call changes nothing and the 2 stays.
    graph.mActionGuard.mCondition = 2;
    graph.SetWaitsForActions(false);
    EXPECT_EQ(graph.mActionGuard.mCondition, 2U);
    graph.mActionGuard.mCondition = 0;
}

TEST(AUGraphWrapperBase, RunsItsRenderHooksOnlyForTheAskedPassesAndTurnsTheirFailureIntoAStatus) {
    struct Case {
        std::uint32_t mask;
        std::string heard;
    };
    // The pre-render case hears nothing because the graph overrides no hook for it; it shows that
    // asking for one pass does not run the other.
    for (const Case& each : {Case{0, ""}, Case{platform::kAudioUnitRenderActionPreRender, ""},
                             Case{platform::kAudioUnitRenderActionPostRender, "post "}}) {
        TestGraph graph;
        graph.notifyMask = each.mask;
        graph.Start();
        graph.log.clear();
        graph.RenderOnce();
        EXPECT_EQ(graph.log, each.heard) << "mask " << each.mask;
    }

    // The hook's silence reaches the caller's flags and what it threw the caller's status; a pass that is silent
    // already runs no hook.
    TestGraph graph;
    graph.notifyMask = platform::kAudioUnitRenderActionPostRender;
    graph.silenceFromHook = true;
    // Opening is enough for the callback, which is called by hand here; nothing is started.
    graph.OpenGraph();
    graph.log.clear();
    platform::SliceBuffer buffer;
    AudioSlice slice = buffer.Slice();
    platform::AudioUnitRenderActionFlags flags = platform::kAudioUnitRenderActionPostRender;
    EXPECT_EQ(TestGraph::GraphRenderCallback(&graph, &flags, slice), -10);
    EXPECT_EQ(flags, platform::kAudioUnitRenderActionPostRender | platform::kAudioUnitRenderActionOutputIsSilence);
    // The flags still carry the silence from the call before, so the hook is skipped, nothing
    // throws and the log keeps its single entry.
    EXPECT_EQ(TestGraph::GraphRenderCallback(&graph, &flags, slice), platform::kNoError);
    EXPECT_EQ(graph.log, "post ");
    EXPECT_EQ(TestGraph::GraphRenderCallback(nullptr, &flags, slice), kMissingObjectError);
}

}  // namespace
