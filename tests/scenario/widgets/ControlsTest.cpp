/*
 * Drives the controls with mouse and keys and checks the messages they send, the colours they show
 * and the selection they keep. A Recorder plays the panel that owns a control: it collects pairs
 * of message and parameter, Take hands them over and empties the list, and the latest message
 * stays readable in last. Cells are laid out over the canvas, and drags that must miss end
 * Elsewhere. Expected lists are complete and in order, so an extra message fails a test as surely
 * as a missing one.
 */
#include "Tintora/Sources/Interface/widgets/CurrentColor.h"
#include "Tintora/Sources/Interface/widgets/pickers/RColorPicker.h"
#include "Tintora/Sources/Interface/widgets/pickers/RTexturePicker.h"
#include "Tintora/Sources/Interface/widgets/popups/RTextPopup.h"
#include "Tintora/Sources/Interface/widgets/strips/RBBitmapScroller.h"
#include "Tintora/Sources/Interface/widgets/strips/RBMOBitmapScroller.h"
#include "Tintora/Sources/Interface/widgets/strips/RDblClckBitmapScroller.h"
#include "Tintora/document/projects/PortfolioEntry.h"
#include "platform/events/TestDriver.h"
#include "platform/windows/Cursor.h"
#include "tests/scenario/widgets/Recorder.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;
using Heard = Recorder::Heard;
using Controls = Scenario;

// The messages a strip sends when an item is picked and when it turns to another page.
constexpr FourCC kPicked = "scht"_cc;
constexpr FourCC kScrolled = "scdn"_cc;
// Face colours of a key at rest and of a chosen one. Tests read them at the centre of keys without
// a picture.
constexpr Pixel kKeyColor = 0xFFF6E3;
constexpr Pixel kChosenColor = 0xFFC93C;

// Cells side by side with a gap of 4 pixels: at the usual width of 60 they start at 50, 114 and
// 178 on the canvas.
std::vector<Rect> Row(int count, Size size = {60, 60}) {
    std::vector<Rect> cells;
    for (int place = 0; place < count; ++place)
        cells.push_back(Rect::At(OnCanvas(50 + place * (size.width + 4), 50), size));
    return cells;
}

// Over the logo, where a press that no control takes paints nothing.
Point Elsewhere() {
    return OnCanvas(-60, -30);
}

TEST_F(Controls, AButtonActsOnlyWhenThePressEndsInsideIt) {
    Run([] {
        Recorder panel;
        RHotSpotList list(&panel);
        RButton button({.name = "Go", .id = 1, .rect = Row(1)[0], .message = 500, .param = 3}, &panel, list);
        const Point inside = button.GetRect().Center();

        PressMouse(inside);
        EXPECT_EQ(button.GetState(), ButtonState::kPressed);
        MoveMouse(Elsewhere());
        ReleaseMouse();
        EXPECT_EQ(panel.Take(), Heard{});
        // A press that ends outside sends nothing and gives the key its resting face back.
        EXPECT_EQ(PixelAt(inside), kKeyColor);

        // Leaving the button does not cancel the press: coming back before the release still
        // counts.
        Drag({inside, Elsewhere(), inside});
        EXPECT_EQ(panel.Take(), (Heard{{500, 3}}));

        button.SetDimmed(true);
        EXPECT_FALSE(CanClick("Go"));
        button.SetDimmed(false);
        EXPECT_TRUE(CanClick("Go"));
        list.ApplyToRange(500, 0, RHotSpotList::Operation::kDisableButtons);
        // Enabling the hot spot alone must not undo the disabling done through the list. The key
        // stays blank and cannot be clicked.
        button.EnableHotSpot(true);
        Wait(100ms);
        EXPECT_FALSE(CanClick("Go"));
        EXPECT_EQ(PixelAt(inside), 0xFFFFFFU);
    });
}

