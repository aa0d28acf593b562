/*
 * Loads the content folder into memory and turns its shorthand into plain JSON. The constructor
 * reads texts and templates first, then expands the manifests of each archive and gathers their
 * ids, and resolves references last. That order matters: expansion needs the templates, and a
 * reference may point to an archive that is read later. Errors travel up as ContentError, with the
 * file or entry put in front on the way.
 */
#include "tools/ContentCompiler/manifest/Catalog.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

#include "tools/ContentCompiler/manifest/Expression.h"
#include "tools/ContentCompiler/manifest/Files.h"
#include "tools/ContentCompiler/manifest/Node.h"
#include "tools/ContentCompiler/manifest/TemplateExpander.h"

namespace content {
namespace {

// Searches the whole tree, so named things nested inside an entry are found too. An object counts
// when its "name" is a string and its "id" a number.
void CollectIds(const QJsonValue& value, std::map<QString, int>& ids) {
    static const QRegularExpression kIdentifier("^[A-Z][A-Za-z0-9]*$");
    for (const QJsonValue item : value.toArray()) CollectIds(item, ids);
    for (const QJsonValue member : value.toObject()) CollectIds(member, ids);
    if (!value["name"].isString() || !value["id"].isDouble()) return;

    const Node node(value);
    const QString name = node["name"].Text();
    if (name.isEmpty()) return;
    if (!kIdentifier.match(name).hasMatch()) throw ContentError("the name \"" + name + "\" is not in UpperCamelCase");
    const int id = node["id"].Int();
    // emplace keeps the value already there, so this yields the first id given to the name.
    // Repeating a name with the same id is allowed; a different id is an error.
    if (const int other = ids.emplace(name, id).first->second; other != id) {
        throw ContentError(QString("the name \"%1\" already belongs to id %2").arg(name).arg(other));
    }
}

}  // namespace

// An entry of kind "sound" named Pop with id 12 in a.json reads "a.json: sound Pop 12". Keys that
// are absent are skipped, so this also works for an entry before its template is expanded.
QString Entry::Place() const {
    QStringList words;
    for (const char* key : {"kind", "name", "id"}) {
        if (json.contains(key)) words << json[key].toVariant().toString();
    }
    return manifest + ": " + (words.isEmpty() ? "an entry" : words.join(' '));
}

Catalog::Catalog(QString root) : mRoot(std::move(root)) {
    for (const QString& path : FilesBelow(mRoot + "/strings", "*.json")) {
        const QJsonObject table = ReadJsonFile(path);
        Within(path, [&] { LoadTexts(table, {}); });
    }
    for (const QString& path : FilesBelow(mRoot + "/templates", "*.json")) LoadTemplates(path);

    const QDir folder(mRoot + "/archives");
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // The reference is good only until the next emplace_back, which may move the archives. The
        // output name set here is a default that a manifest can replace.
        Archive& archive = mArchives.emplace_back(Archive{name, name + ".gvx", {}, {}});
        for (const QString& path : FilesBelow(folder.filePath(name), "*.json")) LoadManifest(archive, path);
    }
    // A second pass, because IdOf looks into the ids of other archives and these are complete only
    // now.
    for (Archive& archive : mArchives) {
        for (Entry& entry : archive.entries) {
            entry.json = Within(entry.Place(), [&] { return Resolved(entry.json, archive).toObject(); });
        }
    }
}

// Nested tables flatten into dotted keys: {"menu": {"open": "Open"}} is stored as "menu.open".
// Several files may repeat a key as long as the text is the same.
void Catalog::LoadTexts(const QJsonObject& table, const QString& prefix) {
    for (auto it = table.begin(); it != table.end(); ++it) {
        const QString key = prefix + it.key();
        if (it.value().isObject()) {
            LoadTexts(it.value().toObject(), key + '.');
            continue;
        }
        const QString text = Node(it.value(), key).Text();
        if (const QString& other = mTexts.emplace(key, text).first->second; other != text) {
            throw ContentError(key + " already reads \"" + other + "\" in another file");
        }
    }
}

