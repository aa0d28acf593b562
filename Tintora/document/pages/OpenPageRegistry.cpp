/*
 * Keeps a list of weak references to open page data, so that pages on the same file can share it
 * without the list keeping it alive. Expired entries are skipped in searches and swept out at the
 * next registration.
 */
#include "Tintora/document/pages/OpenPageRegistry.h"

#include <algorithm>
#include <vector>

#include "Tintora/document/pages/RPageData.h"

namespace Tintora {
namespace {

constinit std::vector<std::weak_ptr<RPageData>> gOpenPages;

template <typename Test>
std::shared_ptr<RPageData> FindWhere(Test test) {
    for (const auto& entry : gOpenPages) {
        if (auto data = entry.lock(); data && test(*data)) return data;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<RPageData> FindOpenPageData(const tFilePath& path) {
    return FindWhere([&](const RPageData& data) { return path.isValid() && data.GetPath() == path; });
}

// Does not look for duplicates, so callers search by path first.
void RegisterOpenPageData(const std::shared_ptr<RPageData>& data) {
    std::erase_if(gOpenPages, [](const auto& entry) { return entry.expired(); });
    gOpenPages.push_back(data);
}

bool IsPathOfOpenPage(const tFilePath& path) {
    return FindWhere([&](const RPageData& data) { return data.UsesPath(path); }) != nullptr;
}

}  // namespace Tintora
