// The files of the data folder that are not archives: content/files, the texts and the table of contents.
#pragma once

#include "tools/ContentCompiler/manifest/Catalog.h"

namespace content {

// By path relative to the data folder.
std::map<QString, QByteArray> CollectLooseFiles(const Catalog& catalog);

}  // namespace content
