#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "platform/events/TestDriver.h"
#include "platform/windows/Application.h"
#include "platform/windows/Menu.h"
#include "platform/windows/Window.h"

namespace platform {
namespace {

// The menus, open or closed, whose windows still hold a picture of what they show.
int MenusHoldingAPicture() {
    int holding = 0;
    for (const QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<const QMenu*>(widget) && widget->backingStore()) ++holding;
    return holding;
}

// A menu of the bar draws into a picture as big as itself, shared with the display. Once it closes, chosen from or
// not, nothing of the bar holds one until a menu opens again.
TEST(MenuBar, AClosedMenuHoldsNoPictureOfItsWindow) {
    StartApplication();
    Window screen({0, 0, 800, 600}, "Crayonia", {.fullScreen = true});
    screen.SetVisible(true);
    const bool wasVisible = IsMenuBarVisible();
    SetMenuBarVisible(true);
    Menu recent(2, "Recent");
    recent.items = {{.text = "Zebra"}};
    Menu file(1, "File");
    file.items = {{.text = "New"}, {.text = "Open Recent", .submenuId = 2}, {.text = "Print"}};
    InsertInMenuBar(file);

    struct Row {
        const char* what;
        const char* choose;  // Null: the menu is closed without a choice.
        bool throughTheSubmenu;
        int item;
        int heldWhileOpen;
    };
    for (const auto& [what, choose, throughTheSubmenu, item, heldWhileOpen] : {
             Row{"closed without a choice", nullptr, false, 0, 1},
             Row{"an item chosen", "Print", false, 3, 1},
             Row{"its submenu opened too", nullptr, true, 0, 2},
             Row{"opened again and closed", nullptr, false, 0, 1},
         }) {
        int held = -1;
        SetWaitHook([&](WaitReason) {
            auto* const open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!open) return;
            QMenu* const submenu = open->actions()[1]->menu();
            if (throughTheSubmenu && submenu) submenu->popup(open->geometry().topRight());
            QApplication::processEvents();
            held = MenusHoldingAPicture();
            for (QAction* action : open->actions())
                if (choose && action->text() == choose) action->trigger();
            if (submenu) submenu->close();
            open->close();
        });
        const MenuSelection picked = TrackMenuBar({20, 5});
        SetWaitHook({});
        EXPECT_EQ(picked.item, item) << what;
        EXPECT_EQ(held, heldWhileOpen) << what;
        EXPECT_EQ(MenusHoldingAPicture(), 0) << what;
    }
    RemoveFromMenuBar(file);
    SetMenuBarVisible(wasVisible);
}

}  // namespace
}  // namespace platform
