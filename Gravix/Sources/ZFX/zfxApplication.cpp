/*
 * Keeps one process-wide record of the application object, its run state and the documents it was
 * asked to open, and takes the program from start-up to its end. Constructing the object registers
 * it, and the static functions then reach it through get(). startUp runs the hooks, the system
 * services and init in a fixed order, run steps the loop until requestQuit changes the state, and
 * the destructor deletes the open windows and clears the record. Changes of the front application
 * go through setInFront, which also suspends the window layers.
 */
#include "Gravix/Sources/ZFX/zfxApplication.h"

#include <algorithm>
#include <new>

#include "Gravix/Sources/OS/SystemUI.h"
#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/Sources/OS/zfxXcept.h"
#include "Gravix/Sources/ZFX/windows/zfxLayerManager.h"
#include "Gravix/Sources/ZFX/windows/zfxWindow.h"
#include "Gravix/Sources/ZFX/zfxStartupHook.h"
#include "platform/base/Immortal.h"
#include "platform/events/EventLoop.h"
#include "platform/windows/Application.h"
#include "platform/windows/Screen.h"

using enum platform::EventKind;

namespace {

constexpr Status kHookFailed = 1;
constexpr std::size_t kMaxDocumentPathSize = 2047;

// The kinds that mHandler gives to handleCarbonEvent. kAutoKey, kKeyUp and kMouseDragged are
// absent, so those take only the loop's route.
constexpr platform::EventMask kEarlyEvents{kCommandStatus,    kCommand,    kAppActivated,      kAppDeactivated,
                                           kModifiersChanged, kMouseMoved, kMenuBeginTracking, kMenuEndTracking,
                                           kMouseDown,        kMouseUp,    kMouseWheel,        kKeyDown};

struct Process {
    zfxApplication* application = nullptr;
    zfxApplication::State state = zfxApplication::State::kStarting;
    bool inFront = false;
    zfxApplication::DocumentAction documentAction = zfxApplication::DocumentAction::kNone;
    std::vector<std::string> documentPaths;
};

Process& process() {
    return platform::Immortal<Process>();
}

// Takes at most one launch event, so that openDocuments or printDocuments can fill the record
// before startUp reads it. Without one the action stays kNone and the list stays empty.
void pumpStartupEvents() {
    const auto launch = platform::WaitNextEvent({kOpenApplication, kOpenDocuments, kPrintDocuments}, {});
    if (launch) zfxApplication::dispatchEvent(*launch);
}

void idleTask(sysIdleTask*) {
    if (process().application) process().application->idle();
    zfxWindow::forEach([](zfxWindow& window) { window.idle(); });
}

}  // namespace

zfxApplication::zfxApplication(const tString& name)
    : mName(name), mHandler(kEarlyEvents, [this](const platform::Event& event) { return handleCarbonEvent(event); }) {
    process() = {.application = this};
    // A failed allocation by operator new surfaces as zfxXcept with kOutOfMemory.
    std::set_new_handler([] { throw zfxXcept(zfxXcept::kOutOfMemory); });
}

zfxApplication::~zfxApplication() {
    // The windows go while the object is still registered, so get() works in their destructors.
    // Clearing the record afterwards makes idleTask pass over the application.
    zfxWindow::forEach([](zfxWindow& window) { delete &window; });
    process() = {};
}

bool zfxApplication::isKindOf(std::string_view name) const {
    return name == kClassName || zfxObject::isKindOf(name);
}

zfxApplication* zfxApplication::get() {
    return process().application;
}

Status zfxApplication::startUp() {
    if (!zfxStartupHook::runUpTo(zfxStartupHook::kLastBeforeSystemStartup)) return kHookFailed;
    if (const Status status = sysStartup()) return status;
    sysAtExit(sysShutdown);
    if (!zfxStartupHook::runUpTo(zfxStartupHook::kLastBeforeInit)) return kHookFailed;

    pumpStartupEvents();
    // The paths are moved out of the record, so init gets them only as its argument;
    // getDocumentPaths is empty by then. The action stays in the record.
    const std::vector<std::string> documents = std::exchange(process().documentPaths, {});
    if (const Status status = get()->init(process().documentAction, documents)) return status;
    // Registered only once init has succeeded. The object may be gone when the routine runs, hence
    // the test of get().
    sysAtExit([] {
        if (get()) get()->shutdown();
    });

    if (!zfxStartupHook::runUpTo()) return kHookFailed;
    sysAddIdleTask(idleTask, kIdleEveryPass);
    return kNoError;
}