// Shared templates need unique names across files, even if their contents agree. "note" is exempt,
// so each file can carry one.
void Catalog::LoadTemplates(const QString& path) {
    const QJsonObject templates = ReadJsonFile(path);
    for (auto it = templates.begin(); it != templates.end(); ++it) {
        if (it.key() == "note") continue;
        if (mTemplates.contains(it.key())) throw ContentError(path + ": another file has a template " + it.key());
        mTemplates[it.key()] = it.value();
    }
}

// May run several times for one archive, adding to its entries and ids. An "output" replaces the
// earlier value, and a manifest without one leaves it alone.
void Catalog::LoadManifest(Archive& archive, const QString& path) const {
    const QJsonObject manifest = ReadJsonFile(path);
    if (!manifest["entries"].isArray()) throw ContentError(path + ": has no list of \"entries\"");
    archive.output = manifest["output"].toString(archive.output);

    // Works on a copy, so a manifest's own templates override shared ones of the same name without
    // reaching other manifests.
    QJsonObject templates = mTemplates;
    const QJsonObject own = manifest["templates"].toObject();
    for (auto it = own.begin(); it != own.end(); ++it) templates[it.key()] = it.value();

    TemplateExpander expander(templates);
    for (const QJsonValue written : manifest["entries"].toArray()) {
        // The entry is wrapped in an array because expansion may yield a different number of
        // entries. Errors name the entry as written, since the expanded ones do not exist yet.
        const QJsonValue expanded =
            Within(Entry{path, written.toObject()}.Place(), [&] { return expander.Expand(QJsonArray{written}); });
        for (const QJsonValue json : expanded.toArray()) {
            const Entry& entry = archive.entries.emplace_back(Entry{path, json.toObject()});
            Within(entry.Place(), [&] { CollectIds(json, archive.ids); });
        }
    }
}

// Walks arrays and objects and replaces strings that are references as a whole; a reference in the
// middle of a text stays as it is. "@Pop" becomes a number and "$menu.open" the text, while "$5"
// is left alone because a letter must follow the sign.
QJsonValue Catalog::Resolved(const QJsonValue& value, const Archive& archive) const {
    static const QRegularExpression kIdReference(R"(^@[A-Z][\w.]+$)");
    static const QRegularExpression kTextReference(R"(^\$[A-Za-z].+$)");
    if (value.isArray()) {
        QJsonArray list;
        for (const QJsonValue item : value.toArray()) list.append(Resolved(item, archive));
        return list;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (QJsonValueRef member : object) member = Resolved(member, archive);
        return object;
    }
    // Values other than strings give an empty text here, pass the checks and are returned
    // unchanged at the end.
    const QString text = value.toString();
    // Templates are already expanded, so a placeholder still here has no parameter left to fill
    // it.
    RequireNoPlaceholder(text);
    if (text.startsWith('@') && kIdReference.match(text).hasMatch()) return IdOf(text.mid(1), archive);
    if (text.startsWith('$') && kTextReference.match(text).hasMatch()) {
        const auto found = mTexts.find(text.mid(1));
        if (found == mTexts.end()) throw ContentError("there is no text " + text);
        return found->second;
    }
    return value;
}

// "Toys.Pop" looks for Pop in the archive Toys, and a plain "Pop" in the archive that holds the
// reference. An unknown archive and an unknown name end in the same error.
int Catalog::IdOf(const QString& reference, const Archive& home) const {
    const QString archiveName = reference.contains('.') ? reference.section('.', 0, 0) : home.name;
    const auto archive = std::ranges::find(mArchives, archiveName, &Archive::name);
    if (archive != mArchives.end()) {
        const auto found = archive->ids.find(reference.section('.', -1));
        if (found != archive->ids.end()) return found->second;
    }
    throw ContentError("nothing is named @" + reference);
}

// The archive's folder name becomes a namespace and so must be a valid C++ identifier. The map is
// sorted by name, so the text does not depend on the order of the manifests. Pop with id 12
// becomes kPop = 12.
QByteArray IdHeader(const Archive& archive) {
    QString text = QString("// Generated from content/archives/%1.\n#pragma once\n\nnamespace Tintora::ids::%1 {\n\n")
                       .arg(archive.name);
    for (const auto& [name, id] : archive.ids) text += QString("inline constexpr int k%1 = %2;\n").arg(name).arg(id);
    return QString(text + "\n}\n").toUtf8();
}

}  // namespace content
