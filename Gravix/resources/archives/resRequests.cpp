/*
 * Queues reads of resource data and carries them out in pieces, within a time limit set by the
 * caller. All archives share one queue, sorted by place in the file. A request asks its callback
 * for a buffer, fills it over one or more calls, gives the buffer back and then reports how it
 * ended. Loads of whole resources take the same path, with a handler that owns the buffer and
 * installs it in the entry. Callbacks may queue or remove requests, so loops run over copies of
 * the queue.
 */
#include "Gravix/resources/archives/resRequests.h"

#include <algorithm>
#include <tuple>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/resources/archives/resManager.h"

namespace {

constexpr std::size_t kMostRequestsPerResource = 31;
constexpr std::int64_t kChunkUnit = 2048;
constexpr std::int64_t kBytesPerMillisecond = 100;

struct resRequest {
    resRequestId id{};
    resObject resource;
    resReadCallback callback;
    std::uint32_t position = 0;  // Of the resource in the file.
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    bool loadsResource = false;

    std::uint8_t* buffer = nullptr;
    std::uint32_t done = 0;
    bool finished = false;

    // At the same place the longer read goes first, then a load before a plain read. The length is
    // widened before it is negated, since it is unsigned.
    auto order() const { return std::tuple(position, offset, -std::int64_t{length}, !loadsResource); }
};

// Whoever works on a request shares it, so a callback may remove it.
using Request = std::shared_ptr<resRequest>;

// Of all archives, in order(). Never destroyed, like the archives.
std::vector<Request>& Queue() {
    static auto* queue = new std::vector<Request>;
    return *queue;
}

// The result shares ownership of the requests, so the queue may change while a caller goes through
// it.
template <typename Predicate>
std::vector<Request> Select(Predicate predicate) {
    std::vector<Request> selected;
    for (const Request& request : Queue()) {
        if (predicate(*request)) selected.push_back(request);
    }
    return selected;
}

std::vector<Request> RequestsOf(const resObject& resource) {
    return Select([&](const resRequest& request) { return request.resource == resource; });
}

std::vector<Request> RequestsIn(resArchive archive) {
    return Select([&](const resRequest& request) { return request.resource.archive == archive; });
}

Request Find(resRequestId id) {
    const auto found = Select([&](const resRequest& request) { return request.id == id; });
    (void)resSetLastError(found.empty() ? kResInvalidResource : kNoError);
    return found.empty() ? nullptr : found.front();
}

class Budget {
public:
    explicit Budget(int milliseconds) : mMilliseconds(milliseconds) {}

    bool isSpent() const { return isLimited() && remaining() <= 0; }
    std::uint32_t chunkOf(std::uint32_t wanted) const {
        if (!isLimited()) return wanted;
        // With 50 ms left this gives 5000 / 2048 + 1 = 3 units, or 6144 bytes. The added unit
        // makes sure of progress when the time runs out just before this call.
        const std::int64_t units = std::max<std::int64_t>(remaining(), 0) * kBytesPerMillisecond / kChunkUnit + 1;
        return static_cast<std::uint32_t>(std::min<std::int64_t>(wanted, units * kChunkUnit));
    }

private:
    bool isLimited() const { return mMilliseconds != kResNoTimeLimit; }
    std::int64_t remaining() const { return std::int64_t{mMilliseconds} - (sysGetMilliseconds() - mStart); }

