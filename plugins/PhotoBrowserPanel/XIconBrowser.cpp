/*
 * Shows items as a scrolling grid on one widget and lets mouse and keys select among them.
 * HandleEvent turns Qt events into calls of the on... methods, which change the selection or the
 * scroll position and then redraw. A data source supplies the items, a renderer paints them and an
 * optional delegate may refuse a selection or resize the cells. Points pass through window,
 * control and canvas coordinates; the top of mCanvasBounds is zero or negative and holds the
 * scroll position, which the scroll bar mirrors. _adjustContentGeometry must follow a change of
 * size, count or offset, and _adjustSelection settles which item is selected.
 */
#include "plugins/PhotoBrowserPanel/XIconBrowser.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/events/Keys.h"
#include "plugins/PhotoBrowserPanel/XStSavers.h"

namespace {

// Where the scroll bar keeps the browser it scrolls.
constexpr char kBrowserProperty[] = "CRN3:XIBr";

// The Qt flag bits are passed on unconverted, so a handler that tests modifiers has to use Qt's
// values.
UInt32 ModifiersOf(Qt::KeyboardModifiers modifiers) {
    return static_cast<UInt32>(modifiers.toInt());
}

// Navigation keys carry no text in Qt and are mapped by hand. Other keys give their first
// character, or 0 when they have no text, as with Shift alone, or when Latin-1 cannot hold it.
char CharacterOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Home:
            return platform::kHomeCharacter;
        case Qt::Key_End:
            return platform::kEndCharacter;
        case Qt::Key_PageUp:
            return platform::kPageUpCharacter;
        case Qt::Key_PageDown:
            return platform::kPageDownCharacter;
        case Qt::Key_Left:
            return platform::kLeftCharacter;
        case Qt::Key_Right:
            return platform::kRightCharacter;
        case Qt::Key_Up:
            return platform::kUpCharacter;
        case Qt::Key_Down:
            return platform::kDownCharacter;
        default:
            return event.text().isEmpty() ? 0 : event.text().at(0).toLatin1();
    }
}

}  // namespace

void XActor::postAction() const {
    postHICommandToTarget(XCommandEvent(mAction, HICommandAttributes(), HICommandSenderReference()), mTarget);
}

// A target gets the event directly. Without one, the command number goes to the window of the
// sending widget, and the result is false when the sender is no widget or its window is unknown.
// The event is a local copy that ends with this call, so a target must not keep its address.
bool XActor::postHICommandToTarget(const XCommandEvent& command, XEventHandler* target) {
    XCommandEvent event(command.GetCommand(), command.GetAttributes(), command.GetSource());
    if (target) return XEventHandler::TheEventHandler(target, &event);
    const auto* sender = qobject_cast<const QWidget*>(command.GetSource());
    XWindow* window = sender ? XWindow::XWindowForMacWindow(sender->window()) : nullptr;
    return window && window->SendCommand(command.GetCommand());
}

XIconBrowser::XIconBrowser(XWindow& window, UInt32 signature, UInt32 id) : XControl(window, signature, id) {
    QWidget* control = MacControl();
    control->setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends move events only while a button is held, which is all that
    // following a click needs.
    control->setMouseTracking(false);
    // The scroller comes before the geometry, because _adjustContentGeometry sets the bar's range
    // only once the bar exists.
    _installScroller();
    _adjustContentGeometry();
    WantEventTypes(control, {QEvent::Paint, QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseMove,
                             QEvent::MouseButtonRelease, QEvent::Wheel, QEvent::KeyPress, QEvent::FocusIn,
                             QEvent::FocusOut, QEvent::Resize, QEvent::WindowActivate, QEvent::WindowDeactivate});
}

XIconBrowser::~XIconBrowser() {
    for (extras* helper : std::initializer_list<extras*>{mDelegate, mDataSource, mRenderer}) {
        // A helper that has since been attached to another browser keeps its new link.
        if (helper && helper->browser() == this) helper->setBrowser(nullptr);
    }
}

