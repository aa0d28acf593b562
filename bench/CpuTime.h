#pragma once

// The CPU time of the whole process, its helper threads too, in milliseconds.

#include <ctime>

namespace test {

inline double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace test
