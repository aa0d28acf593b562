#pragma once

#include <string_view>

#include "Gravix/Sources/OS/tString.h"

namespace Tintora {

// The text stored under "table.entry" in the program's strings, or that key itself when there is none.
tString GetLocalizedString(std::string_view table, std::string_view entry);
tString GetLocalizedString(std::string_view key);
// Starts reading the program's strings on a thread of their own; the first of them asked for waits for them if need be.
void LoadLocalizedStringsAhead();

// For tests: while one lives, the reading that LoadLocalizedStringsAhead starts waits before it reads anything, as on a
// disk that has not answered yet, until the hold goes or the program ends.
class LocalizedStringsReadingHeld {
public:
    LocalizedStringsReadingHeld();
    ~LocalizedStringsReadingHeld();
    LocalizedStringsReadingHeld(const LocalizedStringsReadingHeld&) = delete;
    LocalizedStringsReadingHeld& operator=(const LocalizedStringsReadingHeld&) = delete;

    // Whether the reading waits for a hold now, and whether it is over, whether it read the strings or not.
    static bool Waiting();
    static bool Ended();
};

}  // namespace Tintora