void XIconBrowser::_installScroller() {
    auto* bar = new QScrollBar(Qt::Vertical, MacControl());
    bar->setTracking(true);
    bar->setFocusPolicy(Qt::NoFocus);
    // The static handler receives only the bar, so the bar carries the pointer that leads back to
    // its browser.
    bar->setProperty(kBrowserProperty, QVariant::fromValue(static_cast<void*>(this)));
    const QRect bounds = MacControl()->rect().adjusted(3, 3, -3, -3);
    // QRect::right() is the last pixel inside, hence the + 1. In a control 200 wide the inner area
    // runs from 3 to 196, and a bar 15 wide starts at 197 - 15 = 182 and ends on 196.
    bar->setGeometry(bounds.right() + 1 - static_cast<int>(scrollerThickness()), bounds.top(),
                     static_cast<int>(scrollerThickness()), bounds.height());
    bar->show();
    mScroller = std::make_unique<XControl>(bar);
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [bar] { _handleLiveScroll(bar, 0); });
}

void XIconBrowser::_handleLiveScroll(QWidget* scroller, int) {
    auto* browser = static_cast<XIconBrowser*>(scroller->property(kBrowserProperty).value<void*>());
    if (browser && browser->mScroller) browser->onScrollerValueChanged(browser->mScroller.get());
}

// Focus, activation and resize events are acted on but answered with false, so they still count as
// not taken. Types without a case go to XControl.
bool XIconBrowser::HandleEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            return onKeyDown(CharacterOf(*key));
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF point = windowPointOf(mouse->position());
            // 1 is the left button, 2 the right and 3 stands for all the others.
            const UInt16 button = mouse->button() == Qt::LeftButton ? 1 : mouse->button() == Qt::RightButton ? 2 : 3;
            const UInt32 clicks = event->type() == QEvent::MouseButtonDblClick ? 2 : 1;
            UInt32 modifiers = ModifiersOf(mouse->modifiers());
            if (onMouseDown(point, modifiers, button, clicks)) return true;
            // Not taken: the click is hit-tested and followed.
            if (button != 1 || onHitTest(point) != kContentPart) return false;
            onTrack(modifiers, point);
            return true;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Moves count only between a press that onTrack accepted and its release.
            if (!mTracking.active) return false;
            const QPointF point = windowPointOf(mouse->position());
            // Each move inside the interior is handled as an entry, not just the one that crosses
            // the edge.
            _trackMouse(interiorFrame().contains(point) ? TrackStep::kEntered : TrackStep::kExited, point);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!mTracking.active || mouse->button() != Qt::LeftButton) return false;
            _trackMouse(TrackStep::kReleased, windowPointOf(mouse->position()));
            return true;
        }
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            const QPoint angle = wheel->angleDelta();
            // Only the stronger axis of a slanted movement is used, and a tie counts as vertical.
            const bool vertical = std::abs(angle.y()) >= std::abs(angle.x());
            // A notch of the wheel moves as many lines as the desktop scrolls by.
            const long delta =
                std::lround((vertical ? angle.y() : angle.x()) / 120.0 * QApplication::wheelScrollLines());
            onMouseWheel(windowPointOf(wheel->position()), ModifiersOf(wheel->modifiers()), vertical ? 1 : 2, delta);
            return true;
        }
        case QEvent::Paint:
            onDraw(MacControl());
            return true;
        case QEvent::FocusIn:
            onSetFocusPart(kContentPart, false);
            return false;
        case QEvent::FocusOut:
            onSetFocusPart(0, false);
            return false;
        case QEvent::WindowActivate:
            onActivate();
            return false;
        case QEvent::WindowDeactivate:
            onDeactivate();
            return false;
        case QEvent::Resize: {
            auto* resize = static_cast<QResizeEvent*>(event);
            // The widget already has its new size when this event arrives, so the old frame is put
            // together from the event's old size.
            const QRectF previous(frame().topLeft(), QSizeF(resize->oldSize()));
            onBoundsChanged(0, previous, previous, frame());
            return false;
        }
        default:
            return XControl::HandleEvent(event);
    }
}

QPointF XIconBrowser::windowPointOf(const QPointF& local) const {
    return local + frame().topLeft();
}

