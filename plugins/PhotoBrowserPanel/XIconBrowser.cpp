#include "plugins/PhotoBrowserPanel/XIconBrowser.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

class XIconBrowser::Canvas : public QAbstractScrollArea {
public:
    explicit Canvas(XIconBrowser& owner) : mOwner(owner) {
        setFocusPolicy(Qt::StrongFocus);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        viewport()->setBackgroundRole(QPalette::Base);
        viewport()->setAutoFillBackground(true);
    }
    void Layout() {
        const double height = mOwner.itemSize().height();
        const int content = static_cast<int>(std::ceil(mOwner.numberOfRows() * height));
        verticalScrollBar()->setRange(0, std::max(0, content - viewport()->height()));
        verticalScrollBar()->setPageStep(viewport()->height());
        verticalScrollBar()->setSingleStep(std::max(1, static_cast<int>(height / 4)));
        viewport()->update();
    }
    double Top() const { return verticalScrollBar()->value(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        if (!mOwner.mRenderer || !mOwner.mDataSource) return;
        for (const int index : mOwner.visibleItems()) {
            const QRectF cell = mOwner.canvasRectForItem(index).translated(0, -Top());
            const itemState state = index == mOwner.mSelected ? itemState::kSelected
                                    : !isEnabled()            ? itemState::kDisabled
                                                              : itemState::kNormal;
            painter.save();
            mOwner.mRenderer->renderItem(painter, cell, state, mOwner.mDataSource->userDataForItemAtIndex(index));
            painter.restore();
        }
    }
    void resizeEvent(QResizeEvent* event) override {
        QAbstractScrollArea::resizeEvent(event);
        Layout();
    }
    void scrollContentsBy(int, int) override { viewport()->update(); }
    int IndexAt(QPointF point) const {
        const QSizeF size = mOwner.itemSize();
        const int row = static_cast<int>((point.y() + Top()) / size.height());
        const int column = std::clamp(static_cast<int>(point.x() / size.width()), 0, mOwner.mItemsInRow - 1);
        const int index = mOwner.itemIndexAtRowColumn(row, column);
        const int count = mOwner.mDataSource ? mOwner.mDataSource->numberOfItems() : 0;
        return index < count ? index : -1;
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        const int index = IndexAt(event->position());
        if (index >= 0) mOwner.selectItemAtIndex(index, true);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && IndexAt(event->position()) >= 0 && mOwner.hasSelection()) {
            mOwner.postDoubleAction();
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        const int step = event->key() == Qt::Key_Left    ? -1
                         : event->key() == Qt::Key_Right ? 1
                         : event->key() == Qt::Key_Up    ? -mOwner.mItemsInRow
                         : event->key() == Qt::Key_Down  ? mOwner.mItemsInRow
                                                         : 0;
        const int count = mOwner.mDataSource ? mOwner.mDataSource->numberOfItems() : 0;
        if (step == 0 || count == 0) {
            QAbstractScrollArea::keyPressEvent(event);
            return;
        }
        const int from = mOwner.mSelected < 0 ? (step > 0 ? -step : count - step) : mOwner.mSelected;
        mOwner.selectItemAtIndex(std::clamp(from + step, 0, count - 1), true);
    }

private:
    XIconBrowser& mOwner;
};

XIconBrowser::XIconBrowser(XWindow& window, UInt32 signature, UInt32 id) : mWindow(window) {
    QWidget* placeholder = window.FindControl(signature, id);
    if (!placeholder) throw kErrUnknownControl;
    mCanvas = std::make_unique<Canvas>(*this);
    auto* layout = placeholder->layout() ? placeholder->layout() : new QVBoxLayout(placeholder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mCanvas.get());
}

XIconBrowser::~XIconBrowser() {
    if (mCanvas) mCanvas.release()->deleteLater();
}

QWidget* XIconBrowser::widget() const {
    return mCanvas.get();
}

void XIconBrowser::postDoubleAction() {
    if (mDoubleAction != 0) mWindow.SendCommand(mDoubleAction);
}

void XIconBrowser::setNumberOfItemsInRow(int count) {
    count = std::max(1, count);
    if (count == mItemsInRow) return;
    mItemsInRow = count;
    mCanvas->Layout();
    if (hasSelection()) makeItemAtIndexVisible(mSelected);
    mCanvas->viewport()->repaint();
}

QSizeF XIconBrowser::itemSize() const {
    const double width = std::max(1, mCanvas->viewport()->width()) / static_cast<double>(mItemsInRow);
    const QSizeF size(width, width);
    return mDelegate ? mDelegate->adjustItemSize(size) : size;
}

int XIconBrowser::numberOfRows() const {
    const int count = mDataSource ? mDataSource->numberOfItems() : 0;
    return (count + mItemsInRow - 1) / mItemsInRow;
}

QRectF XIconBrowser::canvasRectForItem(int index) const {
    const QSizeF size = itemSize();
    return {(index % mItemsInRow) * size.width(), (index / mItemsInRow) * size.height(), size.width(), size.height()};
}

std::vector<int> XIconBrowser::visibleItems() const {
    std::vector<int> items;
    const int count = mDataSource ? mDataSource->numberOfItems() : 0;
    const double height = itemSize().height();
    if (count == 0 || height <= 0) return items;
    const int first = static_cast<int>(mCanvas->Top() / height);
    const int last = static_cast<int>((mCanvas->Top() + mCanvas->viewport()->height()) / height);
    for (int row = first; row <= last; ++row) {
        for (int column = 0; column < mItemsInRow; ++column) {
            const int index = itemIndexAtRowColumn(row, column);
            if (index < count) items.push_back(index);
        }
    }
    return items;
}

void XIconBrowser::reloadData() {
    mCanvas->viewport()->update();
    adjustSelection(-2);
}

void XIconBrowser::noteNumberOfItemsChanged() {
    mCanvas->Layout();
    mSelected = -1;
    adjustSelection(-2);
}

void XIconBrowser::setEmptySelectionAllowed(bool allowed) {
    mEmptySelectionAllowed = allowed;
    adjustSelection(-2);
}

void XIconBrowser::selectItemAtIndex(int index, bool scroll) {
    if (!mDataSource || (index == mSelected && !scroll)) return;
    if (index < 0 || index >= mDataSource->numberOfItems()) {
        if (mEmptySelectionAllowed) adjustSelection(-1);
        return;
    }
    if (scroll) makeItemAtIndexVisible(index);
    adjustSelection(index);
}

void XIconBrowser::makeItemAtIndexVisible(int index) {
    const QRectF cell = canvasRectForItem(index);
    QScrollBar* bar = mCanvas->verticalScrollBar();
    if (cell.top() < bar->value()) {
        bar->setValue(static_cast<int>(cell.top()));
    } else if (cell.bottom() > bar->value() + mCanvas->viewport()->height()) {
        bar->setValue(static_cast<int>(std::ceil(cell.bottom())) - mCanvas->viewport()->height());
    }
}

// -1 clears, -2 keeps what may stay; an item that may not be chosen is not. Without an empty selection the first item
// that may be chosen is.
void XIconBrowser::adjustSelection(int wanted) {
    const int count = mDataSource ? mDataSource->numberOfItems() : 0;
    int chosen = wanted == -2 ? mSelected : wanted;
    if (chosen >= count || (chosen >= 0 && mDelegate && !mDelegate->shouldSelectItem(chosen))) {
        chosen = wanted == -2 ? -1 : mSelected;
    }
    if (chosen < 0 && !mEmptySelectionAllowed) {
        for (int index = 0; index < count && chosen < 0; ++index) {
            if (!mDelegate || mDelegate->shouldSelectItem(index)) chosen = index;
        }
    }
    if (chosen == mSelected) return;
    mSelected = chosen;
    mCanvas->viewport()->update();
    if (mDelegate) mDelegate->noteSelectionChanged();
}
