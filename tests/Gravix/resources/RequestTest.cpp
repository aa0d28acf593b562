/*
 * Queues reads and loads of archive resources and records what their callbacks are told. A request
 * waits until it is served, until its resource gets loaded by other means, or until its resource
 * or archive goes away. The tests follow each of these ends, and the cases where a request is
 * answered at once and never queued.
 */
#include "Gravix/resources/archives/resRequests.h"
#include "tests/Gravix/resources/ArchiveFixture.h"

namespace {

using enum resPhase;
using testing::ElementsAre;

class Requests : public ArchiveFixture {
protected:
    // Notes each phase and offers the same three-byte buffer every time, so no request using it
    // may ask for more than 3 bytes.
    resReadCallback Recorder() {
        return [this](resPhase phase, const resObject&) {
            mPhases.push_back(phase);
            return mBuffer.data();
        };
    }
    // Open requests call back while their archive closes.
    void TearDown() override { resShutdown(); }

    // Has to be initialized before the resources below, which are added to it.
    resArchive mArchive = Create(mPath);
    resObject mFirst = Add(1, "first");
    resObject mSecond = Add(2, "second");
    resObject mThird = Add(3, "third");
    Bytes mBuffer = Bytes(3);
    std::vector<resPhase> mPhases;
};

TEST_F(Requests, AreServedOnwardsFromTheFilePositionAndThenFromTheStart) {
    std::vector<int> order;
    for (const resObject& resource : {mThird, mFirst, mSecond})
        resQueueLoad(resource, [&](resPhase, const resObject& loaded) { order.push_back(loaded.index); });
    // Leaves the file position behind the first resource, so serving starts with the second and
    // comes round to the first at the end, whatever the queueing order was.
    Read(1);
    // True means requests are still waiting when the time is up; false, below, that none are left.
    EXPECT_EQ(resServeRequests(mArchive, 0), true);
    EXPECT_EQ(resServeRequests(mArchive, kResNoTimeLimit), false);
    EXPECT_THAT(order, ElementsAre(2, 3, 1));
    EXPECT_EQ(AsText(memBytes(resGetLoadedData(mSecond))), "second");
}

TEST_F(Requests, AreCompletedFromMemoryOnceTheResourceIsLoaded) {
    EXPECT_NE(resQueueRead(mSecond, Recorder(), 3, 1), resRequestId::kNone);
    EXPECT_TRUE(mPhases.empty());
    // Loading the resource completes the waiting request from memory: 3 bytes from offset 1 of
    // "second" are "eco".
    resLoadData(mSecond, false);
    EXPECT_THAT(mPhases, ElementsAre(kStart, kReleaseBuffer, kCompleted));
    EXPECT_EQ(AsText(mBuffer), "eco");

    // The data is in memory by now, so the bytes arrive during the call and no request is left to
    // name.
    EXPECT_EQ(resQueueRead(mSecond, Recorder(), 3, 3), resRequestId::kNone);
    EXPECT_EQ(AsText(mBuffer), "ond");
}

TEST_F(Requests, NeverWaitInAnArchiveOpenedFromAFileRecord) {
    (void)resCloseArchive(mArchive, false, false);
    resOpenArchiveFile(fileOpen(mPath, kFileRead), true);
    // Here too the bytes arrive at once, although the resource was not loaded before.
    EXPECT_EQ(resQueueRead(resGetResource(kText, 3), Recorder(), 3, 0), resRequestId::kNone);
    EXPECT_EQ(AsText(mBuffer), "thi");
}

TEST_F(Requests, AreLimitedAndAreCancelledWithTheirResourceOrArchive) {
    // Offset 3 plus 3 bytes is 6, one more than the 5 bytes of "first".
    resQueueRead(mFirst, Recorder(), 3, 3);
    EXPECT_EQ(resGetLastError(), kResRangeExceeded);
    // The queue takes 31 requests; the 32nd is refused, and so only 31 are cancelled below.
    for (int i = 0; i < 32; ++i) resQueueRead(mFirst, Recorder(), 1, 0);
    EXPECT_EQ(resGetLastError(), kResBadEntry);
    ASSERT_EQ(resRemoveResource(mFirst), kNoError);
    EXPECT_EQ(mPhases, std::vector(31, kCancelled));

    const resRequestId request = resQueueRead(mSecond, Recorder(), 1, 0);
    (void)resCloseArchive(mArchive, false, false);
    // Closing the archive cancels the one request still open, which makes 31 + 1 = 32.
    EXPECT_EQ(mPhases.size(), 32U);
    EXPECT_EQ(resRemoveRequest(request), kResInvalidResource);
}

TEST_F(Requests, ReportAFailedReadAndMayBeRemovedByTheirOwnCallback) {
    resRequestId request{};
    Status error = kNoError;
    // The callback refers to request, which is filled in only when this call returns. That works
    // because queueing does not call back yet.
    request = resQueueLoad(mThird, [&](resPhase phase, const resObject&) {
        mPhases.push_back(phase);
        error = resGetLastError();
        (void)resRemoveRequest(request);
    });
    // Cuts the archive off ahead of the third resource's data, so the read runs into the end of
    // the file.
    std::filesystem::resize_file(mPath.native(), 30);
    EXPECT_EQ(resServeRequest(request, kResNoTimeLimit), true);
    EXPECT_THAT(mPhases, ElementsAre(kFailed));
    EXPECT_EQ(error, kFileEndReached);
    // The callback removed its own request, so there is nothing left to serve.
    EXPECT_EQ(resServeRequest(request, kResNoTimeLimit), std::nullopt);
}

}  // namespace
