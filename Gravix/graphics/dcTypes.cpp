#include "Gravix/graphics/dcTypes.h"

namespace {

// Bitmaps are also read and built on other threads.
thread_local Status lastError = kNoError;

}  // namespace

Status dcGetLastError() {
    return lastError;
}

Status dcSetLastError(Status code) {
    return lastError = code;
}

dcColor dcColor::resolve() const {
    if (kind == kNone) (void)dcSetLastError(kDcNoColor);
    return kind == kNone || kind == kDefault ? dcColor() : *this;
}
