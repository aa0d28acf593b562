// File helpers that throw ContentError.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

namespace content {

QByteArray ReadFile(const QString& path);
QJsonObject ReadJsonFile(const QString& path);

// Atomic, and leaves a file that already has these bytes untouched so that nothing is rebuilt because of it.
void WriteFileIfChanged(const QString& path, const QByteArray& bytes);

// Every file at any depth below `folder`, sorted.
QStringList FilesBelow(const QString& folder, const QString& pattern = "*");

}  // namespace content
