#pragma once

// Shared libraries of our own that are opened on first use and stay open.

#include <string_view>

namespace platform {

// The address of an extern "C" symbol of "lib<module>.so", which lies beside this library. Null when either is missing;
// a module that cannot be opened is reported once on standard error. Any thread may call this.
void* FindModuleSymbol(std::string_view module, const char* symbol);

template <typename Function>
Function* FindModuleFunction(std::string_view module, const char* symbol) {
    return reinterpret_cast<Function*>(FindModuleSymbol(module, symbol));
}

}  // namespace platform
