#pragma once

// The small class set on which the import panels build their windows: a chain of command handlers, reference-counted
// handlers of the window system's events, and the program's preferences. A failed call of the window system throws
// its status as a `long`.

#include <QEvent>
#include <QPointer>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/FourCC.h"
#include "platform/base/Value.h"

using UInt16 = std::uint16_t;
using UInt32 = std::uint32_t;

// The standard commands of a panel window.
inline constexpr UInt32 kHICommandOK = "ok  "_cc;
inline constexpr UInt32 kHICommandCancel = "not!"_cc;
// What a missing control of a window throws.
inline constexpr long kErrUnknownControl = -30584;
// What a handler answers for an event it leaves to the next one.
inline constexpr long kEventNotHandledErr = -9874;

// A link of the command chain: what an object does not handle goes to the next one.
class XController {
public:
    explicit XController(XController* next = nullptr) : mNext(next) {}
    XController(const XController&) = delete;
    XController& operator=(const XController&) = delete;
    virtual ~XController() = default;

    // True when the command was handled.
    virtual bool DoCommand(UInt32 command) { return mNext ? mNext->DoCommand(command) : false; }
    virtual void TryToClose() { Close(); }
    virtual void Close() { delete this; }

    XController* GetNextController() const { return mNext; }
    void SetNextController(XController* next) { mNext = next; }

private:
    XController* mNext = nullptr;
};

// A command sent to a handler, as a button or a menu sends it.
class XCommandEvent : public QEvent {
public:
    static QEvent::Type EventType();
    // `attributes` 2 says that the command comes from the control `source`.
    explicit XCommandEvent(UInt32 command, UInt32 attributes = 0, QObject* source = nullptr)
        : QEvent(EventType()), mCommand(command), mAttributes(attributes), mSource(source) {}
    UInt32 GetCommand() const { return mCommand; }
    UInt32 GetAttributes() const { return mAttributes; }
    QObject* GetSource() const { return mSource; }

private:
    UInt32 mCommand = 0;
    UInt32 mAttributes = 0;
    QObject* mSource = nullptr;
};

// A controller that the window system's events reach, counted: it lives while it is being dispatched to, even when
// it closes itself meanwhile.
class XEventHandler : public XController {
public:
    XEventHandler();
    ~XEventHandler() override;

    // Asks for events of these types on `target`. The first call picks the target; later calls add types to it and
    // do not change it, so one object hears one target.
    virtual void WantEventTypes(QObject* target, std::initializer_list<QEvent::Type> types);
    // True when the event was handled; an unhandled one goes on to the target's other handlers. The default handles
    // a command by DoCommand.
    virtual bool HandleEvent(QEvent* event);
    // Every event of every handler passes here: the handler is kept alive and the event is its current one meanwhile.
    static bool TheEventHandler(XEventHandler* handler, QEvent* event);

    void PushEvent(QEvent* event) { mEvents.push_back(event); }
    void DropEvent() { mEvents.pop_back(); }
    // The event being dispatched; null outside a dispatch.
    QEvent* GetCurrentEvent() const { return mEvents.empty() ? nullptr : mEvents.back(); }

    XEventHandler* Retain() {
        ++mReferences;
        return this;
    }
    void Release() {
        if (--mReferences == 0) delete this;
    }
    void Close() override { Release(); }

    // The command being dispatched; 0 outside a dispatch.
    UInt32 GetCurrentCommand() const { return mCurrentCommand; }
    // The whole record of that command, with where it comes from; null outside a dispatch.
    const XCommandEvent* GetCurrentExtendedCommand() const {
        QEvent* event = GetCurrentEvent();
        return event && event->type() == XCommandEvent::EventType() ? static_cast<const XCommandEvent*>(event)
                                                                    : nullptr;
    }

    // Sends a command to the object as the window system would: kept alive meanwhile. False when it was not handled.
    static bool DispatchCommand(XEventHandler& target, UInt32 command);

private:
    class Tap;

    std::unique_ptr<Tap> mHandlerRef;
    std::vector<QEvent*> mEvents;
    std::uint32_t mReferences = 1;
    UInt32 mCurrentCommand = 0;
};

// The program's own preferences.
class XPreferences {
public:
    static void SetAppPref(std::string_view key, const platform::Value& value);
    // Null when there is none.
    static platform::Value CopyAppPrefPList(std::string_view key);
    static bool Synchronize();
    // The value when the stored one is a number that fits 32 bits; nothing otherwise.
    static std::optional<long> GetAppPrefInt(std::string_view key);
    // A copy of the bytes when the stored value is data; nothing otherwise. Bytes are stored as data by SetAppPref.
    static std::optional<platform::Bytes> GetAppPrefHandle(std::string_view key);
};

// Whether something exists at the path, links followed; a folder's flag in `isDirectory`.
bool FileExistsAtURL(const std::filesystem::path& url, bool* isDirectory = nullptr);
// The path with the links among its folders and of itself resolved, as far as they exist; the path itself when
// nothing can be resolved. Never throws.
std::filesystem::path ResolveAliasesInURL(const std::filesystem::path& url);
