/*
 * Checks how messages travel from senders to listeners, at once by broadcast or later through a
 * queue that PumpMessages empties, and what happens when objects come, go or die on the way. The
 * same pump also feeds the random number pool. The timer tests drive idle events from a test
 * clock, so no real time has to pass. Recorder is the common probe: it keeps the codes it got and
 * can run a reaction that disturbs the sender in the middle of a delivery.
 */
#include <gmock/gmock.h>

#include <memory>

#include "Gravix/Sources/OS/sysServices.h"
#include "Tintora/Sources/Utility/RandomFloatPool.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/messaging/RandomPeriodicTimer.h"
#include "Tintora/application/messaging/zfMessageQueue.h"
#include "platform/system/Clock.h"

namespace Tintora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The reaction runs before the code is noted, so a nested message is recorded ahead of the one
// that caused it. It also means that `message` is read again after the reaction and must still be
// valid then.
struct Recorder : CListener {
    void HandleMessage(const zfMessage& message, MessageWord) override {
        if (react) react(message);
        codes.push_back(message.code);
    }
    std::vector<FourCC> codes;
    std::function<void(const zfMessage&)> react;
};

TEST(Messaging, WordsCarryPointsNumbersAndPointers) {
    // Mixed signs show whether the sign of one coordinate spills into the other when both are
    // packed into one word.
    for (const Point point : {Point{3, 4}, Point{-3, 4}, Point{3, -4}, Point{-32768, -1}})
        EXPECT_EQ(MessageWord(point).AsPoint(), point);
    EXPECT_EQ(MessageWord(-7).AsInt(), -7);
    Recorder recorder;
    EXPECT_EQ(MessageWord(&recorder).As<Recorder*>(), &recorder);
}

TEST(Messaging, ListenersMayComeAndGoDuringABroadcast) {
    CBroadcaster radio;
    Recorder first, removed, added, passing;
    // `first` is added twice on purpose; it must still hear the message once.
    for (Recorder* listener : {&first, &first, &removed}) radio.AddListener(listener);
    first.react = [&](const zfMessage&) {
        radio.RemoveListener(&removed);
        EXPECT_EQ(radio.FindListener(&removed), -1);
        radio.AddListener(&added);
        radio.AddListener(&passing);
        radio.RemoveListener(&passing);
    };
    radio.Broadcast({1});
    EXPECT_THAT(first.codes, ElementsAre(1));
    EXPECT_THAT(added.codes, ElementsAre(1));
    EXPECT_THAT(removed.codes, IsEmpty());
    EXPECT_THAT(passing.codes, IsEmpty());
    // Index 1, right behind `first`, shows that the places of `removed` and `passing` have been
    // closed up.
    EXPECT_EQ(radio.FindListener(&added), 1);
}

TEST(Messaging, ANestedBroadcastLeavesTheOuterOneWhole) {
    CBroadcaster radio;
    Recorder first, last;
    auto middle = std::make_unique<Recorder>();
    for (Recorder* listener : {&first, middle.get(), &last}) radio.AddListener(listener);
    // Message 2 goes out while message 1 has reached nobody but `first`. `middle` has left and
    // come back by then, yet it must get message 1 exactly once, neither skipped nor repeated.
    first.react = [&](const zfMessage& message) {
        if (message.code != 1) return;
        radio.RemoveListener(&first);
        radio.RemoveListener(middle.get());
        radio.AddListener(middle.get());
        radio.Broadcast({2});
    };
    radio.Broadcast({1});
    EXPECT_THAT(middle->codes, ElementsAre(2, 1));
    EXPECT_THAT(last.codes, ElementsAre(2, 1));
    // Deleting a listener takes it off the broadcaster's list. `first` has left already, so `last`
    // moves up to index 0.
    middle.reset();
    EXPECT_EQ(radio.FindListener(&last), 0);
}

TEST(Messaging, AHandlerMayDeleteTheBroadcaster) {
    auto radio = std::make_unique<CBroadcaster>();
    Recorder first, second;
    radio->AddListener(&first);
    radio->AddListener(&second);
    // The broadcaster dies inside its own Broadcast, which therefore must not touch its members
    // once this handler returns.
    first.react = [&](const zfMessage&) { radio.reset(); };
    radio->Broadcast({1});
    EXPECT_THAT(second.codes, IsEmpty());
}

