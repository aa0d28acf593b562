/*
 * Builds slide shows from small pictures, changes, saves, loads, moves and exports them, and
 * compares the result as a short string. In that string each slide is the first letter of its
 * picture's name and a gap is a dot, so "a.b" means slides 1 and 3. Make() and Load() give the
 * projects, and Slides() reads the string from the pages and from the configuration's lines at
 * once, so the two cannot drift apart unnoticed. The tests of failing saves raise the step of a
 * fault or a death until a save goes through.
 */
#include <gmock/gmock.h>

#include "Gravix/resources/ini/ini.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/document/projects/RDocument.h"
#include "platform/files/Folders.h"
#include "platform/files/WriteFault.h"
#include "tests/Tintora/document/DocumentFixture.h"
#include "tests/support/Interruptions.h"

namespace Tintora {
namespace {

namespace fs = std::filesystem;
using Setting = ProjectConfigFile::Setting;

TEST(PageLine, ReadsOldAndNewFormsAndPathsWithCommas) {
    // A line with fewer fields is filled up from those it has: in the second case the eighth
    // field, 12.0, comes from the third, and the last two, 5 and 6, from the fifth and sixth. A
    // path alone gets the defaults, with 7 in both places. An unreadable field does not bring
    // those defaults back, as the last case shows.
    const struct {
        const char* line;
        const char* path;
        const char* fields;
    } kCases[] = {
        {"/p/a.crn", "/p/a.crn", "1,1,7,0,4,4,0,7.0,4,4"},
        {"/p/a.crn,1,0,12,3,5,6,9", "/p/a.crn", "1,0,12,3,5,6,9,12.0,5,6"},
        {"/p/a.crn,0,1,1,4,4,2,0,0.4,30,2", "/p/a.crn", "0,1,1,4,4,2,0,0.4,30,2"},
        {"/p/me, 2,3.crn,1,1,7,0,4,4,0,7.5,4,4", "/p/me, 2,3.crn", "1,1,7,0,4,4,0,7.5,4,4"},
        {"/p/a.crn,x", "/p/a.crn", "1,1,1,0,0,0,0,0.0,0,0"},
    };
    for (const auto& c : kCases) {
        const PageLine line = SplitPageLine(c.line);
        EXPECT_EQ(line.path, c.path);
        EXPECT_EQ(FormatPageLine(line.entry), c.fields);
    }
}

class Project : public DocumentFixture {
protected:
    // One slide for each letter; a dot leaves a gap.
    std::unique_ptr<RDocument> Make(std::string_view slides, const std::string& name = "Show.cnp") {
        // With true a new project is begun; Load() passes false to read an existing one.
        auto project = std::make_unique<RDocument>(PathOf(name), true);
        int number = 0;
        for (const char letter : slides) {
            // Counted before the dot is looked at, so that a gap uses up a number too.
            ++number;
            if (letter == '.') continue;
            const tFilePath picture = SavePicture(mPictures + letter + ".crn");
            // EXPECT and not ASSERT, because ASSERT can be used only in functions that return
            // nothing.
            EXPECT_EQ(project->AddPage(std::make_unique<RPage>(picture, nullptr, number)), kNoError);
        }
        return project;
    }

    static std::unique_ptr<RDocument> Load(const tFilePath& path) {
        auto project = std::make_unique<RDocument>(path, false);
        EXPECT_EQ(project->LoadSlides(false, false), kNoError);
        return project;
    }

    // Also checks that the pages and the lines agree.
    static std::string Slides(const RDocument& project) {
        std::string pages;
        // GetNextNumber() is one past the last slide, and a gap within that range gives a grey
        // page, not null.
        for (int number = 1; number < project.GetNextNumber(); ++number) {
            const RPage* page = project.GetPage(number);
            pages += page->IsGreyPage() ? '.' : page->GetPath().getFileName()[0];
        }
        std::string lines;
        project.GetConfig().ForEachPage([&](const PageLine& line, int number) {
            // Fills the gaps before this line with dots: after "a", a line numbered 3 makes "a."
            // and then adds its letter. Lines out of order or with the same number would cut the
            // string short and fail the comparison.
            lines.resize(number - 1, '.');
            lines += fs::path(line.path).filename().string()[0];
        });
        EXPECT_EQ(lines, pages);
        return pages;
    }

