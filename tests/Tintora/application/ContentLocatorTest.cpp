/*
 * Checks how a named set of archives is found through a table of contents and opened as one. The
 * fixture spreads small archives over an installed and a shared folder, and each archive holds one
 * resource whose id shows whether it is open. A locator has to be alive before OpenContentArchive
 * can find anything, and the test's subclass answers the questions that a player would otherwise
 * be asked.
 */
#include <gmock/gmock.h>

#include <functional>

#include "Tintora/application/locator/ContentArchives.h"
#include "Tintora/application/locator/tContents.h"
#include "tests/support/Folders.h"

namespace Tintora {
namespace {

class Locator : public tContents {
public:
    using tContents::tContents;
    int discQuestions = 0;
    std::function<void()> whileAsked;

private:
    // True means "try again": the first two questions allow another try and the third declines, so
    // a search that keeps failing ends.
    bool askForDisc(int) override {
        if (whileAsked) whileAsked();
        return ++discQuestions < 3;
    }
    bool handleProblem(Problem) override { return false; }
};

class ContentLocator : public testing::Test {
protected:
    ContentLocator() {
        // Farm's two files end up in different folders, Lost names a file that is in neither, and
        // Torn lists the toc itself as its second archive.
        test::WriteFile(installed / "toc.cfg",
                        "[Farm]\nDisc=1\nFile_0=cow.gvx\nFile_1=hen.gvx\n[Lost]\nDisc=1\nFile_0=lost.gvx\n"
                        "[Torn]\nDisc=1\nFile_0=cow.gvx\nFile_1=toc.cfg\n[Empty]\nDisc=1\n");
        setenv("XDG_DATA_DIRS", shared.Path().c_str(), 1);
        std::filesystem::create_directory(shared / "Crayonia");
        MakeArchive(installed / "cow.gvx", 1);
        MakeArchive(shared / "Crayonia/hen.gvx", 2);
    }
    static void MakeArchive(const std::filesystem::path& path, resId id) {
        ASSERT_EQ(resCreateArchiveFile(tFilePath(path)), kNoError);
        const OwnedArchive archive(resOpenArchive(tFilePath(path), false));
        ASSERT_EQ(resWriteData(resAddResource("test"_cc, id), AsBytes("moo")), kNoError);
    }
    static bool Has(resId id) { return resGetSize(resGetResource("test"_cc, id)) > 0; }

    test::TemporaryFolder installed, shared;
};

TEST_F(ContentLocator, GathersAnArchiveFromSeveralPlacesAndCountsItsOpens) {
    EXPECT_EQ(OpenContentArchive("Farm"), tContents::kNoLocator);
    const Locator locator(tFilePath(installed / "toc.cfg"));
    ASSERT_EQ(OpenContentArchive("Farm"), kNoError);
    { const ContentArchive again("Farm"); }
    // The inner open and its close cancel out, so the first open still holds both archives. The
    // close that follows spells the name in capitals and has to match all the same.
    EXPECT_TRUE(Has(1) && Has(2));
    (void)CloseContentArchive("FARM");
    EXPECT_FALSE(Has(1) || Has(2));
    // The first locator is still alive here, and a second one beside it is refused.
    EXPECT_THROW(Locator(tFilePath(installed / "toc.cfg")), tContents::Problem);
}

// A file that is nowhere is asked for on the disc; one that is there but no archive is not.
TEST_F(ContentLocator, NamesEachProblemAndAsksForTheDiscForAMissingFile) {
    Locator locator(tFilePath(installed / "toc.cfg"));
    EXPECT_EQ(OpenContentArchive("Zoo"), tContents::kUnknownName);
    for (const char* name : {"Torn", "Empty"}) EXPECT_EQ(OpenContentArchive(name), tContents::kCannotOpen) << name;
    // Torn's cow.gvx is a good archive by itself, but it must not stay open when the set as a
    // whole fails.
    EXPECT_FALSE(Has(1));
    EXPECT_EQ(locator.discQuestions, 0);
    EXPECT_EQ(OpenContentArchive("Lost"), tContents::kDiscDeclined);
    EXPECT_EQ(locator.discQuestions, 3);
}

// No disc is ever mounted here: a grown-up puts the file back where it belongs, and "Try Again" finds it there.
TEST_F(ContentLocator, AFilePutBackWhileTheDiscIsAskedForIsFoundOnTryingAgain) {
    Locator locator(tFilePath(installed / "toc.cfg"));
    // Runs inside the question, before it answers true, so the file is there by the time the
    // search is repeated.
    locator.whileAsked = [&] { MakeArchive(installed / "lost.gvx", 3); };
    EXPECT_EQ(OpenContentArchive("Lost"), kNoError);
    EXPECT_EQ(locator.discQuestions, 1);
    EXPECT_TRUE(Has(3));
}

}  // namespace
}  // namespace Tintora
