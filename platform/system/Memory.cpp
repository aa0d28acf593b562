#include "platform/system/Memory.h"

#include <malloc.h>

namespace platform {

void ShareOneHeapAmongThreads() {
    mallopt(M_ARENA_MAX, 1);
}

void ReturnFreeMemory() {
    malloc_trim(0);
}

}  // namespace platform
