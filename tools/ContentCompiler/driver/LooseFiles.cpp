/*
 * Gathers the loose files in one map: first the contents of the files folder, then a section for
 * each catalog archive in the table of contents, and last the texts, which replace a file of the
 * same name.
 */
#include "tools/ContentCompiler/driver/LooseFiles.h"

#include <QDir>

#include "platform/base/PropertyList.h"
#include "tools/ContentCompiler/driver/Output.h"
#include "tools/ContentCompiler/manifest/Files.h"

namespace content {
namespace {

constexpr char kTextsFile[] = "Localizable.plist";
constexpr char kTableOfContents[] = "CRM3.cfg";

void EnterArchive(QByteArray& table, const Archive& archive) {
    // A tool's parameters may share their section with its archive.
    const QByteArray heading = '[' + archive.name.toUtf8() + "]\n";
    if (!table.contains(heading)) table += '\n' + heading;
    const qsizetype start = table.indexOf(heading) + heading.size();
    // The search starts at the heading's own newline, so an empty section directly followed by
    // another ends at once.
    const qsizetype end = table.indexOf("\n[", start - 1);
    if (table.mid(start, end < 0 ? -1 : end + 1 - start).contains("File_0")) return;
    table.insert(start, QByteArray("Disc=1\nFile_0=" + archive.output.toUtf8() + '\n'));
}

}  // namespace

std::map<QString, QByteArray> CollectLooseFiles(const Catalog& catalog) {
    std::map<QString, QByteArray> files;
    const QDir folder(catalog.Root() + "/files");
    for (const QString& path : FilesBelow(folder.path())) {
        const QString relative = folder.relativeFilePath(path);
        // Files in a folder named x.d become parts of the file x, joined by newlines.
        QByteArray& bytes = files[relative.section(".d/", 0, 0)];
        if (!bytes.isEmpty()) bytes += '\n';
        bytes += ReadFile(path);
    }

    for (const Archive& archive : catalog.Archives()) EnterArchive(files[kTableOfContents], archive);

    platform::Value::Dictionary texts;
    for (const auto& [key, text] : catalog.Texts()) texts.emplace(key.toStdString(), text.toStdString());
    files[kTextsFile] = ToByteArray(platform::SerializePropertyList(texts));
    return files;
}

}  // namespace content