    // Put directly before the letter, so it is either empty or ends with a slash.
    std::string mPictures;
};

TEST_F(Project, IsStoredAsTextAndComesBackWhole) {
    const auto project = Make("a.b");
    project->GetPage(3)->SetSlideTiming(2.5F, SlideEntry::TimingMode::kAfterSound);
    (void)project->GetPage(3)->CommitToDocument();
    project->GetConfig().SetValue(Setting::kLooping, 1);
    ASSERT_EQ(project->Save(true), kNoError);
    // Choosing a slide does not make the project modified, but the next save still writes the
    // choice, as the loaded copy shows below.
    project->GetConfig().SetValue(Setting::kSelectedPage, 3);
    EXPECT_FALSE(project->IsModified());
    ASSERT_EQ(project->Save(true), kNoError);

    const std::string text(AsText(test::ReadFile(mFolder / "Show.cnp")));
    // The highest number and not the count: there are two slides. Lines end with a carriage return
    // alone.
    EXPECT_THAT(text, testing::HasSubstr("Page_highnumber=3\r"));
    // The time of 2.5 seconds is stored twice, cut to 2 in the third field and in full in the
    // eighth.
    EXPECT_THAT(text, testing::HasSubstr("Page3=" + PathOf("b.crn").getPath() + ",1,1,2,4,4,4,0,2.5,4,4\r"));
    const auto again = Load(PathOf("Show.cnp"));
    EXPECT_EQ(Slides(*again), "a.b");
    EXPECT_EQ(again->GetPage(RDocument::kLastPage)->GetSlideEntry(), project->GetPage(3)->GetSlideEntry());
    EXPECT_EQ(again->GetConfig().GetValue(Setting::kLooping), 1);
    EXPECT_EQ(again->GetConfig().GetValue(Setting::kSelectedPage), 3);
    // The answer is 4, after the last slide, and not the gap at 2.
    EXPECT_EQ(again->FindFreeNumber(1), 4);
}

// The settings come last, so that a file cut short lacks one; what others wrote into the file stays, ahead of them.
TEST_F(Project, EndsWithItsSettingsAndKeepsWhatOthersWrote) {
    ASSERT_EQ(Make("ab")->Save(true), kNoError);
    std::string text(AsText(test::ReadFile(mFolder / "Show.cnp")));
    // The heading and its carriage return are 12 characters, so the foreign line lands directly
    // below the heading.
    text.insert(text.find("[SlideShow]\r") + 12, "Speed=3\r");
    // The added section now follows the program's settings, so the next save has to move those
    // back to the end.
    test::WriteFile(mFolder / "Show.cnp", text + "\r[Notes]\rBy=Ann\r");
    ASSERT_EQ(Load(PathOf("Show.cnp"))->Save(true), kNoError);

    text = AsText(test::ReadFile(mFolder / "Show.cnp"));
    EXPECT_THAT(text, testing::HasSubstr("[Notes]\rBy=Ann\r"));
    EXPECT_THAT(text, testing::HasSubstr("[SlideShow]\rSpeed=3\rBackgroundColor="));
    EXPECT_LT(text.find("[Pages]"), text.find("[SlideShow]"));
    EXPECT_THAT(text, testing::EndsWith("\rTopLeftPage=0\rSelectedPage=0\r"));
    EXPECT_EQ(Slides(*Load(PathOf("Show.cnp"))), "ab");
}

TEST_F(Project, EveryChangeCanBeUndoneAndRedone) {
    // Every case starts from "abc.d". MovePage(1, 4) lifts a, which leaves "bc.d", and puts it in
    // at 4: "bc.ad". ShiftPages(2, 3, 2) takes b and c to 4 and 5, where c replaces d; shifting
    // from slide 1 by -1 changes nothing. RemovePage(2) leaves a gap and does not close up.
    const struct {
        void (*change)(RDocument&);
        const char* slides;
    } kCases[] = {
        {[](RDocument& p) { (void)p.MovePage(1, 4); }, "bc.ad"},
        {[](RDocument& p) { (void)p.MovePage(5, 2); }, "adbc"},
        {[](RDocument& p) { (void)p.ShiftPages(2, 3, 2); }, "a..bc"},
        {[](RDocument& p) { (void)p.ShiftPages(1, 3, -1); }, "abc.d"},
        {[](RDocument& p) { (void)p.ChangePageNumber(3, 1, 2); }, "cab.d"},
        {[](RDocument& p) { (void)p.ChangePageNumber(5, 2, 3); }, "adbc"},
        {[](RDocument& p) { (void)p.RemovePage(2, true); }, "a.c.d"},
        {[](RDocument& p) { p.DuplicatePage(1, 4); }, "abcad"},
    };
    const auto project = Make("abc.d");
    for (const auto& c : kCases) {
        c.change(*project);
        EXPECT_EQ(Slides(*project), c.slides);
        project->Undo();
        EXPECT_EQ(Slides(*project), "abc.d");
        project->Redo();
        EXPECT_EQ(Slides(*project), c.slides);
        // Leaves the project at "abc.d" for the next case.
        project->Undo();
    }
}

TEST_F(Project, RemovingTheCurrentSlideMakesTheFirstCurrent) {
    const auto project = Make("abc");
    project->SetCurrentPage(project->GetPage(3));
    (void)project->RemovePage(3, true);
    EXPECT_EQ(project->GetCurrentPage(), project->GetPage(1));
    // The removed slide may have been the previous one as well, and a valid page must take its
    // place.
    EXPECT_NE(project->GetPreviousPage(), nullptr);
}

TEST_F(Project, SaveFailingAtAnyStepKeepsTheOldFile) {
    const auto project = Make("abc");
    ASSERT_EQ(project->Save(true), kNoError);
    // Taken before the removal, so it is the project with all three slides that has to survive
    // each failure.
    const Bytes before = test::ReadFile(mFolder / "Show.cnp");
    const auto listing = Listing();
    (void)project->RemovePage(1, true);

    int step = 1;
    for (;; ++step) {
        const platform::WriteFault fault(step);
        if (project->Save(true) == kNoError) break;
        ASSERT_EQ(test::ReadFile(mFolder / "Show.cnp"), before) << "step " << step;
        ASSERT_EQ(Listing(), listing) << "step " << step;
        ASSERT_TRUE(project->IsModified());
    }
    // At least two saves must have failed before the one that went through.
    EXPECT_GT(step, 2);
    EXPECT_EQ(Slides(*Load(PathOf("Show.cnp"))), ".bc");
}

TEST_F(Project, ASaveCutShortAtAnyStepByAnErrorOrTheProgramsDeathLeavesTheOldProjectOrTheNewOne) {
    constexpr int kLastSlide = 3;
    // The work loads its own project from the disk and removes the same slide that the test
    // removes from its copy below, so the test knows the outcome without saving it.
    test::StepInterrupter interrupter([this] {
        const auto project = Load(PathOf("Show.cnp"));
        (void)project->RemovePage(kLastSlide, true);
        static_cast<void>(project->Save(true));
    });
    const auto project = Make("abc");
    ASSERT_EQ(project->Save(true), kNoError);
    const auto stored = [&] {
        const auto again = Load(PathOf("Show.cnp"));
        return again ? Slides(*again) : std::string("unreadable");
    };

    // Slide 1 goes with the first error, slide 2 with the second, and slide 3 is left for the
    // deaths, so each save has something new to store.
    int slide = 1;
    for (const std::errc error : {std::errc::io_error, std::errc::no_space_on_device}) {
        const std::string before = stored();
        (void)project->RemovePage(slide++, true);
        for (int step = 1;; ++step) {
            const platform::WriteFault fault(step, error);
            const Status status = project->Save(true);
            // Ends when the fault was not reached, not when the save reports success, so an error
            // that was swallowed fails the next check.
            if (!fault.Struck()) break;
            ASSERT_NE(status, kNoError) << "step " << step;
            ASSERT_TRUE(project->IsModified());
            ASSERT_EQ(stored(), before) << "step " << step;
        }
        EXPECT_EQ(stored(), Slides(*project));
    }

    const std::string before = stored();
    (void)project->RemovePage(kLastSlide, true);
    const std::string after = Slides(*project);
    // Beside the project, and the drafts of its text.
    const auto workFiles = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(mFolder.Path()))
            if (entry.path().filename().string().starts_with('.')) names.push_back(entry.path().filename());
        // This folder is not the test's own, so the drafts are picked out by the start of their
        // name.
        for (const auto& entry : fs::directory_iterator(platform::TemporaryItemsFolder()))
            if (entry.path().filename().string().starts_with("project-")) names.push_back(entry.path().filename());
        return names;
    };
    int step = 1;
    int leftBehind = 0;
    while (interrupter.DiesAtStep(step)) {
        ASSERT_THAT(stored(), testing::AnyOf(before, after)) << "died at step " << step;
        // What one death leaves (a draft, and the project's work file) goes with the next save, made by another
        // process.
        const std::vector<std::string> left = workFiles();
        ASSERT_LE(left.size(), 2U) << "died at step " << step;
        leftBehind += static_cast<int>(left.size());
        ++step;
    }
    EXPECT_GT(step, 2);
    // Without a file left by some death, the empty list at the end would say nothing about
    // clearing up.
    EXPECT_GT(leftBehind, 0);
    EXPECT_EQ(stored(), after);
    EXPECT_THAT(workFiles(), testing::IsEmpty());
}

