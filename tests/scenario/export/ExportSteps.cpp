/*
 * Gives the export scenarios their shared steps: reading a PDF with outside tools, painting marks
 * and slide shows, failing an export at one disk change after another, and building a Flash movie
 * in memory. Most act on the program as its user would, by clicks, drags and answers;
 * OpenProjectOfColors also paints and builds its project directly, inside Do. The steps keep no
 * state between calls.
 */
#include "tests/scenario/export/ExportSteps.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "platform/files/WriteFault.h"
#include "platform/graphics/PictureCodecs.h"
#include "tests/Gravix/flash/Movies.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace test {

std::vector<platform::Image> RenderPdf(const std::filesystem::path& pdf) {
    const TemporaryFolder folder;
    const ProgramResult result = RunProgram("pdftoppm", {"-r", "72", "-png", pdf.string(), (folder / "page").string()});
    // A failed run doesn't stop here, so callers check the number of pages before they take one.
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files.push_back(entry.path());
    // A folder is listed in no set order; pdftoppm pads its page numbers with zeros, so sorting by
    // name gives the order of the pages.
    std::ranges::sort(files);
    std::vector<platform::Image> pages;
    for (const auto& file : files) {
        platform::DecodedPicture picture;
        EXPECT_EQ(platform::DecodePicture(ReadFile(file), picture), 0) << file;
        pages.push_back(std::move(picture.image));
    }
    return pages;
}

std::string PdfInfo(const std::filesystem::path& pdf) {
    return RunProgram("pdfinfo", {pdf.string()}).output;
}

void OpenProjectOfColors(const std::filesystem::path& folder, std::span<const Pixel> colors, float interval,
                         bool transition) {
    using namespace Tintora;
    std::vector<std::filesystem::path> pictures;
    for (std::size_t slide = 0; slide < colors.size(); ++slide) {
        Click("New");
        Do([&] {
            const dcPortScope scope(gDriver->backdropPort);
            (void)dcPaintRect(GetCanvasRect(), dcColor::fromPixel(colors[slide]));
            // The paint went straight to the port, past the drawing tools, so the page is told by
            // hand that it has changed.
            Page().SetModified(true);
        });
        // Only the stem, such as "Slide0", is given to the dialog, so `folder` must be the one
        // where Save puts its pictures.
        pictures.push_back(folder / ("Slide" + std::to_string(slide) + ".crn"));
        Click("Save");
        ChooseFile(pictures.back().stem().string());
    }
    Do([&] {
        auto project = std::make_unique<RDocument>(tFilePath(folder / "Show.cnp"), true);
        for (std::size_t slide = 0; slide < pictures.size(); ++slide) {
            SlideEntry entry = SlideEntry::Defaults();
            entry.mInterval = interval;
            entry.mTransition = slide == 1 && transition ? SlideEntry::kDefaultTransition : SlideEntry::kNoTransition;
            entry.mTimingMode = SlideEntry::TimingMode::kAfterInterval;
            RPage* page = project->CreatePage(tFilePath(pictures[slide]), static_cast<int>(slide) + 1, entry, false);
            EXPECT_EQ(project->StorePageEntry(*page), 0);
        }
        App().SetCurrentProject(std::move(project));
    });
}

void DrawTwoMarks() {
    // ExpectTheTwoMarks looks at the middles of these strokes; change the numbers there as well.
    Drag(OnCanvas(20, 30), OnCanvas(120, 30));
    Drag(OnCanvas(480, 420), OnCanvas(580, 420));
}

int ReplaceFailingEachChange(const std::filesystem::path& file, int changes, const std::function<void()>& start,
                             const std::function<void()>& succeeded) {
    namespace fs = std::filesystem;
    int failures = 0;
    for (int nth = 1; nth <= changes; ++nth) {
        SCOPED_TRACE(nth);
        WriteFile(file, "old");
        start();
        {
            // Set only after `start` has brought up the question, so the count begins with the
            // first change that follows "Replace".
            const platform::WriteFault fault(nth);
            Answer("Replace");
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
        if (AlertText().empty()) {
            succeeded();
            continue;
        }
        ++failures;
        EXPECT_THAT(AlertText(), testing::HasSubstr("no room to export"));
        // Back in its place while the child reads the alert.
        EXPECT_EQ(platform::AsText(ReadFile(file)), "old");
        Answer("OK");
        EXPECT_EQ(platform::AsText(ReadFile(file)), "old");
    }
    return failures;
}

Bytes ToonInASprite() {
    swf::fixtures::Movie inner;
    inner.place(1, 1);
    // Flash measures in twips, 20 to a pixel: a step of 100 is 5 pixels, and the tenth frame
    // stands at 900, or 45 pixels.
    for (int frame = 0; frame < 10; ++frame) inner.place(2, 2, {.tx = frame * 100}).show();
    swf::fixtures::Movie stage;
    stage.data->frameRect = {0, 0, 600 * 20, 452 * 20};
    stage.square(1, swf::fixtures::kBlue, 2000).square(2, swf::fixtures::kRed, 1000).sprite(3, inner);
    // The stage itself shows a single frame, so all movement comes from the sprite.
    return swf::fixtures::fileOf(*stage.place(3, 1, {.tx = 2000, .ty = 2000}).show().end());
}

}  // namespace test
