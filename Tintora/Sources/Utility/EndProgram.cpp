#include "Tintora/Sources/Utility/EndProgram.h"

#include <cstdio>
#include <cstdlib>

namespace Tintora {

void EndProgram() {
    // No destructors: the objects on the way here are half made. The preferences are on disk already.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace Tintora
