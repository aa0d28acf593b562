#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Finds the user's photo and music libraries and the applications that keep them.
//
// The library lists come from the shared domain "com.apple.iApps" (the property list "com.apple.iApps.plist" in the
// configuration folder), then from the default library paths. Where neither names a library the family's own
// Pictures and Music folders stand in for one: a library is written from them into the cache, and the application
// counts as present, at the version below. Every question reads the disk anew.
class iAppsHelper {
public:
    static std::vector<std::filesystem::path> iTunesRecentDatabases();
    static std::vector<std::filesystem::path> iPhotoRecentDatabases();
    // The readable property-list libraries the domain names under the first key that names any, else the first
    // default path that is one.
    static std::vector<std::filesystem::path> recentDatabasesForKeys(const std::vector<std::string>& keys);
    // The readable files among `urls`, links resolved, up to the first that cannot be resolved.
    static std::vector<std::filesystem::path> arrayByRemovingNonExistedPaths(const std::vector<std::string>& urls);

    // 0 when the application is not found.
    static float iTunesApplicationVersion();
    static float iPhotoApplicationVersion();
    static bool iTunesApplicationVersionSupported() { return iTunesApplicationVersion() >= 3.0f; }
    static bool iPhotoApplicationVersionSupported() { return iPhotoApplicationVersion() >= 1.1f; }

    // The default path of a library key, from the framework's strings; empty for an unknown key.
    static std::filesystem::path defaultLibraryPath(std::string_view key);
    // Where the libraries written from the user's folders are kept.
    static std::filesystem::path standInLibraryPath(std::string_view key);
};

// The leading number of a version text: "4.7.1" gives 4.7, "2.0.4" gives 2.0.
float VersionOfShortVersionString(std::string_view version);

int number_of_iTunesRecentDatabases();
int number_of_iPhotoRecentDatabases();
bool is_iTunesRecentDatabasesAccessWrite();
float iTunesApplicationVersion();
float iPhotoApplicationVersion();
// A media application stands in as the folder it keeps its media in: present when that folder can be read and
// entered, and opened by showing it.
bool present_application(const std::filesystem::path& application);
bool open_application(const std::filesystem::path& application);
bool present_iTunesApplication();
bool present_iPhotoApplication();
// Open the application, which here is the folder it keeps its media in; show its missing alert when that fails.
bool open_iTunesApplication();
bool open_iPhotoApplication();
// A note alert with one button "OK"; waits for it to be dismissed.
int showAlert(const std::string& header, const std::string& message);
// Whether the file at a path is a property list.
bool iPhotoRecentDatabasesIsXML(const std::filesystem::path& file);
