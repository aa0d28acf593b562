#pragma once

#include <cstdint>
#include <exception>

#include "platform/base/Status.h"

// A failure on its way to the boundary where it becomes a status again.
class CAException : public std::exception {
public:
    explicit CAException(platform::Status status) : mStatus(status) {}

    [[nodiscard]] platform::Status GetError() const { return mStatus; }
    const char* what() const noexcept override { return "an operation failed with a status"; }

private:
    platform::Status mStatus = platform::kNoError;
};

inline constexpr platform::Status kUnspecifiedError = -1;
inline constexpr platform::Status kMissingObjectError = -114;

inline void ThrowIfError(platform::Status status) {
    if (status != platform::kNoError) throw CAException(status);
}

// Runs the function and answers with what it threw: a status, a thrown integer as it is, and -1 for anything else, so
// that nothing thrown passes the boundary.
template <typename Function>
[[nodiscard]] platform::Status CatchStatus(Function&& function) {
    try {
        function();
        return platform::kNoError;
    } catch (const CAException& exception) {
        return exception.GetError();
    } catch (const std::bad_alloc&) {
        return platform::kOutOfMemoryError;
    } catch (std::int16_t status) {
        return status;
    } catch (std::int32_t status) {
        return status;
    } catch (...) {
        return kUnspecifiedError;
    }
}
