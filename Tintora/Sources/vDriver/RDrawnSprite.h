#pragma once

#include <cstdint>
#include <functional>

#include "Gravix/BasicTypes.h"

namespace Tintora {

class vObject;

// Owns a screen object that has no animation, only a rectangle and a function that draws it into the current port.
class RDrawnSprite {
public:
    RDrawnSprite(const Rect& bounds, std::function<void()> draw, std::uint32_t flags = 0);
    ~RDrawnSprite();
    RDrawnSprite(const RDrawnSprite&) = delete;
    RDrawnSprite& operator=(const RDrawnSprite&) = delete;

    // Null once the driver has disposed of the object.
    vObject* Get() const;
    const Rect& GetBounds() const { return mBounds; }
    void SetBounds(const Rect& bounds);
    void SetVisible(bool visible);
    void Invalidate();
    void BringToFront();

private:
    Rect mBounds;
    int mID = 0;
    vObject* mObject = nullptr;
};

}  // namespace Tintora
