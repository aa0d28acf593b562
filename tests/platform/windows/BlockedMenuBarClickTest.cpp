#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QWindow>

#include "platform/events/TestDriver.h"
#include "platform/windows/Application.h"
#include "platform/windows/Menu.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowWidget.h"

namespace platform {
namespace {

// A press as the display reports it, handed to the program's filters as the toolkit hands them each event.
void PressOn(const Window& window, int y) {
    xcb_button_press_event_t press{};
    press.response_type = XCB_BUTTON_PRESS;
    press.detail = XCB_BUTTON_INDEX_1;
    press.event = static_cast<xcb_window_t>(window.Widget()->windowHandle()->winId());
    press.event_x = 400;
    press.event_y = static_cast<std::int16_t>(y);
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &press, &result);
}

// The toolkit delivers no click to a window that a modal one blocks, so the program alone would never beep there.
TEST(BlockedMenuBarClick, BeepsOnlyOnTheMenuBarOfTheWindowBehindAModalOne) {
    StartApplication();
    Window screen({0, 0, 800, 600}, "Crayonia", {.fullScreen = true});
    screen.SetVisible(true);
    Window alert({200, 200, 600, 360}, "Crayonia", {.modal = true});

    struct Row {
        const char* what;
        bool alertOpen;
        int y;
        int beeps;
    };
    for (const auto& [what, alertOpen, y, beeps] : {
             Row{"top edge behind the alert", true, 0, 1},
             Row{"last row of the menu bar behind the alert", true, kMenuBarHeight - 1, 1},
             Row{"just under the menu bar behind the alert", true, kMenuBarHeight, 0},
             Row{"the canvas behind the alert", true, 300, 0},
             Row{"top edge with no alert: the program handles it", false, 0, 0},
         }) {
        alert.SetVisible(alertOpen);
        const int before = BeepCount();
        PressOn(screen, y);
        EXPECT_EQ(BeepCount() - before, beeps) << what;
    }
    alert.SetVisible(false);
}

}  // namespace
}  // namespace platform
