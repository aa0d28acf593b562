#include <gtest/gtest.h>

#include "platform/base/PropertyList.h"
#include "platform/files/FileSystem.h"
#include "platform/files/FileType.h"
#include "platform/files/Folders.h"
#include "platform/files/Preferences.h"
#include "platform/files/WriteFault.h"
#include "tests/support/Folders.h"
#include "tests/support/HeapGrowth.h"
#include "tests/support/Interruptions.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

TEST(Folders, FollowTheDesktopsSettingsAndTheExecutable) {
    EXPECT_EQ(DocumentsFolder(), HomeFolder() / "Documents");
    const fs::path settings = HomeFolder() / ".config/user-dirs.dirs";
    test::WriteFile(settings, "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(DocumentsFolder(), HomeFolder() / "Dokumente");
    fs::remove(settings);
    EXPECT_EQ(ResourcesFolder(), fs::canonical(test::BuildFolder()) / "share/Crayonia");
}

TEST(Folders, APlantedLinkIsNotTakenForTheTemporaryFolder) {
    const test::TemporaryFolder trap;
    const fs::path usual = TemporaryItemsFolder();
    fs::remove_all(usual);
    fs::create_directory_symlink(trap.Path(), usual);
    const fs::path safe = TemporaryItemsFolder();
    EXPECT_NE(fs::canonical(safe), trap.Path());
    EXPECT_EQ(fs::status(safe).permissions(), fs::perms::owner_all);
    fs::remove(usual);
}

TEST(FileSystem, WritingThroughALinkReplacesWhatItPointsAt) {
    const test::TemporaryFolder folder;
    test::WriteFile(folder / "real", "old");
    fs::create_symlink("real", folder / "link");
    ASSERT_FALSE(WriteWholeFile(folder / "link", AsBytes("new")));
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(AsText(test::ReadFile(folder / "real")), "new");
}

TEST(FileType, ComesFromTheExtensionAndThenFromTheFirstBytes) {
    const test::TemporaryFolder folder;
    const std::tuple<const char*, const char*, FourCC> kCases[] = {{"Sun.CRN", "GRVX", kPictureFileType},
                                                                   {"photo.png", "\xFF\xD8\xFF", "PNGf"_cc},
                                                                   {"photo", "\xFF\xD8\xFF", "JPEG"_cc},
                                                                   {"tune.old", "RIFF....WAVE", "WAVE"_cc},
                                                                   {"readme.", "RIFF", kUnknownFileType}};
    for (const auto& [name, content, type] : kCases) {
        test::WriteFile(folder / name, content);
        EXPECT_EQ(FileTypeOf(folder / name), type) << name;
    }
}

class PreferencesFile : public testing::Test {
protected:
    test::TemporaryFolder mFolder;
    fs::path mFile = mFolder / "Crayonia/preferences.plist";
};

TEST_F(PreferencesFile, KeepsChangesOfTwoProcessesButNoDefaults) {
    Preferences first(mFile);
    Preferences second(mFile);
    first.RegisterDefaults(Value::Dictionary{{"Sounds", true}, {"Pause", 5}});
    first.Set("Sounds", false);
    second.Set("User", "Mia");

    const Preferences later(mFile);
    EXPECT_EQ(later.Get("Sounds"), Value(false));
    EXPECT_EQ(later.Get("User"), Value("Mia"));
    EXPECT_TRUE(later.Get("Pause").IsNull());
    first.Remove("Sounds");
    EXPECT_EQ(first.Get("Sounds"), Value(true));
}

TEST_F(PreferencesFile, ABatchShowsItsChangesAtOnceAndWritesThemOnceWhenTheLastEnds) {
    Preferences preferences(mFile);
    Preferences other(mFile);
    other.Set("Pause", 5);
    {
        const Preferences::Batch outer(preferences);
        preferences.Set("User", "Mia");
        {
            const Preferences::Batch inner(preferences);
            preferences.SetAll(Value::Dictionary{{"Sounds", false}, {"Volume", 3}});
        }
        preferences.Remove("Volume");
        EXPECT_EQ(preferences.Get("User"), Value("Mia"));
        EXPECT_EQ(preferences.Get("Sounds"), Value(false));
        EXPECT_TRUE(preferences.Get("Volume").IsNull());
        EXPECT_EQ(preferences.Synchronize(), kNoError);
        EXPECT_TRUE(Preferences(mFile).Get("User").IsNull()) << "written before the batch ended";
        EXPECT_EQ(preferences.Get("User"), Value("Mia"));
    }
    const Preferences later(mFile);
    EXPECT_EQ(later.Get("User"), Value("Mia"));
    EXPECT_EQ(later.Get("Sounds"), Value(false));
    EXPECT_TRUE(later.Get("Volume").IsNull());
    EXPECT_EQ(later.Get("Pause"), Value(5)) << "what another process wrote was lost";
}

TEST_F(PreferencesFile, EachSynchronizeSeesWhatAnotherWriterLeftInTheFile) {
    Preferences preferences(mFile);
    preferences.Set("User", "Mia");
    EXPECT_EQ(preferences.Synchronize(), kNoError);
    EXPECT_EQ(preferences.Get("User"), Value("Mia"));

    const Bytes edited = platform::SerializePropertyList(Value::Dictionary{{"User", "Leonardo"}});
    test::WriteFile(mFile, edited);
    EXPECT_EQ(preferences.Synchronize(), kNoError);
    EXPECT_EQ(preferences.Get("User"), Value("Leonardo"));

    fs::remove(mFile);
    EXPECT_EQ(preferences.Synchronize(), kNoError);
    EXPECT_TRUE(preferences.Get("User").IsNull());
    test::WriteFile(mFile, "<plist><dict><key>");
    EXPECT_EQ(preferences.Synchronize(), kNoError);
    EXPECT_TRUE(fs::exists(mFile.string() + ".damaged"));
}

TEST_F(PreferencesFile, ADamagedOneIsSetAside) {
    test::WriteFile(mFile, "<plist><dict><key>");
    Preferences(mFile).Set("User", "Mia");
    EXPECT_EQ(Preferences(mFile).Get("User"), Value("Mia"));
    EXPECT_EQ(AsText(test::ReadFile(mFile.string() + ".damaged")), "<plist><dict><key>");
}

// A painter as the log-in stores them and their play fills them: the factory settings, folders and recent pages of
// their own, and the panels' states.
Value PlayedPainter(const std::string& name) {
    const std::string documents = "/home/family/Documents/Crayonia/" + name;
    Value::Array recent;
    for (int page = 0; page < 10; ++page)
        recent.emplace_back(documents + "/My Pictures/Page " + std::to_string(page) + ".crn");
    Value folders;
    for (const char* key :
         {"ExportMoviePath", "ImportMoviePath", "ImportPicturePath", "ImportSoundPath", "UserTemplatePath"})
        folders.Set(key, documents);
    Value settings =
        Value::Dictionary{{"Background Color", 14},           {"Check Spelling As You Type", "Yes"},
                          {"Delay Before Hints", "45"},       {"Provide Coaching Hints", 1},
                          {"Slide Show Interval", 5.0},       {"Last Preferences Active Page", "1 General"},
                          {"DirectoryOrganization", folders}, {"Recent Pages", recent}};
    settings.Set("GlobalUser", Value::Dictionary{{"ABCString", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
                                                 {"HelpSnds", true},
                                                 {"LoopSlideShow", false},
                                                 {"SmallKidsMode", false}});
    settings.Set("PencilPanel", Value::Dictionary{{"0", "0"}, {"1", "1"}, {"2", "18458"}});
    return settings;
}

// Every painter who ever logged in stays in the file and in memory, so each must cost little more than their settings
// parsed, once: a painter of some 2.2 KB in the file holds some 5 KB (a node of 128 bytes a key, paths of their own).
TEST_F(PreferencesFile, HoldOneCopyOfEachPainterAndNothingOfEachChange) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    if (!test::CountsExactlyWhatIsHeld()) return;
    constexpr int kPainters = 100;
    Value painters;
    for (int painter = 0; painter < kPainters; ++painter)
        painters.Set("Painter" + std::to_string(painter), PlayedPainter("Painter" + std::to_string(painter)));
    const Bytes file = SerializePropertyList(painters);
    painters = {};
    test::WriteFile(mFile, file);

    std::optional<Value> parsed;
    const std::ptrdiff_t parsedHeld = test::MeasureHeapGrowth(1, [&] { parsed = ParsePropertyList(file); }).Total();
    parsed.reset();
    std::unique_ptr<Preferences> preferences;
    const std::ptrdiff_t held =
        test::MeasureHeapGrowth(1, [&] { preferences = std::make_unique<Preferences>(mFile); }).Total();
    EXPECT_LT(held, parsedHeld + 4096) << "bytes held for a file whose parsed dictionary holds " << parsedHeld;
    EXPECT_LT(held, 4 * std::ssize(file)) << "bytes held for a file of " << file.size() << " bytes";

    const Value newcomer = PlayedPainter("Newcomer");
    Value copy;
    const std::ptrdiff_t painterHeld = test::MeasureHeapGrowth(1, [&] { copy = newcomer; }).Total();
    const test::HeapGrowth logIns = test::MeasureHeapGrowth(
        20, [&, name = 0]() mutable { preferences->Set("Newcomer" + std::to_string(name++), newcomer); });
    EXPECT_LT(logIns.Middle(), painterHeld + 256) << "bytes kept by a new painter whose settings hold " << painterHeld;

    const test::HeapGrowth changes = test::MeasureHeapGrowth(100, [&, change = 0]() mutable {
        Value settings = preferences->Get("Painter7");
        settings.Set("Recent Pages", Value::Array{"/home/family/Documents/Crayonia/Painter7/My Pictures/Page " +
                                                  std::to_string(change++ % 3) + ".crn"});
        preferences->Set("Painter7", settings);
    });
    EXPECT_LT(changes.Total(), 1024) << "bytes kept by 100 changes to one painter";
}

TEST_F(PreferencesFile, AChangeThatCannotBeWrittenHoldsAndIsWrittenLater) {
    Preferences preferences(mFile);
    {
        const WriteFault fault(1, std::errc::no_space_on_device, WriteFault::Duration::kFromThenOn);
        preferences.Set("User", "Mia");
        EXPECT_EQ(preferences.Synchronize(), kDiskFullError);
    }
    EXPECT_EQ(preferences.Get("User"), Value("Mia"));
    EXPECT_EQ(preferences.Synchronize(), kNoError);
    EXPECT_EQ(Preferences(mFile).Get("User"), Value("Mia"));
}

TEST_F(PreferencesFile, AWriteCutShortAtAnyStepByAnErrorOrTheProgramsDeathLeavesTheOldSettingsOrTheNew) {
    const Value old = Value::Dictionary{{"User", "Mia"}, {"Pause", 5}};
    const Value changed = Value::Dictionary{{"User", "Leo"}, {"Pause", 7}};
    test::StepInterrupter interrupter([&] { Preferences(mFile).SetAll(changed); });
    const auto stored = [&] {
        const Value settings = Preferences(mFile).GetStored();
        EXPECT_FALSE(fs::exists(mFile.string() + ".damaged"));
        return settings;
    };
    const auto restore = [&] {
        Preferences(mFile).SetAll(old);
        ASSERT_EQ(stored(), old);
    };
    restore();

    for (const std::errc error : {std::errc::io_error, std::errc::no_space_on_device}) {
        for (int step = 1;; ++step) {
            Preferences preferences(mFile);
            {
                const WriteFault fault(step, error, WriteFault::Duration::kFromThenOn);
                preferences.SetAll(changed);
                if (!fault.Struck()) break;
                ASSERT_NE(preferences.Synchronize(), kNoError) << "step " << step;
            }
            ASSERT_EQ(stored(), old) << "step " << step;
        }
        restore();
    }
    const auto workFiles = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(mFile.parent_path()))
            if (entry.path() != mFile) names.push_back(entry.path().filename());
        return names;
    };
    int step = 1;
    int leftBehind = 0;
    while (interrupter.DiesAtStep(step)) {
        const Value settings = stored();
        ASSERT_TRUE(settings == old || settings == changed) << "died at step " << step;
        // What one death leaves goes with the next write, made by another process.
        const std::vector<std::string> left = workFiles();
        ASSERT_LE(left.size(), 1U) << "died at step " << step;
        leftBehind += static_cast<int>(left.size());
        ++step;
    }
    EXPECT_GT(step, 2);
    EXPECT_GT(leftBehind, 0);
    EXPECT_EQ(stored(), changed);
    EXPECT_TRUE(workFiles().empty());
}

}  // namespace
}  // namespace platform
