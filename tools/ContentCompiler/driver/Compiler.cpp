/*
 * Brings the output folder up to date: loose files first, then each archive whose stamp no longer
 * matches its digest or whose outputs are missing. Entries compile on worker threads, each into a
 * slot of its own, while linking and writing stay on the calling thread. A list in the state
 * folder carries the outputs from one run to the next, so an output that has lost its source is
 * removed and files that were not on the list are left alone.
 */
#include "tools/ContentCompiler/driver/Compiler.h"

#include <QCryptographicHash>
#include <QDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <thread>

#include "tools/ContentCompiler/driver/ArchiveWriter.h"
#include "tools/ContentCompiler/driver/Linker.h"
#include "tools/ContentCompiler/driver/LooseFiles.h"
#include "tools/ContentCompiler/manifest/ContentError.h"
#include "tools/ContentCompiler/manifest/Files.h"

namespace content {
namespace {

// Rethrows the failure with the lowest index, so that a build reports the same mistake every time.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        // Workers draw the next index from the shared counter, so one slow entry holds up one
        // thread and not a fixed share of the work. A failure is kept in its own slot and the rest
        // still run.
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> workers;
    for (int i = 0; i < QThread::idealThreadCount(); ++i) workers.emplace_back(drain);
    // Destroying a jthread joins it, so the failures are complete before they are read below.
    workers.clear();
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

QString DigestOf(const Archive& archive, const EntryCache& cache) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(cache.SharedCodeHash());
    // The output's name counts too, so renaming an archive's file rebuilds it even when its
    // entries are unchanged.
    hash.addData(archive.output.toUtf8());
    for (const Entry& entry : archive.entries) hash.addData(cache.KeyOf(entry));
    return hash.result().toHex();
}

QStringList ReadLines(const QString& path) {
    return QFile::exists(path) ? QString(ReadFile(path)).split('\n', Qt::SkipEmptyParts) : QStringList();
}

// Returns the archive's outputs. Its stamp file holds its digest, then those.
QStringList UpdateArchive(const Archive& archive, const EntryCache& cache, const QDir& folder, const QString& stamp) {
    const QString digest = DigestOf(archive, cache);
    // takeFirst removes the digest, which leaves the outputs alone in lines. One of them missing
    // from the folder is enough to build the archive again.
    if (QStringList lines = ReadLines(stamp); !lines.isEmpty() && lines.takeFirst() == digest) {
        if (std::ranges::all_of(lines, [&](const QString& path) { return folder.exists(path); })) return lines;
    }

    const Output linked = CompileEntries(archive.entries, cache);
    // The old stamp goes before the outputs change. Otherwise a write that fails midway would
    // leave new files beside a stamp that still matches if the content is put back.
    QFile::remove(stamp);
    Within("archive " + archive.name, [&] { WriteArchive(folder.filePath(archive.output), linked.resources); });
    QStringList outputs{archive.output};
    for (const LooseFile& file : linked.files) {
        if (file.resources.empty())
            WriteFileIfChanged(folder.filePath(file.path), ToByteArray(file.data));
        else
            Within(file.path, [&] { WriteArchive(folder.filePath(file.path), file.resources); });
        outputs << file.path;
    }
    WriteFileIfChanged(stamp, QString(digest + '\n' + outputs.join('\n')).toUtf8());
    return outputs;
}

}  // namespace

Output CompileEntries(const std::vector<Entry>& entries, const EntryCache& cache) {
    std::vector<Output> outputs(entries.size());
    InParallel(entries.size(), [&](std::size_t i) { outputs[i] = cache.Compile(entries[i]); });
    Linker linker;
    // Linking follows the order of the entries, whichever thread finished first, so the result
    // doesn't depend on timing.
    for (std::size_t i = 0; i < entries.size(); ++i) linker.Add(entries[i].Place(), std::move(outputs[i]));
    return linker.Finish();
}

void CompileContent(const Catalog& catalog, const EntryCache& cache, const QString& outputFolder,
                    const QString& stateFolder) {
    const QDir folder(outputFolder);
    QStringList outputs;
    for (const auto& [path, bytes] : CollectLooseFiles(catalog)) {
        WriteFileIfChanged(folder.filePath(path), bytes);
        outputs << path;
    }
    for (const Archive& archive : catalog.Archives()) {
        outputs << UpdateArchive(archive, cache, folder, stateFolder + '/' + archive.name + ".stamp");
    }

    const QString list = stateFolder + "/outputs.txt";
    // The previous run's list has to be read before it is overwritten below; a path on it that
    // this run didn't produce is deleted.
    for (const QString& path : ReadLines(list)) {
        if (!outputs.contains(path)) QFile::remove(folder.filePath(path));
    }
    WriteFileIfChanged(list, outputs.join('\n').toUtf8());
    cache.RemoveUnused();
}

}  // namespace content
