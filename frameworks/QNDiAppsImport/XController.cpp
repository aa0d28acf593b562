/*
 * Brings Qt events and commands to the panels' handlers, and reads the preferences and paths they
 * need. A Tap filters one target object and hands the wanted event types to TheEventHandler, which
 * retains the handler, records the event and calls HandleEvent. A command takes the same way as an
 * XCommandEvent and ends in DoCommand. An exception undoes this bookkeeping, then stops in the Tap
 * or reaches the caller of DispatchCommand.
 */
#include "frameworks/QNDiAppsImport/XController.h"

#include <QObject>
#include <algorithm>
#include <limits>

#include "platform/files/Preferences.h"

QEvent::Type XCommandEvent::EventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// The one event filter of a handler on its target.
class XEventHandler::Tap : public QObject {
public:
    Tap(XEventHandler& owner, QObject* target) : mOwner(&owner), mTarget(target) { target->installEventFilter(this); }
    ~Tap() override {
        if (mTarget) mTarget->removeEventFilter(this);
    }
    void Add(std::initializer_list<QEvent::Type> types) { mTypes.insert(mTypes.end(), types); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != mTarget || std::find(mTypes.begin(), mTypes.end(), event->type()) == mTypes.end()) return false;
        // A status cannot travel through the toolkit's dispatch: a failed handler leaves the event to the others.
        try {
            // The handler may be deleted in this call, and this Tap with it, so no member is used
            // afterwards.
            return TheEventHandler(mOwner, event);
        } catch (...) {
            return false;
        }
    }

private:
    XEventHandler* mOwner;
    QPointer<QObject> mTarget;
    std::vector<QEvent::Type> mTypes;
};

XEventHandler::XEventHandler() = default;
XEventHandler::~XEventHandler() = default;

void XEventHandler::WantEventTypes(QObject* target, std::initializer_list<QEvent::Type> types) {
    if (!mHandlerRef) {
        if (!target) throw kEventNotHandledErr;
        mHandlerRef = std::make_unique<Tap>(*this, target);
    }
    mHandlerRef->Add(types);
}

bool XEventHandler::HandleEvent(QEvent* event) {
    if (event->type() != XCommandEvent::EventType()) return false;
    // DoCommand may dispatch another command to the same handler; the inner call puts this one
    // back when it ends. Writing the member after DoCommand relies on the reference
    // TheEventHandler holds.
    const UInt32 outer = mCurrentCommand;
    mCurrentCommand = static_cast<XCommandEvent*>(event)->GetCommand();
    try {
        const bool handled = DoCommand(mCurrentCommand);
        mCurrentCommand = outer;
        return handled;
    } catch (...) {
        mCurrentCommand = outer;
        throw;
    }
}

bool XEventHandler::TheEventHandler(XEventHandler* handler, QEvent* event) {
    if (!handler) return false;
    // A handler with one reference goes to 2 here; if it closes itself meanwhile it falls to 1,
    // and the last Release deletes it. DropEvent therefore comes before Release.
    handler->Retain();
    handler->PushEvent(event);
    bool handled = false;
    try {
        handled = handler->HandleEvent(event);
    } catch (...) {
        handler->DropEvent();
        handler->Release();
        throw;
    }
    handler->DropEvent();
    handler->Release();
    return handled;
}

bool XEventHandler::DispatchCommand(XEventHandler& target, UInt32 command) {
    XCommandEvent event(command);
    return TheEventHandler(&target, &event);
}

void XPreferences::SetAppPref(std::string_view key, const platform::Value& value) {
    platform::Preferences::Shared().Set(key, value);
}

platform::Value XPreferences::CopyAppPrefPList(std::string_view key) {
    return platform::Preferences::Shared().Get(key);
}

bool XPreferences::Synchronize() {
    return platform::Preferences::Shared().Synchronize() == 0;
}

std::optional<long> XPreferences::GetAppPrefInt(std::string_view key) {
    const platform::Value value = CopyAppPrefPList(key);
    if (!value.IsNumber()) return std::nullopt;
    const double number = value.AsReal();
    // Checked before the cast, since converting a double beyond the target's range is undefined.
    // The cast cuts the fraction: 2.9 gives 2.
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<long>(number);
}

std::optional<platform::Bytes> XPreferences::GetAppPrefHandle(std::string_view key) {
    const platform::Value value = CopyAppPrefPList(key);
    if (!value.IsData()) return std::nullopt;
    return value.AsData();
}

// `isDirectory` is written only when something exists, so a caller that reads it after false sees
// its own initial value.
bool FileExistsAtURL(const std::filesystem::path& url, bool* isDirectory) {
    std::error_code error;
    const auto status = std::filesystem::status(ResolveAliasesInURL(url), error);
    if (error || !std::filesystem::exists(status)) return false;
    if (isDirectory) *isDirectory = std::filesystem::is_directory(status);
    return true;
}

std::filesystem::path ResolveAliasesInURL(const std::filesystem::path& url) {
    if (url.empty()) return url;
    std::error_code error;
    // Resolves the leading part that exists and appends the rest, so a file yet to be made in a
    // linked folder gets the real folder's path.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(url, error);
    return error ? url : resolved;
}
