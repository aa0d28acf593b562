#pragma once

#include <memory>

#include "Gravix/BasicTypes.h"

namespace Tintora {

// What help knows of a screen object: its hint, or its explanation in help mode, each found by its key over the
// object's rectangle. The help's own source installs the makers; without them an object has neither.
class vHelpSpot {
public:
    enum class Kind { kHint, kExplanation };
    using Maker = std::unique_ptr<vHelpSpot> (*)(Kind kind);

    vHelpSpot() = default;
    vHelpSpot(const vHelpSpot&) = delete;
    vHelpSpot& operator=(const vHelpSpot&) = delete;
    virtual ~vHelpSpot() = default;

    virtual void SetSpotHelpId(int id) = 0;
    virtual void SetSpotRect(const Rect& rect) = 0;

    // Null without a maker.
    static std::unique_ptr<vHelpSpot> Make(Kind kind);
    static void InstallMaker(Maker maker);
};

}  // namespace Tintora
