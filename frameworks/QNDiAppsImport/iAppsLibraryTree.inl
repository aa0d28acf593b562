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

template <typename Folder>
std::shared_ptr<Folder> FindByIdentity(const platform::Value& identity,
                                       const std::vector<std::shared_ptr<Folder>>& folders,
                                       iAppsFolderIdentity<Folder> idOf) {
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        if (((**folder).*idOf)() == identity) return *folder;
        if (auto found = FindByIdentity(identity, (*folder)->subItemsArray(), idOf)) return found;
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
std::shared_ptr<Folder> FindParentForItem(const Folder& item, const std::vector<std::shared_ptr<Folder>>& folders,
                                          iAppsFolderIdentity<Folder> parentOf, iAppsFolderIdentity<Folder> idOf) {
    const platform::Value& parent = (item.*parentOf)();
    if (parent.IsNull() || folders.empty() || parent == (item.*idOf)()) return nullptr;
    return iapps_detail::FindByIdentity(parent, folders, idOf);
}

template <typename Folder, typename FindParent>
void CorrectHierarchy(std::vector<std::shared_ptr<Folder>>& folders, iAppsFolderIdentity<Folder> parentOf,
                      FindParent findParent) {
    std::vector<std::shared_ptr<Folder>> top;
    for (const auto& folder : folders) {
        if (((*folder).*parentOf)().IsNull()) {
            top.push_back(folder);
            continue;
        }
        const std::shared_ptr<Folder> parent = findParent(*folder, folders);
        // Two folders that name each other as parent would nest into a ring that no search leaves.
        if (!parent || parent == folder || iapps_detail::Contains(*folder, parent.get())) continue;
        parent->addSubItem(folder);
    }
    folders = std::move(top);
}