TEST(Messaging, TheQueueDeliversInOrderAndOnlyBetweenTheLiving) {
    RSender sender;
    Recorder listener, deaf;
    // A listener that does not listen is passed over by Post, but SendTo still reaches it, as
    // message 4 shows.
    deaf.SetListening(false);
    sender.AddListener(&listener);
    sender.AddListener(&deaf);
    sender.Post(1);
    // This sender is a temporary and is gone before the pump, so message 2 is dropped. Message 3
    // is dropped as well, because its receiver dies at the end of the block below.
    RSender().SendTo(&listener, 2);
    {
        Recorder gone;
        sender.SendTo(&gone, 3);
    }
    sender.SendTo(&deaf, 4);
    sender.SendTo(&listener, 5);
    EXPECT_THAT(listener.codes, IsEmpty());
    PumpMessages();
    EXPECT_THAT(listener.codes, ElementsAre(1, 5));
    EXPECT_THAT(deaf.codes, ElementsAre(4));
}

TEST(Messaging, AMessageStaysAsItIsWhileItsHandlerPostsMany) {
    RSender sender;
    Recorder listener, other;
    listener.react = [&](const zfMessage&) {
        // A hundred new entries can make the queue's storage grow and move while message 1 is
        // still being handled. They are delivered by the same call of PumpMessages.
        for (int i = 0; i < 100; ++i) sender.SendTo(&other, 2);
    };
    sender.SendTo(&listener, 1);
    PumpMessages();
    EXPECT_THAT(listener.codes, ElementsAre(1));
    EXPECT_EQ(other.codes.size(), 100U);
}

TEST(Messaging, IdlePumpsFillTheRandomPoolToItsLimit) {
    GetRandomFloatPool().Seed(1);
    PumpMessages();
    EXPECT_EQ(GetRandomFloatPool().GetSize(), 100U);
    // At 100 numbers a pump the pool would reach 12,100, so the 10,000 checked next is the limit
    // at work.
    for (int i = 0; i < 120; ++i) PumpMessages();
    EXPECT_EQ(GetRandomFloatPool().GetSize(), 10000U);
}

TEST(InputList, AWalkSkipsWhoLeftAndWhoJoined) {
    RInputObject back, deaf, front, late;
    auto doomed = std::make_unique<RInputObject>();
    for (RInputObject* object : {&back, doomed.get(), &front}) object->Register(RInputObject::kAllEvents);
    deaf.Register(RInputObject::kIdleEvents);
    // Registering again changes the events but not the place in the list. The walk goes from the
    // newest to the oldest, so `back` still comes after `front`.
    back.Register(RInputObject::kKeyEvents);
    std::vector<RInputObject*> visited;
    // During the visit to `front` the next object in line is deleted and a new one joins; the walk
    // must neither step on the first nor visit the second.
    RInputObject::ForEach(RInputObject::kKeyEvents, [&](RInputObject& object) {
        visited.push_back(&object);
        doomed.reset();
        late.Register(RInputObject::kAllEvents);
    });
    EXPECT_THAT(visited, ElementsAre(&front, &back));
}

class Timers : public testing::Test {
protected:
    Timers() { platform::UseTestClock(); }
    // Answers how many messages arrived.
    std::size_t IdleAfter(int milliseconds) {
        platform::AdvanceTestClock(std::chrono::milliseconds(milliseconds));
        // Cleared before the idle pass, so the answer counts this step alone and not earlier ones.
        target.codes.clear();
        RInputObject::ForEach(RInputObject::kIdleEvents, [](RInputObject& o) { o.Idle(sysGetMilliseconds()); });
        PumpMessages();
        return target.codes.size();
    }
    Recorder target;
};