// The old link is cut before the new one is made. In the other order, setting the same object
// again would leave it without a browser. The same holds for the two setters below; none of them
// recounts the items or adjusts the selection itself.
void XIconBrowser::setDelegate(XDelegate* delegate) {
    if (mDelegate) mDelegate->setBrowser(nullptr);
    mDelegate = delegate;
    if (mDelegate) mDelegate->setBrowser(this);
}

void XIconBrowser::setDataSource(XDataSource* source) {
    if (mDataSource) mDataSource->setBrowser(nullptr);
    mDataSource = source;
    if (mDataSource) mDataSource->setBrowser(this);
}

void XIconBrowser::setRenderer(XRenderer* renderer) {
    if (mRenderer) mRenderer->setBrowser(nullptr);
    mRenderer = renderer;
    if (mRenderer) mRenderer->setBrowser(this);
}

// A negative count from the source is treated as an empty grid.
int XIconBrowser::itemCount() const {
    return mDataSource ? std::max(0, mDataSource->numberOfItems()) : 0;
}

void XIconBrowser::setNumberOfItemsInRow(int count) {
    // The value is a divisor later, so it must be at least 1, and it has to fit into 16 bits.
    const UInt16 perRow = static_cast<UInt16>(std::clamp(count, 1, 0xFFFF));
    if (perRow == mItemsPerRow) return;
    mItemsPerRow = perRow;
    _adjustContentGeometry();
    // The scroll offset is kept in pixels, so new cell sizes put other items in view. At 300
    // pixels down, 4 cells of 100 in a row show item 12 at the top, while 8 cells of 50 show item
    // 48. Selecting again with scrolling brings the chosen item back.
    if (hasSelection()) selectItemAtIndex(mSelectedIndex, true);
    _forceRedisplay();
}

int XIconBrowser::numberOfRows() const {
    // Rounds up so that a partly filled row counts: 10 items at 4 in a row give (10 + 3) / 4 = 3
    // rows.
    return mDataSource ? (itemCount() + mItemsPerRow - 1) / mItemsPerRow : 0;
}

int XIconBrowser::numberOfRowsVisible() const {
    if (mItemSize.height() <= 0) return 0;
    // Counts whole rows only: an interior 360 high with cells of 100 gives 3.
    return std::max(0, static_cast<int>(std::floor(interiorFrame().height() / mItemSize.height())));
}

int XIconBrowser::rowAtCanvasPoint(const QPointF& point) const {
    if (mItemSize.height() <= 0) return 0;
    // A point exactly on a boundary belongs to the row above it: with rows of 100, y = 100 gives
    // row 0 and y = 101 gives row 1. There is no upper limit, so callers must check the row or the
    // index made from it.
    return std::max(0, static_cast<int>(std::ceil(point.y() / mItemSize.height())) - 1);
}

int XIconBrowser::columnAtCanvasPoint(const QPointF& point) const {
    if (mItemSize.width() <= 0) return 0;
    // Unlike the row, the column is clamped at both ends, so a point to the right of the last
    // column still gives that column.
    return std::clamp(static_cast<int>(std::ceil(point.x() / mItemSize.width())) - 1, 0, mItemsPerRow - 1);
}

QRectF XIconBrowser::canvasRectForItem(int index) const {
    return {columnForItemAtIndex(index) * mItemSize.width(), rowForItemAtIndex(index) * mItemSize.height(),
            mItemSize.width(), mItemSize.height()};
}

QRectF XIconBrowser::canvasRectEnclosingItems(const std::vector<int>& indexes) const {
    QRectF enclosing;
    for (const int index : indexes)
        enclosing = enclosing.isNull() ? canvasRectForItem(index) : enclosing.united(canvasRectForItem(index));
    return enclosing;
}

std::vector<int> XIconBrowser::itemsInCanvasRect(const QRectF& rect) const {
    std::vector<int> items;
    const int count = itemCount();
    const int firstRow = rowAtCanvasPoint(rect.topLeft());
    const int lastRow = rowAtCanvasPoint(rect.bottomRight());
    const int firstColumn = columnAtCanvasPoint(rect.topLeft());
    const int lastColumn = columnAtCanvasPoint(rect.bottomRight());
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int index = itemIndexAtRowColumn(row, column);
            // Drops the blank places of a last row that is not full: with 10 items at 4 in a row,
            // places 10 and 11 are left out.
            if (index >= 0 && index < count) items.push_back(index);
        }
    }
    return items;
}

