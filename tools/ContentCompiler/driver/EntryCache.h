// Compiles entries, keeping each result on disk under a hash of all that it depends on. Several checkouts may use one
// cache folder at the same time.
#pragma once

#include <map>

#include "tools/ContentCompiler/driver/Output.h"
#include "tools/ContentCompiler/manifest/Catalog.h"

namespace content {

class EntryCache {
public:
    EntryCache(QString folder, QString contentRoot, const QString& compilerSources);

    QByteArray KeyOf(const Entry& entry) const;
    Output Compile(const Entry& entry) const;

    // A hash of the compiler's sources that belong to no single kind.
    const QByteArray& SharedCodeHash() const { return mSharedCode; }

    void RemoveUnused() const;

private:
    QString mFolder;
    QString mContentRoot;
    QByteArray mSharedCode;
    std::map<QString, QByteArray> mKindCode;  // by file name
};

}  // namespace content
