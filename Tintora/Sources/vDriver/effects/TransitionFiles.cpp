/*
 * Finds an effect's file through the "EfxDir" entry of the configuration and reads it whole; a
 * transition's number is first turned into a name by the string list. A failure on the way gives
 * empty bytes, with no reason told.
 */
#include "Tintora/Sources/vDriver/effects/TransitionFiles.h"

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Gravix/resources/archives/StringList.h"
#include "Gravix/resources/ini/ini.h"
#include "Tintora/Sources/Utility/Configuration.h"
#include "Tintora/application/locator/ContentArchives.h"
#include "content/ids/Transitions.h"
#include "platform/files/FileSystem.h"

namespace Tintora {

Bytes LoadEffectFile(const std::string& name) {
    const tFilePath* config = GetConfigFile();
    std::string folder;
    if (!config || iniGetString(config, "Paths", "EfxDir", folder) != kNoError) return {};
    Bytes content;
    // The folder is taken from the directory that holds the configuration file.
    if (platform::ReadWholeFile(config->parent().native() / folder / (name + ".qfx"), content)) return {};
    return content;
}

Bytes LoadTransitionEffectFile(int number) {
    const ContentArchive archive("Transitions");
    StringList names;
    if (number < 0 || names.load(ids::Transitions::kNames) != kNoError) return {};
    const std::optional<std::string> name = names.copyString(number);
    return name ? LoadEffectFile(*name) : Bytes();
}

}  // namespace Tintora
