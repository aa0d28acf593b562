#pragma once

namespace Tintora {

// Ends the program at once with exit status 1, after a failure that the user has been told of.
[[noreturn]] void EndProgram();

}  // namespace Tintora