TEST_F(Controls, ChoicesReleaseTheirFamilyAndTogglesThemselves) {
    Run([] {
        Recorder panel;
        RHotSpotList list(&panel);
        const std::vector<Rect> cells = Row(4);
        RButton a({.name = "A", .id = 1, .rect = cells[0], .type = ButtonType::kChoice}, &panel, list);
        RButton b({.name = "B", .id = 5, .rect = cells[1], .type = ButtonType::kChoice}, &panel, list);
        RButton other({.name = "C", .id = 9, .rect = cells[2], .type = ButtonType::kChoice, .family = 1}, &panel, list);
        RButton toggle({.name = "T", .id = 13, .rect = cells[3], .type = ButtonType::kToggle}, &panel, list);

        // Locking chooses the button without a click. A chosen button cannot be clicked again, so
        // only another of its family can release it.
        a.HandleHotSpotMessage(ButtonMessage::kLock);
        EXPECT_TRUE(a.LooksChosen());
        EXPECT_FALSE(CanClick("A"));
        // B shares A's family and releases it. C is in family 1 and T is a toggle, so both stay
        // chosen beside B.
        for (const char* name : {"C", "T", "B"}) Click(name);
        EXPECT_TRUE(CanClick("A"));
        EXPECT_EQ(PixelAt(cells[0].Center()), kKeyColor);
        for (const int chosen : {1, 2, 3}) EXPECT_EQ(PixelAt(cells[chosen].Center()), kChosenColor);

        // The toggle is on, and a press that slides off leaves it on. Only a whole click turns it
        // off.
        Drag(cells[3].Center(), Elsewhere());
        EXPECT_TRUE(toggle.LooksChosen());
        Click("T");
        EXPECT_FALSE(toggle.LooksChosen());
    });
}

TEST_F(Controls, AHotSpotReportsHoverPressAndReleaseAndMayGoWhileHeld) {
    Run([] {
        Recorder panel;
        RHotSpotList list(&panel);
        RHotSpotItem* spot = list.AddHotSpot(
            {.rect = Row(1)[0], .pressMessage = 1, .releaseMessage = 2, .hoverMessage = 3, .number = 7});
        const Point inside = spot->GetBounds().Center();

        MoveMouse(inside);
        Click(inside);
        MoveMouse(Elsewhere());
        // Hovering reports 1 on entering and 0 on leaving, and the press carries the spot's
        // number, 7.
        EXPECT_EQ(panel.Take(), (Heard{{3, 1}, {1, 7}, {2, 1}, {3, 0}}));

        PressMouse(inside);
        // Throws away the hover and press messages, so that what is heard next can only come from
        // the release.
        panel.Take();
        // The spot goes while the mouse still holds it, and the release must then neither reach it
        // nor report anything.
        list.RemoveHotSpot(spot);
        ReleaseMouse();
        EXPECT_EQ(panel.Take(), Heard{});
    });
}

TEST_F(Controls, AStripPagesWrapsAndPicks) {
    Run([] {
        Recorder panel;
        RDblClckBitmapScroller strip(&panel);
        strip.Setup(Row(3));
        strip.SetName("Row");
        strip.SetPageScrolling();
        // Seven items on three cells make the pages 0 to 2, 3 to 5, and 6 alone. Without wrapping
        // there is nothing before the first page.
        strip.SetBitmaps(std::vector<Bytes>(7));
        EXPECT_FALSE(CanClick("Row.Back"));

        strip.SetWrapAround(true);
        Click("Row.Back");
        // Back has wrapped to the last page, whose single item leaves the second cell empty.
        EXPECT_FALSE(CanClick("Row.2"));
        Click("Row.1");
        Click("Row.Forward");
        Click("Row.Forward");
        Click("Row.2");
        // Scrolling reports the page and picking reports the item, both from 0, while the cell
        // names count from 1. Row.2 on page 1 is therefore item 3 + 1 = 4.
        EXPECT_EQ(panel.Take(), (Heard{{kScrolled, 2}, {kPicked, 6}, {kScrolled, 0}, {kScrolled, 1}, {kPicked, 4}}));
        EXPECT_EQ(PixelAt(BoundsOf("Row.2").Center()), kChosenColor);

        Do([&] {
            // The click count is set by hand and the press goes straight to the list, so the
            // double click does not depend on timing.
            const MousePress second{.where = BoundsOf("Row.2").Center(), .clickCount = 2};
            RHotSpotList::Find("Row.2")->GetList()->MouseDown(second);
        });
        EXPECT_EQ(panel.Take(), (Heard{{0xF3636874, 4}}));

        // A new set of items starts over at the first with nothing selected. Both fit on one page,
        // so there is no way forward even with wrapping on.
        strip.SetBitmaps(std::vector<Bytes>(2));
        EXPECT_EQ(strip.GetFirstVisible(), 0);
        EXPECT_EQ(strip.GetSelectedIndex(), RScroller::kNoItem);
        EXPECT_FALSE(CanClick("Row.Forward"));
    });
}

