/*
 * Reaches the zone list of the current layout and derives the default zone, a pure shift: a design
 * at 112, 84 on the display moves points by that much.
 */
#include "Tintora/application/layout/RLayoutZoneList.h"

#include "Tintora/application/layout/RSmartLayout.h"

namespace Tintora {

RLayoutZoneList& RLayoutZoneList::GetCurrent() {
    return RSmartLayout::GetCurrent().GetZoneList();
}

void RLayoutZoneList::SetDefaultZone(const RSmartLayout& layout) {
    mDefaultZone = {RLayoutZone::kOffsetLeft | RLayoutZone::kOffsetTop, layout.GetDesignRect(),
                    layout.GetDisplayRect()};
}

}  // namespace Tintora
