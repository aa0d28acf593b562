#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "Gravix/audio/audioExport.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/document/objects/LibraryImport.h"
#include "Tintora/document/objects/RPageObject.h"
#include "Tintora/document/pages/RPage.h"
#include "platform/audio/Speaker.h"
#include "platform/events/TestDriver.h"
#include "platform/files/Folders.h"
#include "platform/files/Preferences.h"
#include "platform/system/Bundle.h"
#include "tests/scenario/easel/EaselSteps.h"
#include "tests/support/Programs.h"
#include "tests/support/scenario/Scenario.h"
#include "tests/support/scenario/Session.h"

namespace test {
namespace {

using namespace Tintora;

QWidget& Panel() {
    return *QApplication::activeModalWidget();
}

template <typename Control>
Control& ControlFor(const char* name) {
    auto* control = Panel().findChild<Control*>(name);
    if (!control) Session::Fail(std::string("no control ") + name);
    return *control;
}

void Choose(const char* name, int index) {
    ControlFor<QComboBox>(name).setCurrentIndex(index);
    ControlFor<QComboBox>(name).activated(index);
}

std::vector<std::string> RowsOf(const char* name) {
    std::vector<std::string> rows;
    auto& list = ControlFor<QTreeWidget>(name);
    for (QTreeWidgetItemIterator it(&list); *it; ++it) rows.push_back((*it)->text(0).toStdString());
    return rows;
}

std::vector<std::filesystem::path> PageImages() {
    std::vector<std::filesystem::path> images;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(platform::TemporaryItemsFolder(), error)) {
        if (entry.path().filename().string().starts_with("page-")) images.push_back(entry.path());
    }
    return images;
}

void Make(const std::string& program, const std::vector<std::string>& arguments) {
    ASSERT_EQ(RunProgram(program, arguments).exitStatus, 0) << program;
}

TEST_F(Scenario, APhotoOfTheLibraryGoesOntoThePageAndThePictureOfThePageGoesAway) {
    const std::filesystem::path pets = Home() / "Pictures" / "Pets";
    std::filesystem::create_directories(pets);
    Make("convert", {"-size", "300x200", "xc:#FF0000", (pets / "cat.png").string()});
    Make("convert", {"-size", "200x150", "xc:#FF0000", (pets / "dog.jpg").string()});
    Run([] {
        Menu("Add a Photo…");
        EXPECT_EQ(RowsOf("BWSR:0"), (std::vector<std::string>{"Library", "Pets"}));
        // The page is shown behind the preview from a file that only this user can read.
        const auto images = PageImages();
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(std::filesystem::status(images[0]).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_TRUE(ControlFor<QPushButton>("BUTN:0").isEnabled());

        // Onto the page, a photo cannot also be kept with the backgrounds.
        Choose("OPT :2", 1);
        EXPECT_TRUE(ControlFor<QCheckBox>("OPT :1").isEnabled());
        ControlFor<QCheckBox>("OPT :1").click();
        Choose("OPT :2", 0);
        EXPECT_FALSE(ControlFor<QCheckBox>("OPT :1").isEnabled());
        EXPECT_FALSE(ControlFor<QCheckBox>("OPT :1").isChecked());
        Choose("OPT :3", 2);  // at its own size
        // The preview shows the photo at its size on the page, which is much larger than the preview.
        const QImage preview = ControlFor<QWidget>("OPT :6").grab().toImage();
        EXPECT_EQ(preview.pixel(preview.width() / 2, preview.height() / 2) & 0xFFFFFF, 0xFF0000u);
        EXPECT_NE(preview.pixel(8, preview.height() / 2) & 0xFFFFFF, 0xFF0000u);
        ControlFor<QPushButton>("BUTN:0").click();
        Wait();
        EXPECT_TRUE(PageImages().empty());
        EXPECT_EQ(Page().GetData().GetExistingObjects(kBitmapObject).size(), 1u);
        EXPECT_EQ(PixelAt(OnCanvas(400, 300)), 0xFF0000u);
    });
}

TEST_F(Scenario, CancellingThePhotoPanelOrHavingNoPhotosLeavesThePageAsItWas) {
    Run([] {
        // An empty Pictures folder is no library: the child is offered to open it.
        const std::size_t objects = Page().GetData().GetExistingObjects().size();
        Menu("Add a Photo…");
        EXPECT_THAT(AlertText(), testing::HasSubstr("no photos in the photo library"));
        Answer("Cancel");
        Wait();
        EXPECT_EQ(Page().GetData().GetExistingObjects().size(), objects);
    });
    std::filesystem::create_directories(Home() / "Pictures");
    Make("convert", {"-size", "64x64", "xc:blue", (Home() / "Pictures" / "sea.jpg").string()});
    Run([] {
        const std::size_t objects = Page().GetData().GetExistingObjects().size();
        Menu("Add a Photo…");
        ControlFor<QPushButton>("BUTN:1").click();
        Wait();
        EXPECT_EQ(Page().GetData().GetExistingObjects().size(), objects);
        EXPECT_TRUE(PageImages().empty());
    });
}

// The photo that takes the painting's place says so in the panel, and the painting comes back with one undo.
TEST_F(Scenario, APhotoInsteadOfThePaintingCanBeUndone) {
    std::filesystem::create_directories(Home() / "Pictures");
    Make("convert", {"-size", "64x48", "xc:#0000FF", (Home() / "Pictures" / "sea.png").string()});
    Run([] {
        DrawMark();
        Menu("Add a Photo…");
        EXPECT_EQ(ControlFor<QComboBox>("OPT :2").itemText(1).toStdString(), "instead of my painting");
        Choose("OPT :2", 1);
        Choose("OPT :3", 0);  // fill the page
        ControlFor<QPushButton>("BUTN:0").click();
        Wait();
        EXPECT_EQ(PixelAt(OnCanvas(60, 50)), 0x0000FFu);  // where the mark was
        EXPECT_EQ(PixelAt(OnCanvas(4, 4)), 0x0000FFu);

        Click("Undo");
        Wait();
        EXPECT_TRUE(HasMark());
        EXPECT_NE(PixelAt(OnCanvas(60, 50)), 0x0000FFu);
        EXPECT_EQ(PixelAt(OnCanvas(4, 4)), kPaperWhite);
    });
}

// A photo that cannot be read is called damaged, not locked, and the page stays as it was.
TEST_F(Scenario, ADamagedPhotoOfTheLibraryIsReportedAsDamaged) {
    std::filesystem::create_directories(Home() / "Pictures");
    WriteFile(Home() / "Pictures" / "broken.jpg", std::string_view("this is no photograph"));
    Run([] {
        const std::size_t objects = Page().GetData().GetExistingObjects().size();
        Menu("Add a Photo…");
        ControlFor<QPushButton>("BUTN:0").click();
        Wait();
        EXPECT_THAT(AlertText(), testing::HasSubstr("“broken.jpg” can't be added"));
        EXPECT_THAT(AlertText(), testing::HasSubstr("damaged"));
        Answer("OK");
        Wait();
        EXPECT_EQ(Page().GetData().GetExistingObjects().size(), objects);
    });
}

TEST_F(Scenario, ASongOfTheMusicLibraryIsChosenByArtistAndComesOntoThePage) {
    const std::filesystem::path band = Home() / "Music" / "Band";
    std::filesystem::create_directories(band);
    Make("ffmpeg",
         {"-loglevel", "error", "-f", "lavfi", "-i", "sine=frequency=440:duration=12", "-metadata", "title=Sunny",
          "-metadata", "artist=The Crayons", "-metadata", "album=Colours", (band / "sunny.mp3").string()});
    Make("ffmpeg",
         {"-loglevel", "error", "-f", "lavfi", "-i", "sine=frequency=660:duration=8", "-metadata", "title=Rainy",
          "-metadata", "artist=the crayons", "-metadata", "album=Grey", (band / "rainy.mp3").string()});
    Make("sox", {"-n", "-r", "22050", (band / "hum.wav").string(), "synth", "6", "sine", "300"});
    Run([] {
        Menu("Add Music…");
        EXPECT_EQ(RowsOf("BWSR:0"), (std::vector<std::string>{"Library", "Band"}));
        // Two spellings of one artist make one row, spelt as first met.
        EXPECT_EQ(RowsOf("BWSR:2").size(), 2u);
        EXPECT_EQ(RowsOf("BWSR:1").size(), 3u);
        auto& artists = ControlFor<QTreeWidget>("BWSR:2");
        artists.setCurrentItem(artists.topLevelItem(1));
        EXPECT_EQ(RowsOf("BWSR:1").size(), 2u);  // the tune without an artist is left out
        EXPECT_EQ(RowsOf("BWSR:3"), (std::vector<std::string>{"All (2 Albums)", "Colours", "Grey"}));

        // Only the first five seconds, faded out; pressing a chosen range again keeps it.
        ControlFor<QAbstractButton>("RANG:0").click();
        EXPECT_FALSE(ControlFor<QCheckBox>("OPT :9").isEnabled());
        EXPECT_FALSE(ControlFor<QCheckBox>("OPT :9").isChecked());
        ControlFor<QAbstractButton>("RANG:1").click();
        ControlFor<QAbstractButton>("RANG:1").click();
        EXPECT_TRUE(ControlFor<QAbstractButton>("RANG:1").isChecked());
        EXPECT_FALSE(ControlFor<QAbstractButton>("RANG:0").isChecked());
        Choose("RANG:2", 0);
        EXPECT_TRUE(ControlFor<QCheckBox>("OPT :9").isEnabled());
        ControlFor<QPushButton>("BUTN:0").click();
        Wait();
        const auto sounds = Page().GetData().GetExistingObjects(kSoundObject);
        ASSERT_EQ(sounds.size(), 1u);
        const platform::Value options = platform::Preferences::Shared().Get("iTunesImportPanelOptions");
        EXPECT_EQ(options["kRangePresetIndexKey"].AsInt(), 1);
        EXPECT_EQ(options["kDurationIndexKey"].AsInt(), 1);
        EXPECT_TRUE(options["kIsSoundLoopedKey"].AsBool());
        EXPECT_EQ(CopyUserSetting("iTunesImportPanelOptions")["kDurationIndexKey"].AsInt(), 1);
        // The panel marks every song it hands over as one that loops, and the page's sound does.
        // Its 'ADPC' chunk keeps a second decoder state for the loop, and its 'Data' header an endless loop count.
        const OwnedHandle data = sounds[0]->CopyData();
        ASSERT_TRUE(data);
        const ByteSpan sound = memBytes(data.get());
        ASSERT_GT(sound.size(), 64u);
        const auto word = [&](std::size_t at) { return std::uint32_t(sound[at]) << 8 | sound[at + 1]; };
        const std::size_t adpc = word(16) << 16 | word(18);
        EXPECT_EQ(word(20), 2u);
        ASSERT_GT(sound.size(), 40 + adpc);
        EXPECT_EQ(word(38 + adpc), 0xFFFFu);
        // Only the first five seconds came in.
        const double frames = double(word(30 + adpc)) * 65536 + word(32 + adpc);
        EXPECT_NEAR(frames / word(28 + adpc), 5.0, 0.1);
    });
    // Another child starts from the panel's own choices, and the first one from her own.
    const auto shownDuration = [] {
        Menu("Add Music…");
        const int shown = ControlFor<QComboBox>("RANG:2").currentIndex();
        ControlFor<QPushButton>("BUTN:1").click();
        Wait();
        return shown;
    };
    Run({.user = "Leo"}, [&] { EXPECT_EQ(shownDuration(), 2); });
    Run([&] { EXPECT_EQ(shownDuration(), 0); });
}

// The seconds that the music panel shows under its Listen button.
double ShownTime() {
    return std::stod(ControlFor<QLabel>("OPT :6").text().toStdString());
}

// The button is wide enough for its icon, its title and the padding of its style (18 points a side).
bool ShowsItsWholeTitle(const QAbstractButton& button) {
    return button.width() >= button.iconSize().width() + button.fontMetrics().horizontalAdvance(button.text()) + 36;
}

float Loudest(const platform::HeardSound& sound) {
    float peak = 0;
    for (const float sample : sound.left) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST_F(Scenario, ASongHeardInTheMusicPanelWaitsWhileTheProgramIsBehindAnother) {
    std::filesystem::create_directories(Home() / "Music");
    Make("sox", {"-n", "-r", "44100", (Home() / "Music" / "tune.wav").string(), "synth", "20", "sine", "440"});
    Run({.screen = {1280, 800}}, [] {
        Menu("Add Music…");
        auto& listen = ControlFor<QAbstractButton>("OPT :0");
        EXPECT_TRUE(ShowsItsWholeTitle(listen));
        listen.click();
        EXPECT_EQ(listen.text().toStdString(), "Stop");
        EXPECT_TRUE(ShowsItsWholeTitle(listen));
        Wait(2s);
        platform::TakeHeardSound();
        const double before = ShownTime();
        EXPECT_NEAR(before, 2.0, 0.25);

        platform::InjectApplicationFront(false);
        Wait(3s);
        // A slice already begun still ends; after it there is silence.
        platform::HeardSound heard = platform::TakeHeardSound();
        ASSERT_GT(heard.left.size(), 4410u);
        heard.left.erase(heard.left.begin(), heard.left.begin() + 4410);
        EXPECT_EQ(Loudest(heard), 0.0f);
        EXPECT_NEAR(ShownTime(), before, 0.15);
        // Held, not stopped: the button still offers to stop it.
        EXPECT_EQ(listen.text().toStdString(), "Stop");

        platform::InjectApplicationFront(true);
        Wait(1s);
        EXPECT_GT(Loudest(platform::TakeHeardSound()), 0.1f);
        EXPECT_NEAR(ShownTime(), before + 1.0, 0.25);
        listen.click();
        EXPECT_EQ(listen.text().toStdString(), "Listen");
        ControlFor<QPushButton>("BUTN:1").click();
        Wait();
    });
}

// Run only as the copy that the next test starts from an installation without the two panel bundles.
TEST_F(Scenario, WithoutItsPanelBundlesTheProgramSaysThatTheLibrariesCannotBeFound) {
    if (!std::getenv("CRAYONIA_WITHOUT_IMPORT_PANELS")) GTEST_SKIP() << "started by the test below";
    ASSERT_FALSE(std::filesystem::exists(platform::Bundle::PlugInsFolder() / "PhotoBrowserPanel.bundle"));
    std::filesystem::create_directories(Home() / "Pictures");
    Make("convert", {"-size", "64x64", "xc:blue", (Home() / "Pictures" / "sea.jpg").string()});
    Run([] {
        const std::size_t objects = Page().GetData().GetExistingObjects().size();
        Menu("Add a Photo…");
        EXPECT_THAT(AlertText(), testing::HasSubstr("photo library couldn't be found"));
        Answer("OK");
        Menu("Add Music…");
        EXPECT_THAT(AlertText(), testing::HasSubstr("music library couldn't be found"));
        Answer("OK");
        EXPECT_EQ(Page().GetData().GetExistingObjects().size(), objects);
        EXPECT_FALSE(IsMusicLibraryApplicationPresent());
        // The program goes on as before.
        Drag(OnCanvas(100, 100), OnCanvas(300, 100));
        EXPECT_NE(PixelAt(OnCanvas(200, 100)), 0xFFFFFFu);
    });
}

TEST(LibraryImport, AMissingPanelBundleDoesNotStopTheProgram) {
    const TemporaryFolder installation;
    const std::filesystem::path shipped = BuildFolder() / "share" / "Crayonia";
    const std::filesystem::path share = installation / "share" / "Crayonia";
    std::filesystem::create_directories(share / "PlugIns");
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        if (entry.path().filename() != "PlugIns")
            std::filesystem::create_symlink(entry.path(), share / entry.path().filename());
    }
    for (const auto& entry : std::filesystem::directory_iterator(shipped / "PlugIns")) {
        const std::string name = entry.path().filename().string();
        if (name != "PhotoBrowserPanel.bundle" && name != "MusicBrowserPanel.bundle")
            std::filesystem::create_symlink(entry.path(), share / "PlugIns" / name);
    }
    for (const char* folder : {"bin", "lib"})
        std::filesystem::create_symlink(BuildFolder() / folder, installation / folder);
    // This very program, run again from there, finds its resources beside it.
    std::filesystem::create_directories(installation / "tests");
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    std::filesystem::copy_file(self, installation / "tests" / self.filename());
    const ProgramResult run = RunProgram(
        "env", {"CRAYONIA_WITHOUT_IMPORT_PANELS=1", (installation / "tests" / self.filename()).string(),
                "--gtest_filter=Scenario.WithoutItsPanelBundlesTheProgramSaysThatTheLibrariesCannotBeFound"});
    EXPECT_EQ(run.exitStatus, 0) << run.output << run.errors;
    EXPECT_THAT(run.output, testing::HasSubstr("[  PASSED  ] 1 test"));
}

TEST_F(Scenario, TheSongChosenInTheTableIsTheOneThatComesInWithItsOwnLength) {
    const std::filesystem::path band = Home() / "Music" / "Band";
    std::filesystem::create_directories(band);
    for (const auto& [title, seconds] : {std::pair{"Long", "30"}, {"Short", "20"}, {"Tiny", "10"}}) {
        Make("ffmpeg",
             {"-loglevel", "error", "-f", "lavfi", "-i", std::string("sine=frequency=440:duration=") + seconds,
              "-metadata", std::string("title=") + title, "-metadata", "artist=Band",
              (band / (std::string(title) + ".mp3")).string()});
    }
    Run([] {
        Menu("Add Music…");
        // Sorted by time from the column's header, then the last row is picked.
        auto& songs = ControlFor<QTreeWidget>("BWSR:1");
        emit songs.header()->sectionClicked(4);
        EXPECT_EQ(RowsOf("BWSR:1"), (std::vector<std::string>{"Tiny", "Short", "Long"}));
        emit songs.header()->sectionClicked(4);
        EXPECT_EQ(RowsOf("BWSR:1"), (std::vector<std::string>{"Long", "Short", "Tiny"}));
        emit songs.header()->sectionClicked(4);
        ASSERT_EQ(RowsOf("BWSR:1"), (std::vector<std::string>{"Tiny", "Short", "Long"}));
        songs.setCurrentItem(songs.topLevelItem(0));
        Choose("RANG:2", 0);  // the first five seconds
        ControlFor<QPushButton>("BUTN:0").click();
        Wait();
        const platform::Value options = platform::Preferences::Shared().Get("iTunesImportPanelOptions");
        EXPECT_EQ(options["kSelectedFileInfoKey"]["Name"].AsString(), "Tiny");
        EXPECT_NEAR(options["kStopTimePercentKey"].AsReal(), 0.5, 0.01);

        // The panel opens again with the songs in the order last chosen.
        Menu("Add Music…");
        EXPECT_EQ(RowsOf("BWSR:1"), (std::vector<std::string>{"Tiny", "Short", "Long"}));
        ControlFor<QPushButton>("BUTN:1").click();
        Wait();
    });
}

// The part of a song that comes in, as the sound import has it made, measured by another program.
TEST(LibraryImport, ASongIsCutToItsRangeAndFadedOut) {
    const PrivateHome home;
    const std::filesystem::path song = home.Path() / "long.wav";
    const std::filesystem::path part = home.Path() / "part.aiff";
    Make("sox", {"-n", "-r", "44100", "-c", "2", song.string(), "synth", "40", "sine", "500"});
    ASSERT_EQ(audioExportFile(tFilePath(song), part, "AIFF"_cc, "NTIV"_cc, {}, 0.0, 0.25, 0.0, 0.9), kNoError);
    const ProgramResult length = RunProgram("soxi", {"-D", part.string()});
    EXPECT_NEAR(std::stod(length.output), 10.0, 0.05);
    // Full until nine seconds, silent at the end.
    const auto peak = [&](const std::filesystem::path& file, const std::string& from, const std::string& duration) {
        const ProgramResult stats = RunProgram("sox", {file.string(), "-n", "trim", from, duration, "stat"});
        const auto at = stats.errors.find("Maximum amplitude:");
        return at == std::string::npos ? -1.0 : std::stod(stats.errors.substr(at + 18));
    };
    const double full = peak(song, "0", "40");
    EXPECT_NEAR(peak(part, "8", "0.5"), full, 0.03);
    EXPECT_LT(peak(part, "9.9", "0.1"), full * 0.15);
}

}  // namespace
}  // namespace test
