#pragma once

// The program's way to the import panels: load the panel bundles once, create a panel by class name, set its switches
// and options, run it for some file types, read back the chosen files and options, and dispose of it. No exception
// leaves these functions: one that carries a status comes back as that status (else -1) from the functions that
// return one, and as -2 from the runs. A null handle does nothing.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Value.h"

using OSStatus = std::int32_t;
struct _iAppsImportPanelOpaque;
using iAppsImportPanelRef = _iAppsImportPanelOpaque*;

inline constexpr char kiTunesFileInfoSongNameKey[] = "Name";
inline constexpr char kiTunesFileInfoArtistKey[] = "Artist";
inline constexpr char kiTunesFileInfoAlbumKey[] = "Album";
inline constexpr char kiTunesFileInfoTimeKey[] = "Total Time";
inline constexpr char kiTunesFileInfoNumberKey[] = "kiTunesFileInfoNumberKey";
inline constexpr char kiAppsImportInfoImportableApplicationNameKey[] = "QNDImportableApplicationName";

// Loads every bundle of the folder whose "CFBundlePackageType" is "importPanel"; one that fails is passed over, and
// one loaded before is not loaded again.
OSStatus iAppsImportLoadImportPanelsFromURL(const std::filesystem::path& folder);
bool iAppsImportSourceApplicationPresents(const std::string& className);
// Null for an unknown class. The caller owns the handle until iAppsImportPanelDispose.
iAppsImportPanelRef iAppsImportPanelNew(const std::string& className);
OSStatus iAppsImportPanelDispose(iAppsImportPanelRef panel);
std::string iAppsImportPanelClassName(iAppsImportPanelRef panel);

OSStatus iAppsImportPanelSetAllowsMultipleSelection(iAppsImportPanelRef panel, bool allows);
bool iAppsImportPanelAllowsMultipleSelection(iAppsImportPanelRef panel);
OSStatus iAppsImportPanelSetCanChooseDirectories(iAppsImportPanelRef panel, bool can);
bool iAppsImportPanelCanChooseDirectories(iAppsImportPanelRef panel);
OSStatus iAppsImportPanelSetCanChooseFiles(iAppsImportPanelRef panel, bool can);
bool iAppsImportPanelCanChooseFiles(iAppsImportPanelRef panel);

// Null returns to the kind's default options.
OSStatus iAppsImportPanelSetOptions(iAppsImportPanelRef panel, const platform::Value& options);
platform::Value iAppsImportPanelOptions(iAppsImportPanelRef panel);

// 1 confirmed, 0 cancelled, -2 ended otherwise or failed; 0 for a null handle.
int iAppsImportPanelRunModalForTypes(iAppsImportPanelRef panel, const std::optional<std::vector<std::string>>& types);
int iAppsImportPanelRunModal(iAppsImportPanelRef panel);
// The files of the last confirmed run; nothing before one.
std::optional<std::vector<std::filesystem::path>> iAppsImportPanelCopyURLs(iAppsImportPanelRef panel);
std::optional<std::vector<std::string>> iAppsImportPanelCopyFilenames(iAppsImportPanelRef panel);

bool iAppsImportPanelIsThereIPhotoRecentDatabases();
bool iAppsImportPanelIsThereITunesRecentDatabases();
bool iAppsImportPanelIsThereITunesRecentDatabasesAccessWrite();
float iAppsImportPanelGetIPhotoApplicationVersion();
float iAppsImportPanelGetITunesApplicationVersion();

// Reserved: none, none, 0 and -2, showing nothing.
std::optional<std::vector<std::string>> iAppsImportCopyAvailableImportPanelClassNames();
platform::Value iAppsImportInfoForImportPanelClass(const std::string& className);
OSStatus iAppsImportPanelBeginSheetForDirectory(iAppsImportPanelRef panel, const std::string& path,
                                                const std::string& name, const std::vector<std::string>& types,
                                                void* window, void* delegate, void* selector, void* context);
int iAppsImportPanelRunModalForPath(iAppsImportPanelRef panel, const std::string& path, const std::string& name,
                                    const std::vector<std::string>& types);
