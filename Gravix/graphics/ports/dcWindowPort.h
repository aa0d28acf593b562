#pragma once

#include "Gravix/graphics/ports/dcPort.h"

namespace platform {
class Window;
}

// A port over the retained pixels of a window, which must outlive it.
class dcWindowPort final : public dcPort {
public:
    dcWindowPort(const Rect& rect, platform::Window& window);

    dcPixelMap getPixMap() override;
    Point globalOrigin() const override;
    void pixelsChanged(const Rect& deviceArea) override;
    [[nodiscard]] Status beginUpdate() override;
    [[nodiscard]] Status endUpdate() override;

private:
    platform::Window& mWindow;
    bool mUpdating = false;
};
