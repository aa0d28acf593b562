#pragma once

#include <QString>

namespace platform {

// Names as people read them: numbers by their value ("Cat 2" before "Cat 10") and capitals aside.
bool NameComesBefore(const QString& name, const QString& otherName);
// The order of a folder's items in the file dialogs: folders first, then by name.
bool ListsBefore(const QString& name, bool isFolder, const QString& otherName, bool otherIsFolder);

}  // namespace platform