void zfxApplication::run() {
    // A request to quit may have come during start-up.
    if (process().state == State::kQuitting) return;
    process().state = State::kRunning;
    setInFront(true);
    // doSwitch ignores switches during start-up, so the true state is settled here. A program that
    // starts in the back sees activate(true) and then activate(false).
    if (!platform::IsApplicationInFront()) setInFront(false);
    while (process().state != State::kQuitting) step();
    setInFront(false);
}

void zfxApplication::requestQuit() {
    if (process().state == State::kQuitting) return;
    if (get()->canQuit()) process().state = State::kQuitting;
    // The null event wakes a loop that is waiting for input, so that run tests the state again. It
    // is posted even if canQuit refused.
    platform::PostEvent(platform::MakeEvent(kNull));
}

zfxApplication::State zfxApplication::getState() {
    return process().state;
}

void zfxApplication::setInFront(bool inFront) {
    (void)sysSetActive(inFront);
    if (!inFront) zfxLayerManager::suspendAll();
    // The record changes before activate is called, because the base activate reads isInFront and
    // ignores its argument. A repeated value does not call activate again, though suspendAll runs
    // for each false.
    if (std::exchange(process().inFront, inFront) != inFront && get()) get()->activate(inFront);
}

bool zfxApplication::isInFront() {
    return process().inFront;
}

void zfxApplication::activate(bool /*inFront*/) {
    if (isInFront()) zfxLayerManager::resumeAll();
}

void zfxApplication::notifyDisplayChanged(int depth, int width, int height) {
    get()->displayChanged(depth, width, height);
}

void zfxApplication::displayChanged(int depth, int width, int height) {
    zfxWindow::forEach([&](zfxWindow& window) { window.displayChanged(depth, width, height); });
}

Status zfxApplication::displayConfigChanged(const platform::Event&) {
    const Rect screen = platform::MainScreenBounds();
    notifyDisplayChanged(platform::kScreenDepth, screen.Width(), screen.Height());
    return kNoError;
}

Status zfxApplication::quitApplication(const platform::Event&) {
    requestQuit();
    return kNoError;
}

Status zfxApplication::openDocuments(const platform::Event& event) {
    process().documentAction = DocumentAction::kOpen;
    return gatherDocuments(event);
}

Status zfxApplication::printDocuments(const platform::Event& event) {
    process().documentAction = DocumentAction::kPrint;
    return gatherDocuments(event);
}

// All or nothing: with "/a.txt" and "b.txt" both are dropped, since the second is not absolute.
// The callers set the action beforehand, so a failure has to put it back to kNone. An empty list
// passes and keeps the action.
Status zfxApplication::gatherDocuments(const platform::Event& event) {
    const auto isUsable = [](const std::string& path) {
        return path.starts_with('/') && path.size() <= kMaxDocumentPathSize;
    };
    if (std::ranges::all_of(event.documents, isUsable)) {
        process().documentPaths = event.documents;
        return kNoError;
    }
    process().documentPaths.clear();
    process().documentAction = DocumentAction::kNone;
    return kBadDocumentPath;
}

zfxApplication::DocumentAction zfxApplication::getDocumentAction() {
    return process().documentAction;
}

// The reference is to the live record; the next request to open or print changes what it shows.
const std::vector<std::string>& zfxApplication::getDocumentPaths() {
    return process().documentPaths;
}

void zfxApplication::setPresentationMode(std::uint32_t mode, std::uint32_t options) {
    SystemUI::setMode(mode, options);
}

void zfxApplication::applyPresentationMode() {
    SystemUI::apply();
}

void zfxApplication::usePresentationMode(bool use) {
    SystemUI::setCustom(use);
}

bool zfxApplication::isPresentationModeUsed() {
    return !SystemUI::usesStandardModes();
}
