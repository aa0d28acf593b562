#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/tString.h"
#include "Gravix/Sources/ZFX/zfxObject.h"
#include "platform/base/Value.h"
#include "platform/events/EventHandler.h"

class zfxDisplayWindow;
class zfxWindow;

// Runs the program: the command line, start-up, the loop, the exit routines. Returns the exit status.
int Main(int argc, char** argv);

// Owns the process: the start-up sequence, the event loop and the way out. The application derives from it and makes
// one instance before Main is called. It owns every window that is still open when it is destroyed.
class zfxApplication : public zfxObject {
public:
    static constexpr std::string_view kClassName = "zfxApplication";
    static constexpr Status kRequestNotHandled = -1708;
    static constexpr Status kBadDocumentPath = -2110;

    enum class State { kStarting, kRunning, kQuitting };
    enum class DocumentAction { kNone, kOpen, kPrint };

    explicit zfxApplication(const tString& name);
    ~zfxApplication() override;
    bool isKindOf(std::string_view name) const override;

    // Null when there is none.
    static zfxApplication* get();
    const tString& getName() const { return mName; }

    virtual zfxWindow* getMainWindow() = 0;
    virtual zfxDisplayWindow* getDisplayWindow() = 0;
    // The previews of the font menu, as the preferences window shows them.
    virtual platform::Value getFontMenu() = 0;
    [[nodiscard]] virtual Status init(DocumentAction action, std::span<const std::string> documentPaths) = 0;
    virtual void shutdown() {}
    virtual void activate(bool inFront);
    virtual void idle() {}
    virtual bool canQuit() { return true; }
    virtual void displayChanged(int depth, int width, int height);
    // Sees each event of the loop first; true keeps it from being dispatched.
    virtual bool handleEvent(const platform::Event&) { return false; }
    // Sees keys, clicks, commands and menu tracking before the loop, and forwards them to the main window.
    [[nodiscard]] virtual Status handleCarbonEvent(const platform::Event& event);

    // Requests from the desktop. To open documents that arrive while the loop runs, override openDocuments, call the
    // base and read getDocumentPaths.
    [[nodiscard]] virtual Status handleAppleEvent(const platform::Event&) { return kRequestNotHandled; }
    [[nodiscard]] virtual Status openApplication(const platform::Event&) { return kNoError; }
    [[nodiscard]] virtual Status quitApplication(const platform::Event& event);
    [[nodiscard]] virtual Status openDocuments(const platform::Event& event);
    [[nodiscard]] virtual Status printDocuments(const platform::Event& event);
    [[nodiscard]] virtual Status displayConfigChanged(const platform::Event& event);

    [[nodiscard]] static Status startUp();
    static void run();
    // Waits for one event and dispatches it. Modal loops call this.
    static void step();
    static void dispatchEvent(const platform::Event& event);
    static void requestQuit();
    static State getState();
    static void setInFront(bool inFront);
    static bool isInFront();
    static void notifyDisplayChanged(int depth, int width, int height);

    // On failure there are no documents.
    [[nodiscard]] static Status gatherDocuments(const platform::Event& event);
    static DocumentAction getDocumentAction();
    static const std::vector<std::string>& getDocumentPaths();

    struct WindowHit {
        platform::Window* window = nullptr;
        platform::WindowPart part = platform::WindowPart::kDesktop;
    };
    static WindowHit findWindow(Point globalPoint);
    static bool isDoubleClick(const platform::Event& event);
    // One of zfxKeyStroke's modifier flags, or a raw key code.
    static bool isKeyDown(int code);
    static bool isButtonDown();
    static void flushKeyEvents();
    static void flushMouseEvents();

    // "Volume:A:B:", or ":A:B:" without the volume.
    [[nodiscard]] static Status getFolderPath(std::string& path, const std::string& folder, bool withVolume);

    static void setPresentationMode(std::uint32_t mode, std::uint32_t options);
    static void applyPresentationMode();
    static void usePresentationMode(bool use);
    static bool isPresentationModeUsed();

    static tString getResourceString(std::uint16_t id);
    // Texts kept by name in an archive that is named like the application, in the preferences folder.
    static tString getConfig(const char* key, const char* defaultText);
    static void setConfig(const char* key, const char* value);

private:
    [[nodiscard]] Status forwardToMainWindow(const platform::Event& event);
    [[nodiscard]] Status handleMouseDownEarly(const platform::Event& event);
    void trackCursorModifiers(platform::Modifiers modifiers);
    void restoreSavedCursor();

    tString mName;
    // The cursor that is put aside while command and shift are both held.
    std::function<void()> mRestoreCursor;
    platform::EventHandler mHandler;
};
