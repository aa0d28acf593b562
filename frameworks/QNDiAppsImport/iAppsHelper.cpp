#include "frameworks/QNDiAppsImport/iAppsHelper.h"

#include <unistd.h>
#include <QApplication>
#include <QMessageBox>
#include <charconv>

#include "frameworks/QNDFoundation/EXFileURL.h"
#include "frameworks/QNDiAppsImport/iAppsStandInLibraries.h"
#include "frameworks/QNDiAppsImport/iAppsStrings.h"
#include "platform/base/PropertyList.h"
#include "platform/events/EventLoop.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Folders.h"
#include "platform/system/Web.h"
#include "platform/windows/Window.h"

namespace {

// The versions the stand-ins for the two applications answer: those of the libraries they write.
constexpr float kStandInPhotoVersion = 6.0f;
constexpr float kStandInMusicVersion = 7.0f;

// ReadWholeFile's result is true on failure. A file that can't be read or parsed gives an empty
// value, which callers treat as having no recorded libraries.
platform::Value SharedDomain() {
    platform::Bytes content;
    const auto file = platform::PreferencesFolder().parent_path() / "com.apple.iApps.plist";
    if (platform::ReadWholeFile(file, content)) return {};
    return platform::ParsePropertyList(content).value_or(platform::Value());
}

// "~/Music" is cut to "Music" before joining, because appending a path that starts with a slash
// would replace the home folder. A form such as "~name/Music" is left as it is.
std::filesystem::path ExpandTilde(std::string_view path) {
    if (path == "~") return platform::HomeFolder();
    if (path.starts_with("~/")) return platform::HomeFolder() / path.substr(2);
    return std::filesystem::path(path);
}

std::vector<std::filesystem::path> Found(std::initializer_list<const char*> keys) {
    std::vector<std::string> names(keys.begin(), keys.end());
    std::vector<std::filesystem::path> found = iAppsHelper::recentDatabasesForKeys(names);
    if (!found.empty()) return found;
    // Nothing of the family's own: read their folder instead.
    const std::filesystem::path standIn = WriteStandInLibrary(*keys.begin());
    if (!standIn.empty()) found.push_back(standIn);
    return found;
}

}  // namespace

// Without a second dot the whole text is read, so "7" gives 7. Text that doesn't start with a
// number leaves the value at 0.
float VersionOfShortVersionString(std::string_view version) {
    // The major number and the first minor one: "4.7.1" reads as 4.7.
    const std::size_t firstDot = version.find('.');
    const std::size_t end = firstDot == std::string_view::npos ? firstDot : version.find('.', firstDot + 1);
    const std::string_view leading = version.substr(0, end);
    float value = 0;
    std::from_chars(leading.data(), leading.data() + leading.size(), value);
    return value;
}

std::vector<std::filesystem::path> iAppsHelper::iTunesRecentDatabases() {
    return Found({"iTunesRecentDatabases"});
}

std::vector<std::filesystem::path> iAppsHelper::iPhotoRecentDatabases() {
    return Found({"iPhotoRecentDatabases", "iPhotoRecentDatabases1"});
}

// The first key with a readable library wins; the lists of several keys are not merged. Default
// paths are tried only after the recorded lists of all keys have failed, and then at most one path
// is returned.
std::vector<std::filesystem::path> iAppsHelper::recentDatabasesForKeys(const std::vector<std::string>& keys) {
    const platform::Value domain = SharedDomain();
    for (const std::string& key : keys) {
        std::vector<std::string> urls;
        for (const platform::Value& url : domain[key].AsArray()) {
            const auto path = PathOfFileURL(url.AsString());
            if (path && iPhotoRecentDatabasesIsXML(*path)) urls.push_back(url.AsString());
        }
        auto found = arrayByRemovingNonExistedPaths(urls);
        if (!found.empty()) return found;
    }
    for (const std::string& key : keys) {
        const std::filesystem::path path = defaultLibraryPath(key);
        if (!path.empty() && iPhotoRecentDatabasesIsXML(path) && IsReadablePath(path)) return {path};
    }
    return {};
}

