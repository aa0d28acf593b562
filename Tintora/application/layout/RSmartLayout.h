#pragma once

#include <span>
#include <string>

#include "Tintora/application/layout/RLayoutZoneList.h"

namespace Tintora {

// Places the screens, which are designed for one size, on the display that is really there. The program draws on a
// display area between the minimum and maximum sizes, with the design in its middle; its coordinates are the layout
// coordinates. That area is then scaled into the window. The application owns the one layout.
class RSmartLayout {
public:
    static constexpr Size kDesignSize{800, 600};

    RSmartLayout(Size minimum, Size maximum, std::span<const Size> displayModes);
    RSmartLayout(const RSmartLayout&) = delete;
    RSmartLayout& operator=(const RSmartLayout&) = delete;
    ~RSmartLayout();
    // The youngest layout there is. Where there is none, as in a tool or a test, one that is just the design.
    static RSmartLayout& GetCurrent();

    // Reads a screen's canvas from its section of "CRM3.ini".
    void Load(const std::string& sectionName);
    // With an origin, for the part of the window that begins there.
    void SetWindowSize(Size size, Point origin = {});
    RLayoutZoneList& GetZoneList() { return mZoneList; }

    // In layout coordinates. The fitted rectangle is the part of the display area that the window shows.
    const Rect& GetDisplayRect() const { return mDisplayRect; }
    const Rect& GetDesignRect() const { return mDesignRect; }
    const Rect& GetCanvasRect() const { return mCanvasRect; }
    const Rect& GetFittedRect() const { return mFittedRect; }
    // In the window's coordinates: all of it; where the whole display area lands; and the overlap of those two.
    const Rect& GetScreenRect() const { return mScreenRect; }
    const Rect& GetMappedDisplayRect() const { return mMappedDisplayRect; }
    const Rect& GetWindowRect() const { return mWindowRect; }

    // To the pixel that holds the middle of the given one.
    Point WindowToLayout(Point point) const;
    Point LayoutToWindow(Point point) const;
    // Each edge to the nearest.
    Rect LayoutToWindow(const Rect& rect) const;

private:
    RSmartLayout* mPrevious = nullptr;
    RLayoutZoneList mZoneList;
    Rect mWindowRect;
    Rect mScreenRect;
    Rect mMappedDisplayRect;
    Rect mDisplayRect;
    Rect mDesignRect;
    Rect mCanvasRect;
    Rect mFittedRect;
};

// Where the mouse is on the current layout.
Point GetMouseInLayout();

}  // namespace Tintora
