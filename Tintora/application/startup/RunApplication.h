#pragma once

namespace Tintora {

// The whole program, from start-up to shut-down, once in a process. Returns the exit status.
int RunApplication(int argc, char** argv);

}  // namespace Tintora
