#pragma once

#include <algorithm>

template <typename Folder>
void SortFolders(std::vector<std::shared_ptr<Folder>>& folders, int order) {
    if (order == static_cast<int>(iAppsSortOrder::kIncrease)) {
        std::stable_sort(folders.begin(), folders.end(),
                         [](const auto& a, const auto& b) { return iAppsFolderBase::compareIncrease(*a, *b) < 0; });
    } else if (order == static_cast<int>(iAppsSortOrder::kDecrease)) {
        std::stable_sort(folders.begin(), folders.end(),
                         [](const auto& a, const auto& b) { return iAppsFolderBase::compareDecrease(*a, *b) < 0; });
    }
}

namespace iapps_detail {

// Searches from the last folder to the first, and each one's nested folders the same way.
template <typename Folder>
std::shared_ptr<Folder> FindParent(const platform::Value& parentID,
                                   const std::vector<std::shared_ptr<Folder>>& folders) {
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        if ((*folder)->folderID() == parentID) return *folder;
        if (auto found = FindParent(parentID, (*folder)->subItemsArray())) return found;
    }
    return nullptr;
}

template <typename Folder>
bool Contains(const Folder& tree, const Folder* folder) {
    for (const auto& item : tree.subItemsArray()) {
        if (item.get() == folder || Contains(*item, folder)) return true;
    }
    return false;
}

}  // namespace iapps_detail

template <typename Folder>
void NestFolders(std::vector<std::shared_ptr<Folder>>& folders) {
    std::vector<std::shared_ptr<Folder>> top;
    for (const auto& folder : folders) {
        const platform::Value& parentID = folder->parentFolderID();
        if (parentID.IsNull()) {
            top.push_back(folder);
            continue;
        }
        if (parentID == folder->folderID()) continue;
        const auto parent = iapps_detail::FindParent(parentID, folders);
        // Two folders that name each other as parent would nest into a ring that no search leaves.
        if (!parent || parent == folder || iapps_detail::Contains(*folder, parent.get())) continue;
        parent->addSubItem(folder);
    }
    folders = std::move(top);
}
