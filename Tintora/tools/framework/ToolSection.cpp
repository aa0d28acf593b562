#include "Tintora/tools/framework/ToolSection.h"

#include <cstdint>
#include <utility>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/resources/ini/ini.h"
#include "Tintora/tools/framework/ToolNumber.h"

namespace Tintora {
namespace {

ToolSection SectionOf(int toolNumber, const char* fileName, const char* suffix = "") {
    const char* name = GetToolName(toolNumber);
    return {tFilePath(fileGetDefaultDirectory(), fileName), name ? std::string(name) + suffix : std::string()};
}

}  // namespace

ToolSection ToolSection::Limits(int toolNumber) {
    return SectionOf(toolNumber, "CRM3.ini");
}

ToolSection ToolSection::Parameters(int toolNumber) {
    return SectionOf(toolNumber, "CRM3.cfg");
}

ToolSection ToolSection::Sounds(int toolNumber) {
    return SectionOf(toolNumber, "CRM3.cfg", "Snd");
}

ToolSection::ToolSection(tFilePath file, std::string name) : mFile(std::move(file)), mName(std::move(name)) {}

void ToolSection::Read(const char* key, int& field) const {
    std::int16_t value = 0;
    if (!mName.empty() && iniGetShort(&mFile, mName, key, value, INT16_MIN, INT16_MAX) == kNoError) field = value;
}

void ToolSection::Read(const char* key, bool& field) const {
    if (!mName.empty()) iniGetBool(&mFile, mName, key, field);
}

}  // namespace Tintora
