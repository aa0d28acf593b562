#pragma once

#include <compare>
#include <map>

#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora::PathsPrivate {

// What the scopes of one resolver share.
struct Organization {
    tFilePath configFile;
    bool loginless = false;
    std::string userName;
    std::string lastMissingLibrary;

    const char* section() const { return loginless ? "LoginlessDirectoryOrganization" : "DirectoryOrganization"; }
    // With its tokens expanded.
    std::string read(std::string_view key) const;
    // The folder that holds a folder for each user, and the current user's own.
    std::filesystem::path usersFolderPath() const;
    std::filesystem::path userFolderPath() const;
    std::filesystem::path userItemPath(std::string_view name) const;
};

// `name` below `folder`, also when it begins with a slash. Empty when the folder is.
std::filesystem::path Below(const std::filesystem::path& folder, std::string_view name);
// Below the folder in which programs keep the user's support files.
std::filesystem::path BelowUserSupport(std::string_view name);

// Resolves one family of locations, and remembers those that exist.
class PathsScope {
public:
    // A bundle item, a navigation location, or a library location with a kind of library.
    struct Identifier {
        int value = 0;
        int kind = 0;
        friend auto operator<=>(const Identifier&, const Identifier&) = default;
    };

    explicit PathsScope(Organization& organization) : mOrganization(organization) {}
    PathsScope(const PathsScope&) = delete;
    PathsScope& operator=(const PathsScope&) = delete;
    virtual ~PathsScope() = default;

    virtual void reload() { clearCache(); }
    void clearCache() { mCache.clear(); }
    tFilePath getPath(Identifier id);
    bool setPath(Identifier id, const tFilePath& path);
    // Makes the folders that the current user needs.
    [[nodiscard]] virtual Status prepare() { return kNoError; }

protected:
    virtual std::filesystem::path readValue(Identifier id) = 0;
    // The folder to make when the one that was read is missing.
    virtual std::filesystem::path fallbackValue(Identifier id) { return readValue(id); }
    virtual bool storeValue(Identifier, const std::string&) { return false; }
    [[nodiscard]] Status makeDirectory(Identifier id);

    Organization& mOrganization;

private:
    std::map<Identifier, tFilePath> mCache;
};

}  // namespace Tintora::PathsPrivate
