/*
 * Checks three things about saving: it leaves the screen alone, it gives the same bytes on the
 * easel and away from it, and each failure leads to the right alert and the right next step. The
 * first two tests build one rich picture and save a separate RPage loaded from its file. The last
 * one runs SaveAndRetry against a scripted target, which hands out names and failures and logs
 * each call. The test adds alerts and the outcome to the same log, so one string holds the whole
 * course of a save.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/resources/ini/ini.h"
#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/files/SaveAndRetry.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/scenario/text/TextSteps.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace Tintora;

// What the window shows and what is waiting to be shown.
struct ScreenState {
    Bytes frame;
    // The areas still to be redrawn. Comparing them catches a save that changed something without
    // having drawn it yet, which the frame alone would miss.
    std::vector<Rect> damage;
    bool operator==(const ScreenState&) const = default;
};

ScreenState LookAtScreen() {
    const Rect all = gDriver->screenRect;
    const OwnedHandle shot = CapturePortRectToBitmap(gDriver->screenPort, &all, Rect::OfSize(all.GetSize()));
    const ByteSpan bytes = memBytes(shot);
    // The bytes are copied out because the handle ends with this function.
    return {Bytes(bytes.begin(), bytes.end()), gDriver->pendingDirty};
}

// A painting with a sticker, a text and a sound, saved as "Busy" and then as "Again", which stays on the easel.
void MakeBusyPicture() {
    DrawMark();
    DrawMark(200);
    StartText("Hello there");
    Click("Draw");
    Place(250, 150, 10);
    Do([] {
        const Bytes data = LoadResourceHandle(kSoundObject, static_cast<int>(InterfaceSound::kFlattened));
        FindEaselCanvas()->InsertObject(*Item(kSoundObject, data));
    });
    ShowFrames();
    SaveAs("Busy");
    // The second name moves the easel's page to "Again", so "Busy" can be loaded into another page
    // as a file that is not open on the easel.
    SaveAs("Again");
}

TEST_F(Scenario, APageIsSavedWithoutDrawingOnTheScreen) {
    Run([] {
        MakeBusyPicture();
        // Each screen is visited in turn, and its name also serves as the name of the file written
        // from it.
        for (const std::string screen : {"Paint", "Show"}) {
            SCOPED_TRACE(screen);
            Click(screen);
            Do([&] {
                RPage page(tFilePath(PicturesOf() / "Busy.crn"));
                ASSERT_EQ(page.GetData().LoadAll(), kNoError);
                // A freshly loaded page has no changes, so it is marked to make Save do its work.
                page.GetData().SetModified(true);
                // Taken after loading and directly before saving, so that a difference can come
                // from the save alone.
                const ScreenState before = LookAtScreen();
                EXPECT_EQ(page.Save(tFilePath(PicturesOf() / (screen + ".crn")), false, false), kNoError);
                EXPECT_TRUE(LookAtScreen() == before);
            });
        }
    });
}

// The easel hands its page the painting that the child sees; a page away from the easel takes its own from its file.
TEST_F(Scenario, APictureSavedOnTheEaselAndAwayFromItIsTheSameFile) {
    Run([] {
        MakeBusyPicture();
        // Leaves the easel, so that the page below has to get its painting from the file.
        Click("Show");
        Do([] {
            RPage page(tFilePath(PicturesOf() / "Busy.crn"));
            ASSERT_EQ(page.GetData().LoadAll(), kNoError);
            page.GetData().SetModified(true);
            EXPECT_EQ(page.Save(tFilePath(PicturesOf() / "Away.crn"), false, false), kNoError);
        });
        const Bytes onEasel = ReadFile(PicturesOf() / "Busy.crn");
        // Whole files are compared, so the saved bytes may not depend on the name or on where the
        // page was.
        EXPECT_EQ(ReadFile(PicturesOf() / "Again.crn"), onEasel);
        EXPECT_EQ(ReadFile(PicturesOf() / "Away.crn"), onEasel);
    });
}

// Names the paths that the Save dialog would give in turn, and fails the writes as it is told.
class ScriptedTarget final : public SaveTarget {
public:
    // The log is kept by reference and must outlive the target; names and failures are the
    // target's own and are used up as it runs.
    ScriptedTarget(fs::path folder, std::vector<std::string> names, std::vector<Status> failures, std::string& log)
        : mFolder(std::move(folder)), mNames(std::move(names)), mFailures(std::move(failures)), mLog(log) {}

    // Running out of names stands for a cancelled dialog. An empty name gives an empty path, which
    // stands for a name that cannot be used.
    std::optional<tFilePath> AskForPath(const tFilePath&) override {
        if (mNames.empty()) return std::nullopt;
        const std::string name = mNames.front();
        mNames.erase(mNames.begin());
        return name.empty() ? tFilePath() : tFilePath(mFolder / name);
    }

    Written Write(const tFilePath& path, bool chosen) override {
        // The words "in place" mark a write to the path that the save started with, as opposed to
        // one chosen in the dialog.
        mLog += " write " + path.getFileName() + (chosen ? "" : " in place");
        // Each write uses up one failure. When none are left, the default result counts as
        // success.
        if (mFailures.empty()) return {};
        const Status status = mFailures.front();
        mFailures.erase(mFailures.begin());
        return {status, path};
    }

    void Abandon() override { mLog += " abandon"; }

private:
    fs::path mFolder;
    std::vector<std::string> mNames;
    std::vector<Status> mFailures;
    std::string& mLog;
};

// The words by which each alert is told in the log, the first that it holds.
const std::pair<const char*, const char*> kAlertWords[] = {
    {"Someone else", "[changed]"},
    {"locked", "[locked]"},
    {"no room", "[no room]"},
    {"can't be saved there", "[project locked]"},
    {"couldn't be saved", "[not saved]"},
    {"too long", "[too long]"},
};

struct SaveCase {
    const char* what;
    SavedKind kind;
    // When set, the name is asked for before anything is written, so the log has no write in
    // place.
    bool askFirst;
    std::vector<std::string> names;
    // One for each write in order, and further writes succeed. The answers below are likewise one
    // for each alert expected, no more and no fewer.
    std::vector<Status> failures;
    std::vector<std::string> answers;
    const char* log;
};

TEST_F(Scenario, EveryFailedSaveIsToldAndOffersWhatItsKindOffers) {
    using namespace FileFailure;
    // The second row, traced: writing A.crn is refused, which logs "[locked]" and is answered with
    // OK. The dialog gives B.crn, whose write finds the disk full, but this time no alert is shown
    // and a name is asked for again. C.crn meets no further failure, so the log ends in "saved".
    // In the fourth row the names run out after B.crn, so the same silent question ends in
    // "cancelled".
    const SaveCase kCases[] = {
        {"a full disk ends a picture's save",
         SavedKind::kPicture,
         false,
         {},
         {kFileDiskFull},
         {"OK"},
         " write A.crn in place abandon [no room] failed"},
        {"a locked picture is told, and then a failure asks for a name again without a word",
         SavedKind::kPicture,
         false,
         {"B.crn", "C.crn"},
         {kFileAccessRefused, kFileDiskFull},
         {"OK"},
         " write A.crn in place [locked] write B.crn write C.crn saved"},
        {"a picture locked again is told again",
         SavedKind::kPicture,
         false,
         {"B.crn", "C.crn"},
         {kFileAccessRefused, kFileAccessRefused},
         {"OK", "OK"},
         " write A.crn in place [locked] write B.crn [locked] write C.crn saved"},
        {"after Save As, a failure asks for a name again without a word",
         SavedKind::kPicture,
         false,
         {"B.crn"},
         {kFileBusy, kPictureCaptureFailed},
         {"Save As"},
         " write A.crn in place [changed] write B.crn cancelled"},
        {"a Save As after someone else's change starts over",
         SavedKind::kPicture,
         false,
         {"B.crn"},
         {kModifiedOutside, kFileDiskFull},
         {"Save As", "OK"},
         " write A.crn in place [changed] write B.crn abandon [no room] failed"},
        {"declining another name cancels",
         SavedKind::kPicture,
         false,
         {},
         {kFileBusy},
         {"Cancel"},
         " write A.crn in place [changed] cancelled"},
        {"a project too long is written twice and then told",
         SavedKind::kProject,
         true,
         {"B.cnp", "C.cnp"},
         {kIniTooLong, kIniTooLong},
         {"OK"},
         " write B.cnp abandon write C.cnp abandon [not saved] failed"},
        {"a locked project offers another name",
         SavedKind::kProject,
         false,
         {"B.cnp"},
         {kFileAccessRefused},
         {"Save As"},
         " write A.cnp in place [project locked] write B.cnp saved"},
        {"a picture's unusable name is told it is too long",
         SavedKind::kPicture,
         true,
         {""},
         {},
         {"OK"},
         " abandon [too long] failed"},
        {"a project's unusable name is refused",
         SavedKind::kProject,
         true,
         {""},
         {},
         {"OK"},
         " abandon [too long] failed"},
    };
    Run([&] {
        for (const SaveCase& row : kCases) {
            SCOPED_TRACE(row.what);
            std::string log;
            std::optional<SaveOutcome> outcome;
            ScriptedTarget target(PicturesOf(), row.names, row.failures, log);
            const std::string first = row.kind == SavedKind::kPicture ? "A.crn" : "A.cnp";
            // The save can stop at an alert, in which case outcome stays empty until the loop
            // below has answered. The variables it refers to therefore live for the whole row.
            Do([&] { outcome = SaveAndRetry(row.kind, target, tFilePath(PicturesOf() / first), row.askFirst); });
            for (const std::string& answer : row.answers) {
                // An expected alert that does not come ends the test here, with the log so far.
                ASSERT_NE(AlertText(), "") << log;
                const auto* told = std::ranges::find_if(
                    kAlertWords, [](const auto& words) { return AlertText().find(words.first) != std::string::npos; });
                // An alert without known words is logged as "[?]", which matches no row and so
                // shows up in the comparison.
                log += std::string(" ") + (told == std::end(kAlertWords) ? "[?]" : told->second);
                Answer(answer);
            }
            // Still empty if the save is waiting at an alert for which the row has no answer.
            ASSERT_TRUE(outcome);
            EXPECT_EQ(AlertText(), "");
            // Indexed by the value of the outcome's end, so the order here has to follow that
            // enumeration.
            static const char* const kEnds[] = {" saved", " cancelled", " failed"};
            EXPECT_EQ(log + kEnds[static_cast<int>(outcome->end)], row.log);
        }
    });
}

}  // namespace
}  // namespace test
