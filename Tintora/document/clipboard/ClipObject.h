#pragma once

#include "Gravix/BasicTypes.h"

namespace Tintora {

// Something on the program's own clipboard. Its kind is a page object's type, or a code of its maker's.
class ClipObject {
public:
    ClipObject(FourCC kind, int tag) : mKind(kind), mTag(tag) {}
    ClipObject(const ClipObject&) = delete;
    ClipObject& operator=(const ClipObject&) = delete;
    virtual ~ClipObject() = default;

    FourCC GetKind() const { return mKind; }
    int GetTag() const { return mTag; }

private:
    FourCC mKind = 0;
    int mTag = 0;
};

}  // namespace Tintora
