/*
 * Works the library and stamp panels with clicks, drags and keys, then checks the pixels on the
 * canvas and the state of the panel objects. A test clicks a panel's name to open it and only then
 * reaches it through Panel() or StampSets(), which count on the right panel being open.
 * KeepThreeBackgrounds and ShareStampSets lay out libraries beforehand, so that the panel finds
 * them when it opens. Where a test calls Run twice, the second call checks what the first one left
 * stored, such as a deleted scene or an edited stamp.
 */
#include "Gravix/audio/audio.h"
#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "Tintora/Sources/Interface/panels/libraries/RLibPanel.h"
#include "Tintora/Sources/Interface/panels/libraries/RLibraryChooser.h"
#include "Tintora/Sources/Interface/panels/stamps/RStampEditor.h"
#include "Tintora/Sources/Interface/panels/stamps/RStampPanel.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Interface/widgets/strips/RDblClckBitmapScroller.h"
#include "Tintora/application/paths/Paths.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/document/libraries/RLibHeader.h"
#include "Tintora/document/libraries/RLibraryMgr.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/easel/frames/RFrameMaker.h"
#include "platform/events/TestDriver.h"
#include "platform/files/FileSystem.h"
#include "tests/scenario/easel/EaselSteps.h"
#include "tests/support/Sounds.h"

