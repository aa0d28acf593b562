/*
 * Turns a logical name into open archives: attempt() reads its file names from the table of
 * contents, finds the files, asks for the disc while one is missing, and then opens them. open()
 * repeats this for as long as handleProblem() wants another try. Each success adds an entry to
 * mArchives, which close() removes. The one living locator is reached through sLocator.
 */
#include "Tintora/application/locator/tContents.h"

#include <strings.h>

#include "Gravix/Sources/OS/files/fileVolumes.h"
#include "Gravix/resources/ini/ini.h"
#include "Tintora/application/ProductName.h"
#include "platform/files/Folders.h"

namespace {

tContents* sLocator = nullptr;

std::optional<tFilePath> findContentVolume() {
    tFilePath root;
    return fileFindVolume(root, Tintora::kProductName) == kNoError ? std::optional(root) : std::nullopt;
}

std::optional<tFilePath> findIn(const std::filesystem::path& folder, const std::string& name) {
    const tFilePath file(folder / name);
    return file.exists() == kNoError ? std::optional(file) : std::nullopt;
}

std::string replaceEscapes(std::string text) {
    // A backslash before n becomes a carriage return and one before o the byte BF; others stay. At
    // a trailing backslash, text[at + 1] reads the string's terminating null and matches neither.
    for (std::size_t at = 0; (at = text.find('\\', at)) != std::string::npos; ++at) {
        if (text[at + 1] == 'n')
            text.replace(at, 2, 1, '\r');
        else if (text[at + 1] == 'o')
            text.replace(at, 2, 1, '\xBF');
    }
    return text;
}

}  // namespace

tContents::tContents(const tFilePath& configFile) : mConfigPath(configFile) {
    if (sLocator) {
        // The locator already registered handles this, because this object's own overrides cannot
        // be called while its base is being constructed.
        sLocator->handleProblem(kSecondLocator);
        throw kSecondLocator;
    }
    if (!mConfigPath.isFile()) throw kNoTableOfContents;
    // Registered last, so a constructor that throws leaves sLocator as it was.
    sLocator = this;
}

tContents::~tContents() {
    sLocator = nullptr;
}

tContents* tContents::get() {
    return sLocator;
}

Status tContents::open(const std::string& name) {
    // attempt() fails only with values of Problem, which makes the cast below valid.
    Status status = attempt(name);
    while (status != kNoError && handleProblem(static_cast<Problem>(status))) status = attempt(name);
    return status;
}

void tContents::close(const std::string& name) {
    // New entries go to the front, so the first match is the latest open of that name. If nothing
    // matches, nothing happens.
    const auto archive = std::ranges::find_if(
        mArchives, [&](const tContentsArchive& open) { return strcasecmp(open.name.c_str(), name.c_str()) == 0; });
    if (archive != mArchives.end()) mArchives.erase(archive);
}

std::optional<tFilePath> tContents::locateFile(const std::string& name) const {
    // The folder of the table of contents comes first, then the shared one; the disc is searched
    // only when both lack the file.
    if (auto file = findIn(mConfigPath.getParentPath(), name)) return file;
    if (auto file = findIn(platform::SharedSupportFolder(), name)) return file;
    const std::optional<tFilePath> disc = findContentVolume();
    return disc ? findIn(disc->native(), name) : std::nullopt;
}

Status tContents::attempt(const std::string& name) {
    int discNumber = 0;
    // Reading the disc number also tests the name: an entry without it counts as unknown.
    if (iniGetLong(&mConfigPath, name, "Disc", discNumber) != kNoError) return kUnknownName;
    const std::vector<std::string> fileNames = readFileNames(name);
    if (fileNames.empty()) return kCannotOpen;

    // Every file must be found before one is opened, and each round looks for the full set again.
    std::optional<std::vector<tFilePath>> files;
    while (!(files = collectFiles(fileNames)))
        if (!promptForDisc(discNumber)) return kDiscDeclined;

    // If a file fails to open, this local entry goes away with the handles gathered so far, and
    // mArchives stays unchanged.
    tContentsArchive archive{name, {}};
    for (const tFilePath& file : *files)
        if (!archive.handles.emplace_back(resOpenArchive(file, true))) return kCannotOpen;
    mArchives.push_front(std::move(archive));
    return kNoError;
}

std::vector<std::string> tContents::readFileNames(const std::string& name) const {
    std::vector<std::string> names;
    std::string value;
    // The size of the list is the next number, so reading stops at the first gap: with File_0,
    // File_1 and File_3, only the first two are used.
    while (iniGetString(&mConfigPath, name, "File_" + std::to_string(names.size()), value) == kNoError)
        names.push_back(replaceEscapes(value));
    return names;
}

std::optional<std::vector<tFilePath>> tContents::collectFiles(const std::vector<std::string>& fileNames) const {
    std::vector<tFilePath> files;
    for (const std::string& name : fileNames) {
        const std::optional<tFilePath> file = locateFile(name);
        // One missing file discards the whole result; a partial list is never returned.
        if (!file) return std::nullopt;
        files.push_back(*file);
    }
    return files;
}

bool tContents::promptForDisc(int discNumber) {
    if (!askForDisc(discNumber)) return false;
    // No disc may ever be mounted here, but the files may have come back to where they are installed: the caller looks
    // for them again, wherever they are, before it asks once more.
    if (findContentVolume()) discFound();
    // True means that the user wants another look, not that a disc was found.
    return true;
}
