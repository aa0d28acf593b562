#include <gmock/gmock.h>

#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace test {
namespace {

// The check, run over a small tree of its own: the table of levels, the layers, a header of the easel (level 5) and of
// the document (level 3), a header beside the tool that includes them (level 4), and one line planted in a file.
ProgramResult CheckWithLine(const fs::path& file, const std::string& line) {
    const TemporaryFolder tree;
    fs::create_directories(tree / "scripts");
    fs::copy_file(SourceFolder() / "scripts/check-layers", tree / "scripts/check-layers");
    fs::create_directories(tree / "docs");
    fs::copy_file(SourceFolder() / "docs/architecture.md", tree / "docs/architecture.md");
    for (const char* header : {"Tintora/easel/RCanvas.h", "Tintora/document/pages/PageScreen.h",
                               "Tintora/tools/framework/PenTip.h", "platform/base/Status.h"})
        WriteFile(tree / header, "#pragma once\n");
    for (const char* layer : {"Gravix", "frameworks", "plugins", "tools"}) fs::create_directory(tree / layer);
    WriteFile(tree / file, "#include \"platform/base/Status.h\"\n" + line + "\n");
    return RunProgram((tree / "scripts/check-layers").string(), {});
}

// Every spelling of an include that the compiler takes is checked, read as the compiler reads it (a comment counts as a
// space and a backslash at the end of a line joins the next), and a header named from the including file's own folder
// is refused, since where it points would not be checked.
TEST(CheckLayers, SeesEveryIncludeTheCompilerTakes) {
    const fs::path tool = "Tintora/tools/framework/PenLine.cpp";
    const char* const kUp = "Tintora/tools/framework/PenLine.cpp:2: easel/RCanvas.h (level 4 < 5)";
    const char* const kUpOnLine3 = "Tintora/tools/framework/PenLine.cpp:3: easel/RCanvas.h (level 4 < 5)";
    const char* const kFromItsFolder = "is named from the folder of the file; name it from the root of the tree";
    const struct {
        fs::path file;
        std::string line;
        std::string error;  // Empty when the line passes.
    } kCases[] = {
        {tool, "#include \"Tintora/document/pages/PageScreen.h\"", ""},
        {tool, "#include <Tintora/document/pages/PageScreen.h>", ""},
        {tool, "#include \"Tintora/easel/RCanvas.h\"", kUp},
        {tool, "#include <Tintora/easel/RCanvas.h>", kUp},
        {tool, "  #include \"Tintora/easel/RCanvas.h\"", kUp},
        {tool, "# include \"Tintora/easel/RCanvas.h\"", kUp},
        {tool, "\t#\tinclude\t<Tintora/easel/RCanvas.h>", kUp},
        {tool, "#include \"Tintora//easel/RCanvas.h\"", kUp},
        {tool, "#include /* c */ \"Tintora/easel/RCanvas.h\"", kUp},
        {tool, "#/**/include <Tintora/easel/RCanvas.h>", kUp},
        {tool, "/* c */ # include \"Tintora/easel/RCanvas.h\" // c", kUp},
        {tool, "#include \\\n\"Tintora/easel/RCanvas.h\"", kUp},
        {tool, "# \\\ninclude \\\n<Tintora/easel/RCanvas.h>", kUp},
        {tool, "/* a comment\n   of two lines */ #include \"Tintora/easel/RCanvas.h\"", kUpOnLine3},
        {tool, "const char* kOpen = \"/*\";\n#include \"Tintora/easel/RCanvas.h\"", kUpOnLine3},
        {tool, "// the next line goes on with this one \\\n#include \"Tintora/easel/RCanvas.h\"", ""},
        {tool, "/*\n#include \"Tintora/easel/RCanvas.h\"\n*/", ""},
        {tool, "#include <Tintora/document/pages/PageScreen.h> /* a\n#include \"Tintora/easel/RCanvas.h\" */", ""},
        {tool, "#include \"../../easel/RCanvas.h\"", kFromItsFolder},
        {tool, "#include \"./PenTip.h\"", kFromItsFolder},
        {tool, "#include \"PenTip.h\"", kFromItsFolder},
        {tool, "#include <Tintora/tools/../easel/RCanvas.h>", kFromItsFolder},
        {"platform/base/Pixel.cpp", " # include <Tintora/easel/RCanvas.h>", "the includes above break the layers"},
        {"platform/base/Pixel.cpp", "#include \"../../Tintora/easel/RCanvas.h\"", kFromItsFolder},
        {"Gravix/graphics/Port.cpp", "#  include <QWidget>", "the includes above break the layers"},
        {"Gravix/graphics/Port.cpp", "#include /**/ <QWidget>", "the includes above break the layers"},
    };
    for (const auto& [file, line, error] : kCases) {
        const ProgramResult result = CheckWithLine(file, line);
        const std::string told = result.output + result.errors;
        EXPECT_EQ(result.exitStatus, error.empty() ? 0 : 1) << file << ": " << line << "\n" << told;
        if (!error.empty()) {
            EXPECT_THAT(told, HasSubstr(error)) << file << ": " << line;
        }
    }
}

}  // namespace
}  // namespace test
