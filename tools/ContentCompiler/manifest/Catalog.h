// Everything under content/ as data: the texts, and each archive's entries with templates expanded and references
// resolved. Loading renders nothing, so the id headers can be written before anything else is built.
#pragma once

#include <QJsonObject>
#include <QString>
#include <map>
#include <vector>

namespace content {

struct Entry {
    QString manifest;
    QJsonObject json;

    // The manifest and the entry, for messages.
    QString Place() const;
};

struct Archive {
    QString name;
    QString output;  // relative to the program's data folder
    std::vector<Entry> entries;
    std::map<QString, int> ids;
};

class Catalog {
public:
    explicit Catalog(QString root);

    const QString& Root() const { return mRoot; }
    const std::vector<Archive>& Archives() const { return mArchives; }
    const std::map<QString, QString>& Texts() const { return mTexts; }

private:
    void LoadTexts(const QJsonObject& table, const QString& prefix);
    void LoadTemplates(const QString& path);
    void LoadManifest(Archive& archive, const QString& path) const;
    QJsonValue Resolved(const QJsonValue& value, const Archive& archive) const;
    int IdOf(const QString& reference, const Archive& home) const;

    QString mRoot;
    QJsonObject mTemplates;
    std::map<QString, QString> mTexts;
    std::vector<Archive> mArchives;
};

// The C++ header that names an archive's ids.
QByteArray IdHeader(const Archive& archive);

}  // namespace content
