/*
 * Holds one maker function for the whole program; Make calls it and yields null until one is
 * installed.
 */
#include "Tintora/Sources/vDriver/vHelpSpot.h"

namespace Tintora {
namespace {

vHelpSpot::Maker sMaker = nullptr;

}  // namespace

std::unique_ptr<vHelpSpot> vHelpSpot::Make(Kind kind) {
    return sMaker ? sMaker(kind) : nullptr;
}

void vHelpSpot::InstallMaker(Maker maker) {
    sMaker = maker;
}

}  // namespace Tintora
