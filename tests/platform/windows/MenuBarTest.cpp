#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <memory>

#include "platform/events/EventLoop.h"
#include "platform/events/TestDriver.h"
#include "platform/graphics/Image.h"
#include "platform/windows/Application.h"
#include "platform/windows/Menu.h"
#include "platform/windows/Window.h"
#include "tests/support/HeapGrowth.h"

namespace platform {
namespace {

// A full-screen window with the menu bar over it, as long as this lives.
struct ShownMenuBar {
    ShownMenuBar() {
        screen.SetVisible(true);
        SetMenuBarVisible(true);
    }
    ~ShownMenuBar() { SetMenuBarVisible(wasVisible); }

    const bool wasVisible = (StartApplication(), IsMenuBarVisible());
    Window screen{{0, 0, 800, 600}, "Crayonia", {.fullScreen = true}};
};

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
    const ShownMenuBar shown;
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
}

// Each menu of the bar, its submenus and each pop-up menu are made anew as they open and go afterwards, with what the
// style for style sheets worked out for them: a thousand opens after a thousand keep next to nothing of each.
TEST(MenuBar, MenusOpenedAgainAndAgainKeepNextToNothingOfEachOpen) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    if (!test::CountsExactlyWhatIsHeld()) return;
    const ShownMenuBar shown;
    Menu recent(2, "Recent");
    recent.items = {{.text = "Zebra"}, {.text = "Kite", .checked = true}};
    Menu file(1, "File");
    file.items = {{.text = "New", .key = Key::kN, .modifiers = kControlKey},
                  {.text = "Open Recent", .submenuId = 2},
                  {.text = "-"},
                  {.text = "Print", .enabled = false},
                  {.text = "Quit", .bold = true}};
    InsertInMenuBar(file);
    Menu tools(3, "Tools");
    tools.items = {{.text = "Brush"}, {.text = "Spray", .checked = true}};
    InsertInMenuBar(tools);
    Menu colours(4, "Colours");
    colours.items = {{.text = "Red"}, {.text = "Blue"}, {.text = "Green"}};
    Menu stamps(5, "Stamps");  // Pictures in place of words, with a style sheet of its own.
    for (int stamp = 0; stamp < 3; ++stamp)
        stamps.items.push_back({.text = "Stamp", .picture = std::make_shared<Image>(Size{40, 24}, 0xff808080)});

    struct Row {
        const char* what;
        Menu* popUp;  // Null: the bar's File menu.
        bool throughTheSubmenu;
    };
    for (const auto& [what, popUp, throughTheSubmenu] : {
             Row{"a menu of the bar", nullptr, false},
             Row{"a menu of the bar and its submenu", nullptr, true},
             Row{"a pop-up menu", &colours, false},
             Row{"a pop-up menu of pictures", &stamps, false},
         }) {
        SetWaitHook([throughTheSubmenu](WaitReason) {
            auto* const open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!open) return;
            QMenu* const submenu = open->actions()[1]->menu();
            if (throughTheSubmenu && submenu) submenu->popup(open->geometry().topRight());
            QApplication::processEvents();
            for (QAction* action : open->actions()) open->setActiveAction(action);  // Each item lit as it is passed.
            QApplication::processEvents();
            if (submenu) submenu->close();
            open->close();
        });
        const auto openAndClose = [popUp] {
            if (popUp)
                TrackPopUpMenu(*popUp, {200, 200});
            else
                TrackMenuBar({20, 5});
            FlushEvents(EventMask::All());  // The window's own, as the pointer leaves it for the menu and comes back.
        };
        constexpr int kOpens = 1000;
        for (int time = 0; time < kOpens; ++time) openAndClose();
        const test::HeapGrowth grown = test::MeasureHeapGrowth(kOpens, openAndClose);
        SetWaitHook({});
        EXPECT_LT(grown.Mean(), 64) << grown.Total() << " bytes more after " << kOpens << " opens of " << what;
    }
    RemoveFromMenuBar(tools);
    RemoveFromMenuBar(file);
}

}  // namespace
}  // namespace platform
