/*
 * Opens a plug-in folder by parsing its property list, and reaches the shared object named there
 * through the dynamic loader. Loading and symbol lookup both call dlopen and keep the handle open,
 * so the pointers handed out stay valid.
 */
#include "platform/system/Bundle.h"

#include <dlfcn.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/base/PropertyList.h"
#include "platform/files/Folders.h"

namespace platform {
namespace {

Value ReadPropertyList(const std::filesystem::path& path) {
    std::error_code ignored;
    // The error_code overload keeps a path that cannot be examined from throwing. Such a path
    // gives a null value, as does a list that does not parse.
    if (!std::filesystem::is_regular_file(path, ignored)) return {};
    std::ifstream file(path, std::ios::binary);
    return ParsePropertyList(AsBytes(std::string(std::istreambuf_iterator<char>(file), {}))).value_or(Value());
}

}  // namespace

std::optional<Bundle> Bundle::Open(const std::filesystem::path& folder) {
    Bundle bundle;
    bundle.mFolder = folder;
    bundle.mInfo = ReadPropertyList(folder / "Info.plist");
    return bundle.mInfo.IsDictionary() ? std::optional(bundle) : std::nullopt;
}

std::optional<Bundle> Bundle::Containing(const void* address) {
    Dl_info object{};
    // The object must lie directly in the bundle's folder: code in PlugIns/Foo/foo.so opens
    // PlugIns/Foo.
    return dladdr(address, &object) ? Open(std::filesystem::path(object.dli_fname).parent_path()) : std::nullopt;
}

std::filesystem::path Bundle::PlugInsFolder() {
    return ResourcesFolder() / "PlugIns";
}

Value Bundle::ReadResource(std::string_view name) const {
    return ReadPropertyList(ResourcePath(name));
}

std::filesystem::path Bundle::ExecutablePath() const {
    return mFolder / mInfo["CFBundleExecutable"].AsString();
}

bool Bundle::LoadCode() const {
    // RTLD_NOW resolves every function at once, so a missing one fails here and not at its first
    // call.
    void* const library = dlopen(ExecutablePath().c_str(), RTLD_NOW);
    if (!library) std::fprintf(stderr, "Crayonia: %s\n", dlerror());
    return library != nullptr;
}

void* Bundle::FindSymbol(const char* name) const {
    return FindLibrarySymbol(ExecutablePath(), name);
}

void* FindLibrarySymbol(const std::filesystem::path& path, const char* name) {
    void* const library = dlopen(path.c_str(), RTLD_NOW);
    if (!library) std::fprintf(stderr, "Crayonia: %s\n", dlerror());
    return library ? dlsym(library, name) : nullptr;
}

}  // namespace platform
