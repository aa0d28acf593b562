// A kind of entry. Each file in kinds/ defines a constant Kind, which registers it.
#pragma once

#include <source_location>

#include "tools/ContentCompiler/driver/Output.h"
#include "tools/ContentCompiler/manifest/Node.h"
#include "tools/ContentCompiler/media/Sources.h"

namespace content {

class Kind {
public:
    // Runs on any thread, beside other entries.
    using Compile = void (*)(const Node& entry, const Sources& sources, Output& output);

    Kind(const char* name, Compile function, std::source_location where = std::source_location::current());

    static const std::vector<const Kind*>& All();
    static const Kind& Named(const Node& name);

    const QString name;
    const Compile compile;
    const QString sourceFileName;
};

}  // namespace content
