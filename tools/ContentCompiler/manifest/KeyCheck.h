// Finds misspelt keys: those that nothing asked for while an entry was compiled.
#pragma once

#include <QJsonValue>
#include <QSet>
#include <QString>

namespace content {

// Notes the keys that this thread asks of any Node, for as long as it lives.
class KeyCheck {
public:
    KeyCheck();
    KeyCheck(const KeyCheck&) = delete;
    KeyCheck& operator=(const KeyCheck&) = delete;
    ~KeyCheck();

    static void NoteAsked(const QString& key);
    void RequireAllAsked(const QJsonValue& value) const;

private:
    QSet<QString> mAsked{"kind", "id", "name"};  // The catalog reads these.
};

}  // namespace content
