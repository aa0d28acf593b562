#pragma once

#include <filesystem>
#include <optional>

#include "platform/base/Value.h"

namespace platform {

// A plug-in: a folder with "Info.plist", the shared object that "CFBundleExecutable" names there, and "Resources".
// crayonia_add_bundle in cmake/Targets.cmake makes one. Code that has been loaded stays loaded.
class Bundle {
public:
    // Nothing when the folder has no readable property list.
    static std::optional<Bundle> Open(const std::filesystem::path& folder);
    // The bundle that holds the code or static data at `address`.
    static std::optional<Bundle> Containing(const void* address);
    // Where the program's own bundles are.
    static std::filesystem::path PlugInsFolder();

    const std::filesystem::path& Folder() const { return mFolder; }
    const Value& Info() const { return mInfo; }
    std::filesystem::path ResourcePath(std::string_view name) const { return mFolder / "Resources" / name; }
    // A property list among the resources; null when it is missing or damaged.
    Value ReadResource(std::string_view name) const;

    // Loads the code, which then stays loaded; false when it cannot be.
    bool LoadCode() const;
    // An extern "C" function, loading the code when needed. Null when either is missing.
    template <typename Function>
    Function* FindFunction(const char* name) const {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

private:
    std::filesystem::path ExecutablePath() const;
    void* FindSymbol(const char* name) const;

    std::filesystem::path mFolder;
    Value mInfo;
};

// An extern "C" symbol of the shared object at `path`, which stays loaded. Null when either is missing.
void* FindLibrarySymbol(const std::filesystem::path& path, const char* name);

}  // namespace platform
