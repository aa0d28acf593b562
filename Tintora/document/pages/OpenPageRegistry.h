#pragma once

// The page files that are open. Each is opened once, however many RPage objects show it, and closed with the last.

#include <memory>

class tFilePath;

namespace Tintora {

class RPageData;

// Null when the file is not open.
std::shared_ptr<RPageData> FindOpenPageData(const tFilePath& path);
void RegisterOpenPageData(const std::shared_ptr<RPageData>& data);
// Work files count too.
bool IsPathOfOpenPage(const tFilePath& path);

}  // namespace Tintora
