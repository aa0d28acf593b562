// The content compiler; docs/content.md describes what it reads and writes.
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <iostream>

#include "tools/ContentCompiler/driver/Compiler.h"
#include "tools/ContentCompiler/driver/ContactSheet.h"
#include "tools/ContentCompiler/manifest/ContentError.h"

namespace content {
namespace {

// `subject` is an archive's name, or the start of a manifest's path below content/archives.
void WriteSheet(const Catalog& catalog, const EntryCache& cache, const QString& subject, const QString& path) {
    // The slash added to a bare name keeps "Toys" from also matching an archive called
    // "ToysExtra". A subject with a slash is used as it is, so "Toys/ba" matches both ball.json
    // and bat.json. Manifest paths start with the catalog's root, which makes a plain prefix test
    // enough.
    const QString prefix = catalog.Root() + "/archives/" + (subject.contains('/') ? subject : subject + '/');
    std::vector<Entry> entries;
    for (const Archive& archive : catalog.Archives()) {
        std::ranges::copy_if(archive.entries, std::back_inserter(entries),
                             [&](const Entry& entry) { return entry.manifest.startsWith(prefix); });
    }
    if (entries.empty()) throw ContentError("there are no entries in " + prefix);
    Output output = CompileEntries(entries, cache);
    // The sheet draws a single list, so resources inside loose files join those that the entries
    // added directly.
    for (LooseFile& file : output.files) std::ranges::move(file.resources, std::back_inserter(output.resources));
    if (!ContactSheet(output.resources).save(path)) throw ContentError("cannot write " + path);
}

// Reads the options and then does one of two jobs: draws a contact sheet or brings a data folder
// up to date. Both need the catalog loaded and the cache opened first.
void Run(const QStringList& arguments) {
    const QString userCache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOptions({
        {"content", "The sources.", "folder", "content"},
        {"compiler", "This program's own sources, which are part of each cache key.", "folder",
         "tools/ContentCompiler"},
        {"cache", "Where compiled entries are kept.", "folder", userCache + "/Crayonia/content"},
        {"output", "The data folder to bring up to date, or the sheet's picture file.", "path"},
        {"state", "Where to remember what the data folder was made from.", "folder"},
        {"sheet", "Draw a contact sheet of an archive or manifest instead.", "name"},
    });
    options.process(arguments);
    // Equality here means that both or neither were given, while exactly one of "state" and
    // "sheet" must choose the job. showHelp ends the program with status 2.
    if (!options.isSet("output") || options.isSet("state") == options.isSet("sheet")) options.showHelp(2);

    // Relative folders are resolved against the working directory, so the defaults suit a run from
    // the top of the source tree.
    const auto path = [&](const char* option) { return QDir(options.value(option)).absolutePath(); };
    const Catalog catalog(path("content"));
    const EntryCache cache(path("cache"), catalog.Root(), path("compiler"));
    if (options.isSet("sheet")) {
        WriteSheet(catalog, cache, options.value("sheet"), path("output"));
    } else {
        CompileContent(catalog, cache, path("output"), path("state"));
    }
}

}  // namespace
}  // namespace content

// Returns 1 after an exception, with its message on the error stream, and 0 on success.
int main(int argc, char** argv) {
    // Qt reads these variables while the application object is constructed, so they must be set
    // before it. The offscreen platform lets the program draw without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_PLATFORMTHEME", "");
    // Declared before the application so that the folder outlives it; its destructor deletes the
    // folder.
    const QTemporaryDir runtimeFolder;  // Qt complains when there is none, as on a build server.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
    const QGuiApplication application(argc, argv);
    try {
        content::Run(QGuiApplication::arguments());
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
