// The installed program, and its desktop entry and file types as a desktop reads them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/base/Bytes.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// Hands back a string of its own, so callers can go on searching it when the bytes that were read
// are gone.
std::string TextOf(const fs::path& file) {
    return std::string(platform::AsText(ReadFile(file)));
}

// Installed as the package installs it.
class Installation : public testing::Test {
protected:
    // Runs before each test, so each has a fresh installation under its own temporary folder and
    // cannot be upset by what another test left. When the assertion fails, GoogleTest skips the
    // test's body, so no test runs on half an installation.
    void SetUp() override {
        const ProgramResult installed =
            RunProgram("cmake", {"--install", BuildFolder().string(), "--prefix", mPrefix.string()});
        ASSERT_EQ(installed.exitStatus, 0) << installed.output << installed.errors;
    }

    // Must stay above mPrefix: members are initialised in the order of their declaration, and
    // mPrefix takes its path from this folder.
    TemporaryFolder mFolder;
    const fs::path mPrefix = mFolder.Path() / "usr";
};

TEST_F(Installation, TheProgramRunsThroughItsLinkOnThePathFromAnyFolder) {
    ASSERT_TRUE(fs::is_symlink(mPrefix / "bin/Crayonia"));
    // Resolving both sides follows the link to its end, so the test does not depend on how the
    // link's target is spelled, relative or absolute.
    EXPECT_EQ(fs::canonical(mPrefix / "bin/Crayonia"), fs::canonical(mPrefix / "lib/crayonia/bin/Crayonia"));
    const fs::path elsewhere = fs::current_path();
    // The working folder belongs to the whole process and is inherited by the program started
    // next. It is put back before the expectations, so that later tests find the folder they began
    // in.
    fs::current_path("/");
    const ProgramResult version = RunProgram((mPrefix / "bin/Crayonia").string(), {"--version"});
    fs::current_path(elsewhere);
    EXPECT_EQ(version.exitStatus, 0) << version.errors;
    EXPECT_NE(version.output.find("Crayonia"), std::string::npos) << version.output;
}