TEST_F(Project, AProjectTooLongToBeReadIsNotSavedOverTheOldOne) {
    const auto project = Make("a");
    ASSERT_EQ(project->Save(true), kNoError);
    const Bytes before = test::ReadFile(mFolder / "Show.cnp");
    // Five folders with names of 240 characters, each within the usual limit of 255 for one name,
    // make paths of over 1200. The 59 slides added below then need more than 70,000 characters.
    std::string folder = (mFolder / "").string();
    for (int depth = 0; depth < 5; ++depth) folder += "/" + std::string(240, static_cast<char>('k' + depth));
    fs::create_directories(folder);
    for (int number = 2; number <= 60; ++number) {
        const tFilePath picture(folder + "/" + std::to_string(number) + ".crn");
        // The picture files are not there, and adding a page does not ask for them.
        ASSERT_EQ(project->AddPage(std::make_unique<RPage>(picture, nullptr, number)), kNoError);
    }
    // The length has to be noticed before the old file is replaced, as the next check shows.
    EXPECT_EQ(project->Save(true), kIniTooLong);
    EXPECT_EQ(test::ReadFile(mFolder / "Show.cnp"), before);
    EXPECT_TRUE(project->IsModified());
}

TEST_F(Project, RefusesWhatWouldLoseSlides) {
    const auto project = Make("a");
    // A slide is one line of the project's text, so a path with a line break in it could not be
    // read back.
    EXPECT_NE(project->AddPage(std::make_unique<RPage>(PathOf("two\nlines.crn"), nullptr, 2)), kNoError);
    // The picture exists; it is the number 100 that is refused.
    EXPECT_NE(project->AddPage(std::make_unique<RPage>(PathOf("a.crn"), nullptr, 100)), kNoError);
    EXPECT_EQ(Slides(*project), "a");

    ASSERT_EQ(project->Save(true), kNoError);
    Touch(project->GetPath());
    // A project changed from outside is thrown as a FileException, while the refusals above come
    // back as a status.
    EXPECT_THROW(static_cast<void>(project->Save(true)), FileException);

    test::WriteFile(mFolder / "Bad.cnp", "Once upon a time");
    // The constructor throws a bare number. The type has to match exactly, so a thrown int would
    // fail this check.
    EXPECT_THROW(RDocument(PathOf("Bad.cnp"), false), std::int16_t);
    EXPECT_THROW(RDocument(PathOf("None.cnp"), false), std::int16_t);
}

