/*
 * Keeps start-up functions in a linked list that constructors sort by priority and runUpTo empties
 * from the front.
 */
#include "Gravix/Sources/ZFX/zfxStartupHook.h"

namespace {

// Constant-initialized, so it is ready before the constructor of any static hook runs.
constinit zfxStartupHook* gFirstHook = nullptr;

}  // namespace

zfxStartupHook::zfxStartupHook(Function function, int priority) : mFunction(function), mPriority(priority) {
    zfxStartupHook** link = &gFirstHook;
    while (*link && (*link)->mPriority < priority) link = &(*link)->mNext;
    mNext = *link;
    *link = this;
}

bool zfxStartupHook::runUpTo(int priority) {
    while (gFirstHook && gFirstHook->mPriority <= priority) {
        const Function function = gFirstHook->mFunction;
        // Unlinked before the call, so a failed hook is not run again.
        gFirstHook = gFirstHook->mNext;
        if (function() != 0) return false;
    }
    return true;
}
