/*
 * Checks folders, file writing, file types and stored preferences against real files. The
 * preference tests share one pattern: settings are changed through one Preferences object and then
 * read through a newly opened one, which has nothing but the file to go by. PlayedPainter builds
 * one painter's settings, ManyPainters gathers such painters into a dictionary, and FormsOf writes
 * that in three forms, which the larger tests load and compare with a dictionary changed in step.
 * The last tests make writes fail or die at successive steps and look at what is left on the disk.
 */
#include <gtest/gtest.h>

#include <cmath>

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

// The settings file is read when the folder is asked for: the same process first gets the plain
// Documents folder, then the one the file names, with $HOME replaced. Removing the file keeps the
// setting from reaching later tests.
TEST(Folders, FollowTheDesktopsSettingsAndTheExecutable) {
    EXPECT_EQ(DocumentsFolder(), HomeFolder() / "Documents");
    const fs::path settings = HomeFolder() / ".config/user-dirs.dirs";
    test::WriteFile(settings, "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(DocumentsFolder(), HomeFolder() / "Dokumente");
    fs::remove(settings);
    EXPECT_EQ(ResourcesFolder(), fs::canonical(test::BuildFolder()) / "share/Crayonia");
}

// The first call tells which path is normally used, and a link to a foreign folder is put in its
// place. The second call must give a folder that resolves elsewhere and is open to its owner
// alone. fs::remove does not follow links, so the last line leaves the trap itself to its owner.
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

// The link's relative target counts from the link's own folder, not from the working directory.
// WriteWholeFile returns an error code, so false means success. Renaming a new file over the
// link's own path would lose the link and leave the old text in real.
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
    // The extension is compared without regard to case and wins over the content, so photo.png
    // stays a PNG with the first bytes of a JPEG. Content decides where the extension is missing
    // or unknown. RIFF alone is not enough: WAVE has to follow at byte 8, and the four bytes
    // between them do not matter.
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
    // Must stay above mFile, whose initializer uses it: members are initialized in the order of
    // their declaration.
    test::TemporaryFolder mFolder;
    fs::path mFile = mFolder / "Crayonia/preferences.plist";
};

// Both objects are opened before either writes, so second has to merge its change into the file
// instead of writing out its own older copy. No defaults are registered with later, so a null
// Pause proves that the default 5 was not stored. Once the stored false is removed, the default
// true shows again.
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
    // Written after preferences was opened, so this value is in the file but not in what
    // preferences read first. The write at the end of the batch has to keep it.
    other.Set("Pause", 5);
    {
        const Preferences::Batch outer(preferences);
        preferences.Set("User", "Mia");
        {
            const Preferences::Batch inner(preferences);
            // Volume is set in the inner batch and removed in the outer one, so it must be missing
            // from the pending changes and later from the file. The end of the inner batch writes
            // nothing.
            preferences.SetAll(Value::Dictionary{{"Sounds", false}, {"Volume", 3}});
        }
        preferences.Remove("Volume");
        EXPECT_EQ(preferences.Get("User"), Value("Mia"));
        EXPECT_EQ(preferences.Get("Sounds"), Value(false));
        EXPECT_TRUE(preferences.Get("Volume").IsNull());
        // Inside an open batch this reports success, yet the pending changes stay out of the file
        // and remain visible to Get.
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

    // A file that has gone counts as empty settings, not as an error, and the value read from it
    // earlier goes with it.
    fs::remove(mFile);
    EXPECT_EQ(preferences.Synchronize(), kNoError);
    EXPECT_TRUE(preferences.Get("User").IsNull());
    test::WriteFile(mFile, "<plist><dict><key>");
    EXPECT_EQ(preferences.Synchronize(), kNoError);
    EXPECT_TRUE(fs::exists(mFile.string() + ".damaged"));
}

TEST_F(PreferencesFile, ADamagedOneIsSetAside) {
    test::WriteFile(mFile, "<plist><dict><key>");
    // The temporary Preferences ends with its statement, so the next line reads what the new file
    // holds.
    Preferences(mFile).Set("User", "Mia");
    EXPECT_EQ(Preferences(mFile).Get("User"), Value("Mia"));
    EXPECT_EQ(AsText(test::ReadFile(mFile.string() + ".damaged")), "<plist><dict><key>");
}

