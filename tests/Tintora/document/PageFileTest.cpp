/*
 * Saves, reopens, renames and damages picture files, and checks both the file on disk and the page
 * in memory. A save builds a work file and puts it in the place of the old one, so a save that
 * fails or is killed must leave a whole picture under the name. Pages on the same path share one
 * RPageData, which affects what a test sees when it opens a file twice. Stored() reads one
 * resource straight from the archive, while Look() and Painting() give the pixels to compare.
 */
#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Tintora/document/files/PageFileNames.h"
#include "platform/files/WriteFault.h"
#include "tests/Tintora/document/DocumentFixture.h"
#include "tests/Tintora/document/TestObjects.h"
#include "tests/support/Interruptions.h"

namespace Tintora {
namespace {

using PageFile = DocumentFixture;
using Names = std::set<std::string>;

// Opens the file anew on each call, so the answer comes from the disk and not from a page's
// memory. Any failure to read gives "missing".
std::string Stored(const tFilePath& path, FourCC type, int id) {
    Bytes bytes;
    return RGVXFile(path, true).ReadResourceCopy(id, type, bytes) == kNoError ? std::string(AsText(bytes)) : "missing";
}

TEST_F(PageFile, TwentyRoundsOfSavingAndReopeningChangeNoPixel) {
    const tFilePath path = SavePicture("Sun.crn");
    const std::vector<Pixel> painted = Painting();
    for (int round = 0; round < 20; ++round) {
        // Spoils the canvas first, so that the painting found after Draw() can have come only from
        // the file.
        Paint(99);
        const auto page = Open(path);
        ASSERT_FALSE(page->IsModified());
        ASSERT_EQ(page->GetData().Draw(PageScreen::BackdropPort()), kNoError);
        ASSERT_TRUE(Painting() == painted) << "round " << round;
        // Takes the pixels back from the canvas, so a small loss in drawing or capturing would
        // build up over the rounds and show.
        ASSERT_EQ(page->GetData().UpdateBitmapFromCanvas(true), kNoError);
        ASSERT_EQ(page->SaveInPlace(true), kNoError);
    }
    EXPECT_EQ(Listing(), Names{"Sun.crn"});
}

TEST_F(PageFile, HoldsThePaintingItsPreviewsAndItsObjectsInOrder) {
    const auto page = NewPage();
    EXPECT_FALSE(page->IsModified());
    // A new page has a path but no file until it is first saved.
    EXPECT_TRUE(Listing().empty());
    AddBox(page->GetData(), kTextObject, {320, 150, 330, 170});
    (void)page->GetData().DeleteObject(AddBox(page->GetData(), kTextObject));
    AddBox(page->GetData(), kSoundObject, kCanvas, "moo");
    ASSERT_EQ(page->SaveInPlace(true), kNoError);

    // The order counts, as the two lists are compared entry by entry. The second text box was
    // deleted before the save and so has no entry.
    const std::vector<TinHeaderEntry> expected = {{kBitmapObject, 1, {0, 0, 600, 452}},
                                                  {kThumbnailResource, 1, {0, 0, 96, 72}},
                                                  {kBitmapObject, 2, {0, 0, 600, 452}},
                                                  {kTextObject, 1, {320, 150, 330, 170}},
                                                  {kSoundObject, 1, kCanvas}};
    EXPECT_EQ(page->GetFile()->GetHeader().GetEntries(), expected);
    EXPECT_EQ(PageScreen::GetImageSize(page->GetData().ReadThumbnail().get()), (Size{96, 72}));
    EXPECT_EQ(Stored(page->GetPath(), kSoundObject, 1), "moo");
    EXPECT_FALSE(page->IsModified());

    // Now the sound has only the page's own file to come from.
    ASSERT_EQ(page->SaveInPlace(true), kNoError);
    EXPECT_EQ(Stored(page->GetPath(), kSoundObject, 1), "moo");
    ASSERT_EQ(page->GetData().LoadAll(), kNoError);
    // The last pixel is the bottom right corner, still white on a page that nobody painted.
    EXPECT_EQ(Look(*page).back(), 0xFFFFFFU);
}

TEST_F(PageFile, SaveFailingAtAnyStepKeepsTheOldFileAndTheOpenPage) {
    using Duration = platform::WriteFault::Duration;
    // A single fault lets the clearing up afterwards succeed; a lasting one makes every later
    // write fail too, and the old file must survive both. The last case saves over another picture
    // than the one that is open.
    for (const auto& [target, duration] : {std::pair{"Sun.crn", Duration::kOnce},
                                           {"Sun.crn", Duration::kFromThenOn},
                                           {"Moon.crn", Duration::kFromThenOn}}) {
        // Both pictures are made anew for each case, since the case before ended with a save that
        // succeeded.
        SavePicture("Moon.crn", 1);
        const auto page = Open(SavePicture("Sun.crn", 2));
        const Bytes before = test::ReadFile(mFolder / target);
        PaintOn(*page, 3);
        const RPageObject& sound = AddBox(page->GetData(), kSoundObject, {}, "moo");
        const std::vector<Pixel> look = Look(*page);

        int step = 1;
        // The fault moves one step further each time, until the save has fewer steps than that and
        // succeeds.
        for (;; ++step) {
            SCOPED_TRACE(testing::Message() << target << " step " << step);
            const platform::WriteFault fault(step, std::errc::no_space_on_device, duration);
            const Status status = page->Save(PathOf(target), false, true);
            if (status == kNoError) break;
            ASSERT_EQ(status, kFileDiskFull);
            ASSERT_TRUE(test::ReadFile(mFolder / target) == before);
            ASSERT_EQ(Listing(), (Names{"Moon.crn", "Sun.crn"}));
            ASSERT_TRUE(page->IsModified());
            // Even when the target is Moon.crn, a failed save must not move the page to the new
            // path.
            ASSERT_EQ(page->GetPath(), PathOf("Sun.crn"));
            // The new sound is not in any file yet, so a failed save that let go of it would lose
            // it for good.
            ASSERT_TRUE(sound.IsLoaded());
            ASSERT_EQ(ContentOf(sound), "moo");
        }
        // The step starts at 1, so this asks for at least five failed saves before the one that
        // succeeds.
        EXPECT_GT(step, 5);
        EXPECT_FALSE(page->IsModified());
        EXPECT_EQ(Stored(PathOf(target), kSoundObject, 1), "moo");
        ASSERT_EQ(page->GetData().LoadAll(), kNoError);
        EXPECT_TRUE(Look(*page) == look);
    }
}

TEST_F(PageFile, ASaveCutShortAtAnyStepByAnErrorOrTheProgramsDeathLeavesTheOldPictureOrTheNewOne) {
    constexpr unsigned kLastSeed = 5;
    // The work opens its own page from the path and paints it with kLastSeed. The test paints its
    // own page with the same seed further down, and so knows the new look without saving it.
    test::StepInterrupter interrupter([this] {
        const auto page = Open(PathOf("Sun.crn"));
        PaintOn(*page, kLastSeed);
        static_cast<void>(page->Save(PathOf("Sun.crn"), false, true));
    });
    const auto page = Open(SavePicture("Sun.crn", 2));
    const auto stored = [&] { return Look(*Open(PathOf("Sun.crn"))); };

    unsigned seed = 3;
    for (const std::errc error : {std::errc::io_error, std::errc::no_space_on_device}) {
        // Read again for each error, because the loop before it ended with a save that went
        // through.
        const std::vector<Pixel> before = stored();
        // Seeds 3 and 4 are used here and 5 is left for the deaths, so each painting differs from
        // the one before.
        PaintOn(*page, seed++);
        for (int step = 1;; ++step) {
            const platform::WriteFault fault(step, error);
            const Status status = page->Save(PathOf("Sun.crn"), false, true);
            // The loop ends when the fault was not reached, whatever the status says. An error
            // that struck and was still reported as success is thereby caught by the next check.
            if (!fault.Struck()) break;
            ASSERT_NE(status, kNoError) << "step " << step;
            ASSERT_TRUE(page->IsModified());
            ASSERT_TRUE(stored() == before) << "step " << step;
            ASSERT_EQ(Listing(), Names{"Sun.crn"}) << "step " << step;
        }
        EXPECT_TRUE(stored() == Look(*page));
    }

    const std::vector<Pixel> before = stored();
    PaintOn(*page, kLastSeed);
    const std::vector<Pixel> after = Look(*page);
    // With two equal looks the check for one or the other would prove nothing.
    ASSERT_FALSE(before == after);
    int step = 1;
    int leftBehind = 0;
    while (interrupter.DiesAtStep(step)) {
        const std::vector<Pixel> look = stored();
        ASSERT_TRUE(look == before || look == after) << "died at step " << step;
        // A death may leave its work file beside the picture, hidden; the next save, by another process, takes it.
        Names workFiles = Listing();
        workFiles.erase("Sun.crn");
        ASSERT_LE(workFiles.size(), 1U) << "died at step " << step;
        for (const std::string& name : workFiles) ASSERT_TRUE(name.starts_with(".CrayoniaTempFile")) << name;
        leftBehind += static_cast<int>(workFiles.size());
        ++step;
    }
    EXPECT_GT(step, 5);
    // Shows that some death did leave a work file, so that the clearing was put to the test.
    EXPECT_GT(leftBehind, 0);
    EXPECT_TRUE(stored() == after);
    EXPECT_EQ(Listing(), Names{"Sun.crn"});
}

TEST_F(PageFile, LockedOrChangedFileIsNotOverwritten) {
    const tFilePath path = SavePicture("Sun.crn");
    const Bytes before = test::ReadFile(path.native());
    const auto page = Open(path);
    PaintOn(*page, 2);

    // On Unix, renaming a work file over a read-only one takes rights to the folder alone, so the
    // rename itself would not refuse this.
    ASSERT_EQ(path.setMode(0444), kNoError);
    EXPECT_EQ(page->SaveInPlace(true), kFileAccessRefused);
    ASSERT_EQ(path.setMode(0644), kNoError);
    Touch(path);
    // A change from outside is thrown and not returned, so a caller that looks only at the status
    // would miss it.
    EXPECT_THROW(static_cast<void>(page->SaveInPlace(true)), RPage::PageModifiedOutside);
    EXPECT_TRUE(test::ReadFile(path.native()) == before);
    EXPECT_TRUE(page->IsModified());

    // With false the save goes ahead in spite of the outside change, and the page then takes the
    // file as its own again.
    EXPECT_EQ(page->SaveInPlace(false), kNoError);
    EXPECT_TRUE(page->IsFileUnchanged(path));
}

TEST_F(PageFile, AFileReplacedWithinTheSameSecondCountsAsChanged) {
    const tFilePath path = SavePicture("Sun.crn");
    const auto page = Open(path);
    const auto saved = std::filesystem::last_write_time(path.native());
    // A file saved at 10.4 seconds is set back to 10.0; one saved at exactly 10 is set to 10.001.
    // Either way the time differs, but not its whole second.
    const auto second = std::chrono::floor<std::chrono::seconds>(saved);
    test::WriteFile(path.native(), test::ReadFile(SavePicture("Moon.crn", 2).native()));
    // The same whole second as before, so that only a finer clock tells the two apart.
    std::filesystem::last_write_time(path.native(), saved == second ? second + std::chrono::milliseconds(1) : second);
    EXPECT_FALSE(page->IsFileUnchanged(path));
    EXPECT_THROW(static_cast<void>(page->SaveInPlace(true)), RPage::PageModifiedOutside);
}

TEST_F(PageFile, DamagedFilesAreRefused) {
    const Bytes whole = test::ReadFile(SavePicture("Sun.crn").native());
    // A well-formed archive with no resources in it, so the refusal has to come from the page and
    // not from the archive's format.
    ASSERT_EQ(RGVXFile(PathOf("Bad.crn")).Create(), kNoError);
    const Bytes headless = test::ReadFile(mFolder / "Bad.crn");
    // Nothing at all, plain text, a file cut within its first bytes, a file cut in half, and the
    // empty archive.
    for (const ByteSpan content :
         {ByteSpan{}, AsBytes("Not a picture at all, though long enough to be mistaken for one."),
          ByteSpan(whole).first(20), ByteSpan(whole).first(whole.size() / 2), ByteSpan(headless)}) {
        test::WriteFile(mFolder / "Bad.crn", content);
        RPage page(PathOf("Bad.crn"));
        EXPECT_NE(page.GetData().LoadAll(), kNoError) << content.size() << " bytes";
        // A failed load must not leave the data half open.
        EXPECT_FALSE(page.GetData().IsOpen());
    }
}

TEST_F(PageFile, PagesOnOneFileShareItUntilOneIsSavedElsewhere) {
    const auto slide = Open(SavePicture("Sun.crn", 1));
    const std::vector<Pixel> sun = Look(*slide);
    const auto otherSlide = Open(SavePicture("Moon.crn", 2));
    const auto page = std::make_unique<RPage>(PathOf("Sun.crn"));
    // The same address: a page made for a path that is already open joins the data in memory.
    EXPECT_EQ(&page->GetData(), &slide->GetData());

    PaintOn(*page, 3);
    const std::vector<Pixel> painted = Painting();
    // The page goes over to Moon.crn and takes the unsaved painting with it. The slide stays on
    // Sun.crn with the old look, and the slide that was already on Moon.crn shows the new one.
    ASSERT_EQ(page->Save(PathOf("Moon.crn"), false, true), kNoError);
    EXPECT_EQ(slide->GetPath(), PathOf("Sun.crn"));
    EXPECT_TRUE(Look(*slide) == sun);
    EXPECT_EQ(&page->GetData(), &otherSlide->GetData());
    EXPECT_TRUE(Look(*otherSlide) == painted);
}

TEST_F(PageFile, APageWhoseNewFileDoesNotLoadKeepsItsOldData) {
    // Puts rubbish in the place of the work file, as a failing disk might.
    struct Saboteur : RPageObject {
        Saboteur() : RPageObject(kMovableBitmapObject, 1) {}
        void LoadData(bool) override {}
        void UnloadData() override {}
        // Reports success after overwriting the whole file, so the damage shows only when the page
        // loads what it has just saved.
        Status WriteToPage(RTinFile& file) override { return fileWriteAll(file.GetPath(), AsBytes("rubbish")); }
    };
    const auto page = Open(SavePicture("Sun.crn", 1));
    const std::vector<Pixel> sun = Look(*page);
    std::unique_ptr<RPageObject> object = std::make_unique<Saboteur>();
    object->SetOwner(&page->GetData());
    ASSERT_TRUE(page->GetData().InsertObject(object).added);

    EXPECT_EQ(page->Save(PathOf("Moon.crn"), false, true), RPageData::kFailed);
    // By the time the load fails the rubbish is already in place under the new name, yet the page
    // stays with its old path, look and unsaved state.
    EXPECT_TRUE(PathOf("Moon.crn").isFile());
    EXPECT_EQ(page->GetPath(), PathOf("Sun.crn"));
    EXPECT_TRUE(page->IsModified());
    EXPECT_TRUE(Look(*page) == sun);
}

TEST_F(PageFile, MovablePictureSurvivesSavesLoadedOrNotAndAnUnsavedDeletion) {
    const auto item = RPageObject::Create(40, kMovableBitmapObject, {200, 100, 210, 110}, 0, nullptr, nullptr);
    item->SetData(AsBytes("star"));
    auto page = NewPage();
    ASSERT_TRUE(page->GetData().InsertObject(*item).added);
    ASSERT_EQ(page->Save(PathOf("Sun.crn"), false, true), kNoError);

    // The old page has to go first, or the next one would share its loaded data.
    page.reset();
    page = std::make_unique<RPage>(PathOf("Sun.crn"));
    // Saved without a LoadAll() in between, so the movable picture has to be carried over from the
    // old file.
    ASSERT_EQ(page->SaveInPlace(true), kNoError);
    (void)page->GetData().DeleteObject(*page->GetData().FindObject(kMovableBitmapObject));
    // Drops the undo records too, after which the object can no longer be found on the page.
    App().GetUndoManager().Clear();
    EXPECT_EQ(page->GetData().FindObject(kMovableBitmapObject), nullptr);

    // Ends the page that holds the deletion, so that the next one reads the file, where the
    // picture still is.
    page.reset();
    page = Open(PathOf("Sun.crn"));
    const RPageObject* star = page->GetData().FindObject(kMovableBitmapObject);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(ContentOf(*star), "star");
    EXPECT_EQ(star->GetRect(), item->GetRect());
}

TEST_F(PageFile, CompositeOfAnotherSizeIsDrawnAgainAndFollowsLaterSaves) {
    const tFilePath path = SavePicture("Sun.crn");
    const std::vector<Pixel> painted = Painting();
    const OwnedHandle small = PageScreen::CaptureExactly(PageScreen::BackdropPort(), {0, 0, 30, 20});
    // Written into the archive directly: the stored composite is now 30 by 20, while the page's
    // own painting is untouched.
    ASSERT_EQ(RGVXFile(path).WriteResource(kCompositeImageId, kBitmapObject, memBytes(small)), kNoError);

    RPage page(path);
    OwnedHandle image;
    ASSERT_EQ(page.GetData().GetCompositeImage(image, true), kNoError);
    PageScreen::DrawPainting(image.get(), mRig.screen.id());
    // Had the small image been used, the canvas would differ from the painting.
    EXPECT_TRUE(CanvasOf(mRig.screen.id()) == painted);

    ASSERT_EQ(page.GetData().LoadAll(), kNoError);
    PaintOn(page, 2);
    ASSERT_EQ(page.SaveInPlace(true), kNoError);
    ASSERT_EQ(page.GetData().GetCompositeImage(image, true), kNoError);
    // After a save the composite handed out is byte for byte the one in the file.
    EXPECT_TRUE(AsText(memBytes(image)) == Stored(path, kBitmapObject, kCompositeImageId));
}

TEST_F(PageFile, NamesFollowRenamingAndUnsavedPagesKeepTheirs) {
    const auto first = NewPage();
    // The second page lives until the end of this statement, so two unsaved pages exist when their
    // names are compared.
    EXPECT_NE(NewPage()->GetPath(), first->GetPath());
    ASSERT_EQ(first->GetData().Rename("Rain"), kNoError);
    // Renaming an unsaved page changes its name alone; once it is saved, as below, the file on
    // disk is renamed as well.
    EXPECT_TRUE(Listing().empty());
    ASSERT_EQ(first->SaveInPlace(true), kNoError);
    // The name may be given with its extension or without, and Snow.crn does not become
    // Snow.crn.crn.
    ASSERT_EQ(first->GetData().Rename("Snow.crn"), kNoError);
    EXPECT_EQ(Listing(), Names{"Snow.crn"});
    EXPECT_TRUE(first->GetData().ReadThumbnail());
    // A name that another picture has, on disk or only in memory, is refused and nothing changes.
    const tFilePath snow = first->GetPath();
    const tFilePath rain = SavePicture("Rain.crn");
    const std::string rainBytes = Stored(rain, kBitmapObject, kPageBitmapId);
    const auto untitled = NewPage();
    // Rain is taken by a file on disk, the other name by a page that has no file.
    for (const std::string& taken : {std::string("Rain"), untitled->GetData().GetName()}) {
        EXPECT_EQ(first->GetData().Rename(taken), kFileAlreadyExists) << taken;
        EXPECT_EQ(first->GetPath(), snow);
    }
    EXPECT_EQ(Stored(rain, kBitmapObject, kPageBitmapId), rainBytes);
    EXPECT_EQ(Listing(), (Names{"Rain.crn", "Snow.crn"}));
    // The page's own present name does not count as taken.
    EXPECT_EQ(first->GetData().Rename("Snow"), kNoError);
    EXPECT_FALSE(first->IsTemplate());
    // The extension alone decides, in capitals too; there is no such file.
    RPage farm(PathOf("Farm.CNT"));
    EXPECT_TRUE(farm.IsTemplate());
    // Only a page made new is untitled; -1 asks without changing the flag.
    EXPECT_FALSE(farm.GetData().UntitledFlag(-1));
    EXPECT_TRUE(first->GetData().UntitledFlag(-1));
    // Returns the flag as it was before the call, true, and clears it; the next line sees the
    // change.
    EXPECT_TRUE(first->GetData().UntitledFlag(0));
    EXPECT_FALSE(first->GetData().UntitledFlag(-1));
}

}  // namespace
}  // namespace Tintora
