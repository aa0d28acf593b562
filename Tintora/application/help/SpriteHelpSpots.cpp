// The hints and explanations of the sprite engine's objects.

#include <memory>

#include "Tintora/Sources/vDriver/vHelpSpot.h"
#include "Tintora/application/hosts/RAutoHelpItem.h"
#include "Tintora/application/hosts/RExtendedHelpItem.h"

namespace Tintora {
namespace {

class SpriteHint final : public RAutoHelpItem, public vHelpSpot {
public:
    void SetSpotHelpId(int id) override { SetHelpId(id); }
    void SetSpotRect(const Rect& rect) override { SetHelpRect(rect); }
};

class SpriteExplanation final : public RExtendedHelpItem, public vHelpSpot {
public:
    void SetSpotHelpId(int id) override { SetHelpId(id); }
    void SetSpotRect(const Rect& rect) override { SetHelpRect(rect); }
};

std::unique_ptr<vHelpSpot> MakeSpot(vHelpSpot::Kind kind) {
    if (kind == vHelpSpot::Kind::kHint) return std::make_unique<SpriteHint>();
    return std::make_unique<SpriteExplanation>();
}

// As the library loads, so that every object made with kHasHint or kHasHelp has its help, also without the program.
[[maybe_unused]] const bool kInstalled = (vHelpSpot::InstallMaker(MakeSpot), true);

}  // namespace
}  // namespace Tintora
