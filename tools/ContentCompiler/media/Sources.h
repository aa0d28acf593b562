// Finds the art that one manifest's entries name.
#pragma once

#include <QByteArray>
#include <QString>

namespace content {

class Sources {
public:
    Sources(QString contentRoot, const QString& manifest);

    // A file beside the manifest, else in content/art.
    QByteArray Read(const QString& name) const;
    // A whole SVG document.
    QByteArray Emoji(const QString& name) const;
    // The same, by a country's two letters.
    QByteArray Flag(const QString& country) const;

private:
    QString mRoot;
    QString mFolder;
};

}  // namespace content
