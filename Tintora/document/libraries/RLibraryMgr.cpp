/*
 * Builds the list of library files of one type by scanning folder after folder, and hands it out
 * one entry per call. An iterator at position 0 rebuilds mList, and later calls index into that
 * same list, so two walks on one manager must not be interleaved. FindLibraryByName runs such a
 * walk itself, while GetDefaultLibrary fills a list of its own. A missing program folder leads to
 * the quit offer, which either ends the program or has the folder tried again.
 */
#include "Tintora/document/libraries/RLibraryMgr.h"

#include <strings.h>

#include <algorithm>
#include <utility>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/resources/ini/ini.h"
#include "Tintora/Sources/Utility/Configuration.h"
#include "Tintora/Sources/Utility/EndProgram.h"
#include "Tintora/application/paths/Paths.h"
#include "Tintora/document/UserPortfolio.h"

namespace Tintora {
namespace {

// File names are compared over exactly this many last characters, so a configured ending that is
// shorter or empty matches no file.
constexpr std::size_t kExtensionLength = 4;

tFilePath GetFolder(FourCC type, int location) {
    const LibraryKind kind = type == kIdeaLibrary ? LibraryKind::kIdeaGenerator : LibraryKindOf(type);
    return GetPaths().GetLibraryPath(kind, location);
}

}  // namespace

// Only a flag that reads as false turns the disc off.
RLibraryMgr::RLibraryMgr()
    : mUseDisc(GetIniFlag(GetSettingsFile(), "DebugSettings", "UseLibsFromCD") != IniFlag::kFalse) {
    LoadExtension();
}

void RLibraryMgr::LoadExtension() {
    (void)iniGetString(GetConfigFile(), "Paths", "UserLibPostFix", mExtension, {}, kExtensionLength + 1);
}

std::optional<LibraryFile> RLibraryMgr::GetNextLibrary(FourCC type, RIterator& iterator) {
    // The position stays 0 when the scan finds nothing, so another call with the same iterator
    // scans again.
    if (iterator.position == 0) RebuildList(type);
    if (iterator.position < 0 || iterator.position >= std::ssize(mList)) return {};
    return mList[iterator.position++];
}

void RLibraryMgr::RebuildList(FourCC type) {
    ClearList();
    std::vector<LibraryFile>& list = mList;
    if (type != kStampLibrary) ScanCurrentDirectory(GetFolder(type, kUserLocation), LibraryPlacement::kUser, list);
    // The entry has no path, by which IsSeparator knows it. Its name "-." gives "-" in GetName,
    // which cuts at the dot.
    if (!list.empty()) list.push_back({std::string(kSeparator) + '.', LibraryPlacement::kUser});

    ScanCurrentDirectory(GetContentLibraryFolder(type), LibraryPlacement::kContent, list);
    // A refused disc also drops the user's and the program's entries found so far.
    if (mUseDisc && !ScanDisc(type, list)) return ClearList();
    // With an extraCount of 2 the placements are 1000 and 1001, which GetExtraLibraryFolder turns
    // back into kFirstSharedLocation and the location after it.
    const int extraCount = GetPaths().GetLibraryLocationCount() - kFirstSharedLocation;
    for (int placement = static_cast<int>(LibraryPlacement::kFirstExtra);
         placement < static_cast<int>(LibraryPlacement::kFirstExtra) + extraCount; ++placement)
        ScanCurrentDirectory(GetExtraLibraryFolder(type, placement), static_cast<LibraryPlacement>(placement), list);
    if (type == kStampLibrary) ScanCurrentDirectory(GetFolder(type, kUserLocation), LibraryPlacement::kUser, list);
}

std::optional<LibraryFile> RLibraryMgr::FindLibraryByName(std::string_view name, FourCC type) {
    // Every file name begins with an empty name, so the first entry would match.
    if (name.empty()) return {};
    std::optional<LibraryFile> prefixed;
    RIterator iterator;
    while (std::optional<LibraryFile> file = GetNextLibrary(type, iterator)) {
        if (file->GetName() == name) return file;
        // An exact name may still follow: "Farm" passes over "Farmyard.x" and takes a later
        // "Farm.x".
        if (!prefixed && file->fileName.starts_with(name)) prefixed = std::move(file);
    }
    return prefixed;
}

std::optional<LibraryFile> RLibraryMgr::GetDefaultLibrary(FourCC type) const {
    std::vector<LibraryFile> list;
    if (mUseDisc)
        ScanDisc(type, list);
    else
        ScanCurrentDirectory(GetContentLibraryFolder(type), LibraryPlacement::kContent, list);
    return list.empty() ? std::nullopt : std::optional(list.front());
}

tFilePath RLibraryMgr::GetContentLibraryFolder(FourCC type) {
    while (!GetFolder(type, kAutomaticLocation).isFolder()) QuitUnlessCancelled();
    return GetFolder(type, kAutomaticLocation);
}

tFilePath RLibraryMgr::GetExtraLibraryFolder(FourCC type, int placement) {
    return GetFolder(type, placement - static_cast<int>(LibraryPlacement::kFirstExtra) + kFirstSharedLocation);
}

void RLibraryMgr::ScanCurrentDirectory(const tFilePath& folder, LibraryPlacement placement,
                                       std::vector<LibraryFile>& list) const {
    if (!folder.isFolder()) return;
    // A folder that cannot be read holds no libraries.
    (void)fileEnumDirectory(folder, [&](const FILE_ENTRY& file) {
        const std::string name = file.path.getFileName();
        // The length is tested first because the subtraction would wrap round for a shorter name.
        // A name that is nothing but the ending is left out too.
        if (name.size() > kExtensionLength &&
            strncasecmp(&name[name.size() - kExtensionLength], mExtension.c_str(), kExtensionLength) == 0)
            list.push_back({name, placement, file.path});
        return false;
    });
}

// False means that the volume was refused; an accepted one without libraries gives true and adds
// nothing.
bool RLibraryMgr::ScanDisc(FourCC type, std::vector<LibraryFile>& list) const {
    tFilePath folder;
    if (UserPortfolio::Get().CheckLibraryVolume(type, folder) != kNoError) return false;
    ScanCurrentDirectory(folder, LibraryPlacement::kDisc, list);
    return true;
}

namespace {

std::function<bool()>& QuitOffer() {
    static std::function<bool()> offer = [] { return false; };
    return offer;
}

}  // namespace

void QuitUnlessCancelled() {
    if (QuitOffer()()) return;
    EndProgram();
}

void SetQuitOffer(std::function<bool()> offerToSave) {
    QuitOffer() = std::move(offerToSave);
}

}  // namespace Tintora