// Worked out from the widget on each call, in window coordinates, so it follows moves of the
// widget or its parents.
QRectF XIconBrowser::frame() const {
    const QWidget* control = MacControl();
    return {QPointF(control->mapTo(control->window(), QPoint())), QSizeF(control->size())};
}

void XIconBrowser::setFrame(const QRectF& frame) {
    QWidget* control = MacControl();
    const QRect rect = frame.toAlignedRect();
    // Qt geometry is relative to the parent, while the given frame is relative to the window. A
    // widget without a parent uses the corner as it is.
    const QPoint topLeft =
        control->parentWidget() ? control->parentWidget()->mapFrom(control->window(), rect.topLeft()) : rect.topLeft();
    control->setGeometry(QRect(topLeft, rect.size()));
}

void XIconBrowser::setNeedsDisplayInRect(const QRectF& windowRect, bool needsDisplay) {
    const QRectF part = windowRect.intersected(frame());
    if (!needsDisplay || part.isEmpty()) return;
    // Only queues a paint, in widget coordinates; _forceRedisplay paints at once.
    MacControl()->update(part.translated(-frame().topLeft()).toAlignedRect());
}

// For changed contents with the same number of items. Row count and scroll range are not worked
// out again here; noteNumberOfItemsChanged does that.
void XIconBrowser::reloadData() {
    setNeedsDisplayInRect(interiorFrame(), true);
    _adjustSelection(-2);
}

void XIconBrowser::noteNumberOfItemsChanged() {
    _adjustContentGeometry();
    // After the change an index may stand for another item, so the old choice is dropped instead
    // of being carried over.
    mSelectedIndex = -1;
    _adjustSelection(-2);
}

void XIconBrowser::setEmptySelectionAllowed(bool allowed) {
    mEmptySelectionAllowed = allowed;
    // Once empty selection is forbidden, the re-check looks for an item to select straight away.
    _adjustSelection(-2);
}

void XIconBrowser::unselectAllItems() {
    if (mEmptySelectionAllowed) _adjustSelection(-1);
}

void XIconBrowser::selectItemAtIndex(int index, bool scroll) {
    // Choosing the selected item again still goes on when scrolling is asked for, since the item
    // may have left the view.
    if (!mDataSource || (index == mSelectedIndex && !scroll)) return;
    if (index < 0 || index >= itemCount()) {
        unselectAllItems();
        return;
    }
    if (scroll) makeItemAtIndexVisible(index);
    _adjustSelection(index);
    // The delegate may have moved the choice to another item, so the one really selected is
    // brought into view as well.
    if (scroll && hasSelection()) makeItemAtIndexVisible(mSelectedIndex);
}

// Scrolls by the smallest distance that shows the whole cell. With canvas 250 to 610 in view and a
// cell from 600 to 700, the cell sticks out by 90, so the canvas top goes from -250 to -340 and
// the view shows 340 to 700.
void XIconBrowser::makeItemAtIndexVisible(int index) {
    if (index < 0 || index >= itemCount()) return;
    const QRectF visible = controlRectToCanvas(interiorBounds());
    const QRectF cell = canvasRectForItem(index);
    if (cell.top() >= visible.top() && cell.bottom() <= visible.bottom()) return;
    if (cell.top() < visible.top()) {
        mCanvasBounds.moveTop(-cell.top());
    } else {
        mCanvasBounds.moveTop(mCanvasBounds.top() - (cell.bottom() - visible.bottom()));
    }
    _adjustContentGeometry();
    setNeedsDisplayInRect(interiorFrame(), true);
}

