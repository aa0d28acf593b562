#pragma once

// Where things live. The user's folders follow the XDG conventions and are looked up at each call; none is created
// unless its comment says so.

#include <filesystem>
#include <string>

namespace platform {

std::filesystem::path HomeFolder();
// The name that the user logged in to the computer with; empty when the system has none for this process.
std::string LoginName();
std::filesystem::path DocumentsFolder();
std::filesystem::path DesktopFolder();
std::filesystem::path PicturesFolder();
std::filesystem::path MusicFolder();
std::filesystem::path MoviesFolder();

// The program's own folders below the user's configuration, cache and data folders.
std::filesystem::path PreferencesFolder();
std::filesystem::path CacheFolder();
std::filesystem::path SupportFolder();
// The same for all users of the computer.
std::filesystem::path SharedSupportFolder();

// A folder that only this user can enter, created on demand. Empty when there is none to be had.
std::filesystem::path TemporaryItemsFolder();

// The installation, found from the running program so that it can be moved. It is never written to.
std::filesystem::path ExecutablePath();
std::filesystem::path ProgramsFolder();   // bin
std::filesystem::path LibrariesFolder();  // lib
std::filesystem::path ResourcesFolder();  // share/Crayonia

}  // namespace platform
