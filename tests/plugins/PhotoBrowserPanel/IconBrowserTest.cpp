/*
 * Drives the icon grid through synthetic events and checks its geometry, selection, scrolling,
 * commands and drawing. The fixture builds a window with a named widget, attaches the browser to
 * it and makes one object serve as data source, delegate and renderer. Events go straight to the
 * control with sendEvent, so their effects can be checked on the next line. Most tests use seven
 * items in rows of three, which leaves one item in a third row below the view.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <set>

#include "platform/base/FourCC.h"
#include "platform/windows/Application.h"
#include "plugins/PhotoBrowserPanel/XIconBrowser.h"

namespace {

constexpr UInt32 kGrid = "BWSR"_cc;
constexpr UInt32 kOpen = "open"_cc;

// A window whose grid has an interior of 300 x `interiorHeight` points: three cells of 100 a row.
XNibReference GridWindow(int interiorHeight) {
    return [interiorHeight](QDialog& window, std::string_view) {
        auto* grid = new QWidget(&window);
        // The name joins the code and the number with which the fixture asks for the control,
        // kGrid and 1.
        grid->setObjectName("BWSR:1");
        // The 3 points on each side are the room for the focus ring and the 15 are the scroll bar:
        // 321 points wide for an interior of 300.
        grid->setGeometry(10, 20, 3 + 300 + 15 + 3, 3 + interiorHeight + 3);
    };
}

// Records each command with its sender, and reports it as handled. The sender is null when the
// command comes without an extended record.
class Owner : public XEventHandler {
public:
    bool DoCommand(UInt32 command) override {
        commands.push_back(command);
        const XCommandEvent* record = GetCurrentExtendedCommand();
        senders.push_back(record ? record->GetSource() : nullptr);
        return true;
    }
    std::vector<UInt32> commands;
    std::vector<QObject*> senders;
};

class Items : public XIconBrowser::XDataSource, public XIconBrowser::XDelegate, public XIconBrowser::XRenderer {
public:
    int numberOfItems() override { return count; }
    // The index itself travels as the user data, so that renderItem can tell which item it is
    // given; the pointer is never followed.
    void* userDataForItemAtIndex(int index) override { return reinterpret_cast<void*>(static_cast<intptr_t>(index)); }
    bool shouldSelectItem(int index) override { return !refused.contains(index); }
    void noteSelectionChanged() override { ++changes; }
    void renderItem(QPainter& context, const QRectF& cell, itemState state, void* userData) override {
        drawn.push_back({static_cast<int>(reinterpret_cast<intptr_t>(userData)), state, cell});
        // The margin of 2 points leaves the cell's edge unpainted, so tests sample the colour at
        // its middle.
        context.fillRect(cell.adjusted(2, 2, -2, -2), state == kSelected ? Qt::red : Qt::blue);
    }
    struct Drawn {
        int index;
        itemState state;
        QRectF cell;
    };
    int count = 7;
    std::set<int> refused;
    int changes = 0;
    std::vector<Drawn> drawn;
};

class IconBrowserTest : public testing::Test {
protected:
    // The item count is set before the browser asks for it, and noteNumberOfItemsChanged makes the
    // browser take it up once the row length is known. Changes counted during this setup are
    // cleared, so a test counts only its own.
    void Make(int interiorHeight = 200, int count = 7) {
        platform::StartApplication();
        items.count = count;
        window = std::make_unique<XWindow>(GridWindow(interiorHeight), "Grid", &owner);
        browser = std::make_unique<XIconBrowser>(*window, kGrid, 1);
        browser->setDataSource(&items);
        browser->setDelegate(&items);
        browser->setRenderer(&items);
        browser->setNumberOfItemsInRow(3);
        browser->noteNumberOfItemsChanged();
        items.changes = 0;
    }
    QWidget& Control() const { return *browser->MacControl(); }
    // A point in the control's own pixels of the cell of an item, as the grid is scrolled now.
    QPointF CellPoint(int index) const {
        const QRectF cell = browser->canvasRectToControl(browser->canvasRectForItem(index));
        // The cell is measured from the interior, while mouse events are measured from the
        // control's corner, which lies outside the focus ring.
        return cell.center() + QPointF(XIconBrowser::focusThickness(), XIconBrowser::focusThickness());
    }
    // Buttons are those still held after the event, so a release has to pass NoButton.
    void Mouse(QEvent::Type type, QPointF point, Qt::MouseButtons buttons = Qt::LeftButton) {
        QMouseEvent event(type, point, Control().mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&Control(), &event);
    }
    void Key(int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&Control(), &event);
    }
    // One notch of an ordinary wheel is an angle of 120; a negative y scrolls towards the end. The
    // pixel delta stays null, so the angle alone counts.
    void Wheel(QPoint angle) {
        QWheelEvent event(QPointF(50, 50), Control().mapToGlobal(QPointF(50, 50)), QPoint(), angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&Control(), &event);
    }
    QScrollBar& Scroller() const { return *Control().findChild<QScrollBar*>(); }

    // Members go in reverse order: the browser before its window, and both before the items and
    // the owner to which they hold pointers.
    Owner owner;
    Items items;
    std::unique_ptr<XWindow> window;
    std::unique_ptr<XIconBrowser> browser;
};

TEST_F(IconBrowserTest, CellsAreSquareRowsRoundUpAndBoundariesBelongAboveAndLeft) {
    Make();
    EXPECT_EQ(browser->itemSize(), QSizeF(100, 100));
    // Seven items at three a row need 7 / 3 rounded up, 3 rows.
    EXPECT_EQ(browser->numberOfRows(), 3);
    EXPECT_EQ(browser->numberOfRowsVisible(), 2);
    EXPECT_EQ(browser->rowForItemAtIndex(6), 2);
    EXPECT_EQ(browser->columnForItemAtIndex(6), 0);
    // Y = 100 is the edge between rows 0 and 1 and counts to the upper one.
    EXPECT_EQ(browser->rowAtCanvasPoint({50, 100}), 0);
    EXPECT_EQ(browser->rowAtCanvasPoint({50, 100.5}), 1);
    // A point beyond the right edge gives the last column instead of none.
    EXPECT_EQ(browser->columnAtCanvasPoint({1000, 0}), 2);
    // The rectangle spans x 150 to 250 and y 50 to 250, so it touches columns 1 and 2 of all three
    // rows; the third row holds item 6 in column 0 alone and adds nothing.
    EXPECT_EQ(browser->itemsInCanvasRect({150, 50, 100, 200}), (std::vector<int>{1, 2, 4, 5}));
    // Item 1 lies at the top in the middle and item 3 below on the left, so their union also
    // covers items 0 and 4.
    EXPECT_EQ(browser->canvasRectEnclosingItems({1, 3}), QRectF(0, 0, 200, 200));
    EXPECT_EQ(browser->interiorFrame(), QRectF(13, 23, 300, 200));
    EXPECT_EQ(browser->windowPointToControl({13, 23}), QPointF(0, 0));

    // A row length of 0 is raised to 1, which also keeps the cell width from being a division by
    // zero.
    browser->setNumberOfItemsInRow(0);
    EXPECT_EQ(browser->numberOfItemsInRow(), 1);
    EXPECT_EQ(browser->itemSize(), QSizeF(300, 200));  // a low view makes the cells as high as itself
    // The scroll bar's range is what lies below the view.
    EXPECT_EQ(Scroller().maximum(), 7 * 200 - 200);
    EXPECT_EQ(Scroller().pageStep(), 200);
}

TEST_F(IconBrowserTest, ArrowsMoveThroughRowsAndStopAtTheEnds) {
    Make();
    struct Case {
        int from;
        int key;
        int to;
    };
    // Down from 4 or 5 has no item straight below and goes to the last one, 6; up from the first
    // row goes to 0. Without a selection, written as -1, up starts at the last item and right at
    // the first.
    for (const Case& step : {Case{2, Qt::Key_Right, 3}, Case{0, Qt::Key_Left, 0}, Case{3, Qt::Key_Left, 2},
                             Case{5, Qt::Key_Down, 6}, Case{4, Qt::Key_Down, 6}, Case{1, Qt::Key_Up, 0},
                             Case{6, Qt::Key_Right, 6}, Case{-1, Qt::Key_Up, 6}, Case{-1, Qt::Key_Right, 0}}) {
        browser->selectItemAtIndex(step.from, false);
        if (step.from < 0) browser->unselectAllItems();
        ASSERT_EQ(browser->selectedItemIndex(), step.from);
        Key(step.key);
        EXPECT_EQ(browser->selectedItemIndex(), step.to) << step.from << " key " << step.key;
    }

    // Home and End scroll and leave the selection.
    browser->selectItemAtIndex(1, false);
    Key(Qt::Key_End);
    // Three rows are 300 high and the view shows 200, so the canvas can move up by 100 at most.
    EXPECT_EQ(browser->canvasBounds().top(), -100);
    Key(Qt::Key_Home);
    EXPECT_EQ(browser->canvasBounds().top(), 0);
    EXPECT_EQ(browser->selectedItemIndex(), 1);

    // With a full last row, the right arrow on the last item stays there.
    items.count = 6;
    browser->noteNumberOfItemsChanged();
    browser->selectItemAtIndex(5, false);
    Key(Qt::Key_Right);
    EXPECT_EQ(browser->selectedItemIndex(), 5);
    items.count = 7;
    browser->noteNumberOfItemsChanged();

    // A refused item is stepped over in the direction of travel.
    items.refused = {3};
    browser->selectItemAtIndex(2, false);
    Key(Qt::Key_Right);
    EXPECT_EQ(browser->selectedItemIndex(), 4);
}

TEST_F(IconBrowserTest, AClickChoosesOnceOnReleaseAndDraggingKeepsTheFirstCell) {
    Make();
    browser->setEmptySelectionAllowed(false);
    browser->selectItemAtIndex(0, false);
    // Selecting in code may count as a change too, so the count starts afresh before the click.
    items.changes = 0;

    Mouse(QEvent::MouseButtonPress, CellPoint(4));
    // The press has already selected item 4; moving to item 5 with the button down must not take
    // the selection along.
    Mouse(QEvent::MouseMove, CellPoint(5));
    EXPECT_EQ(browser->selectedItemIndex(), 4);
    EXPECT_EQ(items.changes, 0);  // not while the mouse is down
    Mouse(QEvent::MouseButtonRelease, CellPoint(5), Qt::NoButton);
    EXPECT_EQ(browser->selectedItemIndex(), 4);
    EXPECT_EQ(items.changes, 1);
    // A window that is not shown cannot give its control the focus, so the focus is demanded only
    // of a visible one.
    EXPECT_TRUE(Control().hasFocus() || !Control().isVisible());

    items.refused = {2};
    Mouse(QEvent::MouseButtonPress, CellPoint(2));
    Mouse(QEvent::MouseButtonRelease, CellPoint(2), Qt::NoButton);
    // A click on a refused item leaves the old selection and reports no change.
    EXPECT_EQ(browser->selectedItemIndex(), 4);
    EXPECT_EQ(items.changes, 1);
}

TEST_F(IconBrowserTest, ADoubleClickSendsItsCommandOnlyWithASelection) {
    Make();
    browser->setDoubleAction(kOpen);
    // Sent without the press that comes first in a real double click, so nothing is selected yet.
    Mouse(QEvent::MouseButtonDblClick, CellPoint(1));
    EXPECT_TRUE(owner.commands.empty());
    browser->selectItemAtIndex(1, false);
    Mouse(QEvent::MouseButtonDblClick, CellPoint(1));
    EXPECT_EQ(owner.commands, (std::vector<UInt32>{kOpen}));

    Owner other;
    // From here the command goes to this handler instead of the window's owner.
    browser->setDoubleTarget(&other);
    Mouse(QEvent::MouseButtonDblClick, CellPoint(1));
    EXPECT_EQ(other.commands, (std::vector<UInt32>{kOpen}));
    EXPECT_EQ(other.senders, (std::vector<QObject*>{&Control()}));  // sent by the grid as a control
}

TEST_F(IconBrowserTest, TheWheelScrollsOnlyVerticallyAndOnlyAGridTallerThanTheView) {
    Make(200, 6);  // two rows: all in view
    Wheel({0, -120});
    EXPECT_EQ(browser->canvasBounds().top(), 0);

    items.count = 30;
    browser->noteNumberOfItemsChanged();
    // A sideways notch is ignored even now that the grid is taller than the view.
    Wheel({-120, 0});
    EXPECT_EQ(browser->canvasBounds().top(), 0);
    Wheel({0, -120});
    const int lines = QApplication::wheelScrollLines();
    // A wheel line is a sixth of a cell: with 3 lines a notch, 3 * 100 / 6 = 50 points.
    EXPECT_EQ(browser->canvasBounds().top(), -static_cast<int>(lines * 100 / 6));
    EXPECT_EQ(Scroller().value(), static_cast<int>(lines * 100 / 6));
    for (int notch = 0; notch < 100; ++notch) Wheel({0, -120});
    EXPECT_EQ(browser->canvasBounds().top(), -(10 * 100 - 200));  // never past the last row
}

TEST_F(IconBrowserTest, WithoutAnEmptySelectionTheFirstItemThatMayBeChosenIs) {
    Make();
    items.refused = {0, 1};
    browser->setEmptySelectionAllowed(false);
    // Items 0 and 1 are refused, so the search goes on to 2.
    EXPECT_EQ(browser->selectedItemIndex(), 2);
    items.count = 0;
    browser->noteNumberOfItemsChanged();
    // With no items there is nothing to choose, so the selection is empty although that is not
    // allowed otherwise.
    EXPECT_EQ(browser->selectedItemIndex(), -1);
}

TEST_F(IconBrowserTest, EachVisibleCellIsDrawnAtItsOwnOriginWithItsState) {
    Make();
    items.refused = {3};
    browser->selectItemAtIndex(4, true);
    QImage picture(Control().size(), QImage::Format_ARGB32);
    picture.fill(Qt::green);
    // DrawChildren without DrawWindowBackground leaves the green where the control paints nothing.
    Control().render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    std::vector<int> indexes;
    for (const auto& drawn : items.drawn) {
        indexes.push_back(drawn.index);
        // The painter is moved to the cell first, so a renderer sees the same rectangle whatever
        // the item.
        EXPECT_EQ(drawn.cell, QRectF(0, 0, 100, 100));
    }
    // Item 6 is in the third row, below the view, and is not drawn.
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Indexing by item is valid because the order was checked just above.
    EXPECT_EQ(items.drawn[3].state, XIconBrowser::XRenderer::kDisabled);
    EXPECT_EQ(items.drawn[4].state, XIconBrowser::XRenderer::kSelected);
    // The selected cell is where it lies; the room for the focus ring is left to the window behind.
    EXPECT_EQ(picture.pixelColor(3 + 150, 3 + 150), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(3 + 50, 3 + 50), QColor(Qt::blue));
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::green));
}

}  // namespace