void XIconBrowser::_adjustContentGeometry() {
    const QRectF interior = interiorBounds();
    const QRectF before = mCanvasBounds;
    const double width = std::max(0.0, interior.width()) / mItemsPerRow;
    // Cells are square, but no higher than the view, unless the delegate decides on another size.
    QSizeF size(width, std::min(width, std::max(0.0, interior.height())));
    if (mDelegate) size = mDelegate->adjustItemSize(size);
    mItemSize = size;
    mCanvasBounds.setSize(QSizeF(mItemsPerRow * size.width(), numberOfRows() * size.height()));
    mCanvasBounds.moveLeft(0);
    // No gap below the last row while the grid could fill the view, and never a start below the top.
    if (interior.height() > mCanvasBounds.top() + mCanvasBounds.height()) {
        // With a view 360 high and a canvas 500 high at -200, only 300 remain below the top, so it
        // moves to -140. A canvas only 200 high would land at 160 here, which the next check
        // brings back to 0; the two checks must stay in this order.
        mCanvasBounds.moveTop(interior.height() - mCanvasBounds.height());
    }
    if (mCanvasBounds.top() > 0) mCanvasBounds.moveTop(0);
    if (mCanvasBounds != before) setNeedsDisplayInRect(exteriorFrame(), true);
    if (!mScroller) return;
    auto* bar = static_cast<QScrollBar*>(mScroller->MacControl());
    // Setting the bar would otherwise report a new value, which leads through
    // onScrollerValueChanged back into this method.
    const QSignalBlocker quiet(bar);
    bar->setMinimum(0);
    bar->setMaximum(static_cast<int>(std::ceil(mCanvasBounds.height() - interior.height())));
    bar->setValue(static_cast<int>(std::ceil(-mCanvasBounds.top())));
    bar->setPageStep(std::max(1, static_cast<int>(std::ceil(interior.height()))));
    bar->setSingleStep(std::max(1, static_cast<int>(std::floor(mItemSize.height()))));
    bar->setEnabled(bar->maximum() > 0);
}

// Settles the selection: -2 checks the present one again, -1 asks for none, and an index outside
// the grid counts as none. A refused item passes the choice on in the direction of the move: going
// from 5 to a refused 4 tries 3 next. If no item that way is accepted, nothing is selected.
void XIconBrowser::_adjustSelection(int requested) {
    if (!mDataSource) return;
    const int old = mSelectedIndex;
    const int last = itemCount() - 1;
    if (requested != -2) {
        mSelectedIndex = requested;
        if (mSelectedIndex < -1 || mSelectedIndex > last) mSelectedIndex = -1;
    }
    // A re-check (-2) is no move, and looks forwards: the first item that may be chosen is the first one after it.
    const bool forwards = requested == -2 || requested >= old;
    int candidate = mSelectedIndex;
    if (candidate == -1 && !mEmptySelectionAllowed) {
        // The canvas point (1, 1) lies in the first cell however far the view is scrolled, so the
        // search starts at the first item.
        candidate = last >= 0 ? itemIndexAtRowColumn(rowAtCanvasPoint({1, 1}), columnAtCanvasPoint({1, 1})) : -1;
    }
    if (mDelegate && candidate >= 0) {
        for (int index = candidate; index >= 0 && index <= last; index += forwards ? 1 : -1) {
            if (mDelegate->shouldSelectItem(index)) {
                mSelectedIndex = index;
                break;
            }
        }
        if (mSelectedIndex >= 0 && !mDelegate->shouldSelectItem(mSelectedIndex)) mSelectedIndex = -1;
    }
    if (mSelectedIndex != old) {
        if (old >= 0) setNeedsDisplayInControlRect(canvasRectToControl(canvasRectForItem(old)), true);
        if (mSelectedIndex >= 0) {
            setNeedsDisplayInControlRect(canvasRectToControl(canvasRectForItem(mSelectedIndex)), true);
        }
    }
    // Compared with the index last reported, not with old, because changes made while mNotify is
    // off go unreported. If the selection went from 3 to 5 in silence, old is already 5 at the
    // release, yet 5 still differs from the reported 3. The new index is stored before the call,
    // so a nested selection of the same item does not report it again.
    if (mNotify && mDelegate && mSelectedIndex != mLastNotifiedIndex) {
        mLastNotifiedIndex = mSelectedIndex;
        mDelegate->noteSelectionChanged();
    }
}

void XIconBrowser::_forceRedisplay() {
    MacControl()->repaint();
}