// A painter as the log-in stores them and their play fills them: the factory settings, folders and recent pages of
// their own, and the panels' states.
Value PlayedPainter(const std::string& name) {
    // The name is part of the paths, so no two painters have the same settings and the size checks
    // cannot be met by sharing one copy between them.
    const std::string documents = "/home/family/Documents/Crayonia/" + name;
    Value::Array recent;
    for (int page = 0; page < 10; ++page)
        recent.emplace_back(documents + "/My Pictures/Page " + std::to_string(page) + ".crn");
    // A null Value becomes a dictionary at its first Set.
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

// Every painter who ever logged in stays in the file and in memory, so each must cost far less than their settings
// parsed (some 5 KB for 2.2 KB of the file: a node of 128 bytes a key, paths of their own): but for the two read last,
// each is held as their text deflated, some 0.7 KB.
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

    // Both results are declared outside the measured lambdas, so that they are still held when the
    // growth is taken. The parsed dictionary is released before the Preferences object is
    // measured.
    std::optional<Value> parsed;
    const std::ptrdiff_t parsedHeld = test::MeasureHeapGrowth(1, [&] { parsed = ParsePropertyList(file); }).Total();
    parsed.reset();
    std::unique_ptr<Preferences> preferences;
    const std::ptrdiff_t held =
        test::MeasureHeapGrowth(1, [&] { preferences = std::make_unique<Preferences>(mFile); }).Total();
    // With the sizes given above, 0.7 KB is about a seventh of a parsed painter's 5 KB and a third
    // of its 2.2 KB in the file, so both limits leave some room. Holding the painters parsed would
    // break both.
    EXPECT_LT(held, parsedHeld / 4) << "bytes held for a file whose parsed dictionary holds " << parsedHeld;
    EXPECT_LT(held, std::ssize(file) / 2) << "bytes held for a file of " << file.size() << " bytes";

    const Value newcomer = PlayedPainter("Newcomer");
    Value copy;
    const std::ptrdiff_t painterHeld = test::MeasureHeapGrowth(1, [&] { copy = newcomer; }).Total();
    // The counter lives in the mutable lambda, so the 20 runs store Newcomer0 to Newcomer19: new
    // keys with equal settings.
    const test::HeapGrowth logIns = test::MeasureHeapGrowth(
        20, [&, name = 0]() mutable { preferences->Set("Newcomer" + std::to_string(name++), newcomer); });
    EXPECT_LT(logIns.Middle(), painterHeld / 3) << "bytes kept by a new painter whose settings hold " << painterHeld;

    // The first change cuts ten recent pages down to one. After that the page number runs 1, 2, 0
    // and so on, and the text keeps its length, so the stored size has no reason to grow. The
    // limit of 1024 bytes is about 10 for each change, less than one page path, so keeping the
    // replaced texts would exceed it.
    const test::HeapGrowth changes = test::MeasureHeapGrowth(100, [&, change = 0]() mutable {
        Value settings = preferences->Get("Painter7");
        settings.Set("Recent Pages", Value::Array{"/home/family/Documents/Crayonia/Painter7/My Pictures/Page " +
                                                  std::to_string(change++ % 3) + ".crn"});
        preferences->Set("Painter7", settings);
    });
    EXPECT_LT(changes.Total(), 1024) << "bytes kept by 100 changes to one painter";
}

// A file of painters in each form that the program reads: as it writes it, in the binary form, and laid out by another
// writer. A date's fraction of a second is kept in memory and in the binary form, but not in the XML one.
Value ManyPainters(int count) {
    // A number and a string stand among the painters' dictionaries, so the tests also cover
    // entries that have no keys of their own.
    Value painters = Value::Dictionary{{"Loginless", 0}, {"LastLoginUser", "Painter3"}};
    for (int painter = 0; painter < count; ++painter)
        painters.Set("Painter" + std::to_string(painter), PlayedPainter("Painter" + std::to_string(painter)));
    Value odd = PlayedPainter("Zoë & <Leo>");
    // This painter's name needs escapes in XML and has a letter outside ASCII. The quarter of a
    // second survives in the binary form alone.
    odd.Set("Last Seen", Value::Date{86400.25});
    painters.Set("Zoë & <Leo>", odd);
    return painters;
}

