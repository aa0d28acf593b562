#include "platform/movies/LibraryReadAhead.h"

#include <gmock/gmock.h>
#include <link.h>

#include <set>
#include <sstream>

#include "platform/files/Folders.h"
#include "tests/support/Programs.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> NamesOf(const std::vector<fs::path>& paths) {
    std::set<std::string> names;
    for (const fs::path& path : paths) names.insert(path.filename().string());
    return names;
}

// What this process has loaded already, by name.
std::set<std::string> Loaded() {
    std::set<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::set<std::string>*>(data)->insert(fs::path(info->dlpi_name).filename().string());
            return 0;
        },
        &names);
    return names;
}

TEST(LibraryReadAhead, EveryLibraryThatTheLoaderWouldOpenForTheMovieModuleIsReadFirst) {
    const fs::path module = platform::LibrariesFolder() / "libCrayoniaMovies.so";
    const std::set<std::string> loaded = Loaded();
    ASSERT_FALSE(loaded.contains(module.filename().string()));
    const std::set<std::string> found = NamesOf(platform::LibrariesToLoad(module));

    // The system's own list, by another program.
    const test::ProgramResult listed = test::RunProgram("ldd", {module.string()});
    ASSERT_EQ(listed.exitStatus, 0) << listed.errors;
    std::istringstream lines(listed.output);
    std::set<std::string> expected = {module.filename().string()};
    for (std::string line; std::getline(lines, line);) {
        const std::size_t arrow = line.find("=> /");
        if (arrow == std::string::npos) continue;
        const std::string path = line.substr(arrow + 3, line.find(" (", arrow) - arrow - 3);
        if (!loaded.contains(fs::path(path).filename().string())) expected.insert(fs::path(path).filename().string());
    }
    EXPECT_GT(expected.size(), 20U) << "the movie library needs many others";
    EXPECT_EQ(found, expected);
    platform::ReadAhead(platform::LibrariesToLoad(module));
}

TEST(LibraryReadAhead, AFileThatIsNoLibraryOrIsMissingGivesNothing) {
    EXPECT_TRUE(platform::LibrariesToLoad(platform::LibrariesFolder() / "no such library.so").empty());
    EXPECT_TRUE(platform::LibrariesToLoad("/etc/hostname").empty());
}

}  // namespace
