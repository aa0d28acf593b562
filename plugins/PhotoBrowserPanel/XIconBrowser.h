#pragma once

// A scrolling grid of pictures, a number of them to a row, of which one can be chosen with the mouse or the arrow
// keys. What it shows comes from its data source, how each cell looks from its renderer, and which cells may be
// chosen from its delegate. A double click sends the double-click command to the window.

#include <QPointer>
#include <QRectF>
#include <memory>

#include "frameworks/QNDiAppsImport/XControl.h"

class QPainter;

class XIconBrowser {
public:
    enum class itemState { kNormal, kDisabled, kSelected };

    class XDataSource {
    public:
        virtual ~XDataSource() = default;
        virtual int numberOfItems() = 0;
        virtual void* userDataForItemAtIndex(int index) = 0;
    };
    class XRenderer {
    public:
        virtual ~XRenderer() = default;
        virtual void renderItem(QPainter& context, const QRectF& cell, itemState state, void* userData) = 0;
    };
    class XDelegate {
    public:
        virtual ~XDelegate() = default;
        virtual QSizeF adjustItemSize(const QSizeF& size) { return size; }
        virtual bool shouldSelectItem(int) { return true; }
        virtual void noteSelectionChanged() {}
    };

    // Fills the window's placeholder "SIGN:id"; throws kErrUnknownControl without one.
    XIconBrowser(XWindow& window, UInt32 signature, UInt32 id);
    virtual ~XIconBrowser();
    XIconBrowser(const XIconBrowser&) = delete;
    XIconBrowser& operator=(const XIconBrowser&) = delete;

    virtual void PostConstructor() {}

    void setDataSource(XDataSource* source) { mDataSource = source; }
    void setRenderer(XRenderer* renderer) { mRenderer = renderer; }
    void setDelegate(XDelegate* delegate) { mDelegate = delegate; }
    XDataSource* dataSource() const { return mDataSource; }
    void setDoubleAction(UInt32 command) { mDoubleAction = command; }
    UInt32 doubleAction() const { return mDoubleAction; }
    void postDoubleAction();

    int numberOfItemsInRow() const { return mItemsInRow; }
    // 0 counts as 1. The selection stays in view.
    void setNumberOfItemsInRow(int count);
    QSizeF itemSize() const;
    int numberOfRows() const;
    int itemIndexAtRowColumn(int row, int column) const { return column + row * mItemsInRow; }
    QRectF canvasRectForItem(int index) const;
    // The items whose cells lie at least partly in the visible part of the canvas.
    std::vector<int> visibleItems() const;

    void reloadData();
    void noteNumberOfItemsChanged();
    bool hasSelection() const { return mSelected >= 0; }
    int selectedItemIndex() const { return mSelected; }
    bool emptySelectionAllowed() const { return mEmptySelectionAllowed; }
    void setEmptySelectionAllowed(bool allowed);
    // An index outside the items clears the selection, where that is allowed.
    void selectItemAtIndex(int index, bool scroll);
    void makeItemAtIndexVisible(int index);

    QWidget* widget() const;

private:
    class Canvas;
    friend class Canvas;

    void adjustSelection(int wanted);

    std::unique_ptr<Canvas> mCanvas;
    XWindow& mWindow;
    XDataSource* mDataSource = nullptr;
    XRenderer* mRenderer = nullptr;
    XDelegate* mDelegate = nullptr;
    UInt32 mDoubleAction = 0;
    int mItemsInRow = 4;
    int mSelected = -1;
    bool mEmptySelectionAllowed = true;
};
