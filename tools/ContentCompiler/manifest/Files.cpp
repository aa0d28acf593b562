/*
 * Reads whole files and JSON objects, writes files by way of a temporary one, and lists folders.
 * Failing to open, parse or write ends in a ContentError that carries the path. ReadJsonFile and
 * the comparison in WriteFileIfChanged both read through ReadFile, so they fail with the same
 * message.
 */
#include "tools/ContentCompiler/manifest/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QTemporaryFile>
#include <cstdio>

#include "tools/ContentCompiler/manifest/ContentError.h"

namespace content {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw ContentError("cannot read " + path);
    return file.readAll();
}

QJsonObject ReadJsonFile(const QString& path) {
    const QByteArray text = ReadFile(path);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        const qsizetype line = text.left(error.offset).count('\n') + 1;
        throw ContentError(QString("%1:%2: %3").arg(path, QString::number(line), error.errorString()));
    }
    if (!document.isObject()) throw ContentError(path + ": must hold one JSON object");
    return document.object();
}

void WriteFileIfChanged(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    // The sizes are compared first, so the old bytes are read only when they could match.
    if (info.exists() && info.size() == bytes.size() && ReadFile(path) == bytes) return;

    // Not QSaveFile: build products can be made again, and syncing thousands of them to disk is slow.
    QDir().mkpath(info.path());
    // With `path` as its template the temporary file lies in the same folder, which keeps the
    // rename within one file system.
    QTemporaryFile file(path);
    // The chain stops at the first failure. The flush must come before the rename, or buffered
    // bytes could be absent from the file under its final name. A temporary file starts out
    // private to its owner, hence the permissions.
    const bool written =
        file.open() && file.write(bytes) == bytes.size() && file.flush() &&
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther) &&
        std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) == 0;
    if (!written) throw ContentError("cannot write " + path);
    // Reached only after the rename. On failure the flag is still set, and the destructor deletes
    // the leftover.
    file.setAutoRemove(false);
}

QStringList FilesBelow(const QString& folder, const QString& pattern) {
    QStringList paths;
    for (QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        paths << it.next();
    }
    // A folder is listed in no fixed order; sorting makes the result repeatable.
    paths.sort();
    return paths;
}

}  // namespace content
