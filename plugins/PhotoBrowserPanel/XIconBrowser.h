#pragma once

// A scrolling grid of pictures, a number of them to a row, of which one can be chosen with the mouse or the arrow
// keys. What it shows comes from its data source, how each cell looks from its renderer, and which cells may be
// chosen from its delegate. A double click sends the double-click command.
//
// Coordinates: the frame is the control's rectangle in its window; the exterior frame leaves room for the focus ring
// round it, the interior frame leaves the scroll bar at the right. Control coordinates start at the exterior frame's
// top-left, canvas coordinates at the top-left of the whole grid, which scrolls under the interior.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <memory>
#include <vector>

#include "frameworks/QNDiAppsImport/XControl.h"

class QPainter;
class QPaintDevice;

// Sends one command to a target, or to the window of its sender when it has none.
class XActor {
public:
    XActor(UInt32 action = 0, XEventHandler* target = nullptr) : mAction(action), mTarget(target) {}
    virtual ~XActor() = default;

    XActor& setAction(UInt32 action) {
        mAction = action;
        return *this;
    }
    XActor& setTarget(XEventHandler* target) {
        mTarget = target;
        return *this;
    }
    UInt32 action() const { return mAction; }
    XEventHandler* target() const { return mTarget; }

    virtual void postAction() const;
    // The control the command comes from.
    virtual QWidget* HICommandSenderReference() const = 0;
    virtual UInt32 HICommandAttributes() const = 0;
    // False when no one handled it.
    static bool postHICommandToTarget(const XCommandEvent& command, XEventHandler* target);

private:
    UInt32 mAction = 0;
    XEventHandler* mTarget = nullptr;
};

class XIconBrowser : public XControl, private XActor {
public:
    // What each of the three helpers can reach of the browser it is installed in.
    class extras {
    public:
        XIconBrowser* browser() const { return mBrowser; }

    private:
        friend class XIconBrowser;
        void setBrowser(XIconBrowser* browser) { mBrowser = browser; }
        XIconBrowser* mBrowser = nullptr;
    };

    class XDataSource : public extras {
    public:
        virtual ~XDataSource() = default;
        virtual int numberOfItems() = 0;
        // What the renderer is given for the item.
        virtual void* userDataForItemAtIndex(int index) = 0;
    };
    class XRenderer : public extras {
    public:
        enum itemState { kNormal = 0, kDisabled = 1, kSelected = 2 };
        virtual ~XRenderer() = default;
        virtual void renderItem(QPainter& context, const QRectF& cell, itemState state, void* userData) = 0;
    };
    class XDelegate : public extras {
    public:
        virtual ~XDelegate() = default;
        virtual QSizeF adjustItemSize(const QSizeF& size) { return size; }
        virtual bool shouldSelectItem(int) { return true; }
        virtual void noteSelectionChanged() {}
    };

    // The part of the control that takes clicks and the keyboard focus.
    static constexpr short kContentPart = 129;

    // Takes over the window's placeholder "SIGN:id"; throws kErrUnknownControl without one.
    XIconBrowser(XWindow& window, UInt32 signature, UInt32 id);
    ~XIconBrowser() override;

    bool HandleEvent(QEvent* event) override;
    // Where a subclass installs its data source, delegate and renderer.
    virtual void PostConstructor() {}

    void setDelegate(XDelegate* delegate);
    void setDataSource(XDataSource* source);
    void setRenderer(XRenderer* renderer);
    XDelegate* delegate() const { return mDelegate; }
    XDataSource* dataSource() const { return mDataSource; }
    XRenderer* renderer() const { return mRenderer; }
    void setDoubleAction(UInt32 command) { setAction(command); }
    void setDoubleTarget(XEventHandler* target) { setTarget(target); }
    UInt32 doubleAction() const { return action(); }
    XEventHandler* doubleTarget() const { return target(); }
    void postDoubleAction() { postAction(); }
    QWidget* HICommandSenderReference() const override { return MacControl(); }
    // The command comes from a control.
    UInt32 HICommandAttributes() const override { return 2; }

    int numberOfItemsInRow() const { return mItemsPerRow; }
    // 0 counts as 1. The selection stays in view.
    void setNumberOfItemsInRow(int count);
    QSizeF itemSize() const { return mItemSize; }
    QRectF canvasBounds() const { return mCanvasBounds; }
    QSizeF canvasSize() const { return mCanvasBounds.size(); }
    int numberOfRows() const;
    int numberOfRowsVisible() const;
    int itemIndexAtRowColumn(int row, int column) const { return column + row * mItemsPerRow; }
    int rowForItemAtIndex(int index) const { return index / mItemsPerRow; }
    int columnForItemAtIndex(int index) const { return index % mItemsPerRow; }
    // A point on a boundary belongs to the cell above or to the left.
    int rowAtCanvasPoint(const QPointF& point) const;
    int columnAtCanvasPoint(const QPointF& point) const;
    QRectF canvasRectForItem(int index) const;
    QRectF canvasRectEnclosingItems(const std::vector<int>& indexes) const;
    std::vector<int> itemsInCanvasRect(const QRectF& rect) const;

