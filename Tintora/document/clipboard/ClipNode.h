#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "Gravix/BasicTypes.h"

namespace Tintora {

// Something that takes the Edit menu's commands for as long as it lives. The youngest node gets them first.
class ClipNode {
public:
    explicit ClipNode(std::initializer_list<FourCC> acceptedKinds = {});
    ClipNode(const ClipNode&) = delete;
    ClipNode& operator=(const ClipNode&) = delete;
    virtual ~ClipNode();

    virtual void Copy() {}
    virtual void Paste() {}
    virtual void Cut() {}
    virtual bool CanPaste() { return false; }
    virtual void Clear() {}

    std::span<const FourCC> GetClipKinds() const { return mKinds; }

private:
    std::vector<FourCC> mKinds;
};

}  // namespace Tintora