std::vector<std::pair<std::string, Bytes>> FormsOf(const Value& painters) {
    const Bytes xml = SerializePropertyList(painters);
    std::string laidOut(AsText(xml));
    // Changes the layout but not the values. The search resumes at the replaced place, and since
    // the new text has no tab, it moves on to the next one.
    for (std::size_t at = 0; (at = laidOut.find('\t', at)) != std::string::npos;) laidOut.replace(at, 1, "  ");
    return {{"xml", xml},
            {"binary", SerializePropertyList(painters, PropertyListFormat::kBinary)},
            {"another writer's xml", Bytes(laidOut.begin(), laidOut.end())}};
}

// The file is written from the texts of the painters who were not changed, which must be the bytes that writing the
// whole dictionary gives, whatever the form of the file that was read.
TEST_F(PreferencesFile, AChangeToOnePainterOfManyWritesTheBytesOfTheWholeDictionary) {
    for (const auto& [form, bytes] : FormsOf(ManyPainters(40))) {
        test::WriteFile(mFile, bytes);
        // Parsed from the same bytes, not taken from ManyPainters, because the XML forms have
        // already lost the fraction of a second.
        Value expected = *ParsePropertyList(bytes);
        Preferences preferences(mFile);

        Value changed = preferences.Get("Painter7");
        changed.Set("Background Color", 3);
        preferences.Set("Painter7", changed);
        expected.Set("Painter7", changed);
        EXPECT_EQ(AsText(test::ReadFile(mFile)), AsText(SerializePropertyList(expected))) << form;

        preferences.Set("Newcomer", PlayedPainter("Newcomer"));
        preferences.Remove("Painter12");
        // Stores a painter as it already is, under the key that needs escapes. expected gets no
        // matching step, since this must not alter the file.
        preferences.Set("Zoë & <Leo>", preferences.Get("Zoë & <Leo>"));
        expected.Set("Newcomer", PlayedPainter("Newcomer"));
        expected.Remove("Painter12");
        EXPECT_EQ(AsText(test::ReadFile(mFile)), AsText(SerializePropertyList(expected))) << form;
        fs::remove(mFile);
    }
}

// Only the painters read last are held parsed; the others come back from their texts, which must give them as they
// were, in this process and in the next, through log-ins and changes in any order.
TEST_F(PreferencesFile, EachPaintersSettingsReadAsTheyWereAfterOtherPaintersLogInAndChange) {
    constexpr int kPainters = 12;
    for (const auto& [form, bytes] : FormsOf(ManyPainters(kPainters))) {
        test::WriteFile(mFile, bytes);
        Value expected = *ParsePropertyList(bytes);
        Preferences preferences(mFile);
        // The default holds a key that the stored Painter3 lacks. A stored dictionary hides the
        // whole default instead of being merged with it, so Wallpaper reads as null.
        preferences.RegisterDefaults(Value::Dictionary{{"Painter3", Value::Dictionary{{"Wallpaper", 1}}}});
        const auto expectAll = [&](int round) {
            for (const auto& [key, value] : expected.AsDictionary()) {
                ASSERT_EQ(preferences.Get(key), value) << form << ", round " << round << ": " << key;
                EXPECT_EQ(preferences.Get(key, {"Recent Pages"}), value["Recent Pages"]) << form << ": " << key;
                EXPECT_EQ(preferences.Get(key, {"GlobalUser", "HelpSnds"}), value["GlobalUser"]["HelpSnds"]);
                EXPECT_EQ(preferences.IsStored(key, "GlobalUser"), value.Contains("GlobalUser")) << key;
                // ABCString lies inside GlobalUser, one level further down, so it does not count
                // as stored directly under the painter.
                EXPECT_FALSE(preferences.IsStored(key, "ABCString")) << key;
                EXPECT_TRUE(preferences.Get(key, {"Wallpaper"}).IsNull()) << "a default shows through " << key;
            }
            EXPECT_EQ(preferences.GetStored(), expected) << form;
        };
        expectAll(0);
        // Since 5 and 12 have no common factor, 12 rounds reach all 12 painters once (5, 10, 3, 8,
        // 1 and so on). The extra read uses the factor 7 and usually falls on another painter:
        // round 1 changes Painter5 and reads Painter7, while round 6 takes Painter6 for both. This
        // keeps changing which painters were read last.
        for (int round = 1; round <= 3 * kPainters; ++round) {
            // A log-in: the painter's settings read, one changed, and a value of two others read.
            const std::string painter = "Painter" + std::to_string(round * 5 % kPainters);
            Value settings = preferences.Get(painter);
            settings.Set("Background Color", round);
            settings.Set("Last Seen", Value::Date{round + 0.5});
            preferences.Set(painter, settings);
            expected.Set(painter, settings);
            (void)preferences.Get("Painter" + std::to_string(round * 7 % kPainters), {"Recent Pages"});
            (void)preferences.IsStored("Zoë & <Leo>", "GlobalUser");
            // The full check reads the whole store and so disturbs which painters are held parsed.
            // Running it in every fifth round leaves four rounds of plain log-ins in between.
            if (round % 5 == 0) expectAll(round);
        }
        expectAll(3 * kPainters);
        // The next process reads the file, which keeps no fraction of a second.
        for (auto& [key, value] : expected.EditDictionary())
            if (value.Contains("Last Seen"))
                value.Set("Last Seen", Value::Date{std::floor(value["Last Seen"].AsDate().secondsSince2001)});
        EXPECT_EQ(Preferences(mFile).GetStored(), expected) << form;
        fs::remove(mFile);
    }
}

