#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace test {

struct ProgramResult {
    int exitStatus = -1;  // -1 when the program did not start, crashed or hung.
    std::string output;
    std::string errors;
};

// Runs a program to its end, or ends it as hung once it has run for `hungAfter`. Files that we write are checked this
// way, by someone else's reader.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         std::chrono::minutes hungAfter = std::chrono::minutes(5));

// Whether this is the run of the current test alone in a process of its own, told apart by `variable` set to `value`
// in its environment. When it is not, that run is made here, and it must pass.
bool InProcessOfItsOwn(const std::string& variable, const std::string& value = "1");

// A PDF as Ghostscript writes it: pages of 120 by 90 points, the first red on its left half and blue on its right, the
// second green. Ghostscript is also given `options` (a password, say). False when it fails.
bool WritePdf(const std::filesystem::path& pdf, const std::vector<std::string>& options = {});
inline constexpr platform::Size kPdfPageSize{120, 90};

}  // namespace test
