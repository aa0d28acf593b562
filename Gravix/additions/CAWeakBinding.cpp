/*
 * Finds a function by framework and underscored name. A small table of the platform layer's own
 * services is searched first, and frameworks it does not hold go to the C library or a module.
 * Null means not found; the templates in the header turn that into the substitute, the fallback or
 * an error.
 */
#include "Gravix/additions/CAWeakBinding.h"

#include <dlfcn.h>

#include <string_view>

#include "platform/system/Modules.h"
#include "platform/windows/Cursor.h"
#include "platform/windows/Screen.h"

void* CAWeakLookup(const char* framework, const char* symbol) {
    struct Service {
        std::string_view framework;
        std::string_view symbol;
        void* function;
    };
    const Service services[] = {
        {"Carbon", "_SetSystemUIMode", reinterpret_cast<void*>(&platform::SetPresentationMode)},
        {"Carbon", "_GetSystemUIMode", reinterpret_cast<void*>(&platform::GetPresentationMode)},
        {"CoreGraphics", "_CGCursorIsVisible", reinterpret_cast<void*>(&platform::IsSystemCursorVisible)},
    };

    bool isServiceGroup = false;
    for (const Service& service : services) {
        if (service.framework != framework) continue;
        if (service.symbol == symbol) return service.function;
        isServiceGroup = true;
    }
    // A group in the table is never sought as a module, so an unknown "Carbon" name ends here.
    if (isServiceGroup || *symbol != '_') return nullptr;

    const char* const name = symbol + 1;
    if (framework == std::string_view("System")) return dlsym(RTLD_DEFAULT, name);
    return platform::FindModuleSymbol(framework, name);
}
