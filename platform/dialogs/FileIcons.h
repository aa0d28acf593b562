#pragma once

#include <QAbstractFileIconProvider>
#include <QIcon>

namespace platform {

// Flat pictures of folders and files in the program's colours, the same on every desktop. Sounds and movies, told by
// their names, have pictures of their own.
class FileIcons : public QAbstractFileIconProvider {
public:
    FileIcons();

    static QIcon ParentFolder();
    static QIcon NewFolder();

    // The file model also asks from its own thread.
    QIcon icon(IconType type) const override { return type == File ? mFile : mFolder; }
    QIcon icon(const QFileInfo& item) const override;

private:
    QIcon mFolder;
    QIcon mFile;
    QIcon mSound;
    QIcon mMovie;
};

}  // namespace platform
