#pragma once

#include "Gravix/BasicTypes.h"
#include "Tintora/application/messaging/CBroadcaster.h"
#include "Tintora/application/messaging/CListener.h"

namespace Tintora {

// The mouse messages are received, with a point in layout coordinates in their data word; kModalStateChanged is
// broadcast when a dialog opens over the screen and when the last one closes.
enum class WindowMessage : FourCC { kMouseMoved = 55, kMouseDown = 60, kModalStateChanged = "dlgS"_cc };

// The main window as every level reaches it: the dialogs drawn over its screen, the menu command that runs in it, what
// it broadcasts, and the mouse messages that it receives. RDisplayWindow is the one object of this class while it is
// open.
class MainWindow : public CBroadcaster, public CListener {
public:
    // Null while no main window is open.
    static MainWindow* Find();

    // A dialog that is drawn on the screen brackets its life with these. Menu commands are refused meanwhile.
    virtual void BeginModal() = 0;
    virtual void EndModal() = 0;
    // Whether such a dialog holds the window.
    virtual bool IsBusy() const = 0;
    // Above zero while a menu command runs.
    virtual int GetCommandDepth() const = 0;
    // A point of the screen in the window's own coordinates.
    virtual Point ScreenToWindow(Point point) const = 0;

protected:
    MainWindow() = default;
    ~MainWindow() override = default;
    // The main window, once it is whole, and null before it goes.
    static void SetOpen(MainWindow* window);
};

}  // namespace Tintora
