#include "Gravix/resources/ini/ini.h"
#include "Gravix/Sources/OS/files/tFilePath.h"
#include "fuzz/Fuzz.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tFilePath file(AsFile({data, size}, "input.ini"));
    const ScopeExit forget(iniTerm);
    std::vector<std::string> sections;
    iniGetSectionNames(&file, sections);
    for (const std::string& section : sections) {
        std::vector<std::string> keys;
        iniGetKeyNames(&file, section, keys);
        std::int32_t number = 0;
        float real = 0;
        for (const std::string& key : keys) {
            iniGetLong(&file, section, key, number);
            iniGetReal(&file, section, key, real);
        }
    }
    return 0;
}
