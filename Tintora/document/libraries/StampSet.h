#pragma once

#include <vector>

#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

// A shipped set of stamps, which is never written, and the user's copy, which holds only the stamps that they changed.
// No file stays open.
class StampSet {
public:
    StampSet() = default;
    StampSet(tFilePath library, tFilePath userCopy) : mLibrary(std::move(library)), mUserCopy(std::move(userCopy)) {}

    // Bitmaps that are ready to draw. A user's copy that cannot be read is ignored.
    [[nodiscard]] Status LoadStamps(std::vector<Bytes>& stamps) const;
    // Empty when it cannot be read.
    Bytes LoadOriginalStamp(int index) const;
    // An empty picture brings the original back. A failure leaves the user's copy as it was.
    [[nodiscard]] Status SaveStamp(int index, ByteSpan picture) const;

private:
    tFilePath mLibrary;
    tFilePath mUserCopy;
};

}  // namespace Tintora
