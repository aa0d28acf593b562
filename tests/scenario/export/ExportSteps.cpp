#include "tests/scenario/export/ExportSteps.h"

#include "platform/graphics/PictureCodecs.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace test {

std::vector<platform::Image> RenderPdf(const std::filesystem::path& pdf) {
    const TemporaryFolder folder;
    const ProgramResult result = RunProgram("pdftoppm", {"-r", "72", "-png", pdf.string(), (folder / "page").string()});
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files.push_back(entry.path());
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

void DrawTwoMarks() {
    Drag(OnCanvas(20, 30), OnCanvas(120, 30));
    Drag(OnCanvas(480, 420), OnCanvas(580, 420));
}

}  // namespace test
