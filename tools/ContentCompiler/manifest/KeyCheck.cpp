/*
 * Collects the keys asked for during the life of a KeyCheck and compares a JSON value with them
 * afterwards. Node reports its lookups through the static NoteAsked, which finds the collector by
 * a thread-local pointer, so RequireAllAsked has to come after the reading.
 */
#include "tools/ContentCompiler/manifest/KeyCheck.h"

#include <QJsonArray>
#include <QJsonObject>

#include "tools/ContentCompiler/manifest/ContentError.h"

namespace content {
namespace {

// One slot a thread, so the lives of two KeyChecks on a thread must not overlap.
thread_local KeyCheck* gCurrent = nullptr;

}  // namespace

KeyCheck::KeyCheck() {
    gCurrent = this;
}

KeyCheck::~KeyCheck() {
    gCurrent = nullptr;
}

void KeyCheck::NoteAsked(const QString& key) {
    if (gCurrent) gCurrent->mAsked.insert(key);
}

void KeyCheck::RequireAllAsked(const QJsonValue& value) const {
    // Values that are neither list nor object convert to empty ones, which ends the recursion.
    for (const QJsonValue item : value.toArray()) RequireAllAsked(item);
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The set is flat: a key asked for at one depth counts at every depth.
        if (!mAsked.contains(it.key()))
            throw ContentError("the key \"" + it.key() + "\" is misspelt, or has no effect here");
        // An SVG file names its own parameters.
        if (it.key() != "params") RequireAllAsked(it.value());
    }
}

}  // namespace content
