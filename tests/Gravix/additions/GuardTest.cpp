/*
 * Tests the locking, threading, deferred deletion, error and file helpers, mostly by watching them
 * from a second thread. The guard tests rest on one rule: a lock call reports whether it took the
 * guard, and only the call that took it may give it back. The other tests check what a caller can
 * observe, such as a thread's niceness, a count of destroyed objects, a returned status or a
 * file's size.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

#include "Gravix/additions/CAAutoRemovableObject.h"
#include "Gravix/additions/CAConditionGuard.h"
#include "Gravix/additions/CAException.h"
#include "Gravix/additions/CAFileManager.h"
#include "Gravix/additions/CAMutex.h"
#include "Gravix/additions/CAPThread.h"
#include "platform/events/EventLoop.h"
#include "tests/support/Folders.h"

namespace {

using namespace std::chrono_literals;

// Whether another thread could take the guard just now.
bool FreeForOthers(CAGuard& guard) {
    // The attempt has to come from a new thread, because the holder's own thread would be told
    // that it has the guard. Waiting for the result keeps the captured references valid, and a
    // guard taken here is released again, so the probe leaves it as it was.
    return std::async(std::launch::async,
                      [&] {
                          bool took = false;
                          const bool held = guard.Try(took);
                          if (took) guard.Unlock();
                          return held;
                      })
        .get();
}

TEST(CAGuard, OnlyTheCallThatTookItGivesItBack) {
    CAGuard guard("test guard");
    EXPECT_EQ(guard.GetName(), "test guard");
    EXPECT_TRUE(guard.Lock());
    EXPECT_FALSE(guard.Lock());  // Held already: this caller does not unlock.
    bool took = true;
    // The return value says whether the caller holds the guard, the argument whether this call
    // took it. Starting with true shows that the call writes it.
    EXPECT_TRUE(guard.Try(took));
    EXPECT_FALSE(took);
    EXPECT_FALSE(FreeForOthers(guard));
    { const CAGuard::Locker inner(guard); }
    EXPECT_FALSE(FreeForOthers(guard));  // The inner locker left it to its outer holder.
    guard.Unlock();
    EXPECT_TRUE(FreeForOthers(guard));
    EXPECT_TRUE(guard.Try(took));
    EXPECT_TRUE(took);
    guard.Unlock();
}

TEST(CAGuard, WaitingGivesTheGuardUpWhollyAndTakesItBack) {
    CAGuard guard("wait");
    std::atomic<bool> changed = false;
    const CAGuard::Locker outer(guard);
    // This locker finds the guard held and takes nothing, but a wait must still release the guard
    // completely, or the other thread could never enter.
    const CAGuard::Locker inner(guard);
    std::thread other([&] {
        const CAGuard::Locker locker(guard);
        // The change and the notice both happen under the guard, and the waiting thread tests the
        // flag under it too, so the notice cannot slip in between its test and its wait. The loop
        // there also covers a wake-up without a notice.
        changed = true;
        guard.Notify();
    });
    while (!changed) guard.Wait();
    EXPECT_TRUE(guard.IsOwnedByCurrentThread());
    EXPECT_FALSE(FreeForOthers(guard));
    other.join();
    EXPECT_FALSE(guard.WaitFor(1ms));  // Nobody notifies: the time runs out.
    EXPECT_TRUE(guard.IsOwnedByCurrentThread());
}

TEST(CAConditionGuard, LocksWhenTheWordHasTheValue) {
    CAConditionGuard guard("condition", 0);
    std::thread setter([&] {
        // The delay makes it likely that the main thread is already waiting, but either order
        // gives the same result.
        std::this_thread::sleep_for(5ms);
        guard.Lock();
        guard.UnlockWithCondition(2);
    });
    guard.LockWhenCondition(2);
    EXPECT_EQ(guard.mCondition, 2U);
    EXPECT_TRUE(guard.IsOwnedByCurrentThread());
    guard.Unlock();
    setter.join();

    bool locked = true;
    // The word is still 2, so waiting for 7 times out and must leave the guard untaken. The next
    // call asks for 2 and succeeds.
    EXPECT_FALSE(guard.LockWhenConditionFor(7, 2ms, locked));
    EXPECT_FALSE(locked);
    EXPECT_TRUE(FreeForOthers(guard));
    EXPECT_TRUE(guard.LockWhenConditionFor(2, 2ms, locked));
    EXPECT_TRUE(locked);
    guard.Unlock();
}

TEST(CAMutex, TakenAgainByItsHolderAndWaitedForByOthers) {
    CAMutex mutex("mutex");
    EXPECT_TRUE(mutex.Lock());
    EXPECT_FALSE(mutex.Lock());
    auto other = std::async(std::launch::async, [&] {
        const bool took = mutex.Lock();
        if (took) mutex.Unlock();
        return took;
    });
    // The second thread is still blocked after 20 ms. One unlock is enough to let it in, although
    // the holder called Lock twice, because the second call took nothing.
    EXPECT_EQ(other.wait_for(20ms), std::future_status::timeout);
    mutex.Unlock();
    EXPECT_TRUE(other.get());
}

TEST(CAPThread, RunsItsEntryWithItsArgumentAtItsPriority) {
    struct Seen {
        // Outside the range of real niceness values, so a thread that never ran cannot pass for
        // one that did.
        int niceness = -100;
        std::thread::id thread;
    } seen;
    CAPThread thread(
        [](void* argument) -> void* {
            auto& into = *static_cast<Seen*>(argument);
            // On Linux this call accepts a thread id and reads the niceness of that thread alone.
            into.niceness = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
            into.thread = std::this_thread::get_id();
            return nullptr;
        },
        &seen, 1, false);
    thread.Start();
    thread.Join();
    EXPECT_NE(seen.thread, std::this_thread::get_id());
    // The thread never ends up less nice than the process: in a process already at 19, the
    // expected value is 19.
    EXPECT_EQ(seen.niceness, std::max(CAPThread::NicenessOf(1), getpriority(PRIO_PROCESS, 0)));
    EXPECT_GT(CAPThread::NicenessOf(1), 0);
    EXPECT_EQ(CAPThread::NicenessOf(CAPThread::kDefaultPriority), 0);
    EXPECT_EQ(CAPThread::NicenessOf(63), 0);
}

class Removable : public CAAutoRemovableObject {
public:
    // Both references point at the test's own variables, which must outlive the object. The test
    // can then switch readiness and count deletions after giving the object away.
    Removable(std::atomic<bool>& ready, std::atomic<int>& deleted) : mReady(ready), mDeleted(deleted) {}
    ~Removable() override { ++mDeleted; }
    bool IsReadyToDelete() override { return mReady; }

private:
    std::atomic<bool>& mReady;
    std::atomic<int>& mDeleted;
};

TEST(CAAutoRemovableObject, DeletedOnceItSaysItMayBe) {
    CAAutoRemovableObject::Initialize(CAAutoRemovableObject::kDefaultDeleteInterval);
    CAAutoRemovableObject::Initialize(5);  // Only the first call sets it.
    const double interval = CAAutoRemovableObject::GetDeleteInterval();
    EXPECT_EQ(interval, CAAutoRemovableObject::kDefaultDeleteInterval);
    std::atomic<bool> ready = false;
    std::atomic<int> deleted = 0;
    CAAutoRemovableObject::Add(std::make_unique<Removable>(ready, deleted));
    // Asking for a removal must not delete an object that is not ready, and neither may the rounds
    // that fall within the following wait.
    CAAutoRemovableObject::RemoveReadyObjects();
    platform::WaitNextEvent(platform::EventMask::All(), platform::FromSeconds(3 * interval));
    EXPECT_EQ(deleted, 0);
    ready = true;
    platform::WaitNextEvent(platform::EventMask::All(), platform::FromSeconds(2 * interval));  // The service's round.
    EXPECT_EQ(deleted, 1);
    // The object went in the service's own round, so an explicit removal afterwards must not
    // delete it a second time.
    CAAutoRemovableObject::RemoveReadyObjects();
    EXPECT_EQ(deleted, 1);
}

TEST(CAException, EverythingThrownBecomesAStatus) {
    struct Unknown {};
    // Numeric exceptions keep their value, an out-of-memory exception gets its own status, and
    // other types fall back to the unspecified error. Returning normally gives no error.
    const std::pair<std::function<void()>, platform::Status> cases[] = {
        {[] {}, platform::kNoError},
        {[] { throw CAException(-10868); }, -10868},
        {[] { throw std::bad_alloc(); }, platform::kOutOfMemoryError},
        {[] { throw static_cast<std::int16_t>(-39); }, -39},
        {[] { throw std::int32_t{0x64726D73}; }, 0x64726D73},
        {[] { throw std::runtime_error("no"); }, kUnspecifiedError},
        {[] { throw Unknown{}; }, kUnspecifiedError},
    };
    for (const auto& [function, status] : cases) EXPECT_EQ(CatchStatus(function), status) << status;
}

TEST(CAFileManager, CreatesEmptiesAndRemovesFiles) {
    const test::TemporaryFolder folder;
    const std::filesystem::path file = folder / "made.aiff";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // manager empties the file.
    std::ofstream(file) << "old contents";
    CAFileManager& manager = CAFileManager::GetDefaultManager();
    manager.CreateFileAtPath(file);
    EXPECT_EQ(manager.GetFileSize(file), 0U);
    manager.RemoveFileAtPath(file);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_THROW(manager.RemoveFileAtPath(file), CAException);
    // Creating a file does not create the folders missing on its path.
    EXPECT_THROW(manager.CreateFileAtPath(folder / "no such folder" / "a.aiff"), CAException);
}

}  // namespace
