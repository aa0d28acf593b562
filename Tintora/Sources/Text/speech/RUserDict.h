#pragma once

#include "Tintora/application/settings/RUserFile.h"

class tFilePath;

namespace Tintora {

// How the current user wants words to be said. Words are UTF-8 and are matched exactly.
class RUserDict : public RUserFile {
public:
    // After Load.
    std::optional<std::string> Lookup(std::string_view word) const;
    void AddEntry(std::string_view word, std::string_view pronunciation);
    // How many entries have been added, counting those that replaced another.
    int ReadCount();
    // Copies the entries of an older settings file. What was copied before a failure stays.
    [[nodiscard]] Status ImportOldDictionary(const tFilePath& file);
};

}  // namespace Tintora
