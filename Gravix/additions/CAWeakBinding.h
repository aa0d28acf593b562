#pragma once

// Binds functions by name at run time, so that the program starts without them. A framework is "System" (the C
// library), a group of the platform layer's own services, or a module. Symbols carry a leading underscore.

#include <type_traits>

#include "Gravix/BasicTypes.h"

inline constexpr Status kSymbolNotFoundError = -2802;

void* CAWeakLookup(const char* framework, const char* symbol);

// A missing function is no error: the word then holds the substitute, which may be null.
template <typename Function>
[[nodiscard]] Status CAWeakRegisterSubstitution(const char* framework, const char* symbol,
                                                std::type_identity_t<Function>* substitute, Function** word) {
    void* const found = CAWeakLookup(framework, symbol);
    *word = found ? reinterpret_cast<Function*>(found) : substitute;
    return kNoError;
}

// Leaves a word that is already bound as it is. A missing function gives the fallback; an error only when the word
// is still null then.
template <typename Function>
[[nodiscard]] Status CAWeakRegisterAndBind(const char* framework, const char* symbol,
                                           std::type_identity_t<Function>* fallback, Function** word) {
    if (!*word) {
        void* const found = CAWeakLookup(framework, symbol);
        *word = found ? reinterpret_cast<Function*>(found) : fallback;
    }
    return *word ? kNoError : kSymbolNotFoundError;
}
