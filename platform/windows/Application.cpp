#include "platform/windows/Application.h"

#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>
#include <atomic>
#include <clocale>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/base/Immortal.h"
#include "platform/events/Input.h"
#include "platform/events/TestDriver.h"
#include "platform/graphics/Font.h"
#include "platform/system/Programs.h"
#include "platform/windows/Desktop.h"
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
