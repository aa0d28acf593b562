#include "platform/windows/Application.h"

#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/base/Immortal.h"
#include "platform/events/Input.h"
#include "platform/events/TestDriver.h"
#include "platform/graphics/Font.h"
#include "platform/system/Programs.h"
#include "platform/windows/Desktop.h"
#include "platform/windows/Menu.h"
#include "platform/windows/Style.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowWidget.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// The focus is nowhere for a moment as it passes from one of our windows to another.
constexpr auto kFocusGrace = 250ms;

std::atomic<QAbstractEventDispatcher*> gDispatcher = nullptr;
bool gInFront = true;
int gBeepCount = 0;

std::map<int, std::function<void(bool)>>& FrontWatches() {
    return Immortal<std::map<int, std::function<void(bool)>>>();
}

template <typename Reply>
auto Owned(Reply* reply) {
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, &std::free);
}

bool WindowManagerRuns() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return !desktop::IsOffScreen();

    // A manager is the one client that has the root window's children redirected to it.
    xcb_connection_t* const connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto attributes =
        Owned(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root), nullptr));
    return attributes && attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
}

void NoteInFront(bool inFront) {
    if (std::exchange(gInFront, inFront) == inFront) return;
    desktop::SetInFront(inFront);
    // A watch may end itself, or another, while it is told.
    std::vector<int> watching;
    for (const auto& [watch, changed] : FrontWatches()) watching.push_back(watch);
    for (const int watch : watching) {
        const auto found = FrontWatches().find(watch);
        if (found != FrontWatches().end()) std::function<void(bool)>(found->second)(inFront);
    }
}

// Follows whether the program is in front. Where no window manager hands the focus around, it does that itself.
class FocusKeeper : public QObject {
public:
    FocusKeeper() {
        mGrace.setSingleShot(true);
        connect(&mGrace, &QTimer::timeout, this, [] { NoteInFront(!WindowManagerRuns()); });
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &FocusKeeper::StateChanged);
        qGuiApp->installEventFilter(this);
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && object->isWindowType())
            QTimer::singleShot(0, this, &FocusKeeper::FocusTopWindow);
        return false;
    }

private:
    void StateChanged(Qt::ApplicationState state) {
        if (desktop::IsOffScreen()) return;
        if (state == Qt::ApplicationActive) {
            mGrace.stop();
            NoteInFront(true);
        } else {
            mGrace.start(kFocusGrace);
        }
    }

    static void FocusTopWindow() {
        if (QApplication::activePopupWidget() || WindowManagerRuns()) return;
        QWidget* const modal = QApplication::activeModalWidget();
        if (QWidget* top = modal ? modal : Window::DialogParent()) top->activateWindow();
    }

    QTimer mGrace;
};

// The toolkit keeps every click away from the full-screen window while an alert of ours is in front, so the program
// never hears of a click on its menu bar there. The display still tells of it, and such a click beeps, as it does
// under the program's own dialogs.
class BlockedMenuBarClicks : public QAbstractNativeEventFilter {
public:
    BlockedMenuBarClicks() {
        // Where the display has the second input extension, the toolkit asks it for the pointer's presses.
        const auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (xcb_connection_t* const connection = x11 ? x11->connection() : nullptr) {
            const auto extension = Owned(xcb_query_extension_reply(
                connection, xcb_query_extension(connection, std::strlen(kInputExtension), kInputExtension), nullptr));
            if (extension && extension->present) mInputOpcode = extension->major_opcode;
        }
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* const event = static_cast<const xcb_generic_event_t*>(message);
        const int kind = event->response_type & 0x7F;
        if (kind == XCB_BUTTON_PRESS) {
            const auto* const press = static_cast<const xcb_button_press_event_t*>(message);
            if (press->detail == XCB_BUTTON_INDEX_1 && IsBlockedMenuBarClick(press->event, press->event_y)) Beep();
        } else if (kind == XCB_GE_GENERIC && mInputOpcode) {
            const auto* const press = static_cast<const DevicePress*>(message);
            if (press->extension == mInputOpcode && press->eventType == kDeviceButtonPress &&
                press->button == XCB_BUTTON_INDEX_1 && IsBlockedMenuBarClick(press->window, press->y / 65536.0))
                Beep();
        }
        return false;
    }

private:
    static constexpr const char* kInputExtension = "XInputExtension";
    static constexpr std::uint16_t kDeviceButtonPress = 4;

