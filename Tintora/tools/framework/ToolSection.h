// One section of a configuration file, as tools read it. Every parameter has its default in its class: a value that
// is missing, unreadable or out of range leaves the field alone.
#pragma once

#include <string>

#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

class ToolSection {
public:
    static ToolSection Limits(int toolNumber);
    static ToolSection Parameters(int toolNumber);
    static ToolSection Sounds(int toolNumber);

    ToolSection(tFilePath file, std::string name);

    // Signed, 16 bits.
    void Read(const char* key, int& field) const;
    void Read(const char* key, bool& field) const;

private:
    tFilePath mFile;
    std::string mName;
};

}  // namespace Tintora