std::vector<std::filesystem::path> iAppsHelper::arrayByRemovingNonExistedPaths(const std::vector<std::string>& urls) {
    std::vector<std::filesystem::path> readable;
    for (const std::string& url : urls) {
        const auto path = PathOfFileURL(url);
        if (!path) continue;
        const auto resolved = ResolveAliasesInPath(*path);
        if (!resolved) break;
        if (IsReadablePath(*resolved)) readable.push_back(*resolved);
    }
    return readable;
}

float iAppsHelper::iTunesApplicationVersion() {
    return kStandInMusicVersion;
}
float iAppsHelper::iPhotoApplicationVersion() {
    return kStandInPhotoVersion;
}

// A text equal to its key counts as no entry, and the empty path returned tells the caller to skip
// that key.
std::filesystem::path iAppsHelper::defaultLibraryPath(std::string_view key) {
    const std::string path = iAppsLocalizedString(key);
    return path == key ? std::filesystem::path() : ExpandTilde(path);
}

std::filesystem::path iAppsHelper::standInLibraryPath(std::string_view key) {
    const char* const name = key.starts_with("iTunes") ? "Music Library.xml" : "Photo Library.xml";
    return platform::CacheFolder() / "Libraries" / name;
}

int number_of_iTunesRecentDatabases() {
    return static_cast<int>(iAppsHelper::iTunesRecentDatabases().size());
}
int number_of_iPhotoRecentDatabases() {
    return static_cast<int>(iAppsHelper::iPhotoRecentDatabases().size());
}

// One writable library is enough.
bool is_iTunesRecentDatabasesAccessWrite() {
    for (const auto& library : iAppsHelper::iTunesRecentDatabases()) {
        if (IsWritablePath(library)) return true;
    }
    return false;
}

float iTunesApplicationVersion() {
    return iAppsHelper::iTunesApplicationVersion();
}
float iPhotoApplicationVersion() {
    return iAppsHelper::iPhotoApplicationVersion();
}
// On a folder, execute permission is the right to enter it, so both rights are needed to list and
// use its contents.
bool present_application(const std::filesystem::path& application) {
    return !application.empty() && access(application.c_str(), R_OK | X_OK) == 0;
}

bool open_application(const std::filesystem::path& application) {
    return present_application(application) && platform::OpenFolder(application);
}

bool present_iTunesApplication() {
    return present_application(platform::MusicFolder());
}
bool present_iPhotoApplication() {
    return present_application(platform::PicturesFolder());
}

// The alert is waited for, so false comes back only after the user has dismissed it.
bool open_iTunesApplication() {
    if (open_application(platform::MusicFolder())) return true;
    showAlert(iAppsLocalizedString("iTunesMissingHeader"), iAppsLocalizedString("iTunesMissing"));
    return false;
}

bool open_iPhotoApplication() {
    if (open_application(platform::PicturesFolder())) return true;
    showAlert(iAppsLocalizedString("iPhotoMissingHeader"), iAppsLocalizedString("iPhotoMissing"));
    return false;
}

// Shows the box without exec() and lets WaitUntil hold the function until it is finished. The box
// and the flag are locals used by the connection, so returning earlier would destroy the alert
// while it is still open. The result is 0 however it was closed.
int showAlert(const std::string& header, const std::string& message) {
    QApplication::beep();
    QMessageBox alert(QMessageBox::Information, QString(), QString::fromStdString(header), QMessageBox::Ok,
                      platform::Window::DialogParent());
    alert.setInformativeText(QString::fromStdString(message));
    alert.setDefaultButton(QMessageBox::Ok);
    alert.setWindowModality(Qt::ApplicationModal);
    bool done = false;
    QObject::connect(&alert, &QDialog::finished, [&done] { done = true; });
    alert.show();
    platform::WaitUntil([&done] { return done; });
    return 0;
}

// Any property list that parses passes, whatever it contains; an unreadable file doesn't.
bool iPhotoRecentDatabasesIsXML(const std::filesystem::path& file) {
    platform::Bytes content;
    if (platform::ReadWholeFile(file, content)) return false;
    return platform::ParsePropertyList(content).has_value();
}