TEST_F(PreferencesFile, AChangeThatCannotBeWrittenHoldsAndIsWrittenLater) {
    Preferences preferences(mFile);
    {
        // The fault starts at the first step and lasts until the block ends. Synchronize tries the
        // pending write again, so it reports the full disk here and succeeds after the block,
        // although nothing new was set.
        const WriteFault fault(1, std::errc::no_space_on_device, WriteFault::Duration::kFromThenOn);
        preferences.Set("User", "Mia");
        EXPECT_EQ(preferences.Synchronize(), kDiskFullError);
    }
    EXPECT_EQ(preferences.Get("User"), Value("Mia"));
    EXPECT_EQ(preferences.Synchronize(), kNoError);
    EXPECT_EQ(Preferences(mFile).Get("User"), Value("Mia"));
}

TEST_F(PreferencesFile, AWriteCutShortAtAnyStepByAnErrorOrTheProgramsDeathLeavesTheOldSettingsOrTheNew) {
    // Both dictionaries have the same keys, so SetAll with one fully replaces the other, and they
    // differ in both values, so a mixture such as Leo with 5 equals neither.
    const Value old = Value::Dictionary{{"User", "Mia"}, {"Pause", 5}};
    const Value changed = Value::Dictionary{{"User", "Leo"}, {"Pause", 7}};
    test::StepInterrupter interrupter([&] { Preferences(mFile).SetAll(changed); });
    // Reads through a new object, so it sees the file and not pending changes. A half-written file
    // would have been set aside on opening, which the check for .damaged catches.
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
        // The failing step moves on by one until a write gets through in fewer steps. Then the
        // fault has not struck, the file holds the new settings, and restore puts the old ones
        // back for the next error.
        for (int step = 1;; ++step) {
            Preferences preferences(mFile);
            {
                const WriteFault fault(step, error, WriteFault::Duration::kFromThenOn);
                preferences.SetAll(changed);
                if (!fault.Struck()) break;
                // The fault persists after it has struck, so the retry fails too. That makes the
                // next check strict: the file must still hold the old settings, not the new.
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
    // Runs until one write reaches its end. The file is not put back between deaths, so after a
    // death that follows the replacement, later runs start from the new settings.
    while (interrupter.DiesAtStep(step)) {
        const Value settings = stored();
        ASSERT_TRUE(settings == old || settings == changed) << "died at step " << step;
        // What one death leaves goes with the next write, made by another process.
        const std::vector<std::string> left = workFiles();
        // Leftovers that the next write did not clear would add up from step to step.
        ASSERT_LE(left.size(), 1U) << "died at step " << step;
        leftBehind += static_cast<int>(left.size());
        ++step;
    }
    // step grows by one with each death, so this asks for at least two, and leftBehind shows that
    // a death struck while a work file lay there. Otherwise the loop could pass without having
    // tested anything.
    EXPECT_GT(step, 2);
    EXPECT_GT(leftBehind, 0);
    EXPECT_EQ(stored(), changed);
    EXPECT_TRUE(workFiles().empty());
}

}  // namespace
}  // namespace platform
