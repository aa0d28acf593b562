#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Value.h"

// The tree of a media library as the import panels show it: folders (albums, playlists) that hold files (pictures,
// songs) and further folders.

// A picture or song of a library.
class iAppsFile {
public:
    virtual ~iAppsFile() = default;
    // The file the entry names, links resolved; nothing when it names none.
    virtual std::optional<std::filesystem::path> URL() const = 0;
    virtual std::optional<std::filesystem::path> thumbURL() const = 0;
    virtual std::string displayName() const = 0;
    // Whether URL() is a file this process can read. Tested once.
    virtual bool hasAccessibleULR() const = 0;
    // The item's own entry of the library.
    virtual const platform::Value& info() const = 0;
};

class iAppsFolder {
public:
    virtual ~iAppsFolder() = default;
    // The four-character type of the folder's icon; 0 for none.
    virtual std::uint32_t icon() const = 0;
    virtual int sortWeight() const = 0;
    virtual std::string displayName() const = 0;
    virtual std::size_t numberOfSubfolders() const = 0;
    // Null past the end.
    virtual iAppsFolder* subfolderAtIndex(std::size_t index) const = 0;
    virtual std::size_t numberOfFiles() const = 0;
    virtual iAppsFile* fileAtIndex(std::size_t index) const = 0;
};

// A library read into memory; it is its own root folder.
class iAppsImportPanelDataProvider {
public:
    virtual ~iAppsImportPanelDataProvider() = default;
    virtual iAppsFolder& rootFolder() = 0;
};

// Top-level folders in reading order, by increasing or by decreasing order.
enum class iAppsSortOrder { kNone = 0, kIncrease = 1, kDecrease = 2 };

// The base of library folders, with the order in which the panels list them.
class iAppsFolderBase : public iAppsFolder {
public:
    // Negative when `a` comes first: the higher sort weight, then the name, compared byte by byte.
    static int compareIncrease(const iAppsFolder& a, const iAppsFolder& b);
    static int compareDecrease(const iAppsFolder& a, const iAppsFolder& b) { return compareIncrease(b, a); }
};

// Sorts top-level folders in place; kNone and unknown orders leave them as they are.
template <typename Folder>
void SortFolders(std::vector<std::shared_ptr<Folder>>& folders, int order);

// A folder's identity or its parent's: a string or number Value, null for none.
template <typename Folder>
using iAppsFolderIdentity = const platform::Value& (Folder::*)() const;

// The parent that `item` names: searched from the last folder to the first, and each one's nested folders the same
// way. Null when the item names none, or names itself.
template <typename Folder>
std::shared_ptr<Folder> FindParentForItem(const Folder& item, const std::vector<std::shared_ptr<Folder>>& folders,
                                          iAppsFolderIdentity<Folder> parentOf, iAppsFolderIdentity<Folder> idOf);

// Nests folders under the parents that `findParent` gives. A folder whose parent is missing, or whose nesting would
// make a cycle, is dropped.
template <typename Folder, typename FindParent>
void CorrectHierarchy(std::vector<std::shared_ptr<Folder>>& folders, iAppsFolderIdentity<Folder> parentOf,
                      FindParent findParent);

#include "frameworks/QNDiAppsImport/iAppsLibraryTree.inl"
