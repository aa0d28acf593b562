#include <gmock/gmock.h>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/document/dialogs/ExportFormats.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/export/ExportDocument.h"
#include "Tintora/export/ExportTypes.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/graphics/PictureCodecs.h"
#include "platform/graphics/PrintExtensionPane.h"
#include "platform/graphics/PrintSession.h"
#include "tests/scenario/export/ExportSteps.h"
#include "tests/support/Folders.h"
#include "tests/support/Pictures.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace Tintora;
using namespace std::chrono_literals;
using testing::HasSubstr;

// The items of the export dialog's format pop-up.
constexpr int kJpegItem = 2, kPdfItem = 3, kFlashItem = 7, kMovieItem = 8;

void Export(int format, const fs::path& file) {
    Menu("Export…");
    ASSERT_NE(platform::FileDialog::Front(), nullptr) << AlertText();
    Do([format] { platform::FileDialog::Front()->Operate(kExportFormatItem, format); });
    ChooseFile(file.string());
}

// While it lives, the easel's painting cannot be had, as when there is no memory for a copy of it.
class PaintingUnavailable {
public:
    PaintingUnavailable() {
        Do([this] { mKept = std::exchange(PageScreen::GetHost().painting, [] { return OwnedHandle(); }); });
    }
    ~PaintingUnavailable() {
        Do([this] { PageScreen::GetHost().painting = mKept; });
    }
    PaintingUnavailable(const PaintingUnavailable&) = delete;
    PaintingUnavailable& operator=(const PaintingUnavailable&) = delete;

private:
    std::function<OwnedHandle()> mKept;
};

// Each way of making something else of the page, when the painting on the easel cannot be had, fails and says so
// rather than make it of the older picture that the page last took. Nothing is written, and the painting stays on
// the easel, where the next attempt takes it.
TEST_F(Scenario, WithoutTheEaselsPaintingNothingIsMadeOfAnOlderOne) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> start;
        const char* file;
        const char* told;
    };
    const auto exportAs = [](int format) { return [format](const fs::path& file) { Export(format, file); }; };
    const Case kCases[] = {
        {"a JPEG", exportAs(kJpegItem), "Sun.jpg", "no room to export your picture"},
        {"a PDF", exportAs(kPdfItem), "Sun.pdf", "no room to export your picture"},
        {"a Flash movie", exportAs(kFlashItem), "Sun.swf", "enough memory to save your picture"},
        {"a movie", exportAs(kMovieItem), "Sun.mov", "enough memory to make the movie"},
        {"a movie project", [](const fs::path&) { Menu("Make a Movie Project…"); }, "", "enough memory to make"},
        {"a player's movie", [](const fs::path&) { Menu("Make a Movie for a Player…"); }, "", "enough memory to make"},
        {"a print",
         [](const fs::path& file) {
             platform::PrintSession::SetDialogAnswer([file](platform::PrintSession& session) {
                 session.Settings() = {};
                 session.SendToPdfFile(file);
                 session.SetPaperSize(600, 452);
                 session.Pane()->Send(platform::PrintPaneCommand::kSetUp);
                 return true;
             });
             Menu("Print…");
         },
         "printed.pdf", "printer isn't answering"},
    };
    Run([&] {
        DrawMark();
        SaveAs("Sun");
        // Only on the screen so far.
        DrawMark(200);
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.what);
            const fs::path file = Home() / c.file;
            {
                const PaintingUnavailable unavailable;
                c.start(file);
                const std::string told = AlertText();
                EXPECT_THAT(told, HasSubstr(c.told));
                if (!told.empty()) Answer("OK");
                if (platform::FileDialog::Front()) {
                    ADD_FAILURE() << "the export went on to its dialog";
                    CancelFileDialog();
                }
            }
            if (*c.file) {
                EXPECT_FALSE(fs::exists(file));
            }
            EXPECT_TRUE(HasMark(200));
        }
        platform::PrintSession::SetDialogAnswer({});

        Export(kPdfItem, Home() / "Sun");
        EXPECT_EQ(AlertText(), "");
        const std::vector<platform::Image> pages = RenderPdf(Home() / "Sun.pdf");
        ASSERT_EQ(pages.size(), 1U);
        EXPECT_NE(RgbOf(pages[0].View().At(60, 200)), 0xFFFFFFU);
    });
}

// What the screen shows over the painting (a tool's feedback, a hint, a frame) is no part of the picture.
TEST_F(Scenario, TheExportedPictureIsThePaintingWithoutWhatLiesOverIt) {
    Run([this] {
        DrawTwoMarks();
        const fs::path file = Home() / "Sun.bmp";
        Do([&] {
            const Rect over = Rect::At(PageScreen::CanvasRect().TopLeft() + Point{280, 206}, {40, 40});
            dcGetPixels(PageScreen::FramePort()).Crop(over).Fill(kBlue);
            EXPECT_EQ(ExportDocument(tFilePath(file), ExportType::kBmp), kNoError);
        });
        EXPECT_EQ(AlertText(), "");
        platform::DecodedPicture exported;
        ASSERT_EQ(platform::DecodePicture(ReadFile(file), exported), 0);
        Do([&] {
            const PixelView painting = dcGetPixels(PageScreen::BackdropPort()).Crop(PageScreen::CanvasRect());
            ASSERT_EQ(exported.image.GetSize(), painting.GetSize());
            int differing = 0;
            for (int y = 0; y < painting.height; ++y)
                for (int x = 0; x < painting.width; ++x)
                    differing += RgbOf(exported.image.View().At(x, y)) != RgbOf(painting.At(x, y));
            EXPECT_EQ(differing, 0);
        });
        EXPECT_NE(RgbOf(exported.image.View().At(70, 30)), 0xFFFFFFU);
    });
}

// A wipe whose painting the page could not take leaves the page to be saved, and the export after it is of the wiped
// page, not of the painting that the page last took.
TEST_F(Scenario, AWipeThatThePageCouldNotTakeIsStillExported) {
    Run([this] {
        DrawMark();
        SaveAs("Sun");
        ASSERT_FALSE(Page().IsModified());
        Click("Erase");
        Click("Poof");
        {
            const PaintingUnavailable unavailable;
            Click(OnCanvas(300, 200));
            Wait(3s);
        }
        ASSERT_FALSE(HasMark());
        EXPECT_TRUE(Page().IsModified());

        Export(kPdfItem, Home() / "Wiped");
        EXPECT_EQ(AlertText(), "");
        const std::vector<platform::Image> pages = RenderPdf(Home() / "Wiped.pdf");
        ASSERT_EQ(pages.size(), 1U);
        EXPECT_EQ(RgbOf(pages[0].View().At(60, 50)), 0xFFFFFFU);
    });
}

}  // namespace
}  // namespace test
