#pragma once

#include <atomic>
#include <system_error>

namespace platform {

// While it lives, the n-th operation that creates, writes or renames something (counted from 1) fails. A test raises n
// until Struck() stays false to see a save fail at each of its steps. Removing always works, as on a full disk.
class WriteFault {
public:
    // kProcessDies ends the process there and then, without a word, as when the power goes: with the exit status below.
    enum class Duration { kOnce, kFromThenOn, kProcessDies };
    static constexpr int kDeathExitStatus = 86;

    explicit WriteFault(int nth, std::errc error = std::errc::no_space_on_device, Duration duration = Duration::kOnce);
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;
    ~WriteFault();

    bool Struck() const { return mCount >= mNth; }

    // Asked by the layer before each operation.
    static std::error_code Next();

private:
    int mNth = 0;
    std::errc mError{};
    Duration mDuration = Duration::kOnce;
    std::atomic<int> mCount = 0;
};

}  // namespace platform