    QRectF frame() const;
    void setFrame(const QRectF& frame);
    QRectF exteriorFrame() const {
        return frame().adjusted(focusThickness(), focusThickness(), -focusThickness(), -focusThickness());
    }
    QRectF exteriorBounds() const { return {QPointF(), exteriorFrame().size()}; }
    QRectF interiorFrame() const { return exteriorFrame().adjusted(0, 0, -scrollerThickness(), 0); }
    QRectF interiorBounds() const { return {QPointF(), interiorFrame().size()}; }
    static double focusThickness() { return 3.0; }
    static double scrollerThickness() { return 15.0; }
    QRectF controlRectToCanvas(const QRectF& rect) const { return rect.translated(-mCanvasBounds.topLeft()); }
    QRectF canvasRectToControl(const QRectF& rect) const { return rect.translated(mCanvasBounds.topLeft()); }
    QPointF controlPointToCanvas(const QPointF& point) const { return point - mCanvasBounds.topLeft(); }
    QPointF canvasPointToControl(const QPointF& point) const { return point + mCanvasBounds.topLeft(); }
    QRectF windowRectToControl(const QRectF& rect) const { return rect.translated(-exteriorFrame().topLeft()); }
    QRectF controlRectToWindow(const QRectF& rect) const { return rect.translated(exteriorFrame().topLeft()); }
    QPointF windowPointToControl(const QPointF& point) const { return point - exteriorFrame().topLeft(); }
    QPointF controlPointToWindow(const QPointF& point) const { return point + exteriorFrame().topLeft(); }
    // The part of the window rectangle inside the frame is drawn again soon. The window system cannot take back a
    // pending redraw, so false changes nothing.
    void setNeedsDisplayInRect(const QRectF& windowRect, bool needsDisplay);
    void setNeedsDisplayInControlRect(const QRectF& rect, bool needsDisplay) {
        setNeedsDisplayInRect(controlRectToWindow(rect), needsDisplay);
    }

    void reloadData();
    void noteNumberOfItemsChanged();

    bool hasSelection() const { return mSelectedIndex >= 0; }
    int selectedItemIndex() const { return mSelectedIndex; }
    bool emptySelectionAllowed() const { return mEmptySelectionAllowed; }
    void setEmptySelectionAllowed(bool allowed);
    void unselectAllItems();
    // An index outside the items clears the selection, where that is allowed.
    void selectItemAtIndex(int index, bool scroll);
    void makeItemAtIndexVisible(int index);

protected:
    virtual void renderExterior(QPainter& context);
    virtual void renderInterior(QPainter& context);
    virtual void renderItem(QPainter& context, const QRectF& cell, int index);
    virtual void onDraw(QPaintDevice* port);
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual void onBoundsChanged(UInt32 attributes, const QRectF& initial, const QRectF& previous,
                                 const QRectF& current);
    virtual short onHitTest(const QPointF& windowPoint);
    virtual void onHit(UInt32, short) {}
    // Starts following the mouse from a click at the window point; the moves and the release that follow go on with
    // it. Without items nothing is followed and the answer is 0.
    virtual short onTrack(UInt32& modifiers, const QPointF& windowPoint);
    // Character codes: 1 home, 4 end, 11 page up, 12 page down, 28-31 left, right, up, down.
    virtual bool onKeyDown(char character);
    virtual bool onMouseDown(const QPointF& windowPoint, UInt32 modifiers, UInt16 button, UInt32 clickCount);
    // Axis 1 is vertical; the delta is in lines, up positive.
    virtual void onMouseWheel(const QPointF& windowPoint, UInt32 modifiers, UInt16 axis, long delta);
    // 0 takes the focus away, 129 gives it, -1 and -2 move it on; the answer is 129 when focused.
    virtual short onSetFocusPart(short part, bool focusEverything);
    virtual short onGetFocusPart() const { return mFocused ? kContentPart : 0; }
    virtual void onScrollerValueChanged(XControl* scroller);

private:
    enum class TrackStep { kEntered, kExited, kReleased };

    void _installScroller();
    static void _handleLiveScroll(QWidget* scroller, int part);
    void _adjustContentGeometry();
    // -1 clears, -2 keeps the current index and checks it again.
    void _adjustSelection(int requested);
    void _forceRedisplay();
    void _trackMouse(TrackStep step, const QPointF& windowPoint);
    int itemCount() const;
    QPointF windowPointOf(const QPointF& local) const;

    XDelegate* mDelegate = nullptr;
    XDataSource* mDataSource = nullptr;
    XRenderer* mRenderer = nullptr;
    UInt16 mItemsPerRow = 2;
    QSizeF mItemSize;
    QRectF mCanvasBounds;
    std::unique_ptr<XControl> mScroller;
    bool mEmptySelectionAllowed = true;
    int mSelectedIndex = -1;
    int mLastNotifiedIndex = -10;
    bool mNotify = true;
    bool mFocused = false;

    // The mouse being followed after a click.
    struct Tracking {
        bool active = false;
        int start = -1;
        int locked = -1;
        int chosen = -1;
        bool inside = false;
        UInt32 modifiers = 0;
    } mTracking;
};
