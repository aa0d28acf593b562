/*
 * Keeps compiled entries in files named by a hash of what they were made from, so a changed input
 * leads to another name and an old result needs no invalidation. The constructor hashes the
 * compiler's sources once, and KeyOf joins those hashes with the entry and the .svg files it
 * names. Compile returns the kept result for that key or makes and stores a new one, and
 * RemoveUnused later deletes files by the age of their last use.
 */
#include "tools/ContentCompiler/driver/EntryCache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <iostream>

#include "tools/ContentCompiler/driver/Kind.h"
#include "tools/ContentCompiler/manifest/Files.h"
#include "tools/ContentCompiler/manifest/KeyCheck.h"

namespace content {
namespace {

constexpr auto kHash = QCryptographicHash::Sha1;
constexpr int kDaysKept = 30;

void HashNamedFiles(const QJsonValue& value, const Sources& sources, QCryptographicHash& hash) {
    // A value of another type converts to an empty array, object or string, so no type check is
    // needed and a nested file name is reached at whatever depth.
    for (const QJsonValue item : value.toArray()) HashNamedFiles(item, sources, hash);
    for (const QJsonValue member : value.toObject()) HashNamedFiles(member, sources, hash);
    if (value.toString().endsWith(".svg")) hash.addData(sources.Read(value.toString()));
}

// Formats are shared with the program, so the engine's and application's headers that a source includes count too,
// each with the source beside it.
QByteArray HashOfCode(const QString& path, const QDir& repository) {
    static const QRegularExpression kInclude(R"re(#include "((?:Gravix|Tintora)/.*)\.h")re");
    const QByteArray code = ReadFile(path);
    QCryptographicHash hash(kHash);
    hash.addData(code);
    // Includes are followed one level deep: a header that an included header includes in turn
    // doesn't count.
    for (const QRegularExpressionMatch& include : kInclude.globalMatch(QString::fromUtf8(code))) {
        for (const char* extension : {".h", ".cpp"}) {
            const QString shared = repository.filePath(include.captured(1) + extension);
            if (QFile::exists(shared)) hash.addData(ReadFile(shared));
        }
    }
    return hash.result();
}

}  // namespace

EntryCache::EntryCache(QString folder, QString contentRoot, const QString& compilerSources)
    : mFolder(std::move(folder)), mContentRoot(std::move(contentRoot)) {
    // The file names must be in the map before the sources are walked, as they decide below which
    // hash is a kind's own. A change there renews the entries of that kind, while a change in
    // another source goes into the shared hash and renews them all.
    for (const Kind* kind : Kind::All()) mKindCode[kind->sourceFileName] = {};

    QCryptographicHash shared(kHash);
    shared.addData(QByteArray(qVersion()));
    if (const QString lock = mContentRoot + "/package-lock.json"; QFile::exists(lock)) shared.addData(ReadFile(lock));
    for (const QString& path : FilesBelow(compilerSources)) {
        const QByteArray hash = HashOfCode(path, QDir(compilerSources + "/../.."));
        if (const auto kind = mKindCode.find(QFileInfo(path).fileName()); kind != mKindCode.end()) {
            kind->second = hash;
        } else {
            shared.addData(hash);
        }
    }
    mSharedCode = shared.result();
}

QByteArray EntryCache::KeyOf(const Entry& entry) const {
    return Within(entry.Place(), [&] {
        QCryptographicHash hash(kHash);
        hash.addData(mSharedCode);
        hash.addData(mKindCode.at(Kind::Named(Node(entry.json)["kind"]).sourceFileName));
        hash.addData(QJsonDocument(entry.json).toJson(QJsonDocument::Compact));
        HashNamedFiles(entry.json, Sources(mContentRoot, entry.manifest), hash);
        return hash.result().toHex();
    });
}

Output EntryCache::Compile(const Entry& entry) const {
    const QString path = mFolder + '/' + KeyOf(entry);
    if (QFile file(path); file.open(QIODevice::ReadOnly)) {
        // A file that cannot be turned back into an output is passed over, and the entry is
        // compiled and stored afresh.
        if (std::optional<Output> kept = Output::Deserialize(qUncompress(file.readAll()))) {
            // The new time marks the result as used, which is what RemoveUnused goes by.
            file.setFileTime(QDateTime::currentDateTimeUtc(), QFile::FileModificationTime);
            return std::move(*kept);
        }
    }

    Output output;
    const Node node(entry.json);
    Within(entry.Place(), [&] {
        KeyCheck keys;
        Kind::Named(node["kind"]).compile(node, Sources(mContentRoot, entry.manifest), output);
        keys.RequireAllAsked(entry.json);
    });
    try {
        constexpr int kFastest = 1;
        WriteFileIfChanged(path, qCompress(output.Serialize(), kFastest));
    } catch (const ContentError& error) {
        // Failing to store the result costs the next run its time and not this run its output, so
        // it is just a warning.
        std::cerr << "warning: " << error.what() << '\n';
    }
    return output;
}

void EntryCache::RemoveUnused() const {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QFileInfo lastSweep(mFolder + "/swept");
    // At most one sweep a day: the mark file's time, renewed by the write at the end, tells when
    // the last one ran.
    if (lastSweep.exists() && lastSweep.lastModified().daysTo(now) < 1) return;
    for (const QString& path : FilesBelow(mFolder)) {
        // A result unused for 30 days stays, and at 31 it goes.
        if (QFileInfo(path).lastModified().daysTo(now) > kDaysKept) QFile::remove(path);
    }
    if (QFile mark(lastSweep.filePath()); mark.open(QIODevice::WriteOnly)) mark.write("\n");
}

}  // namespace content