// Home, End and the page keys scroll and leave the selection alone; the arrows move the selection.
// True means the key was taken, which also holds for arrows in an empty grid.
bool XIconBrowser::onKeyDown(char character) {
    if (!mDataSource) return false;
    const int count = itemCount();
    const int visibleRows = numberOfRowsVisible();
    const QRectF visible = controlRectToCanvas(interiorBounds());
    switch (character) {
        case platform::kHomeCharacter:
            makeItemAtIndexVisible(0);
            return true;
        case platform::kEndCharacter:
            makeItemAtIndexVisible(count - 1);
            return true;
        case platform::kPageUpCharacter: {
            const int bottom = rowAtCanvasPoint(visible.bottomLeft());
            makeItemAtIndexVisible(bottom > visibleRows ? itemIndexAtRowColumn(bottom - visibleRows - 1, 0) : 0);
            return true;
        }
        case platform::kPageDownCharacter: {
            const int top = rowAtCanvasPoint(visible.topLeft());
            const int row = std::min(top + visibleRows + 1, std::max(0, numberOfRows() - 1));
            makeItemAtIndexVisible(itemIndexAtRowColumn(row, 0));
            return true;
        }
        case platform::kLeftCharacter:
        case platform::kRightCharacter:
        case platform::kUpCharacter:
        case platform::kDownCharacter:
            break;
        default:
            return false;
    }
    if (count == 0) return true;
    int index = 0;
    if (!hasSelection()) {
        // With nothing selected, Left and Up start at the last item, Right and Down at the first.
        index = character == platform::kLeftCharacter || character == platform::kUpCharacter ? count - 1 : 0;
    } else {
        int row = rowForItemAtIndex(mSelectedIndex);
        int column = columnForItemAtIndex(mSelectedIndex);
        if (character == platform::kLeftCharacter) --column;
        if (character == platform::kRightCharacter) ++column;
        if (character == platform::kUpCharacter) --row;
        if (character == platform::kDownCharacter) ++row;
        // Left and Right run on across row ends. With 4 in a row, Left from item 4 gives row 1,
        // column -1, which becomes row 0, column 3: item 3.
        if (column < 0) {
            --row;
            column = mItemsPerRow - 1;
        } else if (column >= mItemsPerRow) {
            ++row;
            column = 0;
        }
        const int lastRow = numberOfRows() - 1;
        if (row < 0) {
            index = 0;
        } else if (row > lastRow && character == platform::kRightCharacter) {
            // Past the end of a full last row: the last item, as in a row that is not full.
            index = count - 1;
        } else {
            index = itemIndexAtRowColumn(std::min(row, lastRow), column);
        }
        // Keeps the index off the blank places of the last row: with 10 items at 4 in a row, Down
        // from item 7 aims at 11 and ends on 9.
        index = std::min(index, count - 1);
    }
    selectItemAtIndex(index, true);
    return true;
}

bool XIconBrowser::onMouseDown(const QPointF&, UInt32, UInt16 button, UInt32 clickCount) {
    // A single click returns false here, which lets HandleEvent go on to follow it. The double
    // action also needs something to be selected already.
    if (button != 1 || clickCount < 2 || !hasSelection()) return false;
    postDoubleAction();
    return true;
}

void XIconBrowser::onMouseWheel(const QPointF&, UInt32, UInt16 axis, long delta) {
    if (axis != 1 || mCanvasBounds.height() <= interiorFrame().height() || !mScroller) return;
    // One line is a sixth of a cell, so 3 lines over cells 120 high scroll by 60 pixels. A
    // positive delta lowers the value and so moves towards the top.
    const int value = mScroller->GetValue() - static_cast<int>(delta * mItemSize.height() / 6);
    auto* bar = static_cast<QScrollBar*>(mScroller->MacControl());
    {
        // The bar stays quiet so that the explicit call below is the only one that scrolls and
        // repaints.
        const QSignalBlocker quiet(bar);
        bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
    }
    onScrollerValueChanged(mScroller.get());
}

short XIconBrowser::onHitTest(const QPointF& windowPoint) {
    return interiorFrame().contains(windowPoint) ? kContentPart : 0;
}