TEST_F(Timers, APeriodicTimerKeepsItsPhaseAndCatchesUp) {
    RTimer timer(&target, RTimer::kPeriodic, 7);
    timer.Start(1000);
    EXPECT_EQ(IdleAfter(999), 0U);
    // The clock now stands at 4500, past the beats at 1000, 2000, 3000 and 4000. The sum over
    // several passes leaves open how many of them one pass delivers.
    EXPECT_EQ(IdleAfter(3501) + IdleAfter(0) + IdleAfter(0) + IdleAfter(0), 4U);
    // The next beat is due at 5000, counted from the start. Counted from the late pass at 4500 it
    // would come at 5500.
    EXPECT_EQ(IdleAfter(499), 0U);
    IdleAfter(1);
    EXPECT_THAT(target.codes, ElementsAre(7));
}

TEST_F(Timers, TimeInTheBackgroundDoesNotCount) {
    RTimer timer(&target, RTimer::kOneShot, 7);
    timer.Start(2000);
    timer.Activate(false);
    EXPECT_EQ(IdleAfter(10000), 0U);
    timer.Activate(true);
    // The second activation must change nothing; the full 2000 milliseconds are still to run.
    timer.Activate(true);
    EXPECT_EQ(IdleAfter(1999), 0U);
    EXPECT_EQ(IdleAfter(1), 1U);
    EXPECT_EQ(IdleAfter(5000), 0U);
}

TEST_F(Timers, AnUnownedTimerSaysGoodbyeAndDeletesItself) {
    (new RTimer(&target, RTimer::kOneShot | RTimer::kDeleteWhenDone, 7))->Start(0, 8);
    IdleAfter(0);
    EXPECT_THAT(target.codes, ElementsAre(8, RTimer::kDeceased));
    // Nothing here deletes the timer, so an empty list of input objects is the proof that it
    // deleted itself.
    RInputObject::ForEach(RInputObject::kAllEvents, [](RInputObject&) { ADD_FAILURE() << "It is still there."; });
}

TEST_F(Timers, RandomPeriodsAreWholeTenthsBetweenTheBounds) {
    GetRandomFloatPool().Seed(1);
    RandomPeriodicTimer timer(&target, 7);
    timer.StartRandom(250, 499);
    std::set<int> periods;
    // Waiting in steps of 50 would also reveal a period such as 250. The bounds 250 and 499 are
    // cut down to whole tenths of a second, which leaves 200, 300 and 400.
    for (int round = 0; round < 50; ++round) {
        int period = 50;
        while (IdleAfter(50) == 0) period += 50;
        periods.insert(period);
    }
    EXPECT_THAT(periods, ElementsAre(200, 300, 400));
}

TEST(Undo, OneActionIsUndoneAndRedoneByTurnsAndReleasedOnce) {
    constexpr FourCC kReleased = "gone"_cc;
    const UndoManager::ReleaseProc release = [](CListener* target) { target->Receive({kReleased}); };
    Recorder a, b;
    UndoManager undo(201);
    // Forgets the target from within its own release, which must not release it a second time.
    a.react = [&](const zfMessage& message) {
        if (message.code == kReleased) undo.ForgetTarget(&a);
    };
    undo.Register(&a, 1, release);
    // The same target registers again, so action 2 replaces action 1 without a release.
    undo.Register(&a, 2, release);
    undo.Undo();
    EXPECT_TRUE(undo.ShowsRedo());
    undo.Undo();
    undo.SetUndoAllowed(false);
    // Ignored, since undo is not allowed now; otherwise `a` would get a third 2.
    undo.Undo();
    EXPECT_FALSE(undo.ShowsRedo());
    // Pumped before `b` registers, so that whatever is queued for `a` arrives ahead of its
    // release.
    PumpMessages();
    undo.Register(&b, 3, release);
    // `b` has taken the place of `a` and so released it; forgetting `a` now must leave action 3
    // alone.
    undo.ForgetTarget(&a);
    EXPECT_THAT(a.codes, ElementsAre(2, 2, kReleased));
    EXPECT_EQ(undo.GetAction(), 3U);
    undo.ForgetTarget(&b);
    EXPECT_THAT(b.codes, ElementsAre(kReleased));
    EXPECT_EQ(undo.GetAction(), 0U);
}

}  // namespace
}  // namespace Tintora
