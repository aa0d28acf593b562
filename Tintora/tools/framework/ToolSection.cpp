/*
 * Pairs a configuration file with a section named after a tool. The factories choose the file and
 * the suffix, and the two Read methods then fill the tool's fields in place.
 */
#include "Tintora/tools/framework/ToolSection.h"

#include <cstdint>
#include <utility>

#include "Gravix/resources/ini/ini.h"
#include "Tintora/Sources/Utility/Configuration.h"
#include "Tintora/tools/framework/ToolNumber.h"

namespace Tintora {
namespace {

// Tool 24 with the suffix "Snd" gives "TriSpinSnd". An unknown number leaves the name empty, which
// makes both Read methods do nothing.
ToolSection SectionOf(int toolNumber, const tFilePath* file, const char* suffix = "") {
    const char* name = GetToolName(toolNumber);
    return {*file, name ? std::string(name) + suffix : std::string()};
}

}  // namespace

ToolSection ToolSection::Limits(int toolNumber) {
    return SectionOf(toolNumber, GetSettingsFile());
}

ToolSection ToolSection::Parameters(int toolNumber) {
    return SectionOf(toolNumber, GetConfigFile());
}

ToolSection ToolSection::Sounds(int toolNumber) {
    return SectionOf(toolNumber, GetConfigFile(), "Snd");
}

ToolSection::ToolSection(tFilePath file, std::string name) : mFile(std::move(file)), mName(std::move(name)) {}

void ToolSection::Read(const char* key, int& field) const {
    // Reading into a local keeps a failed read from disturbing the field's default.
    std::int16_t value = 0;
    if (!mName.empty() && iniGetShort(&mFile, mName, key, value, INT16_MIN, INT16_MAX) == kNoError) field = value;
}

void ToolSection::Read(const char* key, bool& field) const {
    if (!mName.empty()) (void)iniGetBool(&mFile, mName, key, field);
}

}  // namespace Tintora
