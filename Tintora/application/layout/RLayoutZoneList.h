#pragma once

#include "Tintora/application/layout/RLayoutZone.h"

namespace Tintora {

class RSmartLayout;

// Picks the zone for a place on a screen. Every place has the default one, which centres the design on the display.
class RLayoutZoneList {
public:
    // That of the current layout.
    static RLayoutZoneList& GetCurrent();

    void SetDefaultZone(const RSmartLayout& layout);
    const RLayoutZone& GetZoneForRect(const Rect&) const { return mDefaultZone; }
    const RLayoutZone& GetZoneForRegion(const dcRegion&) const { return mDefaultZone; }
    Rect MapRect(const Rect& rect) const { return GetZoneForRect(rect).MapRect(rect); }

private:
    RLayoutZone mDefaultZone;
};

}  // namespace Tintora
