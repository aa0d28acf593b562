#pragma once

#include "tests/support/Folders.h"

// What each target defines. It must come back, whatever the input, without a sanitizer's report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// For readers that take a path: the input, in a file of that name.
inline std::filesystem::path AsFile(platform::ByteSpan input, const char* name) {
    static const test::TemporaryFolder folder;
    test::WriteFile(folder / name, input);
    return folder / name;
}