// Part 0 drops the focus, kContentPart takes it, and -1 or -2 switches it over.
short XIconBrowser::onSetFocusPart(short part, bool) {
    bool focused = mFocused;
    if (part == 0) focused = false;
    if (part == kContentPart) focused = true;
    if (part == -1 || part == -2) focused = !focused;
    if (focused != mFocused) {
        // Stored before the widget's focus is changed: setFocus and clearFocus can send focus
        // events that call this method again, and the nested call then finds nothing to change.
        mFocused = focused;
        QWidget* control = MacControl();
        if (focused && !control->hasFocus()) control->setFocus(Qt::OtherFocusReason);
        if (!focused && control->hasFocus()) control->clearFocus();
        setNeedsDisplayInRect(frame(), true);
    }
    return onGetFocusPart();
}

void XIconBrowser::onScrollerValueChanged(XControl* scroller) {
    // The bar holds the distance scrolled down and the canvas top its negative: a value of 140
    // gives -140. The geometry step then limits the offset and writes it back to the bar.
    mCanvasBounds.moveTop(-scroller->GetValue());
    _adjustContentGeometry();
    _forceRedisplay();
}

void XIconBrowser::onBoundsChanged(UInt32, const QRectF&, const QRectF&, const QRectF& current) {
    if (mScroller) {
        // The margin of 3 has to match _installScroller, or the bar would jump at the first
        // resize.
        const QRect bounds = QRectF(QPointF(), current.size()).toAlignedRect().adjusted(3, 3, -3, -3);
        QWidget* bar = mScroller->MacControl();
        bar->setGeometry(bounds.right() + 1 - bar->width(), bounds.top(), bar->width(), bounds.height());
    }
    _adjustContentGeometry();
    setNeedsDisplayInRect(frame(), true);
}

// Does not wait for the button to come up: it records the press, handles its first step and
// returns. Later move and release events carry on from mTracking.
short XIconBrowser::onTrack(UInt32& modifiers, const QPointF& windowPoint) {
    if (itemCount() == 0) return 0;
    mTracking = Tracking{};
    mTracking.active = true;
    mTracking.start = mSelectedIndex;
    mTracking.chosen = mSelectedIndex;
    mTracking.modifiers = modifiers;
    onSetFocusPart(kContentPart, false);
    // Turned off after the focus change and before the first step; the release turns it on again.
    mNotify = false;
    _trackMouse(TrackStep::kEntered, windowPoint);
    return kContentPart;
}

void XIconBrowser::_trackMouse(TrackStep step, const QPointF& windowPoint) {
    // Goes back to the item this drag is tied to. If no item has been tied yet, that is the
    // selection from before the press.
    const auto holdLocked = [this] {
        if (mTracking.locked < 0) mTracking.locked = mTracking.start;
        selectItemAtIndex(mTracking.locked, false);
    };
    switch (step) {
        case TrackStep::kEntered: {
            const QPointF canvas = controlPointToCanvas(windowPointToControl(windowPoint));
            const int row = rowAtCanvasPoint(canvas);
            const int index = itemIndexAtRowColumn(row, columnAtCanvasPoint(canvas));
            // The range is tested first, so the delegate is asked only about indexes that exist.
            const bool selectable =
                row < numberOfRows() && index < itemCount() && (!mDelegate || mDelegate->shouldSelectItem(index));
            mTracking.inside = true;
            if (!selectable) {
                holdLocked();
            } else if (mEmptySelectionAllowed) {
                unselectAllItems();
            } else {
                // The first item reached ties the drag: after a press on item 5, moving over item
                // 6 selects 5 again.
                if (mTracking.locked < 0) mTracking.locked = index;
                selectItemAtIndex(mTracking.locked, true);
            }
            break;
        }
        case TrackStep::kExited:
            mTracking.inside = false;
            holdLocked();
            break;
        case TrackStep::kReleased: {
            // Needed before the final selection, or that would go unreported too. The selection
            // asks for scrolling because the chosen item is usually selected already, and without
            // it selectItemAtIndex would return before anything is reported.
            mNotify = true;
            const short part = interiorFrame().contains(windowPoint) ? kContentPart : 0;
            // Copied out before mTracking is reset, so that the delegate and onHit run with the
            // tracking already ended.
            const int chosen = mTracking.chosen;
            const UInt32 modifiers = mTracking.modifiers;
            mTracking = Tracking{};
            // The delegate hears of the click's result once, and only when the selection changed.
            selectItemAtIndex(chosen, true);
            onHit(modifiers, part);
            break;
        }
    }
    // Remembers the result of each step for the release, which has just reset mTracking and must
    // not write into it.
    if (step != TrackStep::kReleased) mTracking.chosen = mSelectedIndex;
    _forceRedisplay();
}

