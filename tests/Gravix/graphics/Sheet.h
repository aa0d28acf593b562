/*
 * Gives a test a memory port to draw on, blank or holding a sketched picture, and reads the result
 * back as pixels, raw bytes or a sketch string.
 */
#pragma once

#include <gmock/gmock.h>

#include "Gravix/graphics/dcGraphics.h"
#include "tests/support/Pictures.h"

inline constexpr dcColor kRedColor{255, 0, 0};

// A memory port that is current while it lives.
class Sheet {
public:
    explicit Sheet(Size size, int depth = 32) : mPort(size, depth), mScope(mPort) { (void)dcEraseRect(mPort.rect()); }
    explicit Sheet(std::string_view sketch, int depth = 32) : Sheet(test::PictureFromSketch(sketch).GetSize(), depth) {
        (void)dcDrawPixelMap(dcPixelMap::of(test::PictureFromSketch(sketch).View()), mPort.rect());
    }

    dcPortID id() const { return mPort.id(); }
    Rect rect() const { return mPort.rect(); }
    PixelView pixels() const { return mPort.pixels(); }
    Bytes bytes() const {
        const dcPixelMap map = mPort.pixelMap();
        return {map.base, map.address(map.width, map.height - 1)};
    }

    std::string sketch() const {
        const dcOwnedPort copy(rect().GetSize());
        // Drawing goes to the current port, so the copy has to be current here; the scope then
        // puts the previous port back.
        const dcPortScope scope(copy);
        (void)dcDrawPixelMap(mPort.pixelMap(), copy.rect());
        return test::Sketch(copy.pixels());
    }

private:
    // Declared before mScope, which is built from it and must end first.
    dcOwnedPort mPort;
    dcPortScope mScope;
};