TEST_F(Project, FindsItsPicturesAfterItsFolderMovedAndDropsOnlyTheMissing) {
    // When the child logs in again, the program makes the old folders anew, empty.
    for (const bool oldFolderMadeAgain : {false, true}) {
        SCOPED_TRACE(oldFolderMadeAgain);
        // Clears the folder of the round before, since a rename cannot replace a folder that has
        // something in it.
        fs::remove_all(mFolder / "Backup");
        fs::create_directories(mFolder / "Mia/Pictures");
        fs::create_directories(mFolder / "Mia/Shows");
        mPictures = "Mia/Pictures/";
        ASSERT_EQ(Make("abc", "Mia/Shows/Show.cnp")->Save(true), kNoError);
        // The saved lines still name pictures under Mia, so they have to be looked for relative to
        // where the project is now.
        fs::rename(mFolder / "Mia", mFolder / "Backup");
        fs::remove(mFolder / "Backup/Pictures/b.crn");
        // An old folder that exists but is empty must not be taken for the place where the
        // pictures are.
        if (oldFolderMadeAgain) fs::create_directories(mFolder / "Mia/Pictures");
        const auto project = Load(PathOf("Backup/Shows/Show.cnp"));
        // The missing picture leaves a gap, so c keeps number 3.
        EXPECT_EQ(Slides(*project), "a.c");
        EXPECT_EQ(project->GetPage(3)->GetPath(), PathOf("Backup/Pictures/c.crn"));
        fs::remove_all(mFolder / "Mia");
    }
}

