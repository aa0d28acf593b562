// The media driver without the application around it, on a stopped clock. The design is 800 x 600 on a display of
// 1024 x 768, the backdrop is black, and the window is a memory port.
#pragma once

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/resources/archives/resources.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "platform/system/Clock.h"

namespace test {

class DriverRig {
public:
    static constexpr Size kDisplay{1024, 768};
    static constexpr Point kDesignCorner{112, 84};

    explicit DriverRig(Size windowSize = kDisplay) : window(windowSize) {
        platform::UseTestClock();
        layout.SetWindowSize(windowSize);
    }

    void Open(const std::filesystem::path& archive) {
        mArchives.emplace_back(resOpenArchive(tFilePath(archive), true));
    }

    static void Frame(int milliseconds = 0) {
        platform::AdvanceTestClock(std::chrono::milliseconds(milliseconds));
        Tintora::vdUpdateScreen();
    }

    Pixel Shown(Point point) const { return RgbOf(window.pixels().At(point.x, point.y)); }

    Tintora::RSmartLayout layout{{800, 600}, kDisplay, {&kDisplay, 1}};
    dcOwnedPort window;
    dcOwnedPort screen{kDisplay};
    Tintora::vdDriverState driver{window.id(), screen.id(), layout};

private:
    std::vector<OwnedArchive> mArchives;
};

}  // namespace test
