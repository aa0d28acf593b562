// Writes an archive through the engine's resource manager, so it runs on the main thread only.
#pragma once

#include "tools/ContentCompiler/driver/Output.h"

namespace content {

void WriteArchive(const QString& path, const std::vector<Resource>& resources);

}  // namespace content