TEST_F(Project, ExportIsSelfContainedAndLeavesTheOpenProjectAlone) {
    auto project = Make("ab");
    fs::create_directories(mFolder / "Out/Pages");
    ASSERT_EQ(project->ExportProject(PathOf("Out/Copy.cnp"), PathOf("Out/Pages")), kNoError);
    // Exporting must not turn the open project's slides to the copies.
    EXPECT_EQ(project->GetPage(1)->GetPath(), PathOf("a.crn"));
    EXPECT_EQ(project->GetPath(), PathOf("Show.cnp"));

    // Moving the whole export shows that its lines do not depend on where it was made.
    fs::rename(mFolder / "Out", mFolder / "Sent");
    project = Load(PathOf("Sent/Copy.cnp"));
    EXPECT_EQ(project->GetPage(2)->GetPath().parent(), PathOf("Sent/Pages"));
    // Under another folder the relative paths must become whole ones.
    ASSERT_EQ(project->SaveAs(PathOf("Back.cnp"), true), kNoError);
    EXPECT_EQ(Slides(*Load(PathOf("Back.cnp"))), "ab");
}

// A picture saved under a name of spaces alone, as the save dialog once allowed, is not hidden in an export, which
// leaves out the spaces before a name: its copy takes a new picture's name, as does a duplicate of it.
TEST_F(Project, APictureNamedWithSpacesAloneIsCopiedUnderANewPicturesName) {
    auto project = Make("a");
    const tFilePath spaces = SavePicture(mPictures + " .crn");
    ASSERT_EQ(project->AddPage(std::make_unique<RPage>(spaces, nullptr, 2)), kNoError);
    fs::create_directories(mFolder / "Out/Pages");
    ASSERT_EQ(project->ExportProject(PathOf("Out/Copy.cnp"), PathOf("Out/Pages")), kNoError);
    // The duplicate is written beside the original, so the original's folder is listed below along
    // with the export.
    ASSERT_TRUE(project->DuplicatePage(2, 3));
    std::vector<std::string> names;
    for (const fs::path& folder : {mFolder / "Out/Pages", fs::path(spaces.parent().native())})
        for (const fs::directory_entry& item : fs::directory_iterator(folder)) names.push_back(item.path().filename());
    std::ranges::sort(names);
    const std::string newPicture = GetLocalizedString("PaintMode", "DefaultPageName").bytes();
    // Every name starts with an empty string, so without this the count below would mean nothing.
    ASSERT_FALSE(newPicture.empty());
    // One is the exported copy, the other the duplicate.
    EXPECT_THAT(names, testing::Contains(testing::StartsWith(newPicture)).Times(2)) << testing::PrintToString(names);
    // Without its leading space " .crn" would be ".crn", which Unix hides.
    EXPECT_THAT(names, testing::Each(testing::Not(testing::StartsWith(".")))) << testing::PrintToString(names);
}

}  // namespace
}  // namespace Tintora
