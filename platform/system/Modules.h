#pragma once

// Shared libraries of our own that are opened on first use and stay open until they are closed.

#include <string_view>

namespace platform {

// The address of an extern "C" symbol of "lib<module>.so", which lies beside this library. Null when either is missing;
// a module that cannot be opened is reported once on standard error. Any thread may call this.
void* FindModuleSymbol(std::string_view module, const char* symbol);

// Closes a module that FindModuleSymbol opened, so that the loader unmaps it and the libraries that only it uses,
// unless one of them cannot be unloaded; the next FindModuleSymbol opens it again. Nothing found in it may be in use or
// be used afterwards. Any thread may call this.
void CloseModule(std::string_view module);

template <typename Function>
Function* FindModuleFunction(std::string_view module, const char* symbol) {
    return reinterpret_cast<Function*>(FindModuleSymbol(module, symbol));
}

}  // namespace platform