// What Debian's checks ask of the package, in the tree that it is made of.
TEST_F(Installation, OnlyTheProgramsAreExecutableAndTheManualCopyrightAndChangelogAreThere) {
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(mPrefix / "lib/crayonia")) {
        // Only files directly in bin are passed over; one in a folder below it would still have to
        // be without execute permission.
        if (!file.is_regular_file() || file.path().parent_path() == mPrefix / "lib/crayonia/bin") continue;
        // The mask covers the set-user, set-group and sticky bits as well, so a file with one of
        // these fails even if its other bits are 0644.
        EXPECT_EQ(file.status().permissions() & fs::perms::all, fs::perms(0644)) << file.path();
    }

    const ProgramResult manual = RunProgram("gzip", {"-dc", (mPrefix / "share/man/man1/Crayonia.1.gz").string()});
    ASSERT_EQ(manual.exitStatus, 0) << manual.errors;
    EXPECT_TRUE(manual.output.starts_with(".TH CRAYONIA 1 ")) << manual.output;
    // The backslashes are doubled for C++ only: the text sought is .B \-\-version, with the
    // hyphens escaped as manual pages write them.
    EXPECT_NE(manual.output.find(".B \\-\\-version"), std::string::npos);

    const fs::path doc = mPrefix / "share/doc/crayonia";
    EXPECT_TRUE(TextOf(doc / "copyright")
                    .starts_with("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    const ProgramResult changelog = RunProgram("gzip", {"-dc", (doc / "changelog.gz").string()});
    ASSERT_EQ(changelog.exitStatus, 0) << changelog.errors;
    // For a changelog that begins "crayonia (1.2) stable", the brackets are at 9 and 13, so the 13
    // - 9 - 1 = 3 characters from 10 on give "1.2", and the program's whole first line must be
    // "Crayonia 1.2".
    const ProgramResult version = RunProgram((mPrefix / "bin/Crayonia").string(), {"--version"});
    // The newest entry is the version that the program gives, and it is signed "Name <address>".
    EXPECT_EQ("Crayonia " + changelog.output.substr(changelog.output.find('(') + 1,
                                                    changelog.output.find(')') - changelog.output.find('(') - 1),
              version.output.substr(0, version.output.find('\n')));
    // The two spaces at the end of the pattern belong to Debian's format, which sets them between
    // the address and the date.
    EXPECT_TRUE(std::regex_search(changelog.output, std::regex("\n -- [^<>\n]+ <[^<>@ \n]+@[^<>@ \n]+>  ")))
        << changelog.output;
}

TEST_F(Installation, ADoubleClickedPictureTemplateOrShowOpensInCrayonia) {
    const fs::path entry = mPrefix / "share/applications/Crayonia.desktop";
    const ProgramResult valid = RunProgram("desktop-file-validate", {entry.string()});
    EXPECT_EQ(valid.exitStatus, 0) << valid.output << valid.errors;
    EXPECT_TRUE(fs::exists(mPrefix / "share/icons/hicolor/scalable/apps/crayonia.svg"));

    // The types of the MIME description, each with its pattern, and those that the entry opens.
    const std::string description = TextOf(mPrefix / "share/mime/packages/crayonia.xml");
    // The raw string needs its own delimiter because the pattern itself contains a bracket
    // followed by a quote. [\s\S] also matches line breaks, which a dot would not, and the lazy *?
    // stops at the first glob after the type. A glob of "*.abc" is captured as "abc".
    const std::regex typeAndGlob(R"re(<mime-type type="([^"]+)">[\s\S]*?<glob pattern="\*\.([a-z]+)"/>)re");
    std::map<std::string, std::string> extensions;
    for (std::sregex_iterator match(description.begin(), description.end(), typeAndGlob), end; match != end; ++match)
        extensions[(*match)[1]] = (*match)[2];
    std::smatch line;
    const std::string desktop = TextOf(entry);
    // The match points into the searched string, so that string is a named variable that outlives
    // it. The leading line break ties the key to the start of a line.
    ASSERT_TRUE(std::regex_search(desktop, line, std::regex("\nMimeType=([^\n]*)")));
    // Without a field code the file manager starts the program without the file.
    EXPECT_TRUE(std::regex_search(desktop, std::regex("\nExec=Crayonia %[FU]\n"))) << desktop;
    std::set<std::string> opened;
    std::stringstream types(line[1].str());
    // A closing semicolon adds no empty type: "a;b;" gives "a" and "b", since getline fails once
    // nothing is left.
    for (std::string type; std::getline(types, type, ';');) opened.insert(type);
    std::set<std::string> described;
    for (const auto& [type, extension] : extensions) described.insert(type);
    EXPECT_EQ(opened, described);
    EXPECT_EQ(described, (std::set<std::string>{"application/x-crayonia-picture", "application/x-crayonia-project",
                                                "application/x-crayonia-template"}));

    // A desktop's own database, built from what was installed, as the package's triggers build it.
    const fs::path data = mFolder.Path() / "data";
    // Copying a folder creates only its last level, so the parent has to exist first. The tools
    // below write their caches into these copies and leave the installed tree as it was.
    fs::create_directories(data);
    fs::copy(mPrefix / "share/mime", data / "mime", fs::copy_options::recursive);
    fs::copy(mPrefix / "share/applications", data / "applications", fs::copy_options::recursive);
    ASSERT_EQ(RunProgram("update-mime-database", {(data / "mime").string()}).exitStatus, 0);
    ASSERT_EQ(RunProgram("update-desktop-database", {(data / "applications").string()}).exitStatus, 0);
    // These settings are inherited by the gio runs below. With a single data folder, and "nothing"
    // naming a folder that is never created, neither the system's nor the user's own associations
    // can supply the answer.
    setenv("XDG_DATA_DIRS", data.c_str(), 1);
    setenv("XDG_DATA_HOME", (mFolder.Path() / "nothing").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (mFolder.Path() / "nothing").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (mFolder.Path() / "nothing").c_str(), 1);
    // The entry counts only when the program that it starts is on the path.
    setenv("PATH", ((mPrefix / "bin").string() + ":" + std::getenv("PATH")).c_str(), 1);
    for (const auto& [type, extension] : extensions) {
        SCOPED_TRACE(type);
        const fs::path file = mFolder.Path() / ("Sun." + extension);
        // The same four bytes go into each file, so only the extension can tell the types apart.
        // The stream is a temporary that closes at the end of the statement, so the bytes are on
        // disk before gio looks.
        std::ofstream(file) << "GRVX";
        const ProgramResult found = RunProgram("gio", {"info", "-a", "standard::content-type", file.string()});
        EXPECT_NE(found.output.find("standard::content-type: " + type), std::string::npos) << found.output;
        const ProgramResult handler = RunProgram("gio", {"mime", type});
        // The text sought is gio's English message, curly quotes included.
        EXPECT_NE(handler.output.find("Default application for “" + type + "”: Crayonia.desktop"), std::string::npos)
            << handler.output << handler.errors;
    }
}

}  // namespace
}  // namespace test
