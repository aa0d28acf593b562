#pragma once

#include <string>
#include <vector>

namespace test {

struct ProgramResult {
    int exitStatus = -1;  // -1 when the program did not start, crashed or hung.
    std::string output;
    std::string errors;
};

// Runs a program to its end. Files that we write are checked this way, by someone else's reader.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace test
