#pragma once

// Reads that are queued now and served later in small steps, in the order in which their bytes lie in the file.
// Callbacks may call the manager again.

#include <functional>

#include "Gravix/resources/archives/resources.h"

// Names a queued request. kNone also stands for one that was finished within the call that queued it.
enum class resRequestId : std::uint64_t { kNone };

enum class resPhase {
    kStart,          // Answer with a buffer for the bytes; null ends the request without a further phase.
    kReleaseBuffer,  // The buffer is no longer used.
    kCancelled,
    kCompleted,
    kFailed,  // resGetLastError says why.
};

using resReadCallback = std::function<std::uint8_t*(resPhase, const resObject&)>;
// Hears only of the last three phases.
using resLoadCallback = std::function<void(resPhase, const resObject&)>;

inline constexpr int kResNoTimeLimit = -1;

resRequestId resQueueRead(const resObject& resource, resReadCallback callback, std::uint32_t length,
                          std::uint32_t offset);
resRequestId resQueueLoad(const resObject& resource, resLoadCallback callback = {});

// Whether requests remain; nothing when the archive is not open.
std::optional<bool> resServeRequests(resArchive archive, int milliseconds);
// Whether the request is finished; nothing when there is no such request.
std::optional<bool> resServeRequest(resRequestId request, int milliseconds);
// Cancels it unless it is finished.
[[nodiscard]] Status resRemoveRequest(resRequestId request);
[[nodiscard]] Status resCancelRequests(const resObject& resource);
[[nodiscard]] Status resCompleteRequests(const resObject& resource);
// Serves the archives that were opened from a file record, whose requests never wait.
void resServeImmediateRequests();