    // A press of the second input extension as the connection hands it on, with the full sequence number it puts
    // after the first 32 bytes.
    struct DevicePress {
        std::uint8_t responseType;
        std::uint8_t extension;
        std::uint16_t sequence;
        std::uint32_t length;
        std::uint16_t eventType;
        std::uint16_t device;
        std::uint32_t time;
        std::uint32_t button;
        std::uint32_t root;
        std::uint32_t window;
        std::uint32_t child;
        std::uint32_t fullSequence;
        std::int32_t rootX, rootY;  // 16.16 fixed point, as x and y.
        std::int32_t x, y;
    };

    static bool IsBlockedMenuBarClick(xcb_window_t target, double y) {
        const QWindow* const modal = QGuiApplication::modalWindow();
        const WindowWidget* const fullScreen = WindowWidget::FullScreen();
        if (!modal || !fullScreen || QApplication::activePopupWidget()) return false;
        const QWindow* const under = fullScreen->windowHandle();
        if (!under || under == modal || under->winId() != target) return false;
        return y / fullScreen->devicePixelRatioF() < kMenuBarHeight;
    }

    std::uint8_t mInputOpcode = 0;
};

// Ends a wait when its time is up.
struct WakeTimer : QTimer {
    WakeTimer() {
        setSingleShot(true);
        setTimerType(Qt::PreciseTimer);
    }
};

void Connect() {
    if (!QCoreApplication::instance()) {
        if (!HasDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");
        KeepFromLaunchingMessageBus();
        static char name[] = "Crayonia";
        static char* arguments[] = {name, nullptr};
        static int argumentCount = 1;
        QApplication::setDesktopSettingsAware(false);
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
        // Never destroyed: static objects may hold fonts and windows to the very end.
        new QApplication(argumentCount, arguments);
        // The toolkit would cut the corners off a quick stroke; the event queue thins movements out more gently.
        QApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
        // The toolkit has just adopted the user's locale, but numbers in files must not follow it.
        std::setlocale(LC_NUMERIC, "C");
    }
    // The toolkit has just chosen to merge mouse movements, which would cut the corners of a fast stroke.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance())) ApplyStyle(*application);
    Immortal<FocusKeeper>();
    Immortal<BlockedMenuBarClicks>();
    gDispatcher = QAbstractEventDispatcher::instance();
}

}  // namespace

bool HasDisplay() {
    return std::ranges::any_of(std::array{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

void StartApplication() {
    static std::once_flag once;
    std::call_once(once, Connect);
}

void StopApplication() {
    FinishListingFontFamilies();
    for (Window* window : Window::All()) window->DropWidget();
}

bool IsApplicationInFront() {
    return gInFront;
}

bool IsDialogOrMenuOpen() {
    return QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

int WatchFront(std::function<void(bool inFront)> changed) {
    static int last = 0;
    FrontWatches().emplace(++last, std::move(changed));
    return last;
}

void StopWatchingFront(int watch) {
    FrontWatches().erase(watch);
}

void InjectApplicationFront(bool inFront) {
    NoteInFront(inFront);
}

void Beep() {
    StartApplication();
    ++gBeepCount;
    QApplication::beep();
}

int BeepCount() {
    return gBeepCount;
}

namespace desktop {

void Pump(Duration timeout) {
    StartApplication();
    if (timeout <= Duration::zero()) {
        QCoreApplication::processEvents();
    } else {
        if (timeout != kForever) Immortal<WakeTimer>().start(std::chrono::ceil<std::chrono::milliseconds>(timeout));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WindowWidget::CatchMissedRelease();
}

void WakeUp() {
    if (QAbstractEventDispatcher* dispatcher = gDispatcher) dispatcher->wakeUp();
}

void Present() {
    PresentMenuBar();
    PresentCursor();
    for (Window* window : Window::All()) window->Present();
}

bool IsOffScreen() {
    StartApplication();
    return QGuiApplication::platformName() == u"offscreen";
}

}  // namespace desktop
}  // namespace platform
