/*
 * Works out folders from environment variables, Qt's standard locations, the account entry and the
 * path of the running program. Only TemporaryItemsFolder makes what it returns; the other paths
 * may name folders that do not exist yet.
 */
#include "platform/files/Folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <cstdlib>

#include "platform/files/FileSystem.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr const char* kProgramName = "Crayonia";

// An unset, empty or relative value gives the fallback.
fs::path AbsolutePathIn(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? fs::path(value) : fallback;
}

fs::path UserFolder(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location).toStdString();
}

// In a shared place someone else may have taken the name first.
bool MakePrivateFolder(const fs::path& folder) {
    // The result is ignored, because a folder from an earlier run will do as well; the checks
    // below decide. lstat keeps a link from standing in for the folder.
    mkdir(folder.c_str(), S_IRWXU);
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid()) return false;
    return (status.st_mode & ACCESSPERMS) == S_IRWXU || chmod(folder.c_str(), S_IRWXU) == 0;
}

// Points into storage that the next getpwuid call may overwrite, so take what is needed at once.
// Null without an entry.
const passwd* Account() {
    return getpwuid(geteuid());
}

// From /opt/x/bin/program to /opt/x.
fs::path InstallationFolder() {
    return ExecutablePath().parent_path().parent_path();
}

}  // namespace

fs::path HomeFolder() {
    if (fs::path home = AbsolutePathIn("HOME", {}); !home.empty()) return home;
    const passwd* user = Account();
    return user ? user->pw_dir : "/";
}

std::string LoginName() {
    const passwd* user = Account();
    return user ? user->pw_name : std::string();
}

fs::path DocumentsFolder() {
    return UserFolder(QStandardPaths::DocumentsLocation);
}

fs::path DesktopFolder() {
    return UserFolder(QStandardPaths::DesktopLocation);
}

fs::path PicturesFolder() {
    return UserFolder(QStandardPaths::PicturesLocation);
}

fs::path MusicFolder() {
    return UserFolder(QStandardPaths::MusicLocation);
}

fs::path MoviesFolder() {
    return UserFolder(QStandardPaths::MoviesLocation);
}

fs::path PreferencesFolder() {
    return AbsolutePathIn("XDG_CONFIG_HOME", HomeFolder() / ".config") / kProgramName;
}

fs::path CacheFolder() {
    return AbsolutePathIn("XDG_CACHE_HOME", HomeFolder() / ".cache") / kProgramName;
}

fs::path SupportFolder() {
    return AbsolutePathIn("XDG_DATA_HOME", HomeFolder() / ".local/share") / kProgramName;
}

fs::path SharedSupportFolder() {
    // The variable holds a list, of which the first entry is used: "/usr/share:/opt/share" gives
    // "/usr/share/Crayonia".
    const std::string folders = AbsolutePathIn("XDG_DATA_DIRS", "/usr/local/share");
    return fs::path(folders.substr(0, folders.find(':'))) / kProgramName;
}

fs::path TemporaryItemsFolder() {
    // For user 1000 without TMPDIR, /tmp/Crayonia-1000.
    fs::path shared = AbsolutePathIn("TMPDIR", "/tmp") / (kProgramName + ("-" + std::to_string(geteuid())));
    if (MakePrivateFolder(shared)) return shared;
    const fs::path own = CacheFolder() / "Temporary Items";
    // MakePrivateFolder makes a single level, so the cache folder has to exist first. MakeFolders
    // returns an error code, hence the `!` for success.
    return !MakeFolders(CacheFolder()) && MakePrivateFolder(own) ? own : fs::path();
}

fs::path ExecutablePath() {
    // Resolved once and kept; a failure is kept too, as an empty path.
    static const fs::path path = ResolvePath("/proc/self/exe").value_or(fs::path());
    return path;
}

fs::path ProgramsFolder() {
    return InstallationFolder() / "bin";
}

fs::path LibrariesFolder() {
    return InstallationFolder() / "lib";
}

fs::path ResourcesFolder() {
    return InstallationFolder() / "share" / kProgramName;
}

}  // namespace platform