void XIconBrowser::onDraw(QPaintDevice* port) {
    XStCGContext context(port);
    XStPortSaver portState(context);
    XStPortClipState clip(context);
    // The room round the exterior frame shows the window behind, and the focus ring while the control has the keys.
    {
        XStCGContextState state(context);
        const QRectF whole(QPointF(), frame().size());
        const QPalette& palette = MacControl()->palette();
        // The ring needs both the focus and an active window, so it disappears while another
        // window is in front.
        if (mFocused && MacControl()->isActiveWindow()) {
            context.context().setRenderHint(QPainter::Antialiasing);
            context.context().setPen(QPen(palette.color(QPalette::Highlight), focusThickness()));
            context.context().drawRoundedRect(whole.adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
        }
    }
    // Control coordinates start at the exterior frame, which lies inside the room for the focus ring.
    const auto inset = static_cast<short>(focusThickness());
    {
        XStPortOriginState origin(-inset, -inset, context);
        clip.intersect(exteriorBounds().toAlignedRect());
        XStCGContextState state(context);
        renderExterior(context);
    }
    // Intersecting can only narrow a clip, so the exterior's clip is lifted before the interior
    // sets its own.
    clip.restore();
    {
        XStPortOriginState origin(-inset, -inset, context);
        clip.intersect(interiorBounds().toAlignedRect());
        XStCGContextState state(context);
        renderInterior(context);
    }
}

void XIconBrowser::renderExterior(QPainter& context) {
    const QRectF bounds = exteriorBounds();
    context.fillRect(bounds, Qt::white);
    // The list-box frame, paler while the window is not in front.
    const bool active = IsEnabled() && MacControl()->isActiveWindow();
    context.setPen(active ? QColor(0x90, 0x90, 0x90) : QColor(0xC8, 0xC8, 0xC8));
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, so both are
    // shortened by 1 to stay inside the bounds.
    context.drawRect(bounds.adjusted(0, 0, -1, -1));
}

void XIconBrowser::renderInterior(QPainter& context) {
    if (!mDataSource || !mRenderer) return;
    // Only items that touch the visible part are drawn, so the cost of a paint depends on the view
    // and not on the size of the library.
    for (const int index : itemsInCanvasRect(controlRectToCanvas(interiorBounds()))) {
        const QRect cell = CGRectMakeQDRect(canvasRectToControl(canvasRectForItem(index)));
        XStPortOriginState origin(context);
        // Puts the cell's corner at (0, 0), so a renderer need not know where its item stands. The
        // savers end with each turn of the loop and undo shift, clip and painter state before the
        // next item.
        origin.offset(static_cast<short>(-cell.left()), static_cast<short>(-cell.top()));
        XStPortClipState clip(context);
        clip.intersect(QRect(QPoint(), cell.size()));
        XStCGContextState state(context);
        renderItem(context, QRectF(QPointF(), QSizeF(cell.size())), index);
    }
}

void XIconBrowser::renderItem(QPainter& context, const QRectF& cell, int index) {
    if (!mRenderer || !mDataSource) return;
    XRenderer::itemState state = index == mSelectedIndex ? XRenderer::kSelected : XRenderer::kNormal;
    // Refusal wins over selection. The delegate is asked for each item on each paint, so its
    // answer should be quick.
    if (mDelegate && !mDelegate->shouldSelectItem(index)) state = XRenderer::kDisabled;
    mRenderer->renderItem(context, cell, state, mDataSource->userDataForItemAtIndex(index));
}
