#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Bytes.h"

namespace test {

std::filesystem::path SourceFolder();
// Holds bin/, lib/ and share/.
std::filesystem::path BuildFolder();

// A new, empty folder that goes away with the object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return mPath; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return mPath / name; }

private:
    std::filesystem::path mPath;
};

// A temporary folder that stands in for the user's home, so that nothing outside it is read or written. It also
// points Qt and SDL away from the screen and the sound card. Every test program lives in one.
class PrivateHome : public TemporaryFolder {
public:
    PrivateHome();
    // Goes back to the home that it was made in.
    ~PrivateHome();

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> mOuterEnvironment;
};

// Empty when the file cannot be read.
platform::Bytes ReadFile(const std::filesystem::path& path);
// Makes the folders on the way.
void WriteFile(const std::filesystem::path& path, platform::ByteSpan content);
void WriteFile(const std::filesystem::path& path, std::string_view content);

}  // namespace test
