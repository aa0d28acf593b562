/*
 * Gives document tests a running application, a screen and an empty folder, with helpers to paint,
 * save, reopen and compare pictures. Tests paint into the backdrop, let a page take its bitmap
 * from there, and compare pixels of the canvas area. Painting shows what is on the backdrop now,
 * while Look shows what a page holds.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/messaging/zfMessageQueue.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "tests/support/DriverRig.h"
#include "tests/support/Folders.h"

namespace Tintora {

// The application's services and a screen in memory, without any module, and an empty folder to save into.
class DocumentFixture : public testing::Test {
protected:
    static constexpr Size kScreen = test::DriverRig::kDisplay;
    // Measures 600 by 452 pixels. Paint and CanvasOf both cover exactly this area, with right and
    // bottom excluded.
    static constexpr Rect kCanvas{224, 132, 824, 584};

    tFilePath PathOf(const std::string& name) const { return tFilePath(mFolder / name); }

    std::set<std::string> Listing() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(mFolder.Path()))
            names.insert(entry.path().filename());
        return names;
    }

    // As if another program had written it.
    static void Touch(const tFilePath& path) {
        // A whole minute makes the change visible even where file times are coarse.
        last_write_time(path.native(), last_write_time(path.native()) + std::chrono::minutes(1));
    }

    // Hard edges and grain, which no lossy coding survives. Each seed gives another painting.
    static void Paint(unsigned seed) {
        // Colours change every 3 pixels across and every 2 down. The odd factor 2 * seed + 1
        // differs for each small seed, for example 3 for seed 1 and 5 for seed 2. Only the
        // backdrop changes here; no page is told.
        const dcPixelMap backdrop = dcGetPixelMap(PageScreen::BackdropPort());
        for (int y = kCanvas.top; y < kCanvas.bottom; ++y) {
            for (int x = kCanvas.left; x < kCanvas.right; ++x)
                backdrop.row<Pixel>(y)[x] = 0xFF000000 | (x / 3 * 7919U + y / 2 * 104729U) * (2 * seed + 1);
        }
    }

    static std::vector<Pixel> CanvasOf(dcPortID port) {
        std::vector<Pixel> pixels;
        const dcPixelMap map = dcGetPixelMap(port);
        for (int y = kCanvas.top; y < kCanvas.bottom; ++y) {
            // The top byte is dropped, so ports that differ only in alpha compare equal.
            for (int x = kCanvas.left; x < kCanvas.right; ++x) pixels.push_back(map.row<Pixel>(y)[x] & 0xFFFFFF);
        }
        return pixels;
    }

    static std::vector<Pixel> Painting() { return CanvasOf(PageScreen::BackdropPort()); }

    static std::vector<Pixel> Look(RPage& page) {
        // A port of its own keeps the drawing off the backdrop, so Painting still gives the
        // earlier pixels for comparison.
        const dcOwnedPort port(kScreen);
        EXPECT_EQ(page.GetData().Draw(port.id()), kNoError);
        return CanvasOf(port.id());
    }

    // Painting alone leaves the page as it was; it is then marked modified and told to update its
    // bitmap.
    static void PaintOn(RPage& page, unsigned seed) {
        Paint(seed);
        page.SetModified(true);
        EXPECT_EQ(page.GetData().UpdateBitmapFromCanvas(false), kNoError);
    }

    static std::unique_ptr<RPage> Open(const tFilePath& path) {
        auto page = std::make_unique<RPage>(path);
        EXPECT_EQ(page->GetData().LoadAll(), kNoError);
        return page;
    }

    std::unique_ptr<RPage> NewPage() const { return RPage::CreateUntitled(tFilePath(mFolder.Path())); }

    tFilePath SavePicture(const std::string& name, unsigned seed = 1) const {
        const auto page = NewPage();
        PaintOn(*page, seed);
        EXPECT_EQ(page->Save(PathOf(name), false, true), kNoError);
        return PathOf(name);
    }

    static void Undo() {
        App().GetUndoManager().Undo();
        // Messages posted by the undo are handled before the test looks at the result.
        PumpMessages();
    }

    // The folder comes first and is therefore destroyed last, after the application and the rig.
    test::TemporaryFolder mFolder;
    RApplication mApp;
    test::DriverRig mRig;
};

}  // namespace Tintora
