/*
 * Reads the input as an ini file: its sections, their keys, and each key's value both as a whole
 * number and as a real one.
 */
#include "Gravix/resources/ini/ini.h"
#include "Gravix/Sources/OS/files/tFilePath.h"
#include "fuzz/Fuzz.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tFilePath file(AsFile({data, size}, "input.ini"));
    // Every input arrives under the same path, so iniTerm runs on each way out, before the next
    // file takes its place.
    const ScopeExit forget(iniTerm);
    std::vector<std::string> sections;
    (void)iniGetSectionNames(&file, sections);
    for (const std::string& section : sections) {
        std::vector<std::string> keys;
        (void)iniGetKeyNames(&file, section, keys);
        std::int32_t number = 0;
        float real = 0;
        for (const std::string& key : keys) {
            (void)iniGetLong(&file, section, key, number);
            (void)iniGetReal(&file, section, key, real);
        }
    }
    return 0;
}