TEST_F(Controls, SlidesAreDraggedToMoveCopyOrRemove) {
    Run([] {
        using Operation = StripDrop::Operation;
        Recorder picker;
        RBMOBitmapScroller strip(&picker);
        const std::vector<Rect> cells = Row(4, {110, 110});
        const Rect trash = Rect::At(OnCanvas(50, 300), {60, 60});
        strip.Setup(cells);
        strip.SetThumbnails(std::vector<Bytes>(8));
        strip.SetTrashRect(trash);
        // Four cells that just reach item 5 show items 2 to 5, so the first cell holds slot 2 and
        // the fourth slot 5.
        strip.MakeItemVisible(5);
        Wait();
        // Drops whatever the scrolling reported.
        picker.Take();

        const std::tuple<Point, platform::Modifiers, Operation, int> cases[] = {
            {cells[3].Center(), 0, Operation::kMove, 5},
            {cells[1].Center(), platform::kShiftKey, Operation::kCopy, 3},
            {trash.Center(), 0, Operation::kRemove, -1}};
        for (const auto& [to, modifiers, operation, destination] : cases) {
            Drag(cells[0].Center(), to, modifiers);
            // The press reports the slot and the drop follows. This must stop the test on failure,
            // since the parameter is read below as a StripDrop, which only the drop message
            // carries.
            ASSERT_EQ(picker.Take(), (Heard{{18355, 2}, {19602, 0}}));
            const StripDrop& drop = *picker.last.param.As<const StripDrop*>();
            EXPECT_EQ(std::tie(drop.operation, drop.destinationSlot), std::tie(operation, destination));
            // The source is slot 2 in each round, because the strip only reports the drop and
            // leaves its own slides where they were.
            EXPECT_EQ(drop.sourceSlot, 2);
        }
        // A drop on neither a cell nor the trash is no operation, so only the press is heard.
        Drag(cells[0].Center(), Elsewhere());
        EXPECT_EQ(picker.Take(), (Heard{{18355, 2}}));
    });
}

TEST_F(Controls, TheTrayKeepsItsSelectionThroughSortingAndRemoving) {
    Run([] {
        Recorder picker;
        // Declared before the tray, which is given pointers to them, so that they outlive it.
        PortfolioEntry zoo(tFilePath(PicturesOf() / "Zoo.cnp")), ants(tFilePath(PicturesOf() / "Ants.cnp")),
            farm(tFilePath(PicturesOf() / "Farm.cnp"));
        RBBitmapScroller tray(&picker);
        tray.Setup(Row(3));
        tray.SetName("Tray");
        tray.SetOrder([](const PortfolioEntry& a, const PortfolioEntry& b) { return a.GetName() < b.GetName(); });
        for (PortfolioEntry* entry : {&zoo, &ants, &farm}) tray.AddEntry(entry);

        Click("Tray.1");
        EXPECT_EQ(picker.last.data.As<PortfolioEntry*>(), &zoo);
        tray.SortEntries();
        // The order is now Ants, Farm, Zoo. The selection follows the entry, not the place, so Zoo
        // is still selected at 2.
        EXPECT_EQ(tray.GetSelectedIndex(), 2);
        // Returns the entry that takes the removed one's place or, at the end of the row, the one
        // before it. With nothing left it returns null.
        EXPECT_EQ(tray.RemoveEntry(ants), &farm);
        EXPECT_EQ(tray.GetSelectedIndex(), 1);
        EXPECT_EQ(tray.RemoveEntry(zoo), &farm);
        // Removing the selected entry clears the selection. The returned neighbour is only
        // offered, not selected.
        EXPECT_EQ(tray.GetSelectedIndex(), RScroller::kNoItem);
        EXPECT_EQ(tray.RemoveEntry(farm), nullptr);
    });
}

TEST_F(Controls, ColoursComeFromTheTrayAndFromItsPalette) {
    Run([] {
        const RColorPicker places;
        EXPECT_EQ(GetCurrentColor(), dcColor(85, 198, 108));
        const dcColor red(248, 82, 74);
        Click(places.GetSwatchRect(red).Center());
        EXPECT_EQ(GetCurrentColor(), red);
        EXPECT_EQ(PixelAt(places.GetBarRect().Center()), RgbOf(red.pixel()));

        Click(places.GetBarRect().Center());
        // Readable only while the palette is open. The point is used again after the palette has
        // been closed and reopened, which relies on it opening in the same place.
        const Point cell = BoundsOf("Palette.30").Center();
        const Pixel shown = PixelAt(cell);
        PressMouse(cell);
        MoveMouse(Elsewhere());
        ReleaseMouse();
        PressKey(platform::Key::kEscape);
        // Neither a press that slides off a palette cell nor leaving with Escape changes the
        // colour.
        EXPECT_EQ(GetCurrentColor(), red);

        Click(places.GetBarRect().Center());
        Click(cell);
        EXPECT_EQ(RgbOf(GetCurrentColor().pixel()), shown);
        EXPECT_EQ(PixelAt(cell), 0xFFFFFFU) << "The palette has gone, and nothing was painted under it";
    });
}

