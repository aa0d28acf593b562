/*
 * Finds art by name and returns its bytes: files from the manifest's folder or the shared art
 * folder, flags from the system's icon set, and emoji from an installed icon package. Nothing is
 * decoded here. A name that Read or Emoji cannot find raises a ContentError.
 */
#include "tools/ContentCompiler/media/Sources.h"

#include <QDir>

#include "tools/ContentCompiler/manifest/ContentError.h"
#include "tools/ContentCompiler/manifest/Files.h"

namespace content {

Sources::Sources(QString contentRoot, const QString& manifest)
    : mRoot(std::move(contentRoot)), mFolder(QFileInfo(manifest).path()) {}

QByteArray Sources::Read(const QString& name) const {
    // Order matters: a file beside the manifest hides one of the same name in art/.
    for (const QDir& folder : {QDir(mFolder), QDir(mRoot + "/art")}) {
        if (folder.exists(name)) return ReadFile(folder.filePath(name));
    }
    throw ContentError("there is no file " + name + " beside the manifest or in art/");
}

QByteArray Sources::Flag(const QString& country) const {
    return ReadFile("/usr/share/iso-flags-svg/country-4x3/" + country + ".svg");
}

QByteArray Sources::Emoji(const QString& name) const {
    // Parsed once and shared by all instances, so the root of the first caller decides which set
    // is used.
    static const QJsonObject kSet = ReadJsonFile(mRoot + "/node_modules/@iconify-json/fluent-emoji-flat/icons.json");
    // An alias leads to its parent; any other name stands for itself.
    const QJsonValue icon = kSet["icons"][kSet["aliases"][name]["parent"].toString(name)];
    if (!icon.isObject()) {
        constexpr int kMostSuggestions = 10;
        // Suggests by the last word: "big-red-heart" lists the names that contain "heart".
        const QStringList similar = kSet["icons"].toObject().keys().filter(name.section('-', -1));
        throw ContentError("there is no emoji \"" + name + '"' +
                           (similar.isEmpty() ? QString() : "; try " + similar.mid(0, kMostSuggestions).join(", ")));
    }
    // The body goes in last, so that a percent sign and digit inside it is not taken for a
    // placeholder.
    return QString(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %1 %2">%3</svg>)")
        .arg(icon["width"].toInt(kSet["width"].toInt()))
        .arg(icon["height"].toInt(kSet["height"].toInt()))
        .arg(icon["body"].toString())
        .toUtf8();
}

}  // namespace content
