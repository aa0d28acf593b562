#pragma once

#include <cstdint>
#include <exception>
#include <string>

// The error that the import and movie export frameworks raise inside themselves: a name, a reason and a signed 32-bit
// status. Their exported functions catch it at the boundary and return the status.
class EXOSStatusError : public std::exception {
public:
    EXOSStatusError(std::int32_t status, std::string name, std::string reason)
        : mStatus(status), mName(std::move(name)), mReason(std::move(reason)) {}

    // Does not return. The reason is kept as given.
    [[noreturn]] static void raiseError(std::int32_t status, std::string name, std::string reason);

    std::int32_t statusError() const { return mStatus; }
    const std::string& name() const { return mName; }
    const char* what() const noexcept override { return mReason.c_str(); }

private:
    std::int32_t mStatus = 0;
    std::string mName;
    std::string mReason;
};

// The status an exception carries, or 0 when it carries none (one thrown by the library or the system).
std::int32_t StatusErrorOf(const std::exception& exception);

// The status that a status-returning entry point reports for a caught exception: the one it carries, else -1, so that
// a failure never reads as success.
std::int32_t FailureStatusOf(const std::exception& exception);
