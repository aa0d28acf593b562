/*
 * Gives tests their folders and simple file access. TemporaryFolder makes a folder and removes it
 * again, and PrivateHome builds on it by pointing the environment into that folder for as long as
 * it lives. The environment belongs to the whole process, so homes that overlap must end in the
 * reverse order of their making.
 */
#include "tests/support/Folders.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>

namespace fs = std::filesystem;

namespace test {

fs::path SourceFolder() {
    return SOURCE_FOLDER;
}

fs::path BuildFolder() {
    return BUILD_FOLDER;
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the chosen letters over the X's, so the name has to be a string that can be
    // changed.
    std::string name = fs::temp_directory_path() / "crayonia-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    // Resolves symbolic links, so that the path equals what a program reports for the same folder.
    mPath = fs::canonical(name);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all does not throw for a file it cannot remove, which in a
    // destructor would end the program.
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

namespace {

// What the program reads of where the user's folders are, and of the screen and the sound card.
constexpr std::pair<const char*, const char*> kFolders[] = {{"XDG_CONFIG_HOME", ".config"},
                                                            {"XDG_CACHE_HOME", ".cache"},
                                                            {"XDG_DATA_HOME", ".local/share"},
                                                            {"XDG_RUNTIME_DIR", ".run"},
                                                            {"TMPDIR", ".tmp"}};
constexpr const char* kOtherVariables[] = {"HOME", "QT_QPA_PLATFORM", "SDL_AUDIODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};

}  // namespace

// The base has already made the folder under the outer TMPDIR. All old values are kept before the
// first one is changed.
PrivateHome::PrivateHome() {
    auto keep = [this](const char* variable) {
        const char* value = std::getenv(variable);
        mOuterEnvironment.emplace_back(variable, value ? std::optional<std::string>(value) : std::nullopt);
    };
    for (const char* variable : kOtherVariables) keep(variable);
    for (const auto& [variable, name] : kFolders) keep(variable);

    setenv("HOME", Path().c_str(), 1);
    for (const auto& [variable, name] : kFolders) {
        const fs::path folder = Path() / name;
        fs::create_directories(folder);
        // A runtime folder must be open to its owner alone, or programs that use it may refuse it.
        fs::permissions(folder, fs::perms::owner_all);
        setenv(variable, folder.c_str(), 1);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
}

// Everything goes back as it was, so that a temporary folder made afterwards does not point into this one.
PrivateHome::~PrivateHome() {
    for (const auto& [variable, value] : mOuterEnvironment) {
        // A variable that was unset is removed again, since an empty value is not the same.
        if (value)
            setenv(variable.c_str(), value->c_str(), 1);
        else
            unsetenv(variable.c_str());
    }
}

platform::Bytes ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    platform::Bytes content(error ? 0 : size);
    file.read(reinterpret_cast<char*>(content.data()), std::ssize(content));
    // A missing file and a read that falls short both leave the stream failed, and give empty
    // content.
    return file ? content : platform::Bytes();
}

void WriteFile(const fs::path& path, platform::ByteSpan content) {
    WriteFile(path, platform::AsText(content));
}

void WriteFile(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Throws at once if opening failed. The flush below brings out write errors here, as the
    // destructor would swallow them.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << content << std::flush;
}

}  // namespace test
