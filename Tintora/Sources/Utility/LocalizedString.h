#pragma once

#include <string_view>

#include "Gravix/Sources/OS/tString.h"
#include "platform/system/WorkHold.h"

namespace Tintora {

// The text stored under "table.entry" in the program's strings, or that key itself when there is none.
tString GetLocalizedString(std::string_view table, std::string_view entry);
tString GetLocalizedString(std::string_view key);
// Starts reading the program's strings on a thread of their own; the first of them asked for waits for them if need be.
void LoadLocalizedStringsAhead();

// For tests: the reading that LoadLocalizedStringsAhead starts waits before it reads anything while a hold of this
// lives (`WorkHold::Held`), as on a disk that has not answered yet, until the hold goes or the program ends.
platform::WorkHold& LocalizedStringsReadingHold();

}  // namespace Tintora
