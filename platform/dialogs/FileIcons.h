#pragma once

#include <QAbstractFileIconProvider>
#include <QIcon>

namespace platform {

// Flat pictures of folders and files in the program's colours, the same on every desktop.
class FileIcons : public QAbstractFileIconProvider {
public:
    FileIcons();

    static QIcon ParentFolder();
    static QIcon NewFolder();

    // The file model also asks from its own thread.
    QIcon icon(IconType type) const override { return type == File ? mFile : mFolder; }
    QIcon icon(const QFileInfo& item) const override { return item.isDir() ? mFolder : mFile; }

private:
    QIcon mFolder;
    QIcon mFile;
};

}  // namespace platform