// The pixels of a key's face that a child can tell from the key: at a distance in RGB of more than 48 from it.
int PixelsApartFrom(Pixel key, const std::string& cell) {
    // The inset keeps the key's border out of the count.
    const platform::Image shot = Screenshot(BoundsOf(cell).Inset(8, 8));
    int apart = 0;
    shot.View().Transform([&](Pixel p) {
        const int red = RedOf(p) - RedOf(key), green = GreenOf(p) - GreenOf(key), blue = BlueOf(p) - BlueOf(key);
        // Compares squares, so no root is needed: 30 off in each channel gives 2700, above 2304,
        // and counts, while 27 in each gives 2187 and does not.
        apart += red * red + green * green + blue * blue > 48 * 48;
        // Returning the pixel unchanged makes Transform a mere walk over the picture.
        return p;
    });
    return apart;
}

TEST_F(Controls, BrushPicturesInThePaintColourStayVisibleOnTheirKeys) {
    Run([] {
        const RColorPicker places;
        Click("Paint");
        // The first brush is the chosen one, on a yellow key; the second lies on a cream key.
        for (const auto& [paint, cell, key] : {std::tuple{dcColor(255, 255, 255), "Strip.2", kKeyColor},
                                               {dcColor(255, 216, 59), "Strip.1", kChosenColor}}) {
            Click(places.GetSwatchRect(paint).Center());
            // White differs from the cream key by 0, 9 and 28, a squared distance of 865, and the
            // yellow from its key by even less. The paint alone would count no pixels, so these
            // must come from something drawn around it.
            EXPECT_GT(PixelsApartFrom(key, cell), 100) << cell;
        }
        // A paint that shows well gets no darker rim: nothing is darker than the red itself.
        const dcColor red(248, 82, 74);
        Click(places.GetSwatchRect(red).Center());
        int darker = 0;
        Screenshot(BoundsOf("Strip.2").Inset(8, 8)).View().Transform([&](Pixel p) {
            // Both key colours have a red of 255, above the paint's 248, so only a darker rim
            // could fall below it.
            darker += RedOf(p) < red.red;
            return p;
        });
        EXPECT_EQ(darker, 0);
    });
}

TEST_F(Controls, ClosingThePaperPickerKeepsThePaper) {
    Run([] {
        Recorder easel;
        RTexturePicker picker(&easel);
        picker.Show(Row(1)[0], 4);
        Click(Elsewhere());
        // Closing without a choice sends the closing message alone, with the paper that Show was
        // given. A choice sends its own message first and then closes with the new paper.
        EXPECT_EQ(easel.Take(), (Heard{{3457, 4}}));

        picker.Show(Row(1)[0], 4);
        Click("Paper.9");
        EXPECT_EQ(easel.Take(), (Heard{{3456, 9}, {3457, 9}}));
        EXPECT_TRUE(easel.last.param);
    });
}

TEST_F(Controls, APopupReportsOnlyANewChoice) {
    Run([] {
        Recorder panel;
        RTextPopup popup(&panel);
        popup.Init(0, {"Farm", "Sea"});
        popup.SetMessage(8002);
        for (const char* answer : {"", "Farm", "Sea", "Sea"}) {
            // The answer is set before Track, which takes it in place of a user at the menu.
            platform::AnswerNextPopUpMenu(answer);
            Do([&] { popup.Track(); });
        }
        // Farm is the choice from the start and the second Sea repeats the first, so only the
        // first Sea is reported, as index 1.
        EXPECT_EQ(panel.Take(), (Heard{{8002, 1}}));
    });
}

TEST_F(Controls, TheToolsCursorStaysWhileThePointerWandersOverTheCanvasAndComesBackToIt) {
    Run([] {
        Click("Draw");
        MoveMouse(OnCanvas(40, 100));
        // Kept to compare with at each later place. It must be a picture of the tool's own, not
        // one of the system's shapes.
        const auto pencil = platform::ShownCursor();
        ASSERT_TRUE(pencil && std::holds_alternative<platform::CursorImage>(*pencil));
        for (int x = 60; x <= 300; x += 40) {
            MoveMouse(OnCanvas(x, 100));
            EXPECT_EQ(platform::ShownCursor(), pencil) << "at " << x;
        }
        for (const Point away : {BoundsOf("Undo").Center(), Point{300, 0}}) {
            MoveMouse(away);
            // Shows that the cursor really changed, without which finding the pencil again below
            // would prove nothing.
            EXPECT_NE(platform::ShownCursor(), pencil);
            MoveMouse(OnCanvas(100, 120));
            MoveMouse(OnCanvas(110, 120));
            EXPECT_EQ(platform::ShownCursor(), pencil);
        }
    });
}

}  // namespace
}  // namespace test