    int mMilliseconds = 0;
    // Must be declared after `mMilliseconds`, which `isLimited` reads here.
    std::uint32_t mStart = isLimited() ? sysGetMilliseconds() : 0;
};

void Finish(resRequest& request, resPhase phase, Status error) {
    // Set before the callbacks run, so that one which removes this request does not finish it a
    // second time.
    request.finished = true;
    if (std::exchange(request.buffer, nullptr)) request.callback(resPhase::kReleaseBuffer, request.resource);
    (void)resSetLastError(error);
    request.callback(phase, request.resource);
    (void)resSetLastError(error);
}

void Serve(resRequest& request, const Budget& budget) {
    if (request.finished || budget.isSpent()) return;
    // The buffer is kept between calls, so a request that is resumed is not started again.
    if (!request.buffer) request.buffer = request.callback(resPhase::kStart, request.resource);
    // Without a buffer the request ends here, and no further phase is reported.
    if (!request.buffer) request.finished = true;
    while (!request.finished && !budget.isSpent()) {
        const MutableByteSpan chunk(request.buffer + request.done, budget.chunkOf(request.length - request.done));
        if (const Status error = resReadData(request.resource, chunk, request.offset + request.done))
            return Finish(request, resPhase::kFailed, error);
        request.done += chunk.size();
        if (request.done == request.length) Finish(request, resPhase::kCompleted, kNoError);
    }
}

void Remove(const Request& request) {
    if (!request->finished) Finish(*request, resPhase::kCancelled, kNoError);
    // Finds nothing if a callback has already removed the request. The argument must not be an
    // element of the queue itself, as erasing moves those.
    std::erase(Queue(), request);
}

void Complete(const Request& request) {
    Serve(*request, Budget(kResNoTimeLimit));
    Remove(request);
}

// Like a lift: onwards from where the file stands, then again from its start.
void Sweep(resArchive archive, const Budget& budget) {
    std::vector<Request> requests = RequestsIn(archive);
    const std::int64_t filePosition = archive->file().tell();
    const auto isAhead = [&](const Request& request) { return request->position + request->done >= filePosition; };
    // With requests at 100, 500 and 900 and the file at 600, the order becomes 900, 100, 500. If
    // none is ahead, the order stays.
    std::ranges::rotate(requests, std::ranges::find_if(requests, isAhead));
    for (const Request& request : requests) {
        Serve(*request, budget);
        // The time is up. The request stays queued with its buffer and the count of bytes done,
        // ready to go on.
        if (!request->finished) return;
        Remove(request);
    }
}

resRequestId Enqueue(resRequest fields) {
    static std::uint64_t lastId = 0;
    // Also clears the last error for a valid resource, which the check further down relies on.
    const resMapEntry* entry = resFindEntry(fields.resource);
    if (!entry) return resRequestId::kNone;
    if (std::uint64_t{fields.offset} + fields.length > entry->size())
        (void)resSetLastError(kResRangeExceeded);
    else if (RequestsOf(fields.resource).size() >= kMostRequestsPerResource)
        (void)resSetLastError(kResBadEntry);
    if (resGetLastError() != kNoError) return resRequestId::kNone;

    fields.id = resRequestId{++lastId};
    fields.position = entry->offset;
    const auto request = std::make_shared<resRequest>(std::move(fields));
    // Goes behind requests of equal order, so those are served in the order of their arrival.
    Queue().insert(std::ranges::upper_bound(Queue(), request->order(), {}, &resRequest::order), request);
    // A loaded resource needs no file access, so there is nothing to wait for. The callback may
    // move the entries, so `entry` is not used after this.
    if (entry->loaded)
        Complete(request);
    else if (request->resource.archive->servesImmediately)
        resServeImmediateRequests();
    // A request that has already finished is out of the queue, so it has no id to give.
    return request->finished ? resRequestId::kNone : request->id;
}

// A handle that the resource still holds keeps its identity.
resPhase Install(const resObject& resource, OwnedHandle& data) {
    resMapEntry* entry = resFindEntry(resource);
    if (!entry) return resPhase::kFailed;
    // Something else loaded the resource while this request was reading. That copy stays and
    // `data` is not used.
    if (entry->loaded) return resPhase::kCompleted;
    if (!entry->data)
        entry->data = std::move(data);
    else if (resSetLastError(memSwapHandles(entry->data.get(), data.get())) != kNoError)
        return resPhase::kFailed;
    entry->loaded = true;
    return resPhase::kCompleted;
}

// Serves a whole-resource load: fills `data` and makes it the resource's, then tells the user's callback.
std::uint8_t* resLoadRequestHandler(resPhase phase, const resObject& resource, const resLoadCallback& callback,
                                    OwnedHandle& data) {
    if (phase == resPhase::kReleaseBuffer) return nullptr;
    if (phase == resPhase::kStart) {
        // Returning no buffer ends the request silently, so for a resource that is loaded by now
        // the user is told below.
        if (!resGetLoadedData(resource)) return memBytes(data).data();
        phase = resPhase::kCompleted;
    } else if (phase == resPhase::kCompleted) {
        // Installing can still fail, and then the user hears of a failure although the read
        // succeeded.
        phase = Install(resource, data);
    }
    if (callback) callback(phase, resource);
    return nullptr;
}

}  // namespace

