/*
 * Opens shared libraries by name, keeps their handles in one map under one lock, and looks symbols
 * up in them. A library that fails to open is kept as a null handle, so later lookups give null
 * without another try. Closing one drops its entry, and the next lookup loads it afresh.
 */
#include "platform/system/Modules.h"

#include <dlfcn.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

#include "platform/base/Immortal.h"
#include "platform/files/Folders.h"

namespace platform {
namespace {

struct OpenModules {
    std::recursive_mutex mutex;  // A module may open another as it loads.
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, void*, std::less<>> byName;
};

void* OpenModule(std::string_view name) {
    auto& modules = Immortal<OpenModules>();
    const std::scoped_lock lock(modules.mutex);
    if (const auto known = modules.byName.find(name); known != modules.byName.end()) return known->second;

    const auto path = LibrariesFolder() / ("lib" + std::string(name) + ".so");
    void* const module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) std::fprintf(stderr, "Crayonia: %s\n", dlerror());
    modules.byName.emplace(name, module);
    return module;
}

}  // namespace

void* FindModuleSymbol(std::string_view module, const char* symbol) {
    void* const opened = OpenModule(module);
    return opened ? dlsym(opened, symbol) : nullptr;
}

void CloseModule(std::string_view module) {
    auto& modules = Immortal<OpenModules>();
    const std::scoped_lock lock(modules.mutex);
    const auto known = modules.byName.find(module);
    // One that could not be opened stays known, so that it is reported only once.
    if (known == modules.byName.end() || !known->second) return;
    if (dlclose(known->second) != 0) std::fprintf(stderr, "Crayonia: %s\n", dlerror());
    // The entry goes even when dlclose reports an error, so a later lookup calls dlopen again.
    modules.byName.erase(known);
}

}  // namespace platform