namespace test {
namespace {

using namespace Tintora;
using Libraries = Scenario;

// Looks the panel up anew at each call, so a test may go from one panel to another between calls.
// The open panel must be an RLibPanel, or the null result is dereferenced.
RLibPanel& Panel() {
    return *FindEasel()->GetOpenPanelAs<RLibPanel>();
}

// The chooser belongs to the open stamp panel, so the reference must not be kept once that panel
// closes.
const RLibraryChooser& StampSets() {
    return FindEasel()->GetOpenPanelAs<RStampPanel>()->GetChooser();
}

// Sets that all users share, each a copy of a shipped one.
void ShareStampSets(std::initializer_list<std::string> names) {
    const std::filesystem::path shared = std::filesystem::path(std::getenv("HOME")) / "shared";
    // The variable is set and the copies are made before Reload, which makes the running program
    // look for its shared folders again. The panel must be opened after this, or its list of sets
    // would lack the new ones.
    setenv("XDG_DATA_DIRS", shared.c_str(), 1);
    const std::filesystem::path folder = shared / "Crayonia" / "Shared Libraries" / "Stamps";
    std::filesystem::create_directories(folder);
    Do([&] {
        const tFilePath shipped = RLibraryMgr().GetDefaultLibrary(kStampLibrary)->path;
        for (const std::string& name : names) std::filesystem::copy_file(shipped.native(), folder / (name + ".clb"));
        App().GetPaths().Reload();
    });
}

void DragOntoPage(const std::string& cell, Point to = OnCanvas(200, 200)) {
    Wait(1s);
    // The cell's bounds are asked for after the pause, so the drag starts from where the cell is
    // by then.
    Drag(BoundsOf(cell).Center(), to);
    Wait(1s);
}

// The one in the middle has lost its thumbnail.
void KeepThreeBackgrounds() {
    const RLibrary library = App().GetPortfolio().OpenUserLibrary(kBitmapObject);
    // The ids follow the order of adding, from 1: Red, Green, Blue. Each picture is 600 by 452, so
    // that a scene covers the canvas.
    for (const auto& [name, colour] : {std::pair{"Red", 0xFFFF0000}, {"Green", 0xFF00FF00}, {"Blue", 0xFF0000FF}}) {
        const Bytes picture = dcBuildBitmap(platform::Image({600, 452}, colour).View());
        ASSERT_EQ(library->AddItem(kBitmapObject, picture, {0, 0, 600, 452}, name), kNoError);
    }
    ASSERT_EQ(library->Close(), kNoError);
    // Id 2 is Green. The thumbnail is removed after Close has written the library, which leaves an
    // item that is listed but has no small picture to show in the strip.
    ASSERT_EQ(library->GetFile()->RemoveResource(2, kThumbnailResource), kNoError);
}

TEST_F(Libraries, ItemsAreDraggedOntoThePageAndNowhereElse) {
    Run([] {
        Click("Stickers");
        // A drop on another cell of the strip must leave the page empty. The same item is then
        // dropped on the canvas to show that it can be placed at all.
        DragOntoPage("Strip.1", BoundsOf("Strip.4").Center());
        EXPECT_EQ(PaintedPixels(), 0);
        DragOntoPage("Strip.1", OnCanvas(100, 100));
        EXPECT_GT(PaintedPixels(), 2000);

        const int withSticker = PaintedPixels();
        Click("Toons");
        DragOntoPage("Strip.1", OnCanvas(400, 300));
        // The toon goes well away from the sticker, so its pixels add to the count instead of
        // covering those already there.
        EXPECT_GT(PaintedPixels(), withSticker + 1000);

        Click("Scenes");
        DragOntoPage("Strip.1");
        // A scene fills the page wherever it is dropped: the drop is at (200, 200), yet the paint
        // reaches the far corner.
        EXPECT_NE(PixelAt(OnCanvas(590, 440)), kPaperWhite);
    });
}

// A double click gives the item its place: just inside the canvas's top-left corner, each time.
TEST_F(Libraries, ADoubleClickedItemGoesJustInsideTheCanvasCorner) {
    for (const char* panel : {"Toons", "Stickers"}) {
        Run([panel] {
            Click(panel);
            for (int times = 0; times < 2; ++times) {
                // Keeps the two double clicks apart; without the pause the third click could pair
                // with the second.
                Wait(1s);
                Click(BoundsOf("Strip.1").Center());
                Click(BoundsOf("Strip.1").Center());
            }
            Wait(1s);
            const std::vector<RPageObject*> placed = Page().GetData().GetExistingObjects(kFlashObject);
            ASSERT_EQ(placed.size(), 2U) << panel;
            // Both objects must have the same corner, so the second is not shifted to clear the
            // first.
            for (const RPageObject* object : placed)
                EXPECT_EQ(object->GetRect().TopLeft(), (PageScreen::CanvasRect().TopLeft() + Point{25, 25})) << panel;
        });
    }
}

// Each panel's chooser says what kind of set it brings.
TEST_F(Libraries, TheChooserOfEachPanelExplainsItsOwnSets) {
    Run([] {
        for (const auto& [panel, help] : {std::pair{"Scenes", 24}, {"Stickers", 31}, {"Toons", 36}}) {
            Click(panel);
            Do([&] {
                // The plate is looked up after each panel has opened, since the one found before
                // belonged to the panel that has just been left.
                const RHotSpotItem* plate = RHotSpotList::Find("Library");
                ASSERT_TRUE(plate);
                EXPECT_EQ(plate->GetInfo().hintNumber, help) << panel;
                EXPECT_EQ(plate->GetInfo().helpNumber, help) << panel;
            });
        }
    });
}

TEST_F(Libraries, AChildsOwnScenesComeFirstAndCanBeDeleted) {
    Run([] {
        KeepThreeBackgrounds();
        Click("Scenes");
        // The panel opens at a shipped library, whose scenes cannot be deleted.
        EXPECT_FALSE(CanClick("RemoveScene"));
        // The child's library is at index 0 and the separator at index 1. One press of
        // PreviousLibrary arrives at "My Backgrounds", so the separator is never a stop of its
        // own.
        EXPECT_EQ(Panel().GetChooser().GetNames()[1], "-");
        Click("PreviousLibrary");
        EXPECT_EQ(Panel().GetChooser().GetCurrentName(), "My Backgrounds");
        DragOntoPage("Strip.3");
        EXPECT_EQ(PixelAt(OnCanvas(300, 300)), 0x0000FF);

        Click("RemoveScene");
        Answer("Cancel");
        // The drag left Blue chosen, and a cancelled deletion keeps it so. Once Blue, the last
        // item, is gone, the choice falls back to Green, the one before it.
        EXPECT_EQ(Panel().GetItemName(), "Blue");
        Click("RemoveScene");
        Answer("Delete");
        EXPECT_EQ(Panel().GetItemName(), "Green");
    });
    // A second run proves that the deletion was stored, with two of the three scenes left, and
    // that the panel returns to the child's library by itself.
    Run([] {
        Click("Scenes");
        EXPECT_EQ(Panel().GetThumbnails().GetItemCount(), 2);
        // Outlines and ColorScenes each keep their own current library: a visit to the outlines
        // must not make the colour scenes forget theirs.
        Click("Outlines");
        EXPECT_FALSE(Panel().GetLibrary()->IsUserLibrary());
        Click("ColorScenes");
        EXPECT_EQ(Panel().GetChooser().GetCurrentName(), "My Backgrounds");
    });
}

TEST_F(Libraries, ADamagedLibraryIsReportedAndLeftAlone) {
    Run([] {
        const tFilePath path = App().GetPortfolio().GetUserLibraryFile(kBitmapObject);
        // A hundred bytes of 7 cannot be read as a library. WriteWholeFile returns an error, so
        // false means that the file was written.
        ASSERT_FALSE(platform::WriteWholeFile(path.native(), Bytes(100, 7)));
        Click("Scenes");
        const std::string before = Panel().GetChooser().GetCurrentName();
        Click("PreviousLibrary");
        EXPECT_NE(AlertText().find("My Backgrounds"), std::string::npos);
        Answer("OK");
        // The chooser stays at the library it showed before the failed step. The unchanged size
        // below shows that no fresh library was written over the damaged one.
        EXPECT_EQ(Panel().GetChooser().GetCurrentName(), before);
        EXPECT_EQ(std::filesystem::file_size(path.native()), 100U);
    });
}

TEST_F(Libraries, ArrowKeysWalkTheStripUntilAnObjectIsFramed) {
    Run([] {
        Click("Toons");
        Click("Strip.1");
        PressKey(platform::Key::kRight);
        // Strip.1 has index 0, so one step to the right gives 1.
        EXPECT_EQ(Panel().GetThumbnails().GetSelectedIndex(), 1);
        EXPECT_TRUE(Panel().GetThumbnails().WasChosenWithKeys());

        DragOntoPage("Strip.3", OnCanvas(300, 250));
        ASSERT_NE(Panel().GetFrameMaker()->GetEditFrame(), nullptr);
        // Read after the drag, because dragging a cell may itself change the choice.
        const int chosen = Panel().GetThumbnails().GetSelectedIndex();
        PressKey(platform::Key::kRight);
        // While the placed object has its edit frame, the arrow keys leave the strip alone.
        // Closing the frame gives them back, and the next press moves the choice by one.
        EXPECT_EQ(Panel().GetThumbnails().GetSelectedIndex(), chosen);

        Do([] { Panel().GetFrameMaker()->CloseEditFrame(); });
        PressKey(platform::Key::kLeft);
        EXPECT_EQ(Panel().GetThumbnails().GetSelectedIndex(), chosen - 1);
    });
}

TEST_F(Libraries, ThePageOfALibraryIsRemembered) {
    Run([] {
        Click("Stickers");
        Click("Strip.Forward");
        Click("Draw");
        Click("Stickers");
        // Pages count from 0, so one press of Strip.Forward leads to page 1. The visit to Draw
        // makes sure the panel was left in between.
        EXPECT_EQ(Panel().GetThumbnails().GetPage(), 1);
    });
}

// A category that was never chosen starts at its first library, in the settings as on the screen.
TEST_F(Libraries, ANewPainterStartsEachCategoryAtItsFirstLibrary) {
    Run([] {
        for (const char* panel : {"Scenes", "Stickers"}) Click(panel);
        Click("Draw");
    });
    // The sections of the two panels are their kinds 'BGRD' and 'STIC' as decimal numbers.
    for (const char* panel : {"1111970372", "1398032707"}) {
        const platform::Value words = ReadPreferences()["Mia"][panel];
        // Without this check a missing section would give the loop below nothing to look at, and
        // the test would pass for the wrong reason.
        ASSERT_FALSE(words.IsNull());
        for (const auto& [key, word] : words.AsDictionary()) EXPECT_NE(word.AsString(), "-1") << panel << " " << key;
    }
}

// Only the panels that mix the child's libraries with the program's have a separator; a set may be called "-".
TEST_F(Libraries, AStampSetNamedWithADashComesLastAndIsChosenLikeAnyOther) {
    Run([] {
        ShareStampSets({"B", "-", "a"});
        Click("Stamp");
        const std::vector<std::string> names = StampSets().GetNames();
        const auto at = [&](const std::string& name) { return std::ranges::find(names, name) - names.begin(); };
        ASSERT_EQ(names.back(), "-");
        // By character codes "B" (66) would come before "a" (97), so this order shows that case is
        // ignored.
        EXPECT_LT(at("a"), at("B"));
        EXPECT_LT(at("B"), at("-"));

        // The answer is set before the click because the click opens the menu. "a" is chosen last,
        // since the walk below starts from the set after it.
        for (const std::string name : {"-", "a"}) {
            platform::AnswerNextPopUpMenu(name);
            Click("Library");
            EXPECT_EQ(StampSets().GetCurrentName(), name);
        }
        // Goes through the rest of the list one press at a time. The set "-" at its end must be a
        // stop like the others, and only there does NextLibrary go dead.
        for (auto position = at("a") + 1; position < std::ssize(names); ++position) {
            Click("NextLibrary");
            EXPECT_EQ(StampSets().GetCurrentName(), names[position]);
        }
        EXPECT_FALSE(CanClick("NextLibrary"));
        Click("PreviousLibrary");
        EXPECT_EQ(StampSets().GetCurrentName(), names[names.size() - 2]);
    });
}

TEST_F(Libraries, AnEditedStampIsKeptUntilItIsReset) {
    // Moves the pointer away before reading the pixel, so that what is read is the page and not
    // something shown under the pointer. Calls within one run use different places, so an earlier
    // stamp cannot pass for a new one.
    const auto stampedColour = [](int x) {
        Click(OnCanvas(x, 100));
        MoveMouse(OnCanvas(300, 400));
        return PixelAt(OnCanvas(x, 100));
    };
    constexpr Pixel kRed = 0xF8524A;
    Run([&] {
        Click("Stamp");
        Click("NextLibrary");
        Click("NewStamp");
        Click(BoundsOf("Palette").TopLeft() + Point{62, 20});
        Click("StampFill");
        Click("Grid");
        Click("EraseAll");
        // The wash takes a while, and until it is over there is nothing for StampUndo to take
        // back.
        WaitUntil([] { return CanClick("StampUndo"); });
        Click("StampUndo");
        Click("Mirror");
        Click("StampUndo");
        // The second press in a row brings the mirroring back and does not go on to undo the fill.
        // A plain red square looks the same mirrored, so the stamp is still red when it is taken
        // with OK.
        Click("StampUndo");
        Click("OK");
        EXPECT_EQ(stampedColour(100), kRed);
    });
    Run([&] {
        Click("Stamp");
        EXPECT_EQ(stampedColour(100), kRed);
        Click("EditStamp");
        Click("Revert");
        // Revert changes only the editor's draft: left with Cancel, the edited stamp remains;
        // taken with OK, the shipped one returns.
        Click("Cancel");
        EXPECT_EQ(stampedColour(200), kRed);
        Click("EditStamp");
        Click("Revert");
        Click("OK");
        EXPECT_NE(stampedColour(300), kRed);
    });
}

// Opens the editor on the stamp chosen at the time. The reference lasts only as long as the panel
// keeps that editor.
const RStampEditor& OpenStampEditor() {
    Click("Stamp");
    Click("EditStamp");
    return *FindEasel()->GetOpenPanelAs<RStampPanel>()->GetEditor();
}

TEST_F(Libraries, AWashedStampStaysInThePreviewUntilTheGridIsWhite) {
    Run([] {
        const RStampEditor& editor = OpenStampEditor();
        const platform::Image stamp(editor.GetWorkPicture());
        Click("EraseAll");
        Wait(100ms);
        // Makes sure that the wipe is still running; otherwise the two comparisons that follow
        // would look at its end state. By now the grid has begun to change while the preview must
        // not have.
        ASSERT_TRUE(editor.IsWiping());
        EXPECT_EQ(platform::Image(editor.GetWorkPicture()), stamp);
        EXPECT_NE(platform::Image(editor.GetGridPicture()), stamp);

        WaitUntil([&] { return !editor.IsWiping(); });
        EXPECT_EQ(platform::Image(editor.GetWorkPicture()), platform::Image(stamp.GetSize(), kBlankStampPixel));
        Click("StampUndo");
        EXPECT_EQ(platform::Image(editor.GetWorkPicture()), stamp);

        // A step of the wipe's timer that was already on its way when the wipe ended.
        constexpr int kWipeStep = 19011;
        // The message is handed over directly, as a late timer would do it. Outside a wipe it must
        // have no effect, or it would blank the stamp that the undo has just restored. The cast is
        // needed because OpenStampEditor gives a const reference.
        Do([&] { const_cast<RStampEditor&>(editor).Receive({kWipeStep}); });
        EXPECT_EQ(platform::Image(editor.GetWorkPicture()), stamp) << "the undone wash stays undone";
    });
}

TEST_F(Libraries, AStampColourIsHeardWhereItIsChosenAndWhiteShowsNoSwatch) {
    Run([] {
        OpenStampEditor();
        const Point palette = BoundsOf("Palette").TopLeft();
        // The swatch lies above the palette's right-hand half.
        const Point swatch = palette + Point{126, -52};
        WaitUntil([] { return !audioIsBusy(); });
        // Throws away what was played while the panels opened, once it has faded, so that the next
        // take holds the sound of the colour alone.
        platform::TakeHeardSound();
        Click(palette + Point{62, 20});
        Wait(200ms);
        const platform::HeardSound heard = platform::TakeHeardSound();
        // The sound must come from the side of the palette: the right channel's peak is more than
        // one and a half times the left's.
        EXPECT_GT(Peak(heard.right), 1.5 * Peak(heard.left));
        EXPECT_EQ(PixelAt(swatch), 0xF8524A);

        Click(palette + Point{21, 280});
        // This click chooses white. The swatch's place must then show the panel behind it, not a
        // white patch.
        EXPECT_NE(PixelAt(swatch), 0xFFFFFF);
    });
}

TEST_F(Libraries, PaintShowsAroundAStamp) {
    Run([] {
        KeepThreeBackgrounds();
        Click("Scenes");
        Click("PreviousLibrary");
        DragOntoPage("Strip.3");
        Click("Stamp");
        Click("Big");
        Click(OnCanvas(200, 200));
        MoveMouse(OnCanvas(500, 400));
        EXPECT_NE(PixelAt(OnCanvas(200, 200)), 0x0000FF);
        // A stamp 128 pixels wide and centred on 200 spans 136 to 264, so 138 lies just inside the
        // corner of its square but outside its shape. Blue there means that the stamp brought no
        // white box with it.
        EXPECT_EQ(PixelAt(OnCanvas(138, 138)), 0x0000FF);
    });
}

}  // namespace
}  // namespace test