resRequestId resQueueRead(const resObject& resource, resReadCallback callback, std::uint32_t length,
                          std::uint32_t offset) {
    return Enqueue({.resource = resource, .callback = std::move(callback), .offset = offset, .length = length});
}

resRequestId resQueueLoad(const resObject& resource, resLoadCallback callback) {
    const resMapEntry* entry = resFindEntry(resource);
    if (!entry) return resRequestId::kNone;
    // Nothing to read, so the callback is told at once and no request is made.
    if (entry->loaded || entry->length == 0) {
        if (callback) callback(resPhase::kCompleted, resource);
        return resRequestId::kNone;
    }
    // `std::function` needs a callable that can be copied; the shared pointer lets all copies use
    // one handle.
    return Enqueue(
        {.resource = resource,
         .callback = [callback = std::move(callback),
                      data = std::make_shared<OwnedHandle>(memMakeHandle(entry->length))](
                         resPhase phase,
                         const resObject& resource) { return resLoadRequestHandler(phase, resource, callback, *data); },
         .length = entry->length,
         .loadsResource = true});
    // The analyzer loses sight of the handler that the std::function keeps on the heap.
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

std::optional<bool> resServeRequests(resArchive archive, int milliseconds) {
    if (resSetLastError(resIsOpen(archive) ? kNoError : kResInvalidArchive) != kNoError) return {};
    // One budget covers all sweeps. The queue is looked at again after each, since callbacks may
    // have added requests. The result is true while some remain.
    for (const Budget budget(milliseconds); !RequestsIn(archive).empty(); Sweep(archive, budget)) {
        if (budget.isSpent()) return true;
    }
    return false;
}

std::optional<bool> resServeRequest(resRequestId id, int milliseconds) {
    const Request request = Find(id);
    if (!request) return {};
    Serve(*request, Budget(milliseconds));
    // A finished request stays in the queue, where its id can still be found and it counts towards
    // the limit per resource, until it is removed or a sweep drops it.
    return request->finished;
}

Status resRemoveRequest(resRequestId id) {
    const Request request = Find(id);
    if (request) Remove(request);
    // For an unknown id this is the error that `Find` stored.
    return resGetLastError();
}

Status resCancelRequests(const resObject& resource) {
    // Covers the requests present at the start; those that a callback adds meanwhile stay queued.
    for (const Request& request : RequestsOf(resource)) Remove(request);
    return resSetLastError(kNoError);
}

Status resCompleteRequests(const resObject& resource) {
    for (const Request& request : RequestsOf(resource)) Complete(request);
    return resSetLastError(kNoError);
}

void resServeImmediateRequests() {
    const auto isImmediate = [](const resRequest& request) { return request.resource.archive->servesImmediately; };
    for (const Request& request : Select(isImmediate)) Complete(request);
}

void resRemoveRequests(resArchive archive) {
    // Repeats until none is left, because a callback told of the cancellation may queue another
    // request for the archive.
    for (auto requests = RequestsIn(archive); !requests.empty(); requests = RequestsIn(archive))
        std::ranges::for_each(requests, Remove);
}
