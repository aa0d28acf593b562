// Brings the program's data folder up to date with content/.
#pragma once

#include "tools/ContentCompiler/driver/EntryCache.h"

namespace content {

// Compiles the entries on every core and links them.
Output CompileEntries(const std::vector<Entry>& entries, const EntryCache& cache);

// `stateFolder` remembers what each output was made from, and which outputs are ours to remove.
void CompileContent(const Catalog& catalog, const EntryCache& cache, const QString& outputFolder,
                    const QString& stateFolder);

}  // namespace content
