/*
 * Reads a path setting and replaces its $(NAME) tokens until none is left or the limit is reached.
 * The ini file is asked for each name first, and the table of system folders answers for names it
 * does not have. Text from the file is searched again for tokens, whereas a folder's path is not.
 */
#include "Tintora/application/paths/SystemTokens.h"

#include "Gravix/resources/ini/ini.h"
#include "platform/files/Folders.h"

namespace Tintora {
namespace {

using std::filesystem::path;

struct SystemToken {
    std::string_view name;
    // A function rather than a path, so the folder is looked up only when a token asks for it.
    path (*folder)();
};

constexpr SystemToken kSystemTokens[] = {
    {"SYS_BUNDLE_RESORCES_PATH", platform::ResourcesFolder},
    {"SYS_ROOT_PATH", [] { return path("/"); }},
    {"SYS_USERS_PATH", [] { return platform::HomeFolder().parent_path(); }},
    {"SYS_HOME_PATH", platform::HomeFolder},
    {"SYS_USER_DOCUMENTS_PATH", platform::DocumentsFolder},
    {"SYS_LOCAL_APPLICATION_SUPPORT_PATH", [] { return platform::SupportFolder().parent_path(); }},
    {"SYS_USER_APPLICATION_SUPPORT_PATH", [] { return platform::SupportFolder().parent_path(); }},
    {"SYS_USER_PICTURES_PATH", platform::PicturesFolder},
    {"SYS_USER_MOVIES_PATH", platform::MoviesFolder},
    {"SYS_USER_SOUNDS_PATH", platform::MusicFolder},
    {"SYS_TMP_FOLDER_PATH", platform::TemporaryItemsFolder},
};

std::string SystemFolder(std::string_view name) {
    for (const SystemToken& token : kSystemTokens)
        if (token.name == name) return token.folder();
    // An unknown name gives an empty value, so its token vanishes from the text.
    return {};
}

}  // namespace

std::string ExpandTokens(const tFilePath* file, std::string_view section, std::string text) {
    // Ends the expansion of a value that holds its own token.
    constexpr int kMaxTokens = 64;
    std::size_t from = 0;
    for (int count = 0; count < kMaxTokens; ++count) {
        const std::size_t start = text.find("$(", from);
        // A start of npos makes this npos too, so one test covers both no token and an unclosed
        // one.
        const std::size_t end = text.find(')', start);
        if (end == std::string::npos) break;
        const std::string name = text.substr(start + 2, end - start - 2);
        const std::size_t dot = name.find('.');
        std::string value;
        const Status status = dot == std::string::npos
                                  ? iniGetString(file, section, name, value)
                                  : iniGetString(file, name.substr(0, dot), name.substr(dot + 1), value);
        // A folder's name is taken as it is, whatever it holds.
        if (status != kNoError) value = SystemFolder(name);
        // With Base set to $(SYS_ROOT_PATH)a, the text $(Base)/b becomes $(SYS_ROOT_PATH)a/b; the
        // search restarts at the same spot, and the second round gives /a/b.
        from = status == kNoError ? start : start + value.size();
        text.replace(start, end + 1 - start, value);
    }
    return text;
}

std::string ReadPathSetting(const tFilePath* file, std::string_view section, std::string_view key) {
    std::string value;
    (void)iniGetString(file, section, key, value);
    return ExpandTokens(file, section, value);
}

}  // namespace Tintora
